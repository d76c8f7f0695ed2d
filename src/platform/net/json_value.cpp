#include "platform/net/json_value.h"

#include <simdjson.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quellmoor {
namespace {

constexpr int kDeepestNesting = 64;

std::string Quote(std::string_view utf8) {
  std::string token = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') {
      token += {'\\', c};
    } else if (c == '\n') {
      token += "\\n";
    } else if (static_cast<unsigned char>(c) < ' ') {
      token += QString::asprintf("\\u%04x", c).toStdString();
    } else {
      token += c;
    }
  }
  return token + '"';
}

QString Unquote(std::string_view token) {
  const QString written = QString::fromUtf8(token.data() + 1, std::ssize(token) - 2);
  if (!written.contains('\\')) return written;

  static const QString kLetters = "\"\\/bfnrt";
  static const QString kMeanings = "\"\\/\b\f\n\r\t";
  QString text;
  for (qsizetype i = 0; i < written.size(); ++i) {
    if (written[i] != '\\') {
      text += written[i];
    } else if (const qsizetype known = kLetters.indexOf(written[++i]); known >= 0) {
      text += kMeanings[known];
    } else {
      const QByteArray digits = written.mid(i + 1, 4).toLatin1();
      if (written[i] != 'u' || digits.size() != 4 ||
          !std::ranges::all_of(digits, [](unsigned char c) { return std::isxdigit(c); })) {
        throw JsonError("bad escape in a JSON text");
      }
      text += QChar(digits.toUShort(nullptr, 16));
      i += 4;
    }
  }
  return text;
}

/// Any size is welcome, which is why simdjson is not asked.
bool IsNumber(std::string_view token) {
  const auto take = [&token](std::string_view anyOf) {
    const bool found = !token.empty() && anyOf.find(token[0]) != anyOf.npos;
    if (found) token.remove_prefix(1);
    return found;
  };
  const auto takeDigits = [&take] {
    bool found = false;
    while (take("0123456789")) found = true;
    return found;
  };
  take("-");
  if (!take("0") && !takeDigits()) return false;
  if (take(".") && !takeDigits()) return false;
  if (take("eE") && (take("+-"), !takeDigits())) return false;
  return token.empty();
}

}  // namespace

struct JsonValue::Node {
  Kind kind;
  /// A flag, number or text as JSON spells it.
  std::string token;
  std::vector<JsonValue> items;
  std::vector<Field> fields;
};

class JsonParser {
 public:
  static JsonValue Parse(QByteArrayView utf8) {
    // simdjson treats a scalar at the top level apart; inside an array every value is alike.
    std::string wrapped;
    wrapped.reserve(utf8.size() + 2 + simdjson::SIMDJSON_PADDING);
    wrapped.append("[").append(utf8.data(), utf8.size()).append("]");

    static thread_local simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(wrapped, wrapped.capacity());
    JsonValue result;
    int count = 0;
    for (auto element : document.get_array()) {
      result = Read(element.value(), 0);
      ++count;
    }
    if (count != 1 || !document.current_location().error()) throw JsonError("not one JSON value");
    return result;
  }

 private:
  using Kind = JsonValue::Kind;
  using Type = simdjson::ondemand::json_type;

  static JsonValue Read(simdjson::ondemand::value value, int depth) {
    if (depth > kDeepestNesting) throw JsonError("JSON nested too deeply");
    const Type type = value.type();
    if (type == Type::array) {
      JsonValue array = JsonValue::Array();
      for (auto item : value.get_array())
        array.node_->items.push_back(Read(item.value(), depth + 1));
      return array;
    }
    if (type == Type::object) {
      JsonValue object = JsonValue::Object();
      for (auto field : value.get_object()) {
        std::string key(field.unescaped_key().value());
        object.node_->fields.emplace_back(std::move(key), Read(field.value().value(), depth + 1));
      }
      return object;
    }

    std::string_view token = value.raw_json_token();
    token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
    if (type == Type::string) {
      value.get_raw_json_string().value();  // steps over it, or a stray ':' could pass
      if (token.find('\\') != token.npos) Unquote(token);  // throws on a bad escape
      return {Kind::Text, std::string(token)};
    }
    if (token == "null") return {};
    if (token == "true" || token == "false") return token == "true";
    if (IsNumber(token)) return {Kind::Number, std::string(token)};
    throw JsonError("bad JSON token");
  }
};

JsonValue::JsonValue(Kind kind, std::string token)
    : node_(std::make_shared<Node>(kind, std::move(token))) {}

JsonValue::JsonValue(double number) {
  if (!std::isfinite(number)) return;
  *this = {Kind::Number,
           QString::number(number, 'g', QLocale::FloatingPointShortest).toStdString()};
}

JsonValue::JsonValue(const QString& text) : JsonValue(Kind::Text, Quote(text.toStdString())) {}

JsonValue JsonValue::Object(std::initializer_list<Field> fields) {
  JsonValue object(Kind::Object, {});
  object.node_->fields = fields;
  return object;
}

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
  JsonValue array(Kind::Array, {});
  array.node_->items = items;
  return array;
}

JsonValue JsonValue::Parse(QByteArrayView utf8) {
  try {
    return JsonParser::Parse(utf8);
  } catch (const simdjson::simdjson_error& error) {
    throw JsonError(error.what());
  }
}

QString JsonValue::Print() const {
  std::string out;
  PrintTo(out);
  return QString::fromStdString(out);
}

void JsonValue::PrintTo(std::string& out) const {
  if (IsNull()) {
    out += "null";
  } else if (IsArray() || IsObject()) {
    out += IsArray() ? '[' : '{';
    const char* separator = "";
    for (const JsonValue& item : node_->items) {
      item.PrintTo(out.append(std::exchange(separator, ",")));
    }
    for (const auto& [key, value] : node_->fields) {
      value.PrintTo(out.append(std::exchange(separator, ",")).append(Quote(key)).append(":"));
    }
    out += IsArray() ? ']' : '}';
  } else {
    out += node_->token;
  }
}

JsonValue::Kind JsonValue::kind() const { return node_ ? node_->kind : Kind::Null; }

QString JsonValue::Text() const { return kind() == Kind::Text ? Unquote(node_->token) : QString(); }

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const auto& [name, value] : Fields()) {
    if (name == key) return &value;
  }
  return nullptr;
}

JsonValue JsonValue::operator[](std::string_view key) const {
  const JsonValue* field = Find(key);
  return field ? *field : Array();
}

std::span<const JsonValue::Field> JsonValue::Fields() const {
  return node_ ? std::span<const Field>(node_->fields) : std::span<const Field>();
}

const JsonValue* JsonValue::begin() const { return node_ ? node_->items.data() : nullptr; }

const JsonValue* JsonValue::end() const { return node_ ? begin() + node_->items.size() : nullptr; }

JsonValue JsonValue::At(qint64 index) const {
  if (index < 0 || index >= end() - begin()) throw JsonError("no such JSON element");
  return begin()[index];
}

int JsonValue::Count() const {
  return node_ ? static_cast<int>(node_->items.size() + node_->fields.size()) : 0;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  auto& fields = Edit(Kind::Object).fields;
  const auto known = std::ranges::find(fields, key, &Field::first);
  if (known == fields.end()) {
    fields.emplace_back(key, std::move(value));
  } else {
    known->second = std::move(value);
  }
}

void JsonValue::Append(JsonValue item) { Edit(Kind::Array).items.push_back(std::move(item)); }

JsonValue::Node& JsonValue::Edit(Kind expected) {
  if (kind() != expected) throw JsonError("a JSON value is of the wrong kind");
  if (node_.use_count() > 1) node_ = std::make_shared<Node>(*node_);
  return *node_;
}

}  // namespace quellmoor
