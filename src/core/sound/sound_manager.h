#pragma once

#include <memory>

#include "platform/audio/audio_player.h"
#include "platform/engine/component.h"

namespace quellmoor {

/// One named sound. Its clip is the resource "Sounds/<name>".
class Sound : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_VALUE(QString, name)
  SCENE_VALUE(double, volume, 1)
  SCENE_VALUE(double, pitch, 1)
  SCENE_VALUE(bool, loop)

  std::unique_ptr<AudioSource> source;
};

/// Plays the effects and the music by name, under the player's stored switches.
class SoundManager : public Component, public Singletons<SoundManager> {
  Q_OBJECT
  QML_ELEMENT
  Q_CLASSINFO("DefaultProperty", "sounds")

 public:
  SCENE_LIST(quellmoor::Sound, sounds)

  static constexpr auto kMusic = "bg_2";

  /// From its beginning; without a name, the click.
  void Play(const QString& name = {});
  /// Leaves music that is playing as it is.
  void PlayMusic();
  void Stop(const QString& name);

 private:
  void Awake() override;
  AudioSource* Find(const QString& name) const;
};

inline SoundManager& Sounds() { return SoundManager::instance(); }

}  // namespace quellmoor
