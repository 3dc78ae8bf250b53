#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts varnel-panel-sim on loopback for one test and stops it at the end.
// It ends by itself after a minute in any case.
class SimProcess {
 public:
  // False when it did not report "ready" within five seconds.
  bool Start(const QStringList& options);
  ~SimProcess();

  int UdpPort() const { return m_udpPort; }
  int TcpPort() const { return m_tcpPort; }

 private:
  QProcess m_process;
  int m_udpPort = 0;
  int m_tcpPort = 0;
};

// A UDP port nobody on this machine listens on, for a roll call.
int FreeUdpPort();
