#include "platform/net/base64.h"

#include <array>

namespace quellmoor {
namespace {

constexpr unsigned char kNoDigit = 0xff;

constexpr std::array<unsigned char, 256> kDigits = [] {
  std::array<unsigned char, 256> digits{};
  digits.fill(kNoDigit);
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int i = 0; i < 64; ++i) digits[static_cast<unsigned char>(kAlphabet[i])] = i;
  return digits;
}();

}  // namespace

std::optional<QByteArray> DecodeBase64(QByteArrayView text) {
  qsizetype size = text.size();
  if (size % 4 == 0) {
    for (int pad = 0; pad < 2 && size > 0 && text[size - 1] == '='; ++pad) --size;
  }
  // A last group of one digit holds no byte, and padding cannot stand after it.
  if (size % 4 == 1 && size != text.size()) return std::nullopt;

  QByteArray bytes(size / 4 * 3 + (size % 4 ? size % 4 - 1 : 0), Qt::Uninitialized);
  const auto digit = [&text](qsizetype at) -> quint32 {
    return kDigits[static_cast<unsigned char>(text[at])];
  };
  char* out = bytes.data();
  qsizetype at = 0;
  for (; at + 4 <= size; at += 4) {
    const quint32 a = digit(at), b = digit(at + 1), c = digit(at + 2), d = digit(at + 3);
    if ((a | b | c | d) & 0x80) return std::nullopt;  // kNoDigit is the only value above 63
    const quint32 bits = a << 18 | b << 12 | c << 6 | d;
    *out++ = static_cast<char>(bits >> 16);
    *out++ = static_cast<char>(bits >> 8);
    *out++ = static_cast<char>(bits);
  }
  quint32 bits = 0;
  for (qsizetype i = at; i < size; ++i) {
    if (digit(i) == kNoDigit) return std::nullopt;
    bits = bits << 6 | digit(i);
  }
  const qsizetype held = size - at;
  if (held >= 2) *out++ = static_cast<char>(bits >> (held == 2 ? 4 : 10));
  if (held == 3) *out++ = static_cast<char>(bits >> 2);
  return bytes;
}

}  // namespace quellmoor
