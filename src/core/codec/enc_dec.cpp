/*
 * Enciphers outgoing text and opens the server's replies. Decipher is the shared way in: it checks
 * its arguments, undoes the Base64 and then the AES. AESDecrypt makes text of the resulting bytes,
 * while OpenOutput hands them to the JSON parser.
 */
#include "core/codec/enc_dec.h"

#include <stdexcept>

#include "platform/net/aes.h"
#include "platform/net/base64.h"
#include "platform/net/json_value.h"

namespace quellmoor {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xef\xbb\xbf";

// The name of the offending argument is the whole message of the exception.
void Require(bool present, const char* argument) {
  if (!present) throw std::invalid_argument(argument);
}

QByteArray Decipher(QByteArrayView cipherText, const QByteArray& key, const QByteArray& iv) {
  Require(!cipherText.isEmpty(), "cipherText");
  Require(!key.isEmpty() && !iv.isEmpty(), "Key");
  const std::optional<QByteArray> cipher = DecodeBase64(cipherText);
  if (!cipher) throw std::runtime_error("the cipher text is not Base64");
  return aes::Decipher(*cipher, key, iv);
}

}  // namespace

JsonValue EncDec::OpenOutput(const JsonValue& payload) const {
  // Straight from bytes to JSON: every reply comes this way.
  const QByteArray plain = Decipher(payload["output"].Utf8(), ENCKEY, ENCIV);
  QByteArrayView json(plain);
  if (json.startsWith(kByteOrderMark)) json = json.sliced(kByteOrderMark.size());
  // Damaged UTF-8 takes a detour through QString, which puts a replacement character for each bad
  // sequence, so the parser gets valid UTF-8. Valid replies skip both conversions.
  if (!IsValidUtf8(json)) return JsonValue::Parse(QString::fromUtf8(json).toUtf8());
  return JsonValue::Parse(json);
}

QString EncDec::AESEncrypt(const QString& plainText, const QByteArray& key, const QByteArray& iv) {
  Require(!plainText.isEmpty(), "plainText");
  Require(!key.isEmpty() && !iv.isEmpty(), "Key");
  // Base64 is plain ASCII, so Latin-1 converts it without loss.
  return QString::fromLatin1(aes::Encipher(plainText.toUtf8(), key, iv).toBase64());
}

QString EncDec::AESDecrypt(const QString& cipherText, const QByteArray& key, const QByteArray& iv) {
  return QString::fromUtf8(
      Decipher(cipherText.toLatin1(), key, iv));  // which drops a byte-order mark
}

}  // namespace quellmoor
