// SPDX-License-Identifier: GPL-3.0-or-later
#include "layer_graph.h"

#include <gtest/gtest.h>

namespace {

// A small build in the form the real one writes: the core layers, one Qt
// layer, and the model's inner order (blocks, areas, then the panel).
const char* const kLayers = R"(target lib_platform
folders platform
links Threads::Threads
sources platform/socket.cpp
target lib_model
folders functions panel layout
links lib_platform
order functions panel layout panel/panel
sources panel/panel.cpp panel/block.cpp layout/area.cpp
target lib_config
folders config
links lib_model
sources config/reader.cpp
target lib_net
folders net
links lib_model
target lib_app
folders app
links lib_config;lib_net
target lib_render
folders render
links lib_app Qt6::Gui
)";

// Files every case may include; the case adds the file it checks.
const std::vector<LayerSourceFile> kTree = {
    {"platform/socket.h", ""}, {"functions/list.h", ""}, {"panel/block.h", ""},  {"panel/panel.h", ""},
    {"layout/area.h", ""},     {"config/reader.h", ""},  {"net/transfer.h", ""}, {"app/doc.h", ""},
};

// Checks one file together with kTree. Where the path is already in kTree, both entries are
// checked, but the one there has no text and so adds no refusal. The kTree files are all headers
// in owned folders, which keeps them free of refusals of their own.
std::vector<std::string> CheckOne(const std::string& path, const std::string& text) {
  std::vector<LayerSourceFile> files = kTree;
  files.push_back({path, text});
  return CLayerGraph::Parse(kLayers).Check(files);
}

// Runs each case through CheckOne and looks for the expected text inside the refusal, so a case
// needs to spell out only the part that matters to it.
TEST(LayerGraphTest, IncludesAgainstTheLayers) {
  struct Case {
    const char* name;
    std::string path;
    std::string text;
    std::string refusal;  // a part of the one refusal expected; empty: none
  };
  const Case cases[] = {
      {"Downward", "config/reader.h", "#include \"platform/socket.h\"\n#include \"panel/panel.h\"\n", ""},
      {"TwoLayersDown", "app/doc.h", "#include \"platform/socket.h\"\n", ""},
      {"OwnFolderByName", "config/other.h", "#include \"reader.h\"\n", ""},
      {"Upward", "config/reader.h", "#include <string>\n#include \"app/doc.h\"\n",
       "config/reader.h:2: lib_config may not include \"app/doc.h\" of lib_app (it uses lib_model, lib_platform)"},
      {"Sideways", "net/transfer.h", "#include \"config/reader.h\"\n", "lib_net may not include \"config/reader.h\""},
      {"SpacesInDirective", "platform/socket.h", "  #  include \"functions/list.h\"\n",
       "lib_platform may not include \"functions/list.h\""},
      {"RelativeInOwnFolder", "config/other.h", "#include \"./reader.h\"\n", ""},
      {"RelativeDownwardLeavesTheFolder", "config/other.h", "#include \"../platform/socket.h\"\n",
       "\"../platform/socket.h\" leaves config/ by a relative path"},
      {"RelativeOutOfSource", "config/other.h", "#include \"../../tests/x.h\"\n", "leaves config/"},
      {"AreasUseBlocks", "layout/area.h", "#include \"panel/block.h\"\n", ""},
      {"PanelOwnsAreas", "panel/panel.h", "#include \"layout/area.h\"\n", ""},
      {"AreaIncludesPanel", "layout/area.cpp", "#include \"panel/panel.h\"\n",
       "inside lib_model, layout may not include \"panel/panel.h\" (panel/panel stands above it)"},
      {"BlockIncludesArea", "panel/block.cpp", "#include \"layout/area.h\"\n",
       "panel may not include \"layout/area.h\""},
      {"FunctionsIncludeBlocks", "functions/list.h", "#include \"panel/block.h\"\n", "functions may not include"},
      {"QtInRender", "render/painter.h", "#include <QPainter>\n#include <QtGui/QImage>\n", ""},
      {"QtBelowRender", "app/doc.h", "#include <QString>\n",
       "lib_app links no Qt library and may not include <QString>"},
      {"QtModuleHeaderBelowRender", "app/doc.h", "#include <QtCore/QByteArray>\n",
       "may not include <QtCore/QByteArray>"},
      {"UnlistedSource", "config/forgotten.cpp", "", "config/forgotten.cpp: not in the sources of lib_config"},
      {"FolderOfNoLibrary", "tools/x.h", "", "tools/ belongs to no library or program"},
      {"IncludeOfNoFolder", "config/reader.h", "#include \"tools/x.h\"\n", "\"tools/x.h\" is in no library's folder"},
  };
  for (const Case& c : cases) {
    const auto refusals = CheckOne(c.path, c.text);
    if (c.refusal.empty()) {
      EXPECT_TRUE(refusals.empty()) << c.name << ": " << (refusals.empty() ? "" : refusals.front());
    } else if (c.refusal.find("leaves") != std::string::npos) {
      // The relative-path refusal is pushed before any layer refusal for the same include, so it
      // is the first one. The count stays open because such an include can be refused twice.
      ASSERT_FALSE(refusals.empty()) << c.name;
      EXPECT_NE(refusals.front().find(c.refusal), std::string::npos) << c.name << ": " << refusals.front();
    } else {
      // Exactly one, so a stray refusal from kTree or from a second rule fails the case. ASSERT
      // also stops the test before front() is called on an empty vector.
      ASSERT_EQ(refusals.size(), 1u) << c.name;
      EXPECT_NE(refusals.front().find(c.refusal), std::string::npos) << c.name << ": " << refusals.front();
    }
  }
}

// An upward include by a relative path is refused twice: for going around
// the folder exposure and for going upward.
TEST(LayerGraphTest, RelativeUpwardIncludeIsAlsoUpward) {
  // Resolves to app/doc.h, which is in kTree, so CheckInclude carries on to the layer check after
  // its first refusal. config/reader.cpp is a listed source and adds no third one.
  const auto refusals = CheckOne("config/reader.cpp", "#include \"../app/doc.h\"\n");
  ASSERT_EQ(refusals.size(), 2u);
  EXPECT_NE(refusals[0].find("leaves config/"), std::string::npos) << refusals[0];
  // The message quotes the include as it was written, not the resolved path.
  EXPECT_NE(refusals[1].find("lib_config may not include \"../app/doc.h\" of lib_app"), std::string::npos)
      << refusals[1];
}

}  // namespace
