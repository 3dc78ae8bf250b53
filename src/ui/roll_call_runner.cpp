/*
 * Runs one worker thread at a time and reports its end through a queued Done signal. The
 * generation number sent along lets the handler ignore a signal left over from an earlier Start.
 */
#include "ui/roll_call_runner.h"

#include "net/device_directory.h"

CRollCallRunner::CRollCallRunner(CDeviceDirectory& directory, QObject* parent)
    : QObject(parent), m_directory(directory) {
  connect(this, &CRollCallRunner::Done, this, [this](unsigned generation) {
    if (generation != m_generation || m_cancel.IsCancelled()) return;
    Join();
    // Moved to a local first, so the callback may itself call Start, which assigns m_onDone.
    if (auto onDone = std::move(m_onDone)) onDone();
  }, Qt::QueuedConnection);
}

CRollCallRunner::~CRollCallRunner() {
  Cancel();
  Join();
}

void CRollCallRunner::Start(std::function<void()> onDone) {
  Cancel();
  Join();
  // Reset only after the join; earlier, the old worker could miss its cancellation.
  m_cancel.Reset();
  m_onDone = std::move(onDone);
  m_finished = false;
  const unsigned generation = ++m_generation;
  m_worker = std::thread([this, generation] {
    m_directory.LoadNetworkingFile(&m_cancel);
    m_finished = true;
    emit Done(generation);
  });
}

void CRollCallRunner::WaitUntilDone() { Join(); }

void CRollCallRunner::Cancel() {
  if (m_worker.joinable()) m_cancel.Cancel();
}

void CRollCallRunner::Join() {
  std::lock_guard<std::mutex> lock(m_joinMutex);
  if (m_worker.joinable()) m_worker.join();
}
