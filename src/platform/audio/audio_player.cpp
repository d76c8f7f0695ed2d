/*
 * Plays WAV resources through OpenAL. The player starts opening the output on a separate thread
 * when it is constructed and gives each source a shared future for it. On its first Play a source
 * waits for that future, decodes its clip through libsndfile and creates its voice, which later
 * calls reuse. When no output could be opened, Play returns before anything is decoded.
 */
#include "platform/audio/audio_player.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>
#include <sndfile.h>

#include <QBuffer>
#include <QFile>

#include <array>
#include <future>
#include <stdexcept>
#include <vector>

#include "platform/engine/resources.h"

namespace quellmoor {
namespace {

struct Samples {
  // Interleaved, so the size is frames times channels: one second of stereo at 44100 Hz takes
  // 88200 values.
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
        // Turns a relative offset into an absolute one: in a file of 1000 bytes, -100 from the end
        // becomes 900. libsndfile expects the new position in return.
        if (whence != SEEK_SET) offset += whence == SEEK_CUR ? Of(user).pos() : Of(user).size();
        return Of(user).seek(offset) ? offset : -1;
      },
      .read = [](void* into, sf_count_t count, void* user) -> sf_count_t {
        return Of(user).read(static_cast<char*>(into), count);
      },
      .tell = [](void* user) -> sf_count_t { return Of(user).pos(); },
  };
  SF_INFO info{};
  // Declared after the buffer and the callbacks, so it is closed before they go.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(
      sf_open_virtual(&io, SFM_READ, &info, &file), sf_close);
  if (!sound) throw std::runtime_error("cannot decode " + path.toStdString());

  std::vector<short> data(info.frames * info.channels);
  sf_readf_short(sound.get(), data.data(), info.frames);
  return {std::move(data), info.channels, info.samplerate};
}

/// The game plays its clips dry: without effect sends, each of the mixer's voices is smaller.
constexpr std::array<ALCint, 3> kMixing{ALC_MAX_AUXILIARY_SENDS, 0, 0};

/// The default output, if there is one.
class Output {
 public:
  Output()
      : device_(alcOpenDevice(nullptr)),
        context_(device_ ? alcCreateContext(device_, kMixing.data()) : nullptr) {
    // OpenAL's current context applies to the whole process, so setting it on the opening thread
    // serves the other threads too.
    alcMakeContextCurrent(context_);
  }

  ~Output() {
    // A context must not be current when it is destroyed, and it must go before its device.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
  }

  bool IsOpen() const { return context_ != nullptr; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

/// Opening a sound card can take longer than the first frame, so a thread does it.
using OpeningOutput = std::shared_future<std::unique_ptr<Output>>;

/// Decodes its clip when it first plays.
class OpenAlSource : public AudioSource {
 public:
  OpenAlSource(const AudioClip& clip, OpeningOutput output)
      : clip_(clip), output_(std::move(output)) {}

  ~OpenAlSource() override {
    // No source means that nothing was loaded. Otherwise the source goes first, because OpenAL
    // refuses to delete a buffer that is still attached to one.
    if (!source_) return;
    alDeleteSources(1, &source_);
    alDeleteBuffers(1, &buffer_);
  }

  void Play() override {
    // Blocks until the output has been opened, so an early first call may wait.
    if (!output_.get()->IsOpen()) return;
    if (!source_) Load();
    alSourcePlay(source_);
  }

  void Stop() override {
    if (source_) alSourceStop(source_);
  }

  bool IsPlaying() const override {
    // A clip that was never loaded reports as stopped.
    ALint state = AL_STOPPED;
    if (source_) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

 private:
  void Load() {
    const Samples samples = Decode(clip_.path);
    alGenBuffers(1, &buffer_);
    // The size is given in bytes, two for each value. OpenAL copies the data, so the samples may
    // be freed on return.
    alBufferData(buffer_, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data.data(), static_cast<ALsizei>(samples.data.size() * sizeof(short)),
                 samples.rate);
    alGenSources(1, &source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    alSourcef(source_, AL_GAIN, static_cast<float>(clip_.volume));
    alSourcef(source_, AL_PITCH, static_cast<float>(clip_.pitch));
    alSourcei(source_, AL_LOOPING, clip_.loop);
  }

  AudioClip clip_;
  OpeningOutput output_;
  ALuint buffer_ = 0;
  ALuint source_ = 0;
};

class OpenAlPlayer : public AudioPlayer {
  std::unique_ptr<AudioSource> CreateSource(const AudioClip& clip) override {
    // Checked here so that a missing clip fails at creation, not at its first Play.
    if (!QFile::exists(":/" + clip.path + ".wav")) {
      throw std::runtime_error("there is no clip " + clip.path.toStdString());
    }
    return std::make_unique<OpenAlSource>(clip, output_);
  }

  // The async policy starts the thread at once; a deferred task would run inside the first Play.
  OpeningOutput output_ = std::async(std::launch::async, [] { return std::make_unique<Output>(); });
};

}  // namespace

std::unique_ptr<AudioPlayer> MakeAudioPlayer() { return std::make_unique<OpenAlPlayer>(); }

}  // namespace quellmoor
