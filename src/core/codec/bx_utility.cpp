/*
 * Reads typed values out of the server's JSON by way of text. TextForm prints a field and strips
 * its quotes, ReadInteger or ReadDecimal parses that text, and ReadField decides between the
 * parsed value, 0 and the caller's default. ParseInt, ParseLong and ParseDouble use the same
 * parsers but throw through Required where the field readers would fall back to 0.
 */
#include "core/codec/bx_utility.h"

#include <cmath>
#include <limits>
#include <optional>

namespace quellmoor {
namespace {

// QString's own conversions follow the wire's rules: white space and a sign, no separators.

template <class Integer>
std::optional<Integer> ReadInteger(const QString& text) {
  // The text is parsed as 64 bits and then checked against the target type, so "3000000000" is
  // refused for an int instead of wrapping round. "12.5" is refused as well, since it is not a
  // whole number.
  bool valid = false;
  const qint64 value = text.toLongLong(&valid);
  if (!valid || !std::in_range<Integer>(value)) return std::nullopt;
  return static_cast<Integer>(value);
}

template <class Real>
std::optional<Real> ReadDecimal(const QString& text) {
  bool valid = false;
  const double value = text.toDouble(&valid);
  // The negated comparison also catches NaN, for which every ordering test is false. Infinity
  // fails it too, and so does 1e39 for a float, which could not be converted.
  if (!valid || !(std::abs(value) <= std::numeric_limits<Real>::max())) return std::nullopt;
  return static_cast<Real>(value);
}

template <class Number>
Number ReadField(const JsonValue& obj, std::string_view key, Number absent,
                 std::optional<Number> (*read)(const QString&)) {
  // Find is used and not obj[key], because a null pointer is what tells an absent field from one
  // that holds something unreadable.
  const JsonValue* field = obj.Find(key);
  return field ? read(TextForm(*field)).value_or(0) : absent;
}

template <class Number>
Number Required(std::optional<Number> number, const QString& text) {
  // Forty characters are enough to recognise the text and keep the message short when a long one
  // arrives.
  if (!number) throw std::invalid_argument('"' + text.left(40).toStdString() + "\" is no number");
  return *number;
}

}  // namespace

QString BxUtility::TextForm(const JsonValue& value) {
  const QString printed = value.Print();
  // The view points into `printed`, which has to live until toString copies what is left.
  QStringView text = printed;
  while (text.startsWith('"')) text = text.mid(1);
  while (text.endsWith('"')) text.chop(1);
  return text.toString();
}

QString BxUtility::STRING_ParseAndGetValue(const JsonValue& obj, std::string_view key,
                                           const QString& defaultVal) {
  const JsonValue* field = obj.Find(key);
  return field ? TextForm(*field) : defaultVal;
}

int BxUtility::INT_ParseAndGetValue(const JsonValue& obj, std::string_view key, int defaultVal) {
  return ReadField(obj, key, defaultVal, ReadInteger<int>);
}

qint64 BxUtility::LONG_ParseAndGetValue(const JsonValue& obj, std::string_view key,
                                        qint64 defaultVal) {
  return ReadField(obj, key, defaultVal, ReadInteger<qint64>);
}

float BxUtility::FLOAT_ParseAndGetValue(const JsonValue& obj, std::string_view key,
                                        float defaultVal) {
  return ReadField(obj, key, defaultVal, ReadDecimal<float>);
}

double BxUtility::DOUBLE_ParseAndGetValue(const JsonValue& obj, std::string_view key,
                                          double defaultVal) {
  return ReadField(obj, key, defaultVal, ReadDecimal<double>);
}

bool BxUtility::BOOL_ParseAndGetValue(const JsonValue& obj, std::string_view key, bool defaultVal) {
  const JsonValue* field = obj.Find(key);
  // Only the word counts: " TRUE " gives true, while 1 and "yes" give false.
  return field ? TextForm(*field).trimmed().compare("true", Qt::CaseInsensitive) == 0 : defaultVal;
}

int ParseInt(const QString& text) { return Required(ReadInteger<int>(text), text); }

qint64 ParseLong(const QString& text) { return Required(ReadInteger<qint64>(text), text); }

double ParseDouble(const QString& text) { return Required(ReadDecimal<double>(text), text); }

}  // namespace quellmoor
