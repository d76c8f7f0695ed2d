#include "platform/audio/audio_player.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <QBuffer>

#include <stdexcept>
#include <vector>

#include "platform/engine/resources.h"

namespace quellmoor {
namespace {

struct Samples {
  std::vector<short> data;
  int channels;
  int rate;
};

Samples Decode(const QString& path) {
  QBuffer file;
  file.setData(resources::Read(path + ".wav"));
  file.open(QBuffer::ReadOnly);

  static constexpr auto Of = [](void* user) -> QBuffer& { return *static_cast<QBuffer*>(user); };
  SF_VIRTUAL_IO io{
      .get_filelen = [](void* user) -> sf_count_t { return Of(user).size(); },
      .seek = [](sf_count_t offset, int whence, void* user) -> sf_count_t {
        if (whence != SEEK_SET) offset += whence == SEEK_CUR ? Of(user).pos() : Of(user).size();
        return Of(user).seek(offset) ? offset : -1;
      },
      .read = [](void* into, sf_count_t count, void* user) -> sf_count_t {
        return Of(user).read(static_cast<char*>(into), count);
      },
      .tell = [](void* user) -> sf_count_t { return Of(user).pos(); },
  };
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
      sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
  if (!sound) throw std::runtime_error("cannot decode " + path.toStdString());

  std::vector<short> data(info.frames * info.channels);
  sf_readf_short(sound.get(), data.data(), info.frames);
  return {std::move(data), info.channels, info.samplerate};
}

class OpenAlSource : public AudioSource {
 public:
  explicit OpenAlSource(const AudioClip& clip) {
    const Samples samples = Decode(clip.path);
    alGenBuffers(1, &buffer_);
    alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data.data(), static_cast<ALsizei>(samples.data.size() * sizeof(short)),
                 samples.rate);
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcef(source_, AL_GAIN, static_cast<float>(clip.volume));
    alSourcef(source_, AL_PITCH, static_cast<float>(clip.pitch));
    alSourcei(source_, AL_LOOPING, clip.loop);
  }

  ~OpenAlSource() override {
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
  }

  void Play() override { alSourcePlay(source_); }
  void Stop() override { alSourceStop(source_); }
  bool IsPlaying() const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 private:
  ALuint buffer_ = 0;
  ALuint source_ = 0;
};

class SilentSource : public AudioSource {
  void Play() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
};

class OpenAlPlayer : public AudioPlayer {
 public:
  OpenAlPlayer()
      : device_(alcOpenDevice(nullptr)),
        context_(device_ ? alcCreateContext(device_, nullptr) : nullptr) {
    alcMakeContextCurrent(context_);
  }

  ~OpenAlPlayer() override {
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  std::unique_ptr<AudioSource> CreateSource(const AudioClip& clip) override {
    if (!context_) return std::make_unique<SilentSource>();
    return std::make_unique<OpenAlSource>(clip);
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

}  // namespace

std::unique_ptr<AudioPlayer> MakeAudioPlayer() { return std::make_unique<OpenAlPlayer>(); }

}  // namespace quellmoor
