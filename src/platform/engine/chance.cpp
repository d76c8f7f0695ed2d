/*
 * Draws random values and reads the time through the shared Chance instance, so its generator and
 * fixed time govern the results.
 */
#include "platform/engine/chance.h"

namespace quellmoor {

int RandomRange(int low, int high) {
  return high > low ? Chance::instance().generator.bounded(low, high) : low;
}

double RandomValue() { return Chance::instance().generator.generateDouble(); }

QPointF RandomInUnitSphere() {
  while (true) {
    const double x = RandomValue() * 2 - 1;
    const double y = RandomValue() * 2 - 1;
    const double z = RandomValue() * 2 - 1;
    // Points of the cube outside the ball are drawn again, which keeps the spread even.
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

QDateTime WallTime() {
  return Chance::instance().fixedWallTime.value_or(QDateTime::currentDateTimeUtc());
}

}  // namespace quellmoor
