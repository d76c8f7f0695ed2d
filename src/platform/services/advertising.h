/*
 * Interface to a rewarded-video service, whose Show answers through a Pending that tells a
 * finished video from a skipped or failed one.
 */
#pragma once

#include <QString>

#include "platform/engine/routine.h"

namespace quellmoor {

enum class VideoResult { Failed, Skipped, Finished };

/// The rewarded-video service.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void Initialise(const QString& gameId, bool testMode) = 0;
  virtual bool IsReady(const QString& placement) const = 0;
  virtual Pending<VideoResult> Show(const QString& placement) = 0;
};

}  // namespace quellmoor
