// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prompts.h"

#include <errno.h>

#include <atomic>
#include <cstdio>

namespace {
// Routes messages and questions to whichever prompts object is in force. Prompts() picks the
// calling thread's own, then the process-wide one, then the standard-error fallback, which prints
// a question and declines it without waiting for an answer. The scoped classes save the previous
// pointer and put it back, so nested scopes must end in reverse order. The installed pointers own
// nothing: an object must outlive its time in place.
CStderrPrompts g_stderrPrompts;
std::atomic<IPrompts*> g_prompts{nullptr};
thread_local IPrompts* t_threadPrompts = nullptr;
}  // namespace

void CStderrPrompts::Message(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void IPrompts::MessageWithCause(const std::string& text, const std::string& cause) {
  Message(cause.empty() ? text : text + "\n" + cause);
}

void CStderrPrompts::MessageWithCause(const std::string& text, const std::string& cause) {
  // The message stays exactly as it is, for scripts that match it; the
  // reason follows in the form command-line tools give theirs.
  if (cause.empty()) return Message(text);
  std::fprintf(stderr, "%s\n%s: %s\n", text.c_str(), program_invocation_short_name, cause.c_str());
  std::fflush(stderr);
}

std::optional<std::string> CStderrPrompts::ChooseFile(const FileChooserRequest&) { return std::nullopt; }

void CStderrPrompts::Repaint(std::optional<CRect>) {}

IPrompts::Answer CStderrPrompts::AskYesNoCancel(const std::string& text) {
  Message(text);
  return Answer::No;
}

bool CStderrPrompts::AskYesNo(const std::string& text) {
  Message(text);
  return false;
}

IPrompts::Answer CRecordingPrompts::AskYesNoCancel(const std::string& text) {
  questions.push_back(text);
  // Answers are used up in order, one per question; once they run out, a further question gets
  // Cancel.
  if (questionAnswers.empty()) return Answer::Cancel;
  const Answer answer = questionAnswers.front();
  questionAnswers.erase(questionAnswers.begin());
  return answer;
}

std::optional<std::string> CRecordingPrompts::ChooseFile(const FileChooserRequest& request) {
  chooserRequests.push_back(request);
  if (chooserAnswers.empty()) return std::nullopt;
  auto answer = chooserAnswers.front();
  chooserAnswers.erase(chooserAnswers.begin());
  return answer;
}

std::string FillIn(std::string_view format, std::string_view value, std::string_view placeholder) {
  std::string text(format);
  // Only the first placeholder is replaced and the value is not searched again: "Open %s?" with
  // "a%s" becomes "Open a%s?". Without a placeholder the format comes back unchanged.
  if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

IPrompts& Prompts() {
  if (t_threadPrompts) return *t_threadPrompts;
  IPrompts* p = g_prompts.load();
  return p ? *p : g_stderrPrompts;
}

void SetPrompts(IPrompts* prompts) { g_prompts.store(prompts); }

ScopedPrompts::ScopedPrompts(IPrompts& prompts) : m_previous(g_prompts.load()) { SetPrompts(&prompts); }

ScopedPrompts::~ScopedPrompts() { SetPrompts(m_previous); }

ScopedThreadPrompts::ScopedThreadPrompts(IPrompts& prompts) : m_previous(t_threadPrompts) {
  t_threadPrompts = &prompts;
}

// Must run on the thread that made the object, since t_threadPrompts is separate for each thread.
ScopedThreadPrompts::~ScopedThreadPrompts() { t_threadPrompts = m_previous; }
