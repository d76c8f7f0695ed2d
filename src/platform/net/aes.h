#pragma once

#include <QByteArray>

/// AES-256-CBC with PKCS#7 padding. Both directions throw on a key or vector of the wrong length,
/// and deciphering on bad padding.
namespace quellmoor::aes {

inline constexpr int kKeyLength = 32;
inline constexpr int kVectorLength = 16;

QByteArray Encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& vector);
QByteArray Decipher(const QByteArray& cipher, const QByteArray& key, const QByteArray& vector);

}  // namespace quellmoor::aes
