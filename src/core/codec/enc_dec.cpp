#include "core/codec/enc_dec.h"

#include <stdexcept>

#include "platform/net/aes.h"

namespace quellmoor {
namespace {

void Require(bool present, const char* argument) {
  if (!present) throw std::invalid_argument(argument);
}

}  // namespace

JsonValue EncDec::OpenOutput(const JsonValue& payload) const {
  return JsonValue::Parse(Decrypt(payload["output"].Text()).toUtf8());
}

QString EncDec::AESEncrypt(const QString& plainText, const QByteArray& key, const QByteArray& iv) {
  Require(!plainText.isEmpty(), "plainText");
  Require(!key.isEmpty() && !iv.isEmpty(), "Key");
  return QString::fromLatin1(aes::Encipher(plainText.toUtf8(), key, iv).toBase64());
}

QString EncDec::AESDecrypt(const QString& cipherText, const QByteArray& key, const QByteArray& iv) {
  Require(!cipherText.isEmpty(), "cipherText");
  Require(!key.isEmpty() && !iv.isEmpty(), "Key");
  const auto cipher = QByteArray::fromBase64Encoding(cipherText.toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
  if (!cipher) throw std::runtime_error("the cipher text is not Base64");
  return QString::fromUtf8(aes::Decipher(*cipher, key, iv));  // which drops a byte-order mark
}

}  // namespace quellmoor
