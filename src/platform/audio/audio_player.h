#pragma once

#include <QString>

#include <memory>

#include "platform/engine/singletons.h"

namespace quellmoor {

/// One clip with its own voice.
class AudioSource {
 public:
  virtual ~AudioSource() = default;

  /// From the beginning, also when it is playing.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
};

struct AudioClip {
  /// A resource path.
  QString path;
  double volume = 1;
  double pitch = 1;
  bool loop = false;
};

class AudioPlayer : public Singletons<AudioPlayer> {
 public:
  virtual ~AudioPlayer() = default;

  /// The source must not outlive the player. Throws when there is no such clip.
  virtual std::unique_ptr<AudioSource> CreateSource(const AudioClip& clip) = 0;
};

/// Plays on the default output through OpenAL, or stays silent when there is none.
std::unique_ptr<AudioPlayer> MakeAudioPlayer();

}  // namespace quellmoor
