/*
 * Replaces the device, sound, HTTP and socket layers with in-memory versions that tests can
 * inspect and steer. Calls made by the client are noted in public fields, while pages and socket
 * events are supplied by the test or queued by the fakes themselves. Nothing is delivered by a
 * thread or a timer: a queued socket event waits until the client asks for it.
 */
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/device/device.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_client.h"

/// Stand-ins for the client's ways out of the process, which note what they are asked.
namespace quellmoor {

struct FakeDevice : Device {
  using Device::Device;

  Reachability InternetReachability() const override { return reachability; }
  void Vibrate(int) override { ++vibrations; }
  void OpenUrl(const QUrl& url) override { openedUrls.append(url.toString(QUrl::FullyEncoded)); }
  void Quit() override { hasQuit = true; }

  Reachability reachability = Reachability::LocalNetwork;
  int vibrations = 0;
  QStringList openedUrls;
  bool hasQuit = false;
};

struct FakeAudio : AudioPlayer {
  struct Source : AudioSource {
    Source(FakeAudio& audio, QString name) : audio(audio), name(std::move(name)) {}

    void Play() override {
      audio.played.append(name);
      audio.playing.insert(name);
    }
    // Sounds are tracked by name, so two sources of the same clip share one entry and stopping
    // either ends both.
    void Stop() override { audio.playing.erase(name); }
    bool IsPlaying() const override { return audio.playing.contains(name); }

    // The source writes into its player's lists, so the player must outlive it.
    FakeAudio& audio;
    QString name;
  };

  std::unique_ptr<AudioSource> CreateSource(const AudioClip& clip) override {
    // Keeps the part after the last slash, so "a/b/win" is noted as "win".
    return std::make_unique<Source>(*this, clip.path.section('/', -1));
  }

  QStringList played;
  /// A sound plays until it is stopped.
  std::set<QString> playing;
};

struct FakeHttp : HttpClient {
  Pending<HttpBody> Get(const HttpRequest& request) override {
    // The lookup uses the path alone; host and query make no difference.
    const auto page = pages.find(request.url.path());
    return page == pages.end() ? HttpBody() : HttpBody(page->second);
  }

  /// Bodies by path; every other path fails to connect.
  std::map<QString, QByteArray> pages{{"/probe", "ok"}};
};

struct FakeSocket : SocketClient {
  void Connect(const QUrl&) override {
    open = true;
    events.push_back({SocketEvent::Type::Open});
  }
  void Close() override {
    // The flag is cleared and tested in one step, so closing a socket that is not open queues no
    // second Close event.
    if (std::exchange(open, false)) events.push_back({SocketEvent::Type::Close});
  }
  // The event name is dropped; the payload is kept as it was sent, still encrypted.
  void Emit(const QString&, const JsonValue& payload) override { emitted.push_back(payload); }
  std::optional<SocketEvent> TakeEvent() override {
    if (events.empty()) return std::nullopt;
    const SocketEvent event = events.front();
    events.pop_front();
    return event;
  }

  bool open = false;
  std::deque<SocketEvent> events;
  std::vector<JsonValue> emitted;
};

}  // namespace quellmoor
