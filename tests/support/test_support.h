// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// The folder of the test fixtures (tests/data).
std::string DataDir();
// The folder of the built programs (varnelctl, varnel-panel-sim, varnel).
std::string BinDir();
// A fresh, empty folder for one test, removed at exit.
std::string MakeTempDir();
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Points XDG_CONFIG_HOME at a fresh folder of this process whose networking
// file names 127.255.255.255, so settings (recent files) start empty and no
// roll call leaves this machine. Returns the folder.
std::string IsolateConfig();

// Sets up one case of a table in a fresh folder (`dir`): `make` returns the
// name to test, or empty when this run cannot set the case up (a device node
// or a mount needs root), which is then said on the output.
std::string SetUpCase(const std::string& what, const std::function<std::string(const std::string& dir)>& make,
                      std::string& dir);

// Points XDG_RUNTIME_DIR at a fresh folder of mode 0700, where the transfers'
// private folder goes. Returns the folder.
std::string IsolateRuntime();

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

}  // namespace test_support
