// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The desktop's alert: where libcanberra cannot play, the caller hears of it
// once and plays its own tone from then on; stopping never hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "forms/sdl/desktop_alert.h"

namespace forms::sdl {
namespace {

struct FailureCount {
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;

  void add() {
    std::lock_guard lock(mutex);
    ++count;
    changed.notify_all();
  }
  bool wait_for_one() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(5), [this] { return count > 0; });
  }
};

TEST(DesktopAlert, WithoutTheLibraryItFailsOnceAndThenLeavesTheBeepToTheCaller) {
  FailureCount failures;
  DesktopAlert alert([&] { failures.add(); }, "libcanberra-not-here.so.0");
  EXPECT_TRUE(alert.play({}));  // not known yet: the library is loaded on the alert's own thread
  ASSERT_TRUE(failures.wait_for_one());
  EXPECT_TRUE(alert.failed());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(alert.play({"42", ":0"}));
  alert.stop();
  EXPECT_EQ(failures.count, 1);
}

TEST(DesktopAlert, StopsWithNothingAskedAndAfterABurst) {
  DesktopAlert never([] {}, "libcanberra-not-here.so.0");
  never.stop();  // no thread was started
  FailureCount failures;
  DesktopAlert burst([&] { failures.add(); }, "libcanberra-not-here.so.0");
  for (int i = 0; i < 100; ++i) burst.play({});
  burst.stop();
  EXPECT_LE(failures.count, 1);
}

}  // namespace
}  // namespace forms::sdl
