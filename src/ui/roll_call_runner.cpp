// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/roll_call_runner.h"

CRollCallRunner::CRollCallRunner(QObject* parent) : QObject(parent) {
  connect(
      this, &CRollCallRunner::Done, this,
      [this](unsigned generation) {
        if (generation == m_generation) Finish();
      },
      Qt::QueuedConnection);
}

CRollCallRunner::~CRollCallRunner() {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
}

void CRollCallRunner::Start(const CDeviceDirectory& directory, std::string lookUpName, FollowUp followUp) {
  Cancel();
  if (m_worker.joinable()) m_worker.join();
  m_cancel.Reset();
  m_result = CRollCallResult{directory};
  m_followUp = std::move(followUp);
  m_running = true;
  const unsigned generation = ++m_generation;
  m_worker = std::thread([this, generation, name = std::move(lookUpName)] {
    m_result.devices.LoadNetworkingFile(&m_cancel);
    m_result.targetFound = m_result.devices.FindDevice(name) >= 0;
    m_result.cancelled = m_cancel.IsCancelled();
    m_running = false;
    emit Done(generation);
  });
}

void CRollCallRunner::Finish() {
  if (!m_worker.joinable()) return;
  m_worker.join();
  // Taken out first: the follow-up may show a message, and a roll call
  // started meanwhile gets a result of its own.
  CRollCallResult result = std::move(m_result);
  FollowUp followUp = std::move(m_followUp);
  m_followUp = nullptr;
  if (followUp) followUp(result);
}
