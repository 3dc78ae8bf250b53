// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Checks the job runner from two sides: each job index runs exactly once with no more jobs in
// flight than the worker count allows, and jobs given enough workers really overlap. The jobs
// share atomic counters because they run on different threads. The checks read those counters
// right after Run, so they depend on Run returning only once its jobs have ended.
TEST(ParallelJobsTest, RunsEveryJobOnceWithAtMostTheWorkersAtOnce) {
  struct Case {
    size_t jobs;
    int workers;
  };
  for (const Case c : {Case{0, 8}, Case{1, 8}, Case{5, 1}, Case{20, 3}, Case{7, 8}, Case{3, 0}}) {
    std::vector<std::atomic<int>> runs(c.jobs);
    std::atomic<int> running{0}, most{0};
    CParallelJobs::Run(c.jobs, c.workers, [&](size_t i) {
      const int now = ++running;
      // Raises the shared maximum without a lock. A failed exchange reloads `seen`, so the loop
      // ends once this count is stored or a count at least as high is already there.
      for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++runs[i];
      --running;
    });
    for (size_t i = 0; i < c.jobs; ++i) EXPECT_EQ(runs[i].load(), 1) << c.jobs << " jobs, job " << i;
    // Zero workers counts as one: {3, 0} must still run its three jobs, one at a time.
    EXPECT_LE(most.load(), std::max(c.workers, 1)) << c.jobs << " jobs on " << c.workers;
  }
}

TEST(ParallelJobsTest, WorkersRunSideBySide) {
  // Four jobs that each wait for all four to have started end only if they
  // run at once.
  std::atomic<int> started{0};
  std::atomic<bool> allMet{true};
  CParallelJobs::Run(4, 4, [&](size_t) {
    ++started;
    // The deadline turns a runner that works serially into a failed check instead of an endless
    // wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (started.load() < 4 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    if (started.load() < 4) allMet = false;
  });
  EXPECT_TRUE(allMet.load());
}

}  // namespace
