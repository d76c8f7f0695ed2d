#include "platform/net/json_value.h"

#include <simdjson.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory_resource>
#include <optional>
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
  std::size_t at = 0;
  const auto take = [&](char c) { return at < token.size() && token[at] == c && ++at; };
  const auto takeDigits = [&] {
    const std::size_t from = at;
    while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
    return at > from;
  };
  take('-');
  if (!take('0') && !takeDigits()) return false;
  if (take('.') && !takeDigits()) return false;
  if ((take('e') || take('E')) && (take('+') || take('-'), !takeDigits())) return false;
  return at == token.size();
}

}  // namespace

struct JsonValue::Node {
  Node(Kind kind, std::string spelling)
      : kind(kind), spelling(std::move(spelling)), token(this->spelling) {}
  /// For a parsed value, whose spelling and elements lie in the memory of its document.
  Node(Kind kind, std::string_view token, std::pmr::memory_resource* document)
      : kind(kind), token(token), items(document), fields(document) {}
  /// A copy has its own memory, as it may outlive the document of the original.
  Node(const Node& other) : Node(other.kind, std::string(other.token)) {
    items.assign(other.items.begin(), other.items.end());
    fields.assign(other.fields.begin(), other.fields.end());
  }
  Node& operator=(const Node&) = delete;

  Kind kind;
  /// The spelling of a value that was made rather than parsed.
  std::string spelling;
  /// A flag, number or text as JSON spells it.
  std::string_view token;
  std::pmr::vector<JsonValue> items;
  std::pmr::vector<Field> fields;
};

/// The memory of the values of one parsed text: one block for all of them, given back when the
/// last of them goes. Thousands of small blocks would cost more to hand out and to take back than
/// the parsing itself.
class Document : public std::pmr::monotonic_buffer_resource {
 public:
  explicit Document(std::size_t expected) : monotonic_buffer_resource(expected) {}
};

/// Allocates in a document, and keeps it alive while anything allocated there lives.
template <typename T>
struct InDocument {
  using value_type = T;

  explicit InDocument(std::shared_ptr<Document> document) : document(std::move(document)) {}
  template <typename U>
  InDocument(const InDocument<U>& other) : document(other.document) {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(document->allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* /*block*/, std::size_t /*count*/) noexcept {}
  bool operator==(const InDocument& other) const { return document == other.document; }

  std::shared_ptr<Document> document;
};

class JsonParser {
 public:
  static JsonValue Parse(QByteArrayView utf8) {
    // simdjson treats a scalar at the top level apart; inside an array every value is alike. The
    // buffer is kept, since a fresh one of that size would make the allocator sweep its small
    // blocks on every reply.
    static thread_local std::string wrapped;
    wrapped.clear();
    wrapped.reserve(utf8.size() + 2 + simdjson::SIMDJSON_PADDING);
    wrapped.append("[").append(utf8.data(), utf8.size()).append("]");

    static thread_local simdjson::ondemand::parser parser;
    simdjson::ondemand::document document = parser.iterate(wrapped, wrapped.capacity());
    static thread_local JsonParser reader;  // keeps its gathering space
    // About what the values of a reply take, for each of its bytes.
    reader.document_ = std::make_shared<Document>(8 * utf8.size() + 256);
    reader.allocator_.emplace(reader.document_);
    JsonValue result;
    int count = 0;
    for (auto element : document.get_array()) {
      result = reader.Read(element.value(), 0);
      ++count;
    }
    reader.allocator_.reset();
    reader.document_.reset();
    if (count != 1 || !document.current_location().error()) throw JsonError("not one JSON value");
    return result;
  }

 private:
  using Kind = JsonValue::Kind;
  using Type = simdjson::ondemand::json_type;

  /// The elements of each open level are gathered here, so that a container is allocated once,
  /// at its final size.
  template <typename Element>
  class Levels {
   public:
    std::vector<Element>& Begin(int depth) {
      if (std::ssize(open_) <= depth) open_.resize(depth + 1);
      return open_[depth];
    }
    void End(int depth, std::pmr::vector<Element>& into) {
      std::vector<Element>& level = open_[depth];
      into.assign(std::make_move_iterator(level.begin()), std::make_move_iterator(level.end()));
      level.clear();
    }

   private:
    std::vector<std::vector<Element>> open_;
  };
  Levels<JsonValue> items_;
  Levels<JsonValue::Field> fields_;
  std::shared_ptr<Document> document_;
  /// Kept, so that each value copies one handle to the document rather than two.
  std::optional<InDocument<JsonValue::Node>> allocator_;

  JsonValue Make(Kind kind, std::string_view token = {}) const {
    if (!token.empty()) {
      auto* spelling = static_cast<char*>(document_->allocate(token.size(), 1));
      token = {spelling, std::ranges::copy(token, spelling).out};
    }
    JsonValue value;
    value.node_ = std::allocate_shared<JsonValue::Node>(*allocator_, kind, token, document_.get());
    return value;
  }

  JsonValue Read(simdjson::ondemand::value value, int depth) {
    if (depth > kDeepestNesting) throw JsonError("JSON nested too deeply");
    const Type type = value.type();
    if (type == Type::array) {
      items_.Begin(depth).clear();
      for (auto item : value.get_array()) {
        JsonValue element = Read(item.value(), depth + 1);
        items_.Begin(depth).push_back(std::move(element));
      }
      JsonValue array = Make(Kind::Array);
      items_.End(depth, array.node_->items);
      return array;
    }
    if (type == Type::object) {
      fields_.Begin(depth).clear();
      for (auto field : value.get_object()) {
        std::string key(field.unescaped_key().value());
        JsonValue element = Read(field.value().value(), depth + 1);
        fields_.Begin(depth).emplace_back(std::move(key), std::move(element));
      }
      JsonValue object = Make(Kind::Object);
      fields_.End(depth, object.node_->fields);
      return object;
    }

    std::string_view token = value.raw_json_token();
    token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
    if (type == Type::string) {
      value.get_raw_json_string().value();  // steps over it, or a stray ':' could pass
      if (token.find('\\') != token.npos) Unquote(token);  // throws on a bad escape
      return Make(Kind::Text, token);
    }
    if (token == "null") return {};
    if (token == "true" || token == "false") return Make(Kind::Flag, token);
    if (IsNumber(token)) return Make(Kind::Number, token);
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

bool IsValidUtf8(QByteArrayView bytes) {
  return simdjson::validate_utf8(bytes.data(), bytes.size());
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

QByteArray JsonValue::Utf8() const {
  if (kind() != Kind::Text) return {};
  const std::string_view token = node_->token;
  if (token.find('\\') != token.npos) return Text().toUtf8();
  return QByteArray(token.data() + 1, std::ssize(token) - 2);
}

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
