// SPDX-License-Identifier: GPL-3.0-or-later
// Change management on the scale of a room: `varnelctl backup` of 50
// simulated panels that each answer after 50 ms, against the roll call and
// three single retrievals from the same room (a backup with the default jobs
// must take at most that); and the work of `varnelctl diff` of two full
// documents, loading both and listing every difference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "app/config_compare.h"
#include "app/configuration_loader.h"
#include "app/panel_session.h"
#include "bench_support.h"
#include "cli/difference_output.h"
#include "net/device_directory.h"
#include "platform/file_io.h"
#include "program_runner.h"

namespace {
constexpr int kPanels = 50;
constexpr int kAnswerDelayMs = 50;

std::string& WorkFolder() {
  static std::string folder = bench_support::MakeTempDir();
  return folder;
}

// The room for the whole run, every panel serving a fully assigned panel's file.
test_programs::Sim& Room() {
  static test_programs::Sim sim;
  static const bool started = [] {
    auto doc = bench_support::FullyAssignedDocument();
    const std::string served = WorkFolder() + "/served.xpy";
    AtomicWriteFile(served, doc->BuildConfigText());
    return sim.Start({"--devices", std::to_string(kPanels), "--name", "Rack", "--udp-port", "0", "--serve", served,
                      "--fault", "delay=" + std::to_string(kAnswerDelayMs), "--exit-after", "600"});
  }();
  if (!started) std::fprintf(stderr, "change_management_bench: varnel-panel-sim did not start\n");
  return sim;
}

void BM_Backup50(benchmark::State& state) {
  test_programs::Sim& room = Room();
  if (!room.UdpPort()) return state.SkipWithError("varnel-panel-sim did not start");
  int run = 0;
  for (auto _ : state) {
    // A new folder each time: every panel's file is written.
    const std::string folder = WorkFolder() + "/backup-" + std::to_string(run++);
    const auto r =
        test_programs::RunProgram({"varnelctl", "backup", folder, "--udp-port", std::to_string(room.UdpPort())});
    if (r.exitCode != 0) return state.SkipWithError(("backup failed: " + r.err).c_str());
  }
}

void BM_RoomRollCall(benchmark::State& state) {
  test_programs::Sim& room = Room();
  if (!room.UdpPort()) return state.SkipWithError("varnel-panel-sim did not start");
  CDeviceDirectory directory;
  directory.ReadNetworkingFile();
  CRollCallSettings settings = directory.RollCallSettings();
  settings.udpPort = room.UdpPort();
  directory.SetRollCallSettings(settings);
  for (auto _ : state) {
    const int found = directory.RollCall();
    if (found != kPanels) return state.SkipWithError(("panels found: " + std::to_string(found)).c_str());
  }
}

void BM_RoomOneRetrieval(benchmark::State& state) {
  test_programs::Sim& room = Room();
  if (!room.UdpPort()) return state.SkipWithError("varnel-panel-sim did not start");
  CTransferTarget target;
  target.mode = CConfigTransfer::kAddressByIp;
  target.host = "127.0.0.1";
  target.port = room.PanelTcpPorts().at(kPanels / 2);
  for (auto _ : state) {
    CPanelSession session(target, CTransferSettings());
    std::string text;
    if (!session.Retrieve(text)) return state.SkipWithError(session.Messages().front().c_str());
  }
}

// Two full documents on disk: every button assigned, and the second with
// every button on another function, a chassis and the password changed.
struct DiffFiles {
  DiffFiles() {
    auto first = bench_support::FullyAssignedDocument();
    auto second = bench_support::FullyAssignedDocument();
    CPanel& panel = second->CurrentPanel();
    const int functions = second->m_functions.GetCount();
    for (int area = 0; area < CPanel::kAreaCount; ++area) {
      CButtonBlock& block = panel.Area(static_cast<CPanel::AreaId>(area)).Block();
      for (int32_t slot = 0; slot < block.GetButtonCount(); ++slot) {
        block.SetButtonFunction(slot, functions > 0 ? (block.GetButton(slot)->GetFunction() + 7) % functions : -1);
      }
    }
    second->m_misc.SetPassword("4321");
    second->m_chassis[3].SetIpAddress("127.0.0.3");
    a = WorkFolder() + "/a.varn";
    b = WorkFolder() + "/b.varn";
    AtomicWriteFile(a, first->SaveToBytes());
    AtomicWriteFile(b, second->SaveToBytes());
  }
  std::string a, b;

  // Both files as diff loads them; false with `error`.
  bool Load(CFunctionDefFile& functionDefFile, CVarnelDoc& first, CVarnelDoc& second, std::string& error) const {
    CConfigurationLoader loader(functionDefFile);
    return loader.LoadFile(a, first, error) && loader.LoadFile(b, second, error);
  }
};

void BM_DiffTwoFullDocuments(benchmark::State& state) {
  static const DiffFiles files;
  CRecordingPrompts quiet;
  ScopedPrompts scope(quiet);
  CFunctionDefFile functionDefFile;
  size_t differences = 0;
  for (auto _ : state) {
    CVarnelDoc a, b;
    std::string error;
    if (!files.Load(functionDefFile, a, b, error)) return state.SkipWithError(error.c_str());
    const auto list = CompareConfigurations(a, b);
    const std::string text = difference_output::Lines(list);
    benchmark::DoNotOptimize(text.data());
    differences = list.size();
  }
  state.counters["differences"] = static_cast<double>(differences);
}

// The reference: loading the same two files, nothing compared.
void BM_DiffLoadOnly(benchmark::State& state) {
  static const DiffFiles files;
  CRecordingPrompts quiet;
  ScopedPrompts scope(quiet);
  CFunctionDefFile functionDefFile;
  for (auto _ : state) {
    CVarnelDoc a, b;
    std::string error;
    if (!files.Load(functionDefFile, a, b, error)) return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(&b);
  }
}

BENCHMARK(BM_Backup50)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RoomRollCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RoomOneRetrieval)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DiffTwoFullDocuments)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DiffLoadOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

int main(int argc, char** argv) {
  bench_support::IsolateEnvironment();
  return bench_support::RunBenchmarks(argc, argv);
}
