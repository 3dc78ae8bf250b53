// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl layout and render on a new document.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {
// Runs varnelctl through the shell and checks the text from layout and the header of the picture
// from render. The suite makes one new document, which its tests share and only read. Varnelctl
// builds the command line, Shell collects the output and the exit code in a CliRun, and Lines cuts
// the text into records that the tests count or look up. An exitCode still at -1 means there was
// no normal end.
struct CliRun {
  int exitCode = -1;
  std::string out;
};

// A shell command line's standard output and exit code.
CliRun Shell(const std::string& command) {
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status, so it counts as -1, as a failed popen does.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

CliRun Varnelctl(const std::string& arguments) {
  // The arguments go to the shell as they are, so a path with spaces would be split. Standard
  // error is dropped, which leaves the exit code as the only sign of what went wrong.
  return Shell(test_support::BinDir() + "/varnelctl " + arguments + " 2>/dev/null");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The callers' prefixes end in a tab, so the first field has to match as a whole.
size_t CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  size_t n = 0;
  for (const auto& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// Needs four bytes from at on. The cast keeps a byte of 0x80 or more from being sign-extended: 00
// 00 02 80 gives 0x280, which is 640.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

class CmdLayoutTest : public testing::Test {
 protected:
  // s_dir has to be set before Doc(), which dereferences it.
  static void SetUpTestSuite() {
    s_dir = new std::string(test_support::MakeTempDir());
    ASSERT_EQ(Varnelctl("new " + Doc()).exitCode, 0);
  }
  static std::string Doc() { return *s_dir + "/panel.vnl"; }
  static std::string* s_dir;
};
std::string* CmdLayoutTest::s_dir = nullptr;

TEST_F(CmdLayoutTest, PrintsTheVelkorLayoutAtTheDefaultSize) {
  const CliRun run = Varnelctl("layout " + Doc());
  ASSERT_EQ(run.exitCode, 0);
  const auto lines = Lines(run.out);
  EXPECT_EQ(CountPrefix(lines, "area\t"), 14u);
  EXPECT_EQ(CountPrefix(lines, "button\t"), 127u);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "area\tCAudPstArea\t97\t320\t552\t385");
  // Slot 0 and number 10 stand before the rectangle, and the label is last. This button starts at
  // its area's corner 97,320 and is 65 wide and 65 high.
  EXPECT_EQ(lines[1], "button\tCAudPstArea\t0\t10\t97\t320\t162\t385\tPST Bus");
  EXPECT_TRUE(Contains(lines, "area\tCLcdArea\t640\t0\t1140\t392"));
  EXPECT_TRUE(Contains(lines, "button\tCTakeArea\t3\t160\t1039\t770\t1169\t835\tTAKE"));
  // An empty label still leaves its tab at the end of the line.
  EXPECT_TRUE(Contains(lines, "button\tCAudPgmArea\t4\t8\t389\t223\t454\t288\t"));
  EXPECT_EQ(lines.back(), "button\tCPreviewArea\t15\t115\t1104\t491\t1169\t556\tPVW 16");
}

// The JSON form holds the same records as the lines: a JSON parser reading
// it back rebuilds every line.
TEST_F(CmdLayoutTest, JsonHoldsTheSameRecordsAsTheLines) {
  const CliRun lines = Varnelctl("layout " + Doc() + " --size 800x600");
  const CliRun json = Varnelctl("layout " + Doc() + " --size 800x600 --json");
  ASSERT_EQ(lines.exitCode, 0);
  ASSERT_EQ(json.exitCode, 0);
  const std::string jsonFile = *s_dir + "/layout.json", script = *s_dir + "/lines.py";
  test_support::WriteFile(jsonFile, json.out);
  test_support::WriteFile(script,
                          "import json, sys\n"
                          "for r in json.load(open(sys.argv[1])):\n"
                          "    rect = [str(r[k]) for k in ('left', 'top', 'right', 'bottom')]\n"
                          "    if r['kind'] == 'area':\n"
                          "        print('\\t'.join(['area', r['class']] + rect))\n"
                          "    else:\n"
                          "        print('\\t'.join(['button', r['class'], str(r['slot']), str(r['number'])] + rect +\n"
                          "                        [r['label']]))\n");
  const CliRun rebuilt = Shell("python3 '" + script + "' '" + jsonFile + "'");
  EXPECT_EQ(rebuilt.exitCode, 0);
  EXPECT_EQ(rebuilt.out, lines.out);
}

TEST_F(CmdLayoutTest, SizeAndTypeOptions) {
  CliRun run = Varnelctl("layout " + Doc() + " --size 800x600");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(Contains(Lines(run.out), "area\tCBotGroup1\t45\t524\t205\t568"));

  // Only the exact type draws the VELKOR layout.
  run = Varnelctl("layout " + Doc() + " --type velkor_panel");
  ASSERT_EQ(run.exitCode, 0);
  auto lines = Lines(run.out);
  // One area more than the 14 printed without --type.
  EXPECT_EQ(CountPrefix(lines, "area\t"), 15u);
  EXPECT_TRUE(Contains(lines, "area\tCKeypadArea\t740\t0\t1065\t325"));
  EXPECT_TRUE(Contains(lines, "button\tCKeypadArea\t16\t33\t902\t9\t967\t57\t"));

  run = Varnelctl("layout " + Doc() + " --type= --size=0x0");
  ASSERT_EQ(run.exitCode, 0);
  lines = Lines(run.out);
  EXPECT_TRUE(Contains(lines, "area\tCTakeArea\t0\t0\t0\t0"));
}

TEST_F(CmdLayoutTest, UsageAndOpenErrors) {
  for (const std::string& arguments :
       {std::string("layout"), "layout " + Doc() + " --size 800", "layout " + Doc() + " --size 40000x10",
        "layout " + Doc() + " --size -1x5", "layout " + Doc() + " --colour red", "render " + Doc(),
        "render " + Doc() + " " + *s_dir + "/x.png --size 0x10"}) {
    EXPECT_EQ(Varnelctl(arguments).exitCode, 2) << arguments;
  }
  // The arguments are well formed here, so a file that cannot be opened or written gives 1, not 2.
  EXPECT_EQ(Varnelctl("layout " + *s_dir + "/missing.vnl").exitCode, 1);
  EXPECT_EQ(Varnelctl("render " + Doc() + " " + *s_dir + "/no/such/folder/x.png").exitCode, 1);
}

TEST_F(CmdLayoutTest, RendersAPngOfTheRequestedSize) {
  const std::string png = *s_dir + "/panel.png";
  ASSERT_EQ(Varnelctl("render " + Doc() + " " + png + " --size 640x360").exitCode, 0);
  const std::string bytes = test_support::ReadFile(png);
  // A PNG has an 8-byte signature, then the 4-byte length and 4-byte type of its first chunk,
  // IHDR. The width follows at 16 and the height at 20, so both reads below end within the first
  // 24 bytes.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(BigEndian32(bytes, 16), 640u);
  EXPECT_EQ(BigEndian32(bytes, 20), 360u);
}
}  // namespace
