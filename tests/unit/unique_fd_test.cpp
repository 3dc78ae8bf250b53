// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <utility>

namespace {

// Checks that a descriptor has one UniqueFd owner at a time and is closed when that owner ends or
// lets go of it. Whether it is still open is asked of the system through fcntl, not of the object.
bool IsOpenDescriptor(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

TEST(UniqueFdTest, ClosesOnceWhereverItGoes) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ::close(fds[1]);
  const int raw = fds[0];
  {
    UniqueFd first(raw);
    UniqueFd second(std::move(first));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(second.Get(), raw);
    UniqueFd third;
    third = std::move(second);
    EXPECT_EQ(third.Get(), raw);
    // Two moves have taken place by now, and neither may have closed the descriptor.
    EXPECT_TRUE(IsOpenDescriptor(raw));
  }
  EXPECT_FALSE(IsOpenDescriptor(raw));
}

TEST(UniqueFdTest, ResetAndCloseLetGoOfTheOldDescriptor) {
  int a[2], b[2];
  ASSERT_EQ(::pipe(a), 0);
  ASSERT_EQ(::pipe(b), 0);
  UniqueFd fd(a[0]);
  // The old descriptor is closed by the exchange itself, while `fd` lives on with the new one.
  fd.Reset(b[0]);
  EXPECT_FALSE(IsOpenDescriptor(a[0]));
  EXPECT_TRUE(IsOpenDescriptor(b[0]));
  EXPECT_TRUE(fd.Close());
  EXPECT_FALSE(fd.IsValid());
  EXPECT_FALSE(IsOpenDescriptor(b[0]));
  EXPECT_TRUE(fd.Close());  // nothing left to close
  ::close(a[1]);
  ::close(b[1]);
}

}  // namespace
