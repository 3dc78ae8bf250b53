// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer_graph.h"

#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>

namespace {

// Turns the build's description of its targets into a graph and holds every source file's includes
// against it. Parse splits the text into targets, and the constructor then works out which targets
// each one reaches. Check walks the files line by line, judges angle-bracket includes itself and
// hands quoted ones to CheckInclude. Both append to one vector, so refusals come out in the order
// of files and lines. UsesQt and CheckInclude look names up with at(), which relies on the
// constructor having made an entry for each target.
std::vector<std::string> Words(std::istringstream& line) {
  std::vector<std::string> words;
  for (std::string word; line >> word;) words.push_back(word);
  return words;
}

// The first path component: "panel/block.h" gives "panel". A path without a slash comes back
// whole.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::string Join(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "nothing" : text;
}

// `relative` seen from the folder of `from`, both relative to src/; empty
// when it leaves src/.
std::string Resolve(const std::string& from, const std::string& relative) {
  // Starts with the folders of `from` and applies `relative` to them: from "config/other.h",
  // "../platform/socket.h" drops "config" and yields "platform/socket.h".
  std::vector<std::string> parts;
  std::istringstream dir(from.substr(0, from.rfind('/')));
  for (std::string part; std::getline(dir, part, '/');) parts.push_back(part);
  std::istringstream rest(relative);
  for (std::string part; std::getline(rest, part, '/');) {
    if (part == "..") {
      // Nothing left to go up from: in "../../tests/x.h" seen from config/, the second ".." ends
      // here.
      if (parts.empty()) return {};
      parts.pop_back();
    } else if (part != "." && !part.empty()) {
      parts.push_back(part);
    }
  }
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

}  // namespace

// The first word of a line decides its meaning, and each line applies to the latest "target".
// Unknown keys are ignored, and a repeated key replaces the earlier list.
CLayerGraph CLayerGraph::Parse(const std::string& text) {
  std::vector<LayerTarget> targets;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::ranges::replace(line, ';', ' ');  // CMake's lists
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    if (key == "target") {
      targets.push_back({});
      words >> targets.back().name;
      continue;
    }
    // Lines before the first target belong to nobody, and back() needs a non-empty vector.
    if (targets.empty()) continue;
    // Fetched anew for each line, since push_back may move the targets.
    LayerTarget& target = targets.back();
    if (key == "folders") target.folders = Words(words);
    if (key == "links") target.links = Words(words);
    if (key == "order") target.order = Words(words);
    if (key == "sources") target.sources = Words(words);
  }
  return CLayerGraph(std::move(targets));
}

// Walks the links depth first from every target. Links that name no target, such as
// Threads::Threads, match nothing and stay out of m_reach.
CLayerGraph::CLayerGraph(std::vector<LayerTarget> targets) : m_targets(std::move(targets)) {
  std::function<void(const LayerTarget&, std::set<std::string>&)> reach = [&](const LayerTarget& target,
                                                                              std::set<std::string>& into) {
    // The result set also marks what was visited, so shared dependencies are walked once and a
    // cycle of links ends.
    if (!into.insert(target.name).second) return;
    for (const std::string& link : target.links)
      for (const LayerTarget& below : m_targets)
        if (below.name == link) reach(below, into);
  };
  for (const LayerTarget& target : m_targets) reach(target, m_reach[target.name]);
}

// The first target listing the folder wins. The pointer leads into m_targets, so owners can be
// compared by address.
const LayerTarget* CLayerGraph::OwnerOf(const std::string& folder) const {
  for (const LayerTarget& target : m_targets)
    if (std::ranges::find(target.folders, folder) != target.folders.end()) return &target;
  return nullptr;
}

// Qt counts when it is linked anywhere below, not just directly. Qt libraries are no targets here,
// so the raw links of each reached target are searched.
bool CLayerGraph::UsesQt(const LayerTarget& target) const {
  for (const std::string& name : m_reach.at(target.name))
    for (const LayerTarget& t : m_targets)
      if (t.name == name)
        for (const std::string& link : t.links)
          if (link.starts_with("Qt6::")) return true;
  return false;
}

// An entry for the class beats one for its folder, wherever they stand. With the order "functions
// panel layout panel/panel", panel/block.h gets 1 and panel/panel.h gets 3.
size_t CLayerGraph::UnitOf(const LayerTarget& owner, const std::string& path) const {
  // Without the extension, a header and its .cpp share one unit.
  const std::string stem = path.substr(0, path.rfind('.'));
  size_t unit = 0;
  bool byClass = false;
  for (size_t i = 0; i < owner.order.size(); ++i) {
    if (owner.order[i] == stem) {
      unit = i;
      byClass = true;
    } else if (!byClass && owner.order[i] == FolderOf(path)) {
      unit = i;
    }
  }
  return unit;
}

void CLayerGraph::CheckInclude(const LayerSourceFile& file, size_t line, const std::string& include,
                               const std::set<std::string>& paths, std::vector<std::string>& refusals) const {
  const std::string where = file.path + ":" + std::to_string(line) + ": ";
  // Never null here: Check skips files without an owner before it calls this.
  const LayerTarget& owner = *OwnerOf(FolderOf(file.path));
  std::string target;
  if (include.find('/') == std::string::npos) {
    return;  // the file's own folder (or a generated file next to it)
  } else if (include.starts_with("./") || include.starts_with("../")) {
    target = Resolve(file.path, include);
    if (target.empty() || FolderOf(target) != FolderOf(file.path)) {
      refusals.push_back(where + "\"" + include + "\" leaves " + FolderOf(file.path) +
                         "/ by a relative path, past what the build checks; name the folder instead");
      // A path to a known file goes on to the layer checks and may be refused a second time;
      // otherwise there is nothing more to judge.
      if (target.empty() || !paths.contains(target)) return;
    }
  } else {
    target = include;
  }
  const LayerTarget* targetOwner = OwnerOf(FolderOf(target));
  if (!targetOwner) {
    refusals.push_back(where + "\"" + include + "\" is in no library's folder");
    return;
  }
  const std::set<std::string>& reach = m_reach.at(owner.name);
  if (!reach.contains(targetOwner->name)) {
    // The set holds the target itself, which is dropped so that the message names only what lies
    // below.
    std::set<std::string> below = reach;
    below.erase(owner.name);
    refusals.push_back(where + owner.name + " may not include \"" + include + "\" of " + targetOwner->name +
                       " (it uses " + Join(below) + ")");
    return;
  }
  // The same unit or a lower one is fine. Without an inner order both positions are 0, so the
  // empty order is never indexed.
  if (targetOwner == &owner && UnitOf(owner, target) > UnitOf(owner, file.path)) {
    refusals.push_back(where + "inside " + owner.name + ", " + owner.order[UnitOf(owner, file.path)] +
                       " may not include \"" + include + "\" (" + owner.order[UnitOf(owner, target)] +
                       " stands above it)");
  }
}

std::vector<std::string> CLayerGraph::Check(const std::vector<LayerSourceFile>& files) const {
  // Group 1 is the opening quote or bracket, which tells the two kinds apart; group 2 is the path.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  // Matches a plain class header such as QPainter, or a module path such as QtGui/QImage.
  static const std::regex kQtHeader(R"(^Q[A-Za-z]*$|^Qt[A-Za-z]*/)");
  std::set<std::string> paths;
  for (const LayerSourceFile& file : files) paths.insert(file.path);
  // Gathered over all targets, so a source may be listed by another target than the one owning its
  // folder.
  std::set<std::string> listed;
  for (const LayerTarget& target : m_targets)
    for (const std::string& source : target.sources) listed.insert(source);

  std::vector<std::string> refusals;
  for (const LayerSourceFile& file : files) {
    const LayerTarget* owner = OwnerOf(FolderOf(file.path));
    if (!owner) {
      refusals.push_back(file.path + ": " + FolderOf(file.path) + "/ belongs to no library or program");
      // Without an owner there is no layer to hold the includes against.
      continue;
    }
    // Only .cpp files must be listed; headers pass without it.
    if (file.path.ends_with(".cpp") && !listed.contains(file.path))
      refusals.push_back(file.path + ": not in the sources of " + owner->name + " nor of any other target");
    const bool qtAllowed = UsesQt(*owner);
    std::istringstream lines(file.text);
    size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
      // Counted before the line is tested, so the numbers start at 1 and include lines that are no
      // includes.
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string include = match[2];
      if (match[1] == "\"") {
        CheckInclude(file, number, include, paths, refusals);
      } else if (!qtAllowed && std::regex_search(include, kQtHeader)) {
        refusals.push_back(file.path + ":" + std::to_string(number) + ": " + owner->name +
                           " links no Qt library and may not include <" + include + ">");
      }
    }
  }
  return refusals;
}
