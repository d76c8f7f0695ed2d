#pragma once

#include <QString>

#include <string_view>

#include "platform/net/json_value.h"

namespace quellmoor {

/// The readers of the server's fields. The default stands only for an absent field: one that is
/// present but unreadable gives 0 or false. A number or flag reads the same bare or quoted.
inline namespace BxUtility {

/// The value's JSON without the quotes around it: escapes stay as written, and null is "null".
QString TextForm(const JsonValue& value);

QString STRING_ParseAndGetValue(const JsonValue& obj, std::string_view key,
                                const QString& defaultVal = {});
int INT_ParseAndGetValue(const JsonValue& obj, std::string_view key, int defaultVal = 0);
qint64 LONG_ParseAndGetValue(const JsonValue& obj, std::string_view key, qint64 defaultVal = 0);
float FLOAT_ParseAndGetValue(const JsonValue& obj, std::string_view key, float defaultVal = 0);
double DOUBLE_ParseAndGetValue(const JsonValue& obj, std::string_view key, double defaultVal = 0);
bool BOOL_ParseAndGetValue(const JsonValue& obj, std::string_view key, bool defaultVal = false);

/// The field itself, whatever its kind, or an empty array. `obj[key]` says the same in short.
inline JsonValue JSONObjectArr_ParseAndGetValue(const JsonValue& obj, std::string_view key) {
  return obj[key];
}

}  // namespace BxUtility

// For amounts that are kept as the server's text. Each throws when the text is no such number.
int ParseInt(const QString& text);
qint64 ParseLong(const QString& text);
double ParseDouble(const QString& text);

}  // namespace quellmoor
