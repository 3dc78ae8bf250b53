#pragma once
#include <QObject>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/cancel_flag.h"

class CDeviceDirectory;

// Runs the roll call of a new or opened document in the background, so the
// main window appears and paints at once. Whatever needs the device list
// (a transfer, the target dialogs) first waits for it with WaitUntilDone.
class CRollCallRunner : public QObject {
  Q_OBJECT
 public:
  explicit CRollCallRunner(CDeviceDirectory& directory, QObject* parent = nullptr);
  ~CRollCallRunner() override;

  // Reads the networking file and runs a roll call on a worker; a roll call
  // still running is cancelled first. `onDone` runs on the GUI thread after
  // the roll call has ended (not when it was cancelled).
  void Start(std::function<void()> onDone = {});
  bool IsRunning() const { return m_worker.joinable() && !m_finished; }
  // Blocks until the running roll call has ended (a few seconds at most);
  // safe on a worker thread. The follow-up still runs on the GUI thread.
  void WaitUntilDone();
  // Stops a running roll call within about 100 ms.
  void Cancel();

 signals:
  void Done(unsigned generation);

 private:
  void Join();

  CDeviceDirectory& m_directory;
  std::thread m_worker;
  std::mutex m_joinMutex;
  CCancelFlag m_cancel;
  std::atomic<bool> m_finished{true};
  unsigned m_generation = 0;
  std::function<void()> m_onDone;
};
