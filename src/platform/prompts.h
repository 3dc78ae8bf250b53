// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

// One entry of a file chooser's filter list, e.g. {"Data file(*.dat)", "*.dat"}.
struct FileFilter {
  std::string description;
  std::string pattern;
};

struct FileChooserRequest {
  enum class Kind { Open, Save, Folder };  // Folder: an existing folder; no filters
  Kind kind = Kind::Open;
  std::string title;
  std::vector<FileFilter> filters;
  std::string defaultExtension;  // appended when the chosen name has none; empty: none
  std::string initialName;
  std::string startFolder;       // empty: the current directory
  bool mustExist = true;         // an Open chooser only accepts existing files
  bool confirmOverwrite = true;  // a Save chooser asks before replacing a file
};

// What the core asks of the user. The GUI shows real dialogs, the CLI prints
// to stderr and cancels every chooser, tests record what was asked.
class IPrompts {
 public:
  virtual ~IPrompts() = default;
  // A modal message with an OK button.
  virtual void Message(const std::string& text) = 0;
  // A message and, when known, the system's reason for it ("FILE: No such
  // file or directory"). Shown as the message and the reason on a line of
  // its own unless a prompts object says it otherwise.
  virtual void MessageWithCause(const std::string& text, const std::string& cause);
  // A file chooser; std::nullopt when cancelled.
  virtual std::optional<std::string> ChooseFile(const FileChooserRequest& request) = 0;
  // Asks for a repaint of part of the view, or of all of it.
  virtual void Repaint(std::optional<CRect> area) = 0;

  enum class Answer { Yes, No, Cancel };
  // A question with Yes, No and Cancel (the save prompt).
  virtual Answer AskYesNoCancel(const std::string& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

// Prints messages to stderr, one per line, a reason after its message as
// "PROGRAM: REASON"; cancels every chooser.
class CStderrPrompts : public IPrompts {
 public:
  void Message(const std::string& text) override;
  void MessageWithCause(const std::string& text, const std::string& cause) override;
  std::optional<std::string> ChooseFile(const FileChooserRequest& request) override;
  void Repaint(std::optional<CRect> area) override;
  // Nobody can answer: No.
  Answer AskYesNoCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
};

// Records every request; answers choosers from a queue (empty: cancel).
class CRecordingPrompts : public IPrompts {
 public:
  void Message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> ChooseFile(const FileChooserRequest& request) override;
  void Repaint(std::optional<CRect> area) override { repaints.push_back(area); }
  Answer AskYesNoCancel(const std::string& text) override;
  // Answers from questionAnswers too: Yes is true, anything else false.
  bool AskYesNo(const std::string& text) override { return AskYesNoCancel(text) == Answer::Yes; }

  std::vector<std::string> messages;
  std::vector<FileChooserRequest> chooserRequests;
  std::vector<std::optional<std::string>> chooserAnswers;  // consumed front first
  std::vector<std::optional<CRect>> repaints;
  std::vector<std::string> questions;
  std::vector<Answer> questionAnswers;  // consumed front first; empty: Cancel
};

// `format` with its first `placeholder` replaced by `value`: how a message
// gets the file name or field it names ("File %s could not be opened").
// Without the placeholder, `format` as it is.
std::string FillIn(std::string_view format, std::string_view value, std::string_view placeholder = "%s");

// The prompts object the core talks to: the calling thread's own when one
// is installed (ScopedThreadPrompts), else the process's, which defaults to
// a CStderrPrompts.
IPrompts& Prompts();
// Installs another prompts object (not owned); nullptr restores the default.
void SetPrompts(IPrompts* prompts);

// Installs a prompts object for the lifetime of the guard (tests).
class ScopedPrompts {
 public:
  explicit ScopedPrompts(IPrompts& prompts);
  ~ScopedPrompts();
  ScopedPrompts(const ScopedPrompts&) = delete;
  ScopedPrompts& operator=(const ScopedPrompts&) = delete;

 private:
  IPrompts* m_previous;
};

// Installs a prompts object for the calling thread alone, for the lifetime
// of the guard: transfers run side by side each tell their own, and none
// sees another's messages.
class ScopedThreadPrompts {
 public:
  explicit ScopedThreadPrompts(IPrompts& prompts);
  ~ScopedThreadPrompts();
  ScopedThreadPrompts(const ScopedThreadPrompts&) = delete;
  ScopedThreadPrompts& operator=(const ScopedThreadPrompts&) = delete;

 private:
  IPrompts* m_previous;
};
