// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/config_compare.h"
#include "net/config_transfer.h"
#include "platform/cancel_flag.h"

class CDeviceDirectory;
class CTargetSocket;
class CVarnelDoc;

// What a panel holds, fetched and read into a document of its own, set
// against the open document. The panel's file never goes into the open
// document: the document it is read into starts as a new document does,
// with the open document's function table, so that functions resolve alike
// and a section the panel leaves out compares as its defaults.
//
// Threads: made on the GUI thread from the open document (only its
// function table is copied). Fetch then runs on one worker, which has this
// object to itself until Fetch has returned; Differences runs on the GUI
// thread afterwards.
class CPanelComparison {
 public:
  explicit CPanelComparison(const CVarnelDoc& open);
  ~CPanelComparison();
  CPanelComparison(const CPanelComparison&) = delete;
  CPanelComparison& operator=(const CPanelComparison&) = delete;

  // Retrieves the target's configuration and reads it into this object's
  // document. False after the transfer's messages, or after kNotReadable
  // when the panel's file is not a configuration.
  bool Fetch(CConfigTransfer& transfer, const CTransferTarget& target, CDeviceDirectory& directory,
             CTargetSocket& socket, const TransferProgress& progress = {}, const CCancelFlag* cancel = nullptr);
  // Reads a configuration's text, as Fetch does with what it received. A
  // text that never opens the definitions is no configuration.
  bool Read(std::string text);

  // How the open document differs from what the panel holds: `from` is the
  // document's value, `to` the panel's. The file date is left out.
  std::vector<ConfigDifference> Differences(const CVarnelDoc& open) const;

  size_t FetchedBytes() const { return m_fetchedBytes; }
  const CVarnelDoc& Panel() const { return *m_panel; }

  static constexpr const char* kNotReadable = "The configuration fetched from the target could not be read";

 private:
  std::unique_ptr<CVarnelDoc> m_panel;
  size_t m_fetchedBytes = 0;
};
