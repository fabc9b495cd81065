// SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
// SPDX-License-Identifier: MIT
// The seam's common fallback for the time of day: the clock's milliseconds
// since the epoch, as a time of day in UTC.
#include <gtest/gtest.h>

#include "forms/platform.h"

namespace {

TEST(TimeOfDayFallback, CountsFromMidnightOfEachDay) {
  using std::chrono::milliseconds;
  constexpr long long day = 86'400'000;
  const std::pair<long long, forms::TimeOfDay> cases[] = {
      {0, {0, 0, 0, 0}},
      {((13 * 60 + 45) * 60 + 30) * 1000LL + 250, {13, 45, 30, 250}},
      {day - 1, {23, 59, 59, 999}},
      {20'000 * day + 1005, {0, 0, 1, 5}},  // a day of 2024: whole days are dropped
  };
  for (const auto& [ms, expected] : cases) {
    const forms::TimeOfDay t = forms::time_of_day_at(milliseconds(ms));
    EXPECT_EQ(std::tie(t.hour, t.minute, t.second, t.millisecond),
              std::tie(expected.hour, expected.minute, expected.second, expected.millisecond))
        << ms;
  }
}

}  // namespace
