/*
 * Prints figures as a table or as JSON lines, and picks percentiles out of samples. Both printers
 * take the figures in the order given.
 */
#include "bench/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/checked.h"
#include "platform/net/json_value.h"

namespace quellmoor {

void PrintTable(const std::vector<Figure>& figures) {
  std::printf("%-15s %10s %10s %10s\n", "name", "value", "floor", "limit");
  for (const auto& [name, unit, value, floor, limit] : figures) {
    // A value equal to its limit passes, so a limit of 0 allows exactly 0.
    std::printf("%-15s %10.2f %10.2f %10.2f  %-7s%s\n", qPrintable(name), value, floor, limit,
                qPrintable(unit), value > limit ? "over the limit" : "");
  }
}

void PrintJsonLines(const std::vector<Figure>& figures) {
  const auto rounded = [](double number) { return std::round(number * 1000) / 1000; };
  for (const auto& [name, unit, value, floor, limit] : figures) {
    const JsonValue line = JsonValue::Object({{"name", name},
                                              {"value", rounded(value)},
                                              {"floor", rounded(floor)},
                                              {"limit", rounded(limit)},
                                              {"unit", unit}});
    std::puts(qPrintable(line.Print()));
  }
}

// Takes a copy, so sorting leaves the caller's samples in their order. It returns a real sample
// and never a mean of two: of 9 samples a share of 0.5 gives index 4, the fifth smallest; 0 gives
// the least and 1 the greatest. There must be at least one sample.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return At(samples, WholePart(share * static_cast<double>(std::ssize(samples) - 1)));
}

}  // namespace quellmoor
