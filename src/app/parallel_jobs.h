// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>

// Runs `count` jobs on at most `workers` threads at once and returns when
// all have ended. Job i is `job(i)`; each job must touch only what is its
// own (its own socket, transfer, files and prompts) or what is guarded.
// With one worker the jobs run one after another on the calling thread.
class CParallelJobs {
 public:
  static constexpr int kDefaultWorkers = 8;

  static void Run(size_t count, int workers, const std::function<void(size_t index)>& job);
};
