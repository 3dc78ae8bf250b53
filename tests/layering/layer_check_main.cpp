// SPDX-License-Identifier: GPL-3.0-or-later
// Checks every source under src/ against the layers that CMake builds:
//   layer_check LAYERS_FILE SRC_DIR
// Prints each include that goes upward or around the build's folder
// exposure and each source no target lists; exits 1 when there is any.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layer_graph.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: layer_check LAYERS_FILE SRC_DIR\n");
    return 2;
  }
  const std::filesystem::path srcDir = argv[2];
  const std::string layers = ReadText(argv[1]);
  if (layers.empty()) {
    std::fprintf(stderr, "layer_check: %s is empty or missing\n", argv[1]);
    return 2;
  }
  std::vector<LayerSourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(srcDir)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    files.push_back({entry.path().lexically_relative(srcDir).generic_string(), ReadText(entry.path())});
  }
  const auto refusals = CLayerGraph::Parse(layers).Check(files);
  for (const std::string& refusal : refusals) std::printf("%s\n", refusal.c_str());
  std::printf("%zu files checked, %zu refused\n", files.size(), refusals.size());
  return refusals.empty() ? 0 : 1;
}
