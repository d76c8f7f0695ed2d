#include "platform/engine/frame_pump.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace quellmoor {
namespace {

constexpr int kFrameMilliseconds = 16;
/// After a stall the game goes on from where it stood instead of jumping ahead.
constexpr double kLongestFrame = 0.25;

}  // namespace

FramePump::FramePump(Engine& engine, double speed) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.callOnTimeout([this, &engine, speed] {
    const double elapsed = static_cast<double>(sinceLastFrame_.nsecsElapsed()) / 1e9;
    sinceLastFrame_.restart();
    // A faster clock means more frames, not longer ones, so that pacing by frames keeps up.
    const int frames = static_cast<int>(std::ceil(speed));
    const double frame = std::min(elapsed * speed / frames, kLongestFrame);
    for (int i = 0; i < frames; ++i) engine.Step(frame);
  });
  sinceLastFrame_.start();
  timer_.start(kFrameMilliseconds);
}

}  // namespace quellmoor
