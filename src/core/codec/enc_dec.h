#pragma once

#include <QByteArray>
#include <QString>

#include "platform/net/json_value.h"

namespace quellmoor {

/// The cipher of every message: AES-256-CBC over UTF-8, in Base64. The server shares the key and
/// the one vector. Empty or damaged input throws.
class EncDec {
 public:
  QString Encrypt(const QString& plainText) const { return AESEncrypt(plainText, ENCKEY, ENCIV); }
  QString Decrypt(const QString& cipherText) const { return AESDecrypt(cipherText, ENCKEY, ENCIV); }

  /// The JSON inside the "output" field of a socket payload or a listing's body.
  JsonValue OpenOutput(const JsonValue& payload) const;

  static QString AESEncrypt(const QString& plainText, const QByteArray& key, const QByteArray& iv);
  static QString AESDecrypt(const QString& cipherText, const QByteArray& key, const QByteArray& iv);

  QByteArray ENCKEY;
  QByteArray ENCIV;
};

}  // namespace quellmoor
