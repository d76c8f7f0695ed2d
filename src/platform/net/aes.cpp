#include "platform/net/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace quellmoor::aes {
namespace {

/// Looked up once: finding the cipher by name costs as much as deciphering a reply.
const EVP_CIPHER* Cipher() {
  static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
      EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free);
  if (!cipher) throw std::runtime_error("AES-256-CBC is not available");
  return cipher.get();
}

const unsigned char* Bytes(const QByteArray& data) {
  return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray Run(bool encipher, const QByteArray& input, const QByteArray& key,
               const QByteArray& vector) {
  if (key.size() != kKeyLength || vector.size() != kVectorLength) {
    throw std::invalid_argument("the key or the vector has the wrong length");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, Qt::Uninitialized);
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit(context.get(), Cipher(), Bytes(key), Bytes(vector), encipher) ||
      !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
    ERR_clear_error();  // Qt's TLS code reads the same queue and would take the error for its own
    throw std::runtime_error("the cipher text is damaged");
  }
  output.truncate(body + tail);
  return output;
}

}  // namespace

QByteArray Encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& vector) {
  return Run(true, plain, key, vector);
}

QByteArray Decipher(const QByteArray& cipher, const QByteArray& key, const QByteArray& vector) {
  return Run(false, cipher, key, vector);
}

}  // namespace quellmoor::aes
