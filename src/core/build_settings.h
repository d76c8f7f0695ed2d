#pragma once

#include <QByteArray>
#include <QString>

namespace quellmoor {

enum class ServerType { DEV, PROD };

/// What differs between one installation of the client and another; read from the settings file.
struct BuildSettings {
  ServerType serverType = ServerType::PROD;
  bool isDebugOn = false;
  /// Scheme and host of the configuration server.
  QString devUrl;
  QString prodUrl;
  QByteArray encKey;
  QByteArray encIv;
  /// The "token" header of every listing request.
  QByteArray token;
  /// Any HTTPS page; an answer from it means that the network is up.
  QString probeUrl;
  /// One more trusted certificate authority.
  QString caFile;

  QString versionNumber = QUELLMOOR_VERSION;
  QString versionNumberIos = "1";
  QString appUrl = "https://quellmoor.example/download";
  QString storePageUrl = "https://quellmoor.example/rate";
  QString referralShareLink = "https://quellmoor.example/download";
  QString privacyPolicyUrl = "https://quellmoor.example/privacy";
  QString supportEmail = "support@quellmoor.example";
  QString discordUrl = "https://quellmoor.example/discord";
  QString telegramUrl = "https://quellmoor.example/telegram";
  QString pushAppId;
  QString adsGameId;
  bool adsTestMode = true;
};

}  // namespace quellmoor
