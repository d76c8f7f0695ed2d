#pragma once

#include <QDateTime>
#include <QPointF>
#include <QRandomGenerator>

#include <optional>

#include "platform/engine/checked.h"
#include "platform/engine/singletons.h"

namespace quellmoor {

/// What differs from run to run: randomness and the wall clock. A test pins both here.
struct Chance : Singletons<Chance> {
  QRandomGenerator generator = QRandomGenerator::securelySeeded();
  std::optional<QDateTime> fixedWallTime;
};

/// A whole number from `low` up to, but not including, `high`; `low` when that range is empty.
int RandomRange(int low, int high);

/// Uniform between 0 and 1.
double RandomValue();

/// A point of the unit sphere, seen from the front.
QPointF RandomInUnitSphere();

/// Throws when the container is empty.
template <class Container>
decltype(auto) RandomElement(const Container& container) {
  return At(container, RandomRange(0, static_cast<int>(std::ssize(container))));
}

/// The date and time, in UTC.
QDateTime WallTime();

}  // namespace quellmoor
