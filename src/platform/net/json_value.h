#pragma once

#include <QByteArrayView>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quellmoor {

class JsonError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Whether the bytes are well-formed UTF-8, as a JSON text must be.
bool IsValidUtf8(QByteArrayView bytes);

/// A JSON value, cheap to copy. Fields keep their order, and a parsed text or number keeps the
/// spelling it arrived in. Changing a copy leaves the original as it was. A key lives as long as
/// the value that holds the field.
class JsonValue {
 public:
  enum class Kind { Null, Flag, Number, Text, Array, Object };
  using Field = std::pair<std::string_view, JsonValue>;

  JsonValue() = default;
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  ~JsonValue();
  template <std::same_as<bool> Flag>
  JsonValue(Flag flag) : JsonValue(Kind::Flag, flag ? "true" : "false") {}
  JsonValue(int number) : JsonValue(qint64{number}) {}
  JsonValue(long number) : JsonValue(qint64{number}) {}
  JsonValue(qint64 number) : JsonValue(Kind::Number, std::to_string(number)) {}
  JsonValue(double number);
  JsonValue(const QString& text);
  JsonValue(const char* text) : JsonValue(QString::fromUtf8(text)) {}

  static JsonValue Object(std::initializer_list<Field> fields = {});
  static JsonValue Array(std::initializer_list<JsonValue> items = {});

  /// Throws `JsonError` unless `utf8` is exactly one JSON value.
  static JsonValue Parse(QByteArrayView utf8);
  /// Compact, without white space.
  QString Print() const;

  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }

  /// A text's characters, its escapes decoded; empty for any other kind.
  QString Text() const;
  /// The same as UTF-8, without a detour through UTF-16.
  QByteArray Utf8() const;

  /// Null when this is no object or has no such field.
  const JsonValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The field, or an empty array when there is none, so that look-ups can be chained.
  JsonValue operator[](std::string_view key) const;
  /// The fields of an object; none for any other kind.
  std::span<const Field> Fields() const;

  /// The elements of an array; none for any other kind.
  const JsonValue* begin() const;
  const JsonValue* end() const;
  /// Throws when there is no such element.
  JsonValue At(qint64 index) const;
  /// The number of elements or fields.
  int Count() const;

  /// Adds or replaces a field. Throws when this is no object.
  void Set(std::string_view key, JsonValue value);
  /// Throws when this is no array.
  void Append(JsonValue item);

  bool operator==(const JsonValue& other) const { return Print() == other.Print(); }

 private:
  struct Node;
  struct MadeNode;
  friend class JsonParser;

  JsonValue(Kind kind, std::string token);
  /// Takes the node without counting it: for the values inside a parsed document.
  explicit JsonValue(Node* node) noexcept : node_(node) {}
  MadeNode& Edit(Kind expected);
  void PrintTo(std::string& out) const;

  Node* node_ = nullptr;
};

}  // namespace quellmoor
