// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the target configuration file of a panel with every
// button assigned, against the floor of reading the same bytes from memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench_support.h"
#include "config/conf_file_parser.h"
#include "config/file_maker.h"
#include "platform/file_io.h"

namespace {

struct ConfigSetup {
  ConfigSetup() : doc(bench_support::FullyAssignedDocument()) {
    text = doc->BuildConfigText();
    folder = bench_support::MakeTempDir();
    path = folder + "/panel.xpy";
    AtomicWriteFile(path, text);
  }
  std::unique_ptr<CVarnelDoc> doc;
  std::string text;
  std::string folder;
  std::string path;
};

ConfigSetup& Setup() {
  static ConfigSetup setup;
  return setup;
}

void Label(benchmark::State& state, const std::string& text) {
  int buttons = 0, assigned = 0;
  bench_support::CountButtons(*Setup().doc, buttons, assigned);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetLabel(std::to_string(text.size()) + " bytes, " + std::to_string(assigned) + "/" + std::to_string(buttons) +
                 " buttons assigned");
}

// The writer's work: the whole text in memory.
void BM_ConfigBuildText(benchmark::State& state) {
  ConfigSetup& s = Setup();
  for (auto _ : state) {
    std::string text = s.doc->BuildConfigText();
    benchmark::DoNotOptimize(text.data());
  }
  Label(state, s.text);
}

// The export as the program does it: the text, then a new file flushed to
// the disk and renamed over the old one.
void BM_ConfigWriteFile(benchmark::State& state) {
  ConfigSetup& s = Setup();
  const std::string path = s.folder + "/written.xpy";
  for (auto _ : state) {
    if (s.doc->WriteConfigFile(path) != 1) state.SkipWithError("WriteConfigFile failed");
  }
  Label(state, s.text);
}

// The reader on the text in memory (ReadConfigText takes its own copy).
void BM_ConfigReadText(benchmark::State& state) {
  ConfigSetup& s = Setup();
  for (auto _ : state) {
    if (s.doc->ReadConfigText(s.text) != 1) state.SkipWithError("ReadConfigText failed");
  }
  Label(state, s.text);
}

// The import as the program does it: read the file, then parse it.
void BM_ConfigReadFile(benchmark::State& state) {
  ConfigSetup& s = Setup();
  for (auto _ : state) {
    std::string path = s.path;
    if (s.doc->ReadConfigFile(path) != 1) state.SkipWithError("ReadConfigFile failed");
  }
  Label(state, s.text);
}

// The floor: every byte of the same text read once from memory.
void BM_ConfigMemoryRead(benchmark::State& state) {
  const std::string& text = Setup().text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text.data());
    unsigned sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    benchmark::DoNotOptimize(sum);
  }
  Label(state, text);
}

// For comparison: the same bytes written as the export writes them (flushed
// and renamed), without building them.
void BM_ConfigPlainAtomicWrite(benchmark::State& state) {
  ConfigSetup& s = Setup();
  const std::string path = s.folder + "/plain.xpy";
  for (auto _ : state) {
    if (!AtomicWriteFile(path, s.text)) state.SkipWithError("AtomicWriteFile failed");
  }
  Label(state, s.text);
}

BENCHMARK(BM_ConfigBuildText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigWriteFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigReadText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigReadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigMemoryRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigPlainAtomicWrite)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  bench_support::IsolateEnvironment();
  return bench_support::RunBenchmarks(argc, argv);
}
