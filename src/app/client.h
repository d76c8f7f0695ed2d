#pragma once

#include <memory>

#include "core/build_settings.h"
#include "platform/audio/audio_player.h"
#include "platform/device/device.h"
#include "platform/device/localisation.h"
#include "platform/device/settings_store.h"
#include "platform/engine/engine.h"
#include "platform/net/http_client.h"
#include "platform/net/socket_client.h"
#include "platform/services/outside_services.h"
#include "platform/ui/font_warmup.h"
#include "platform/ui/sprites.h"

namespace quellmoor {

/// The client's ways out of the process. Tests put their own in these places.
struct Peripherals {
  static Peripherals Real(const BuildSettings& settings, const QString& dataFolder);

  std::unique_ptr<Device> device;
  std::unique_ptr<AudioPlayer> audio;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<SocketClient> socket;
};

/// The whole game, wired together, with no scene loaded yet. It needs a QGuiApplication, and
/// something that steps its engine.
class Client {
 public:
  Client(const BuildSettings& settings, const QString& dataFolder, Peripherals peripherals);

  /// Opens the window on the first scene.
  void Launch(QSize windowSize);

  Engine& GetEngine() { return engine_; }

 private:
  // In the order in which they need each other.
  ui::FontWarmup fonts_;
  Peripherals peripherals_;
  SettingsStore store_;
  Localisation localisation_;
  ui::Sprites sprites_;
  OutsideServices services_;
  Engine engine_;
};

}  // namespace quellmoor
