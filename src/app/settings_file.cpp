/*
 * Reads the settings file into BuildSettings and stops at the first setting that is missing or
 * malformed. ReadObject yields the JSON object, the small readers each check one kind of value,
 * and Reject throws with the key and the demand. Optional settings keep the defaults of
 * BuildSettings when their key is absent.
 */
#include "app/settings_file.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include "platform/net/aes.h"
#include "platform/net/json_value.h"

namespace quellmoor {
namespace {

[[noreturn]] void Reject(const char* key, const QString& demand) {
  throw std::runtime_error(QString("setting \"%1\" must be %2").arg(key, demand).toStdString());
}

JsonValue ReadObject(const QString& path) {
  const std::string name = "the settings file " + path.toStdString();
  QFile file(path);
  if (!file.open(QFile::ReadOnly)) throw std::runtime_error("cannot open " + name);
  try {
    if (JsonValue json = JsonValue::Parse(file.readAll()); json.IsObject()) return json;
  } catch (const JsonError&) {
    // Reported below, in words that cannot quote the file.
  }
  throw std::runtime_error(name + " is not a JSON object");
}

QString RequiredText(const JsonValue& json, const char* key) {
  const QString text = json[key].Text();
  if (text.isEmpty()) Reject(key, "a text that is not empty");
  return text;
}

QString HttpsAddress(const JsonValue& json, const char* key) {
  const QString text = RequiredText(json, key);
  if (const QUrl url(text); url.scheme() != "https" || url.host().isEmpty()) {
    Reject(key, "an https address");
  }
  return text;
}

QByteArray Bytes(const JsonValue& json, const char* key, int length) {
  const QByteArray bytes = json[key].Text().toUtf8();
  // The length counts UTF-8 bytes, not characters: "é" takes two. The cipher needs exactly this
  // many, so a shorter or longer text is refused rather than padded or cut.
  if (bytes.size() != length) Reject(key, QString("a text of %1 bytes").arg(length));
  return bytes;
}

// A key that is present replaces the default even with an empty text. The kind is checked first,
// so a number in place of a text is an error and not a silent conversion.
void ReadOptional(const JsonValue& json, const char* key, QString& setting) {
  if (!json.Has(key)) return;
  if (json[key].kind() != JsonValue::Kind::Text) Reject(key, "a text");
  setting = json[key].Text();
}

void ReadOptional(const JsonValue& json, const char* key, bool& setting) {
  if (!json.Has(key)) return;
  if (json[key].kind() != JsonValue::Kind::Flag) Reject(key, "true or false");
  setting = json[key] == true;
}

}  // namespace

BuildSettings ReadSettingsFile(const QString& path) {
  const JsonValue json = ReadObject(path);
  const QString serverType = json["serverType"].Text();
  if (serverType != "DEV" && serverType != "PROD") Reject("serverType", "DEV or PROD");

  BuildSettings settings;
  // The address of the chosen server alone is read and required; the other stays empty.
  // GameManager::Awake makes its choice by the same serverType.
  if (serverType == "DEV") {
    settings.serverType = ServerType::DEV;
    settings.devUrl = HttpsAddress(json, "devUrl");
  } else {
    settings.prodUrl = HttpsAddress(json, "prodUrl");
  }
  settings.encKey = Bytes(json, "encKey", aes::kKeyLength);
  settings.encIv = Bytes(json, "encIv", aes::kVectorLength);
  settings.token = RequiredText(json, "token").toUtf8();
  settings.probeUrl = HttpsAddress(json, "probeUrl");

  ReadOptional(json, "isDebugOn", settings.isDebugOn);
  ReadOptional(json, "caFile", settings.caFile);
  ReadOptional(json, "versionNumber", settings.versionNumber);
  ReadOptional(json, "versionNumberIos", settings.versionNumberIos);
  ReadOptional(json, "appUrl", settings.appUrl);
  ReadOptional(json, "storePageUrl", settings.storePageUrl);
  ReadOptional(json, "referralShareLink", settings.referralShareLink);
  ReadOptional(json, "privacyPolicyUrl", settings.privacyPolicyUrl);
  ReadOptional(json, "supportEmail", settings.supportEmail);
  ReadOptional(json, "discordUrl", settings.discordUrl);
  ReadOptional(json, "telegramUrl", settings.telegramUrl);
  ReadOptional(json, "pushAppId", settings.pushAppId);
  ReadOptional(json, "adsGameId", settings.adsGameId);
  ReadOptional(json, "adsTestMode", settings.adsTestMode);

  if (!settings.caFile.isEmpty()) {
    // A relative path counts from the settings file's folder, not from the working directory:
    // "ca.pem" beside /etc/q/settings.json becomes /etc/q/ca.pem. An absolute path stays as it is.
    settings.caFile = QFileInfo(path).dir().filePath(settings.caFile);
    if (!QFileInfo(settings.caFile).isReadable()) Reject("caFile", "a file that can be read");
  }
  return settings;
}

}  // namespace quellmoor
