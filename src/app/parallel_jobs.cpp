// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void CParallelJobs::Run(size_t count, int workers, const std::function<void(size_t index)>& job) {
  const size_t threads = std::min(count, static_cast<size_t>(std::max(workers, 1)));
  if (threads <= 1) {
    for (size_t i = 0; i < count; ++i) job(i);
    return;
  }
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
}
