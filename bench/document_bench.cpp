// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading the document file's bytes of a panel with every button
// assigned, against the floor of copying the same bytes in memory.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "platform/archive.h"

namespace {

struct DocumentSetup {
  DocumentSetup() : doc(bench_support::FullyAssignedDocument()), bytes(doc->SaveToBytes()) {}
  std::unique_ptr<CVarnelDoc> doc;
  std::string bytes;
};

DocumentSetup& Setup() {
  static DocumentSetup setup;
  return setup;
}

void Label(benchmark::State& state) {
  const size_t size = Setup().bytes.size();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.SetLabel(std::to_string(size) + " bytes");
}

void BM_DocumentSave(benchmark::State& state) {
  DocumentSetup& s = Setup();
  for (auto _ : state) {
    std::string bytes = s.doc->SaveToBytes();
    benchmark::DoNotOptimize(bytes.data());
  }
  Label(state);
}

// Into the same document each time: a load replaces every stored member.
void BM_DocumentLoad(benchmark::State& state) {
  DocumentSetup& s = Setup();
  std::string error;
  for (auto _ : state) {
    if (!s.doc->LoadFromBytes(s.bytes, error)) state.SkipWithError(error.c_str());
  }
  Label(state);
}

// The floor: the same bytes copied once.
void BM_DocumentMemcpy(benchmark::State& state) {
  const std::string& bytes = Setup().bytes;
  std::vector<char> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  Label(state);
}

// For reading the figures: the archive's primitives alone, as many 32-bit
// fields as the document's bytes hold, written and read one by one with no
// document around them.
void BM_DocumentArchiveIntsWrite(benchmark::State& state) {
  const size_t fields = Setup().bytes.size() / 4;
  for (auto _ : state) {
    CArchive ar = CArchive::ForStoring();
    for (size_t i = 0; i < fields; ++i) ar.WriteInt(static_cast<int32_t>(i));
    benchmark::DoNotOptimize(ar.Bytes().data());
  }
  Label(state);
}

void BM_DocumentArchiveIntsRead(benchmark::State& state) {
  const std::string& bytes = Setup().bytes;
  const size_t fields = bytes.size() / 4;
  for (auto _ : state) {
    CArchive ar = CArchive::ForLoading(bytes);
    int32_t value = 0;
    for (size_t i = 0; i < fields; ++i) ar.ReadInt(value);
    benchmark::DoNotOptimize(value);
  }
  Label(state);
}

BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentArchiveIntsWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentArchiveIntsRead)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  bench_support::IsolateEnvironment();
  return bench_support::RunBenchmarks(argc, argv);
}
