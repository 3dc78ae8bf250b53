// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "net/device_directory.h"
#include "platform/cancel_flag.h"

// What a background roll call found: its own directory (the broadcast
// address read from the networking file and the devices that answered),
// whether the name it was asked to look up answered, and whether it was
// cancelled before it could end.
struct CRollCallResult {
  CDeviceDirectory devices;
  bool targetFound = false;
  bool cancelled = false;
};

// Runs the roll call of a new or opened document in the background, so the
// main window appears and paints at once.
//
// Threads and data:
// - Start, Finish, the follow-up and the destructor belong to the GUI
//   thread; so does the std::thread object, which no other thread touches.
// - The worker works on a copy of the directory made by Start and on
//   nothing else the program owns: it reads the networking file, runs the
//   roll call, looks up the name it was given and stores all of it in
//   m_result. The GUI thread reads m_result only after joining the worker.
// - IsRunning and Cancel may be called from any thread (atomics only).
// - The follow-up gets the result on the GUI thread, once: when the worker's
//   Done signal arrives or when Finish is called first. The caller adopts the
//   directory there; until then its own directory is untouched.
class CRollCallRunner : public QObject {
  Q_OBJECT
 public:
  using FollowUp = std::function<void(CRollCallResult& result)>;

  explicit CRollCallRunner(QObject* parent = nullptr);
  ~CRollCallRunner() override;

  // Runs a roll call on a copy of `directory`, looking up `lookUpName` in
  // what answers. A roll call still running is cancelled and its follow-up
  // dropped.
  void Start(const CDeviceDirectory& directory, std::string lookUpName, FollowUp followUp);
  bool IsRunning() const { return m_running.load(); }
  // Waits for the worker (a few seconds at most; about 100 ms after Cancel)
  // and runs the follow-up now if it has not run yet.
  void Finish();
  // Asks a running roll call to stop within about 100 ms.
  void Cancel() { m_cancel.Cancel(); }

 signals:
  void Done(unsigned generation);

 private:
  std::thread m_worker;
  CCancelFlag m_cancel;
  std::atomic<bool> m_running{false};
  unsigned m_generation = 0;
  CRollCallResult m_result;  // the worker's while it runs
  FollowUp m_followUp;
};
