// SPDX-License-Identifier: GPL-3.0-or-later
// The installed layout: what `cmake --install` puts under a prefix, and the
// programs working from there as they do from the Debian package.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {
// Installs the build once under a temporary prefix and then uses the result as a user would: it
// runs the installed programs through the shell and reads the installed files. Shell is the way to
// all outside programs and returns a CommandRun with exit code and both output streams.
// PackagingTest holds the shared prefix and a work folder for each test, and turns relative names
// into installed paths. Checks that need a desktop tool skip or leave out that part when the tool
// is absent. The tests need a complete build, since an installation that fails stops each of them
// in SetUp.
struct CommandRun {
  // Stays -1 when the command could not be started or was ended by a signal, so it never equals a
  // real exit code.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs a shell command line; stdout and stderr apart.
CommandRun Shell(const std::string& command) {
  // The file is made at the first call and used again by later ones, each of which overwrites it,
  // so two calls must not run at the same time.
  static const std::string errFile = test_support::MakeTempDir() + "/stderr";
  CommandRun run;
  // The redirection is added at the end of the line, so in a chain of commands it covers only the
  // last one.
  FILE* pipe = popen((command + " 2>'" + errFile + "'").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // Waits for the command to end. By then its output has been read to the end, so it cannot be
  // stuck on a full pipe, and the error file read below is complete.
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (fs::exists(errFile)) run.err = test_support::ReadFile(errFile);
  return run;
}

// Keeps spaces and shell characters in a path literal. The path itself must not hold a single
// quote, which would end the quoting.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// Takes a plain tool name, which goes into the command line unquoted.
bool HasTool(const std::string& name) { return Shell("command -v " + name + " >/dev/null").exitCode == 0; }

// The cmake that configured this build, from its cache.
std::string CmakeCommand() {
  // Installing with the cmake of the build avoids meeting another one on the PATH. Only when the
  // cache has no such entry is the PATH used.
  std::istringstream cache(test_support::ReadFile(VARNEL_BINARY_DIR "/CMakeCache.txt"));
  const std::string key = "CMAKE_COMMAND:INTERNAL=";
  for (std::string line; std::getline(cache, line);) {
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    // The rest of the line is the path.
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  }
  return "cmake";
}

// Goes on after the end of each match, so matches do not overlap: "aa" occurs once in "aaa". The
// text searched for must not be empty, or the position would never advance.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Width and height from a PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes) {
  // Reads four bytes with the highest first: 00 00 01 00 gives 256. The cast to unsigned char
  // keeps a byte of 0x80 or more from being extended with its sign and spoiling the higher bits.
  auto be32 = [&bytes](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  // The height ends at byte 23, so 24 bytes are the least that can be read. Anything else gives 0
  // by 0, which matches no icon size and fails the check.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  return {be32(16), be32(20)};
}

// Kept as text because they are used both to build the folder names and to compare with the
// measured width and height.
const char* const kIconSizes[] = {"16", "24", "32", "48", "64", "128", "256"};

class PackagingTest : public testing::Test {
 protected:
  // Runs once for all tests of the suite, because installing for each would be slow. The tests of
  // one run therefore share the prefix: a file that one of them replaces, adds or generates there
  // is seen by those that follow.
  static void SetUpTestSuite() {
    s_prefix = new std::string(test_support::MakeTempDir() + "/usr");
    const CommandRun install =
        Shell(Quoted(CmakeCommand()) + " --install " + Quoted(VARNEL_BINARY_DIR) + " --prefix " + Quoted(*s_prefix));
    // The installation's output is kept here and reported by SetUp, where a failed assertion also
    // keeps the test body from running.
    s_installError = new std::string(install.exitCode == 0 ? "" : install.out + install.err);
  }
  void SetUp() override {
    ASSERT_EQ(*s_installError, "") << "cmake --install failed (build every target first)";
    // Unlike the prefix, this folder is new for each test, so names such as x.varn can be used
    // again.
    m_work = test_support::MakeTempDir();
  }

  static std::string Prefix() { return *s_prefix; }
  static std::string Installed(const std::string& relative) { return *s_prefix + "/" + relative; }
  // The result is already quoted and can go straight into a command line, while a path from
  // Installed still needs Quoted.
  static std::string Program(const std::string& name) { return Quoted(Installed("bin/" + name)); }

  std::string m_work;
  static std::string* s_prefix;
  static std::string* s_installError;
};
std::string* PackagingTest::s_prefix = nullptr;
std::string* PackagingTest::s_installError = nullptr;

TEST_F(PackagingTest, InstallsThePackagedFilesAndNothingElse) {
  // A file added to the installation has to be added here too, as the comparison below is exact.
  // Only the icons and the guide's pictures are filled in by loops.
  std::set<std::string> expected = {
      "bin/varnel",
      "bin/varnelctl",
      "bin/varnel-panel-sim",
      "share/varnel/VarnelFunctionDef.txt",
      "share/applications/varnel.desktop",
      "share/mime/packages/varnel.xml",
      "share/metainfo/org.varnel.Varnel.metainfo.xml",
      "share/icons/hicolor/scalable/apps/varnel.svg",
      "share/man/man1/varnel.1.gz",
      "share/man/man1/varnelctl.1.gz",
      "share/man/man1/varnel-panel-sim.1.gz",
      "share/doc/varnel/user-guide.md",
      "share/doc/varnel/copyright",
      "share/doc/varnel/changelog.gz",
      "share/lintian/overrides/varnel",
      "share/bash-completion/completions/varnelctl",
      "share/zsh/vendor-completions/_varnelctl",
  };
  for (const char* size : kIconSizes) {
    // For "16" this gives share/icons/hicolor/16x16/apps/varnel.png.
    expected.insert(std::string("share/icons/hicolor/") + size + "x" + size + "/apps/varnel.png");
  }
  // Read from the source tree, so a new PNG there is expected in the installation without a change
  // to this test.
  for (const auto& image : fs::directory_iterator(VARNEL_SOURCE_DIR "/docs/images")) {
    if (image.path().extension() == ".png")
      expected.insert("share/doc/varnel/images/" + image.path().filename().string());
  }

  // No test, benchmark, fuzz target, library or header.
  std::set<std::string> installed;
  for (const auto& entry : fs::recursive_directory_iterator(Prefix())) {
    if (!entry.is_directory()) installed.insert(fs::relative(entry.path(), Prefix()).string());
  }
  // Both sets are sorted, so the lists line up and a missing file and a surplus one each show as a
  // difference.
  EXPECT_EQ(std::vector<std::string>(installed.begin(), installed.end()),
            std::vector<std::string>(expected.begin(), expected.end()));

  for (const char* program : {"varnel", "varnelctl", "varnel-panel-sim"}) {
    struct stat st {};
    ASSERT_EQ(::stat(Installed(std::string("bin/") + program).c_str(), &st), 0) << program;
    // Tests the execute bit for others, since the program must run for users who are neither its
    // owner nor in its group.
    EXPECT_NE(st.st_mode & S_IXOTH, 0u) << program << " is not executable by everyone";
  }
  for (const char* size : kIconSizes) {
    const auto [width, height] = PngSize(test_support::ReadFile(
        Installed(std::string("share/icons/hicolor/") + size + "x" + size + "/apps/varnel.png")));
    // A picture scaled to the wrong size would still install under the right name, so the size is
    // read from the file itself.
    EXPECT_EQ(std::to_string(width), size);
    EXPECT_EQ(std::to_string(height), size);
  }
  for (const char* page : {"varnel", "varnelctl", "varnel-panel-sim"}) {
    const std::string bytes = test_support::ReadFile(Installed(std::string("share/man/man1/") + page + ".1.gz"));
    // Must stop here on a shorter file, because the next line compares its first two bytes with
    // the mark of a gzip file.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << page << " is not gzip-compressed";
  }
}

// bash takes the installed completion; it offers commands, the options of the
// command being typed and documents by their extension, and runs nothing.
TEST_F(PackagingTest, BashCompletesCommandsOptionsAndDocuments) {
  // The three files differ in their extensions, so the last completion can show which of them are
  // offered.
  const std::string folder = test_support::MakeTempDir();
  test_support::WriteFile(folder + "/studio.varn", "");
  test_support::WriteFile(folder + "/studio.xpy", "");
  test_support::WriteFile(folder + "/notes.txt", "");
  const std::string script = folder + "/complete.sh";
  // The script sources the completion file given as $1 and moves to the folder given as $2. Its
  // function plays the part of bash: the last word is the one being typed, so for "varnelctl ba"
  // there are two words and COMP_CWORD is 1. Each proposal is printed with a space after it, which
  // is why the expected strings end in one.
  test_support::WriteFile(script,
                          "source \"$1\" && complete -p varnelctl && cd \"$2\" || exit 1\n"
                          "complete_words() {\n"
                          "  COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMPREPLY=(); _varnelctl\n"
                          "  printf '%s ' \"${COMPREPLY[@]}\"; echo\n"
                          "}\n"
                          "complete_words varnelctl ba\n"
                          "complete_words varnelctl send --v\n"
                          "complete_words varnelctl send ''\n");
  const CommandRun run = Shell("bash " + Quoted(script) + " " +
                               Quoted(Installed("share/bash-completion/completions/varnelctl")) + " " + Quoted(folder));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream lines(run.out);
  // Read in the order the script prints them: the registration from complete -p, then one line for
  // each of the three calls.
  std::string registered, commands, options, documents;
  std::getline(lines, registered);
  std::getline(lines, commands);
  std::getline(lines, options);
  std::getline(lines, documents);
  EXPECT_EQ(registered, "complete -F _varnelctl varnelctl");
  EXPECT_EQ(commands, "backup ");
  EXPECT_EQ(options, "--verify ");
  // The word being typed is empty here, so the extension alone decides, and the .xpy and .txt
  // files are left out.
  EXPECT_EQ(documents, "studio.varn ");
}

// With no function definition file next to the installed programs, they
// read the one in ../share/varnel/: replace it and the table changes.
TEST_F(PackagingTest, InstalledProgramsReadTheInstalledFunctionDefinitionFile) {
  const std::string handWritten = test_support::DataDir() + "/functions/hand_written.txt";
  const std::string expectedFile = m_work + "/expected.txt";
  // The program from the build tree is told to read the hand-written file, which gives the output
  // the installed program must match without being told.
  const CommandRun reference = Shell(Quoted(test_support::BinDir() + "/varnelctl") + " functions export " +
                                     Quoted(expectedFile) + " --functions " + Quoted(handWritten));
  ASSERT_EQ(reference.exitCode, 0) << reference.err;
  const std::string expected = test_support::ReadFile(expectedFile);
  // If the two tables were equal, replacing one by the other would prove nothing.
  ASSERT_NE(expected, test_support::ReadFile(Installed("share/varnel/VarnelFunctionDef.txt")));

  fs::copy_file(handWritten, Installed("share/varnel/VarnelFunctionDef.txt"), fs::copy_options::overwrite_existing);
  const std::string exported = m_work + "/exported.txt";
  // No --functions option here: the installed program has to find the replaced file by itself.
  const CommandRun run = Shell(Program("varnelctl") + " functions export " + Quoted(exported));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, reference.err) << "the same file gives the same messages";
  EXPECT_EQ(test_support::ReadFile(exported), expected);
}

// An installed program takes the site's function definition file from the
// XDG site folders before the installed one, and never a file lying next to
// it in bin/ (that folder is for programs).
TEST_F(PackagingTest, InstalledProgramsTakeTheSitesFunctionTableAndNoneFromBin) {
  const std::string handWritten = test_support::DataDir() + "/functions/hand_written.txt";
  const std::string expectedFile = m_work + "/expected.txt";
  ASSERT_EQ(Shell(Quoted(test_support::BinDir() + "/varnelctl") + " functions export " + Quoted(expectedFile) +
                  " --functions " + Quoted(handWritten) + " 2>/dev/null")
                .exitCode,
            0);
  // This is the table as the program writes it out, and it can be told from the installed one, so
  // the output shows which file was read.
  const std::string handWrittenTable = test_support::ReadFile(expectedFile);
  const std::string installedTable = test_support::ReadFile(Installed("share/varnel/VarnelFunctionDef.txt"));
  ASSERT_NE(handWrittenTable, installedTable);

  // A table in bin/ stays unread for as long as this test puts it there.
  struct RemovedAtEnd {
    // The file is removed by the destructor, so it also goes when an assertion leaves the test
    // early. The prefix is shared, and other tests expect no table in bin/.
    std::string path;
    ~RemovedAtEnd() { fs::remove(path); }
  } inBin{Installed("bin/VarnelFunctionDef.txt")};
  fs::copy_file(handWritten, inBin.path);
  const std::string site = m_work + "/site", otherSite = m_work + "/other-site";
  fs::create_directories(site + "/varnel");
  // This folder has no varnel folder in it, so it stands for a site folder without a table.
  fs::create_directories(otherSite);

  // The last member refers to one of the two tables above, which must live as long as the cases
  // do.
  struct Case {
    const char* what;
    std::string configDirs;
    bool siteTable;
    const std::string& expected;
  } cases[] = {
      {"no site table", otherSite, false, installedTable},
      {"a site table", otherSite + ":" + site, true, handWrittenTable},
  };
  // In the second case the folder without a table comes first in the list, so the program must go
  // on to the next one. In the first case it must fall back to the installed table and pass over
  // the one in bin/.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removing a file that is not there is no error, so each case starts from the same state
    // whatever ran before it.
    fs::remove(site + "/varnel/VarnelFunctionDef.txt");
    if (c.siteTable) fs::copy_file(handWritten, site + "/varnel/VarnelFunctionDef.txt");
    // The variable is set for this one command only, and the "-" sends the table to standard
    // output.
    const CommandRun run = Shell("XDG_CONFIG_DIRS=" + Quoted(c.configDirs) + " " + Program("varnelctl") +
                                 " functions export - 2>/dev/null");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.expected);
  }
}

TEST_F(PackagingTest, InstalledVarnelctlWritesAndExportsANewDocument) {
  const std::string doc = m_work + "/x.varn";
  const CommandRun created = Shell(Program("varnelctl") + " new " + Quoted(doc));
  ASSERT_EQ(created.exitCode, 0) << created.err;
  EXPECT_EQ(created.err, "") << "a new document should find the installed function table";
  const CommandRun exported = Shell(Program("varnelctl") + " export " + Quoted(doc) + " -");
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  // The line breaks on both sides make sure that each marker stands on a line of its own and that
  // the file has CR LF line ends.
  EXPECT_NE(exported.out.find("\r\n[CONFIG_DEFINITION_DATA_START]\r\n"), std::string::npos);
  EXPECT_NE(exported.out.find("\r\n[BUTTON_MAP_DEFINITIONS_START]\r\n"), std::string::npos);
}

// --help and --version answer without a display and without a platform
// chosen, as in a terminal on a server.
TEST_F(PackagingTest, ProgramsAnswerHelpAndVersionWithoutADisplay) {
  // Goes in front of a command, and env takes the three variables out of its environment.
  // Otherwise a desktop session or a test setup that chooses a Qt platform would hide a program
  // that needs one.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  for (const char* program : {"varnel", "varnelctl", "varnel-panel-sim"}) {
    SCOPED_TRACE(program);
    const CommandRun version = Shell(noDisplay + Program(program) + " --version");
    EXPECT_EQ(version.exitCode, 0) << version.err;
    // The whole output is compared, so the program may print nothing besides its name and version.
    EXPECT_EQ(version.out, std::string(program) + " " VARNEL_VERSION "\n");
    const CommandRun help = Shell(noDisplay + Program(program) + " --help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    // The programs do not all write the word with the same capital, and either form is taken as
    // long as it comes first.
    EXPECT_TRUE(help.out.rfind("usage: ", 0) == 0 || help.out.rfind("Usage: ", 0) == 0) << help.out;
  }
  const CommandRun varnelHelp = Shell(noDisplay + Program("varnel") + " --help");
  for (const char* option : {"--print", "--print-to", "FILE"}) {
    EXPECT_NE(varnelHelp.out.find(option), std::string::npos) << option;
  }
  // --help-all adds the options Qt takes, as its line in the help says.
  const CommandRun helpAll = Shell(noDisplay + Program("varnel") + " --help-all");
  EXPECT_EQ(helpAll.exitCode, 0) << helpAll.err;
  for (const char* option : {"--print-to", "-platform", "-reverse"}) {
    EXPECT_NE(helpAll.out.find(option), std::string::npos) << option;
  }
}

TEST_F(PackagingTest, VarnelPrintsThePanelOnOneLandscapePage) {
  const std::string doc = m_work + "/x.varn";
  ASSERT_EQ(Shell(Program("varnelctl") + " new " + Quoted(doc)).exitCode, 0);
  const std::string pdf = m_work + "/panel.pdf";
  // Printing has to work without a display as well, so the same three variables are removed.
  const CommandRun run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Program("varnel") +
                               " --print-to " + Quoted(pdf) + " " + Quoted(doc));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string bytes = test_support::ReadFile(pdf);
  ASSERT_EQ(bytes.substr(0, 5), "%PDF-");
  // The character after "/Page" is part of each search, because "/Type /Pages", the node that
  // holds the pages, would otherwise be counted as a page.
  EXPECT_EQ(Count(bytes, "/Type /Page\n") + Count(bytes, "/Type /Page\r") + Count(bytes, "/Type /Page/"), 1u);
  // The page tree has to agree and give its number of pages as 1.
  EXPECT_EQ(Count(bytes, "/Count 1\n"), 1u);
  std::smatch box;
  // Captures width and height of a page whose corner is at 0 0. A box of 842 by 595 passes below,
  // and one of 595 by 842 is upright and fails.
  const std::regex mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  ASSERT_TRUE(std::regex_search(bytes, box, mediaBox));
  EXPECT_GT(std::stod(box[1]), std::stod(box[2])) << "the page is not landscape";
  // The labels are drawn: a page of only rectangles would hold no font.
  EXPECT_NE(bytes.find("/FontFile"), std::string::npos);
}

TEST_F(PackagingTest, VarnelCommandLineErrors) {
  const std::string doc = m_work + "/x.varn";
  ASSERT_EQ(Shell(Program("varnelctl") + " new " + Quoted(doc)).exitCode, 0);
  // Arguments and message may hold {out}, {missing} and {doc}, since the work folder's path is
  // known only when the test runs.
  struct Case {
    const char* arguments;
    int exitCode;
    const char* message;
  };
  // Exit code 1 stands for a task that failed and 2 for a command line that was not understood.
  // The case without arguments asks for the window, which cannot open without a display.
  const Case cases[] = {
      {"--print-to {out} {missing}", 1, "{missing}"},
      {"--print-to /nonexistent-folder/out.pdf {doc}", 1, "Cannot write /nonexistent-folder/out.pdf"},
      {"--print", 2, "printing needs a document FILE"},
      {"--print-to", 2, "Missing value after '--print-to'"},
      {"--no-such-option", 2, "Unknown option 'no-such-option'"},
      {"{doc} {doc}", 2, "give one document file at most"},
      {"", 1, "no display"},
  };
  // Replaces each placeholder wherever it occurs, so "{doc} {doc}" becomes the same path twice.
  // The paths go in unquoted, so the work folder's path must hold no spaces.
  auto fill = [this, &doc](std::string text) {
    const std::pair<std::string, std::string> values[] = {
        {"{out}", m_work + "/out.pdf"}, {"{missing}", m_work + "/missing.varn"}, {"{doc}", doc}};
    for (const auto& [placeholder, value] : values) {
      // The search goes on after the inserted value, so a value is not searched for its own
      // placeholder.
      for (size_t at = text.find(placeholder); at != std::string::npos;
           at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
      }
    }
    return text;
  };
  for (const Case& c : cases) {
    const std::string arguments = fill(c.arguments);
    SCOPED_TRACE(arguments);
    const CommandRun run =
        Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Program("varnel") + " " + arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // The message is filled in too, because the first case expects the path of the absent document
    // in the error text.
    EXPECT_NE(run.err.find(fill(c.message)), std::string::npos) << run.err;
  }
  // A document that cannot be read must leave no PDF behind.
  EXPECT_FALSE(fs::exists(m_work + "/out.pdf"));
}

// The window speaks the user's language; the command line does not: help,
// usage errors and failures read the same under a German locale as under C.
TEST_F(PackagingTest, CommandLinesReadTheSameInEveryLanguage) {
  const std::string missing = Quoted(m_work + "/missing.varn");
  // Chosen to cover help, usage errors and a failure while working, for varnel as well as
  // varnelctl.
  const std::string commands[] = {
      Program("varnel") + " --help",
      Program("varnel") + " --no-such-option",
      Program("varnel") + " --print-to",
      Program("varnel") + " --print-to " + Quoted(m_work + "/out.pdf") + " " + missing,
      Program("varnelctl") + " --help",
      Program("varnelctl") + " layout " + missing,
  };
  // LC_ALL and LC_MESSAGES take precedence over LANG, so if they stayed set both runs could use
  // the same language. The string ends inside the options of env, so that each run can add its
  // own.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES ";
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const CommandRun original = Shell(noDisplay + "-u LANGUAGE LANG=C " + command);
    const CommandRun german = Shell(noDisplay + "LANG=de_DE.UTF-8 LANGUAGE=de " + command);
    // Two empty outputs would be equal as well, so the command must have said something.
    EXPECT_FALSE(original.out.empty() && original.err.empty());
    EXPECT_EQ(german.exitCode, original.exitCode);
    EXPECT_EQ(german.out, original.out);
    EXPECT_EQ(german.err, original.err);
  }
}

TEST_F(PackagingTest, DesktopEntryOpensDocumentsWithTheInstalledIcon) {
  const std::string entry = test_support::ReadFile(Installed("share/applications/varnel.desktop"));
  // The line breaks around each entry make the whole line match, so "Name=Varnel" is not found
  // inside a longer value. The group header has none in front, as it may be the first line.
  for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Varnel\n", "\nExec=varnel %f\n",
                           "\nIcon=varnel\n", "\nMimeType=application/x-varnel-document;\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
  const std::string mime = test_support::ReadFile(Installed("share/mime/packages/varnel.xml"));
  EXPECT_NE(mime.find("<mime-type type=\"application/x-varnel-document\">"), std::string::npos);
  // The skip comes after the checks that need no tool, so those count on each system.
  if (!HasTool("desktop-file-validate")) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
  const CommandRun validated = Shell("desktop-file-validate " + Quoted(Installed("share/applications/varnel.desktop")));
  EXPECT_EQ(validated.exitCode, 0);
  EXPECT_EQ(validated.out + validated.err, "");
}

TEST_F(PackagingTest, MimeTypesKnowDocumentsAndConfigurationFilesByNameAndContent) {
  // Both tools are needed from the start here, so the test is skipped before it changes the
  // installed MIME folder.
  if (!HasTool("update-mime-database") || !HasTool("gio")) {
    GTEST_SKIP() << "update-mime-database (shared-mime-info) or gio (libglib2.0-bin) is not installed";
  }
  // Builds the database that gio reads, and with it the file for the document type that is read at
  // the end.
  ASSERT_EQ(Shell("update-mime-database " + Quoted(Installed("share/mime"))).exitCode, 0);
  const std::string doc = m_work + "/studio.varn";
  ASSERT_EQ(Shell(Program("varnelctl") + " new " + Quoted(doc)).exitCode, 0);
  ASSERT_EQ(Shell(Program("varnelctl") + " export " + Quoted(doc) + " " + Quoted(m_work + "/studio.dat")).exitCode, 0);
  const std::string config = test_support::ReadFile(m_work + "/studio.dat");
  test_support::WriteFile(m_work + "/studio.xpy", config);
  // The same content under a name without an extension can only be recognized by what is in it.
  test_support::WriteFile(m_work + "/exported-config", config);
  // Shares its extension with studio.dat but has other content, so it shows that .dat alone does
  // not make a file a configuration.
  test_support::WriteFile(m_work + "/unrelated.dat", "level data\n1 2 3\n");

  struct Case {
    const char* name;
    const char* type;
  };
  const Case cases[] = {
      {"studio.varn", "application/x-varnel-document"},
      {"studio.dat", "application/x-varnel-configuration"},
      {"studio.xpy", "application/x-varnel-configuration"},
      {"exported-config", "application/x-varnel-configuration"},
      {"unrelated.dat", "text/plain"},
  };
  // An empty data folder keeps the MIME settings of the user who runs the test from deciding the
  // result.
  const std::string dataHome = test_support::MakeTempDir();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The installed types come first, and /usr/share follows for general types such as text/plain.
    const CommandRun run =
        Shell("env XDG_DATA_HOME=" + Quoted(dataHome) + " XDG_DATA_DIRS=" + Quoted(Installed("share")) +
              ":/usr/share gio info --attributes=standard::content-type " + Quoted(m_work + "/" + c.name));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The line break after the type makes the match end there, so a longer type name with the same
    // beginning does not pass.
    EXPECT_NE(run.out.find(std::string("standard::content-type: ") + c.type + "\n"), std::string::npos) << run.out;
  }
  const std::string docType = test_support::ReadFile(Installed("share/mime/application/x-varnel-document.xml"));
  EXPECT_NE(docType.find("<comment>Varn Document</comment>"), std::string::npos);
}

TEST_F(PackagingTest, AppStreamMetainfoIsValid) {
  const std::string metainfo = Installed("share/metainfo/org.varnel.Varnel.metainfo.xml");
  const std::string text = test_support::ReadFile(metainfo);
  EXPECT_NE(text.find("<launchable type=\"desktop-id\">varnel.desktop</launchable>"), std::string::npos);
  // Ties the metainfo to the version being built, so raising the version without a release entry
  // fails here, even where the validator is not installed.
  EXPECT_NE(text.find("<release version=\"" VARNEL_VERSION "\""), std::string::npos)
      << "the metainfo's newest release is not this version";
  if (!HasTool("appstreamcli")) GTEST_SKIP() << "appstreamcli (appstream) is not installed";
  // Without the network option the result could depend on whether addresses in the file can be
  // reached.
  const CommandRun validated = Shell("appstreamcli validate --no-net " + Quoted(metainfo));
  EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
}

// Every option the programs' help names is described in their man page.
TEST_F(PackagingTest, ManPagesDescribeEveryOptionAndCommand) {
  // Reads the page from the source tree, where it is not compressed.
  auto page = [](const std::string& name) {
    return test_support::ReadFile(VARNEL_SOURCE_DIR "/packaging/man/" + name + ".1");
  };
  auto options = [](const std::string& help) {
    std::set<std::string> found;
    // The match must end in a letter, so "--print-to" is taken whole and a hyphen after an option
    // is left out. The set keeps an option once, however often the help names it.
    const std::regex option(R"(--[a-z][a-z-]*[a-z])");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it) {
      found.insert(it->str());
    }
    return found;
  };
  // Man pages write a hyphen in an option as \-, so "--print-to" is looked for as \-\-print\-to.
  auto roff = [](const std::string& option) { return std::regex_replace(option, std::regex("-"), "\\-"); };

  struct Case {
    const char* program;
    std::string help;
  };
  std::vector<Case> cases = {{"varnel", Shell(Program("varnel") + " --help").out},
                             {"varnel-panel-sim", Shell(Program("varnel-panel-sim") + " --help").out}};
  std::string ctlHelp = Shell(Program("varnelctl") + " --help").out;
  // Takes the word after "varnelctl" on lines of the help that are indented by two spaces.
  const std::regex command(R"(\n  varnelctl ([a-z]+))");
  std::set<std::string> commands;
  for (auto it = std::sregex_iterator(ctlHelp.begin(), ctlHelp.end(), command); it != std::sregex_iterator(); ++it) {
    commands.insert((*it)[1]);
  }
  // If the help changed its layout, the pattern would find few commands or none, and the loops
  // below would pass without checking anything.
  ASSERT_GE(commands.size(), 9u) << ctlHelp;
  // The options of a command are in its own help, so that text is added for each one. The names
  // were collected before this, so the added text cannot bring in new ones.
  for (const auto& name : commands) ctlHelp += Shell(Program("varnelctl") + " help " + name).out;
  cases.push_back({"varnelctl", ctlHelp});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const std::string text = page(c.program);
    const auto named = options(c.help);
    // A program that printed no help would otherwise pass with nothing to compare.
    EXPECT_FALSE(named.empty());
    for (const auto& option : named) {
      EXPECT_NE(text.find(roff(option)), std::string::npos) << option << " is not in the man page";
    }
  }
  for (const auto& name : commands) {
    // \fB switches to bold, so the name must appear as a printed command and not just as a word in
    // the text.
    EXPECT_NE(page("varnelctl").find("\\fB" + name), std::string::npos) << "varnelctl " << name;
  }
  // Without groff only this last part is left out. -ww turns on all warnings and -z drops the
  // formatted page, so what remains on the error output is a complaint about the page.
  if (HasTool("groff")) {
    for (const char* name : {"varnel", "varnelctl", "varnel-panel-sim"}) {
      const CommandRun run =
          Shell("groff -man -ww -z " + Quoted(VARNEL_SOURCE_DIR "/packaging/man/" + std::string(name) + ".1"));
      EXPECT_EQ(run.exitCode, 0) << name;
      EXPECT_EQ(run.err, "") << name;
    }
  }
}
}  // namespace
