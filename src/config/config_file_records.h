// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "config/chassis_connection_section.h"

class CDspPwmSection;
class CFlashVersionSection;
class CFunctionList;
class CMiscSection;
class CMonitorSwitcherSection;
class CPanel;

// What the target configuration file carries, where its owner keeps it: the
// four section records, the chassis connection list, and the panel whose
// buttons the button map lists with the function table they name. The
// reader fills these; the writer writes them and sets the file date.
struct ConfigFileRecords {
  CMonitorSwitcherSection& monitorSwitcher;
  CMiscSection& misc;
  CDspPwmSection& dspPwm;
  CFlashVersionSection& flashVersion;
  CChassisConnectionSection::Records chassis;
  CPanel& panel;
  const CFunctionList& functions;
};
