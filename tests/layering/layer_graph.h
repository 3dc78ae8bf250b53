// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

// The libraries and programs of the build as CMake describes them (the file
// the build writes to build/layers.txt): what each owns and links.
struct LayerTarget {
  std::string name;
  std::vector<std::string> folders;  // the src/ folders it owns
  std::vector<std::string> links;    // every library it links, layers or not
  // Inside the target, from the lowest to the highest: folders, or
  // "folder/stem" for one class. A file may not include a higher unit.
  std::vector<std::string> order;
  std::vector<std::string> sources;  // as CMake lists them, relative to src/
};

// One file under src/: its path relative to src/ and its text.
struct LayerSourceFile {
  std::string path;
  std::string text;
};

// What a layer may include, worked out from the targets: the transitive
// closure of their links, the owner of every folder and the inner order.
class CLayerGraph {
 public:
  // Reads the text of build/layers.txt. Lines: "target NAME", then
  // "folders ...", "links ...", "order ...", "sources ..." for that target.
  static CLayerGraph Parse(const std::string& text);

  explicit CLayerGraph(std::vector<LayerTarget> targets);

  // Every refused include and every file the build does not account for,
  // one line each ("config/x.cpp:3: ...").
  std::vector<std::string> Check(const std::vector<LayerSourceFile>& files) const;

 private:
  const LayerTarget* OwnerOf(const std::string& folder) const;
  bool UsesQt(const LayerTarget& target) const;
  // The position of a file in its owner's inner order; 0 without one.
  size_t UnitOf(const LayerTarget& owner, const std::string& path) const;
  void CheckInclude(const LayerSourceFile& file, size_t line, const std::string& include,
                    const std::set<std::string>& paths, std::vector<std::string>& refusals) const;

  std::vector<LayerTarget> m_targets;
  std::map<std::string, std::set<std::string>> m_reach;  // target -> itself and every target below it
};
