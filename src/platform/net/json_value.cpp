#include "platform/net/json_value.h"

#include <simdjson.h>

#include <QLocale>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <forward_list>
#include <limits>
#include <memory>
#include <new>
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

/// The first quote or backslash in [at, last), or `last`. Eight characters at a time: the keys and
/// texts of a reply are many, and too short for a library search to pay.
const char* QuoteOrEscape(const char* at, const char* last) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto zeros = [](std::uint64_t word) { return (word - kOnes) & ~word & kHighs; };
    for (; last - at >= 8; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, sizeof word);
      // A borrow may mark bytes above the first match, never below it.
      if (const std::uint64_t found = zeros(word ^ (kOnes * '"')) | zeros(word ^ (kOnes * '\\'))) {
        return at + std::countr_zero(found) / 8;
      }
    }
  }
  while (at < last && *at != '"' && *at != '\\') ++at;
  return at;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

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

/// The memory of the values of one parsed text, and the text itself: one block for all of them,
/// given back when the last value that was handed out goes. The values inside count for nothing
/// and need no taking apart, so a reply costs one allocation and one release, however many values
/// it holds.
class Document {
 public:
  /// The text is held inside brackets, followed by the padding the parser reads past its end,
  /// with room after it for about as many values as a text of that size holds.
  static Document* Make(QByteArrayView utf8) {
    const std::size_t textRoom = Rounded(utf8.size() + 2 + simdjson::SIMDJSON_PADDING);
    const std::size_t valueRoom = 4 * utf8.size() + 256;
    auto* block = static_cast<char*>(::operator new(sizeof(Document) + textRoom + valueRoom));
    char* text = block + sizeof(Document);
    text[0] = '[';
    char* after = std::ranges::copy(utf8, text + 1).out;
    *after++ = ']';
    std::fill(after, text + textRoom, ' ');
    return new (block) Document(std::string_view(text, after - text), text + textRoom, valueRoom);
  }

  void Retain() { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    for (Chunk* chunk = more_; chunk;) ::operator delete(std::exchange(chunk, chunk->next));
    this->~Document();
    ::operator delete(static_cast<void*>(this));
  }

  /// Uninitialised room for `count` of `T`, all of whose alignments are at most a pointer's.
  template <typename T>
  T* Allocate(std::size_t count = 1) {
    static_assert(alignof(T) <= kAlignment);
    const std::size_t size = Rounded(count * sizeof(T));
    if (static_cast<std::size_t>(end_ - free_) < size) Grow(size);
    return reinterpret_cast<T*>(std::exchange(free_, free_ + size));
  }

  /// The bracketed text; its padding follows.
  const std::string_view text;

 private:
  static constexpr std::size_t kAlignment = alignof(void*);
  struct Chunk {
    Chunk* next;
  };

  static std::size_t Rounded(std::size_t size) {
    return (size + kAlignment - 1) & ~(kAlignment - 1);
  }

  Document(std::string_view text, char* room, std::size_t roomSize)
      : text(text), free_(room), end_(room + roomSize), lastRoom_(roomSize) {}
  ~Document() = default;

  /// Each further chunk twice the size of the one before, so that they stay few.
  void Grow(std::size_t size) {
    lastRoom_ = std::max(size, 2 * lastRoom_);
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + lastRoom_));
    more_ = new (chunk) Chunk{more_};
    free_ = reinterpret_cast<char*>(chunk + 1);
    end_ = free_ + lastRoom_;
  }

  std::atomic<int> refs_{1};
  char* free_;
  char* end_;
  std::size_t lastRoom_;
  Chunk* more_ = nullptr;
};

/// What reading a value needs. A parsed node lies in its document and never changes; a made one
/// is a `MadeNode` of its own.
struct JsonValue::Node {
  Kind kind;
  bool made = false;
  /// The length of the spelling, or the number of elements or fields.
  std::uint32_t count = 0;
  /// The spelling of a flag, number or text as JSON has it, or the first element or field.
  const void* data = nullptr;
  Document* document = nullptr;

  std::string_view Token() const { return {static_cast<const char*>(data), count}; }
  std::span<const JsonValue> Items() const {
    if (kind != Kind::Array) return {};
    return {static_cast<const JsonValue*>(data), count};
  }
  std::span<const Field> Fields() const {
    if (kind != Kind::Object) return {};
    return {static_cast<const Field*>(data), count};
  }
};

/// A value made or changed by the program, counted on its own.
struct JsonValue::MadeNode : Node {
  MadeNode(Kind kind, std::string spelling) : Node{kind, true}, spelling(std::move(spelling)) {
    Refresh();
  }
  /// A copy has its own memory, as it may outlive the document of the original.
  explicit MadeNode(const Node& other) : MadeNode(other.kind, std::string(other.Token())) {
    items.assign(other.Items().begin(), other.Items().end());
    for (const auto& [key, value] : other.Fields()) Add(key, value);
    Refresh();
  }

  void Add(std::string_view key, JsonValue value) {
    fields.emplace_back(keys.emplace_front(key), std::move(value));
  }
  /// Points the reading side at the elements, wherever they now lie.
  void Refresh() {
    if (kind == Kind::Array || kind == Kind::Object) {
      const std::size_t size = kind == Kind::Array ? items.size() : fields.size();
      if (size > std::numeric_limits<std::uint32_t>::max()) throw JsonError("too many elements");
      count = static_cast<std::uint32_t>(size);
      data = kind == Kind::Array ? static_cast<const void*>(items.data()) : fields.data();
    } else {
      count = static_cast<std::uint32_t>(spelling.size());
      data = spelling.data();
    }
  }

  std::atomic<int> refs{1};
  std::string spelling;
  std::vector<JsonValue> items;
  std::vector<Field> fields;
  /// The keys of the fields, where adding one moves none of the others.
  std::forward_list<std::string> keys;
};

class JsonParser {
 public:
  static JsonValue Parse(QByteArrayView utf8) {
    if (utf8.size() > std::numeric_limits<std::uint32_t>::max() / 8) {
      throw JsonError("JSON text too long");
    }
    // The text is read inside brackets: simdjson treats a scalar at the top level apart, while
    // inside an array every value is alike. The document is held until the end, so that a
    // damaged text gives its memory back.
    const std::unique_ptr<Document, decltype([](Document* d) { d->Release(); })> document(
        Document::Make(utf8));
    static thread_local simdjson::ondemand::parser parser;
    simdjson::ondemand::document parsed =
        parser.iterate(document->text.data(), document->text.size(),
                       document->text.size() + simdjson::SIMDJSON_PADDING);
    static thread_local JsonParser reader;  // keeps its gathering space
    reader.document_ = document.get();
    JsonValue::Node* result = nullptr;
    int count = 0;
    for (auto element : parsed.get_array()) {
      result = reader.Read(element.value(), 0);
      ++count;
    }
    if (count != 1 || !parsed.current_location().error()) throw JsonError("not one JSON value");
    if (result) document->Retain();
    return JsonValue(result);
  }

 private:
  using Kind = JsonValue::Kind;
  using Node = JsonValue::Node;
  using Type = simdjson::ondemand::json_type;
  using Gathered = std::pair<std::string_view, Node*>;

  /// The elements of each open level are gathered here, so that a container is allocated once,
  /// at its final size.
  template <typename Element>
  class Levels {
   public:
    std::vector<Element>& Begin(int depth) {
      if (std::ssize(open_) <= depth) open_.resize(depth + 1);
      open_[depth].clear();
      return open_[depth];
    }
    std::vector<Element>& At(int depth) { return open_[depth]; }

   private:
    std::vector<std::vector<Element>> open_;
  };
  Levels<Node*> items_;
  Levels<Gathered> fields_;
  Document* document_ = nullptr;

  Node* Make(Kind kind, std::size_t count, const void* data) const {
    return new (document_->Allocate<Node>())
        Node{kind, false, static_cast<std::uint32_t>(count), data, document_};
  }

  /// A key as it stands in the text when it has no escapes, else decoded into the document.
  std::string_view Key(simdjson::simdjson_result<simdjson::ondemand::field>& field) const {
    const char* from = field.key().value().raw();
    const char* last = document_->text.data() + document_->text.size();
    if (const char* to = QuoteOrEscape(from, last); to < last && *to == '"') {
      return {from, static_cast<std::size_t>(to - from)};
    }
    const std::string_view key = field.unescaped_key().value();
    char* copy = document_->Allocate<char>(key.size());
    return {copy, std::ranges::copy(key, copy).out};
  }

  Node* Read(simdjson::ondemand::value value, int depth) {
    if (depth > kDeepestNesting) throw JsonError("JSON nested too deeply");
    const Type type = value.type();
    if (type == Type::array) {
      items_.Begin(depth);
      for (auto item : value.get_array()) {
        Node* element = Read(item.value(), depth + 1);
        items_.At(depth).push_back(element);
      }
      const std::vector<Node*>& items = items_.At(depth);
      auto* array = document_->Allocate<JsonValue>(items.size());
      for (std::size_t i = 0; i < items.size(); ++i) new (array + i) JsonValue(items[i]);
      return Make(Kind::Array, items.size(), array);
    }
    if (type == Type::object) {
      fields_.Begin(depth);
      for (auto field : value.get_object()) {
        const std::string_view key = Key(field);
        Node* element = Read(field.value().value(), depth + 1);
        fields_.At(depth).emplace_back(key, element);
      }
      const std::vector<Gathered>& fields = fields_.At(depth);
      auto* object = document_->Allocate<JsonValue::Field>(fields.size());
      for (std::size_t i = 0; i < fields.size(); ++i) {
        new (object + i) JsonValue::Field(fields[i].first, JsonValue(fields[i].second));
      }
      return Make(Kind::Object, fields.size(), object);
    }

    std::string_view token = value.raw_json_token();
    while (!token.empty() && IsSpace(token.back())) token.remove_suffix(1);
    if (type == Type::string) {
      value.get_raw_json_string().value();  // steps over it, or a stray ':' could pass
      if (QuoteOrEscape(token.data() + 1, token.data() + token.size()) != &token.back()) {
        Unquote(token);  // throws on a bad escape
      }
      return Make(Kind::Text, token.size(), token.data());
    }
    if (token == "null") return nullptr;
    if (token == "true" || token == "false" || IsNumber(token)) {
      return Make(token[0] == 't' || token[0] == 'f' ? Kind::Flag : Kind::Number, token.size(),
                  token.data());
    }
    throw JsonError("bad JSON token");
  }
};

JsonValue::JsonValue(const JsonValue& other) : node_(other.node_) {
  if (!node_) return;
  if (node_->made) {
    static_cast<MadeNode*>(node_)->refs.fetch_add(1, std::memory_order_relaxed);
  } else {
    node_->document->Retain();
  }
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
  JsonValue copy(other);
  std::swap(node_, copy.node_);
  return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  JsonValue taken(std::move(other));
  std::swap(node_, taken.node_);
  return *this;
}

JsonValue::~JsonValue() {
  if (!node_) return;
  if (!node_->made) {
    node_->document->Release();
  } else if (auto* made = static_cast<MadeNode*>(node_);
             made->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete made;
  }
}

JsonValue::JsonValue(Kind kind, std::string token) : node_(new MadeNode(kind, std::move(token))) {}

JsonValue::JsonValue(double number) {
  if (!std::isfinite(number)) return;
  *this = {Kind::Number,
           QString::number(number, 'g', QLocale::FloatingPointShortest).toStdString()};
}

JsonValue::JsonValue(const QString& text) : JsonValue(Kind::Text, Quote(text.toStdString())) {}

JsonValue JsonValue::Object(std::initializer_list<Field> fields) {
  JsonValue object(Kind::Object, {});
  MadeNode& node = *static_cast<MadeNode*>(object.node_);
  for (const auto& [key, value] : fields) node.Add(key, value);
  node.Refresh();
  return object;
}

JsonValue JsonValue::Array(std::initializer_list<JsonValue> items) {
  JsonValue array(Kind::Array, {});
  MadeNode& node = *static_cast<MadeNode*>(array.node_);
  node.items = items;
  node.Refresh();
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
    for (const JsonValue& item : node_->Items()) {
      item.PrintTo(out.append(std::exchange(separator, ",")));
    }
    for (const auto& [key, value] : node_->Fields()) {
      value.PrintTo(out.append(std::exchange(separator, ",")).append(Quote(key)).append(":"));
    }
    out += IsArray() ? ']' : '}';
  } else {
    out += node_->Token();
  }
}

JsonValue::Kind JsonValue::kind() const { return node_ ? node_->kind : Kind::Null; }

QString JsonValue::Text() const {
  return kind() == Kind::Text ? Unquote(node_->Token()) : QString();
}

QByteArray JsonValue::Utf8() const {
  if (kind() != Kind::Text) return {};
  const std::string_view token = node_->Token();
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
  static const JsonValue kNone = Array();  // shared: a change to a copy copies it first
  const JsonValue* field = Find(key);
  return field ? *field : kNone;
}

std::span<const JsonValue::Field> JsonValue::Fields() const {
  return node_ ? node_->Fields() : std::span<const Field>();
}

const JsonValue* JsonValue::begin() const { return node_ ? node_->Items().data() : nullptr; }

const JsonValue* JsonValue::end() const {
  return node_ ? node_->Items().data() + node_->Items().size() : nullptr;
}

JsonValue JsonValue::At(qint64 index) const {
  if (index < 0 || index >= end() - begin()) throw JsonError("no such JSON element");
  return begin()[index];
}

int JsonValue::Count() const {
  return node_ ? static_cast<int>(node_->Items().size() + node_->Fields().size()) : 0;
}

void JsonValue::Set(std::string_view key, JsonValue value) {
  // Looked for before the copy that a change may need: the key may be one of this value's own.
  const auto known = std::ranges::find(Fields(), key, &Field::first) - Fields().begin();
  MadeNode& node = Edit(Kind::Object);
  if (known < std::ssize(node.fields)) {
    node.fields[known].second = std::move(value);
  } else {
    node.Add(key, std::move(value));
    node.Refresh();
  }
}

void JsonValue::Append(JsonValue item) {
  MadeNode& node = Edit(Kind::Array);
  node.items.push_back(std::move(item));
  node.Refresh();
}

JsonValue::MadeNode& JsonValue::Edit(Kind expected) {
  if (kind() != expected) throw JsonError("a JSON value is of the wrong kind");
  if (!node_->made || static_cast<MadeNode*>(node_)->refs.load(std::memory_order_acquire) > 1) {
    JsonValue copy;
    copy.node_ = new MadeNode(*node_);
    std::swap(node_, copy.node_);
  }
  return *static_cast<MadeNode*>(node_);
}

}  // namespace quellmoor
