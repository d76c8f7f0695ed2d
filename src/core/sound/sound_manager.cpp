/*
 * Creates one audio source per listed sound on waking, then starts and stops them by name.
 * Starting depends on the stored sound or music switch, while stopping does not. An unknown name
 * only logs a warning.
 */
#include "core/sound/sound_manager.h"

#include "core/game_manager.h"

namespace quellmoor {

void SoundManager::Awake() {
  // A surplus instance removes itself before it creates any sources.
  if (!IsTheInstance()) return Destroy(this);
  for (Sound* sound : std::as_const(sounds)) {
    sound->source = AudioPlayer::instance().CreateSource(
        {"Sounds/" + sound->name, sound->volume, sound->pitch, sound->loop});
  }
}

void SoundManager::Play(const QString& name) {
  if (Game().GetSoundStatus() != 1) return;
  if (AudioSource* source = Find(name.isEmpty() ? "click" : name)) source->Play();
}

void SoundManager::PlayMusic() {
  if (Game().GetMusicStatus() != 1) return;
  if (AudioSource* source = Find(kMusic); source && !source->IsPlaying()) source->Play();
}

void SoundManager::Stop(const QString& name) {
  if (AudioSource* source = Find(name)) source->Stop();
}

AudioSource* SoundManager::Find(const QString& name) const {
  const auto found = std::ranges::find(sounds, name, &Sound::name);
  if (found != sounds.end()) return (*found)->source.get();
  qWarning("Sound not found");
  return nullptr;
}

}  // namespace quellmoor
