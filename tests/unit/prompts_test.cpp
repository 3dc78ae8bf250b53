// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Checks where Prompts() delivers a message: to the object the calling thread has installed for
// itself, or else to the one installed for the process. Guard objects install a recorder and
// restore the previous one when their scope ends. The recorders are declared before their guards
// and so outlive them, and their message lists show afterwards who received what.
TEST(PromptsTest, AThreadsOwnPromptsTakeItsMessagesAndNoOtherThreads) {
  CRecordingPrompts process;
  ScopedPrompts processScope(process);
  constexpr int kThreads = 6;
  constexpr int kMessages = 200;
  std::vector<CRecordingPrompts> own(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The vector has its full size before the first thread starts, so these references stay valid,
    // and each thread writes to its own element. The joins below make the lists readable without a
    // lock.
    threads.emplace_back([&own, t] {
      ScopedThreadPrompts scope(own[static_cast<size_t>(t)]);
      for (int m = 0; m < kMessages; ++m) Prompts().Message(std::to_string(t) + ":" + std::to_string(m));
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    const auto& messages = own[static_cast<size_t>(t)].messages;
    ASSERT_EQ(messages.size(), static_cast<size_t>(kMessages)) << t;
    for (int m = 0; m < kMessages; ++m)
      EXPECT_EQ(messages[static_cast<size_t>(m)], std::to_string(t) + ":" + std::to_string(m));
  }
  // Checked before the unguarded thread runs, so a message that strayed from the guarded threads
  // cannot be mistaken for its "shared".
  EXPECT_TRUE(process.messages.empty());
  // Without a prompts object of its own a thread uses the process's.
  std::thread([] { Prompts().Message("shared"); }).join();
  EXPECT_EQ(process.messages, std::vector<std::string>{"shared"});
}

TEST(PromptsTest, GuardsNestAndRestoreTheOneBefore) {
  CRecordingPrompts outer, inner, process;
  ScopedPrompts processScope(process);
  {
    ScopedThreadPrompts a(outer);
    {
      ScopedThreadPrompts b(inner);
      Prompts().Message("inner");
    }
    Prompts().Message("outer");
  }
  // Both thread guards have ended by now, so this thread is back to the process's prompts.
  Prompts().Message("process");
  EXPECT_EQ(inner.messages, std::vector<std::string>{"inner"});
  EXPECT_EQ(outer.messages, std::vector<std::string>{"outer"});
  EXPECT_EQ(process.messages, std::vector<std::string>{"process"});
}

}  // namespace
