#pragma once

#include <QString>

#include <vector>

namespace quellmoor {

/// One figure, beside what the machine allows at best and what the game allows itself.
struct Figure {
  QString name;
  QString unit;
  double value;
  double floor;
  double limit;
};

void PrintTable(const std::vector<Figure>& figures);
void PrintJsonLines(const std::vector<Figure>& figures);

/// The sample below which `share` of them lie.
double Percentile(std::vector<double> samples, double share);

}  // namespace quellmoor
