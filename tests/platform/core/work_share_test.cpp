#include "platform/core/work_share.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace kessfall {
namespace {

TEST(WorkShareTest, EachLoopRunsEveryStepOnceAndIsDoneWhenItReturns) {
  for (const unsigned helpers : {0u, 3u}) {
    WorkShare share(helpers);
    ASSERT_EQ(share.Workers(), helpers + 1);
    std::vector<std::atomic<bool>> working(share.Workers());
    std::atomic<int> overlaps = 0;
    // Loops of every length follow each other closely, so that a helper still waking from one meets the next.
    for (size_t count = 0; count < 200; ++count) {
      std::vector<std::atomic<int>> runs(count);
      share.For(count, [&](size_t i, unsigned worker) {
        if (worker >= working.size() || working[worker].exchange(true)) {
          ++overlaps;
          return;
        }
        ++runs[i];
        working[worker] = false;
      });
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << helpers << " helpers, step " << i << " of " << count;
    }
    EXPECT_EQ(overlaps, 0);
  }
}

}  // namespace
}  // namespace kessfall
