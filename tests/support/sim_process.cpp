/*
 * Launches the panel simulator as a child process, waits for the output line that names its ports,
 * and ends the process on destruction. The port getters hold 0 until Start has returned true. The
 * destructor goes by the process state alone, so it also cleans up after a Start that returned
 * false.
 */
#include "sim_process.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUdpSocket>

#include "test_support.h"

bool SimProcess::Start(const QStringList& options) {
  QStringList args = options;
  args << "--exit-after" << "60";
  if (!options.contains("--tcp-port")) args << "--tcp-port" << "0";
  if (!options.contains("--udp-port")) args << "--udp-port" << QString::number(FreeUdpPort());
  m_process.setProgram(QString::fromStdString(test_support::BinDir() + "/varnel-panel-sim"));
  m_process.setArguments(args);
  m_process.setProcessChannelMode(QProcess::SeparateChannels);
  m_process.start();
  if (!m_process.waitForStarted(5000)) return false;
  QByteArray out;
  QElapsedTimer timer;
  timer.start();
  const QRegularExpression ready("ready udp=(\\d+) tcp=(\\d+)");
  while (timer.elapsed() < 5000) {
    m_process.waitForReadyRead(100);
    out += m_process.readAllStandardOutput();
    const auto match = ready.match(QString::fromUtf8(out));
    if (match.hasMatch()) {
      m_udpPort = match.captured(1).toInt();
      m_tcpPort = match.captured(2).toInt();
      return true;
    }
  }
  return false;
}

SimProcess::~SimProcess() {
  if (m_process.state() != QProcess::NotRunning) {
    m_process.terminate();
    // A simulator still running two seconds after the terminate request is killed; the last wait
    // collects it before m_process is destroyed.
    if (!m_process.waitForFinished(2000)) m_process.kill();
    m_process.waitForFinished(1000);
  }
}

int FreeUdpPort() {
  QUdpSocket socket;
  // Port 0 lets the system pick an unused port. The socket closes on return, which releases the
  // port for the caller's use.
  socket.bind(QHostAddress::LocalHost, 0);
  return socket.localPort();
}
