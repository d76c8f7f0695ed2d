/*
 * Turns recorded server replies into damaged ones on two levels: inside the JSON, where nodes are
 * replaced, removed or doubled, and around it, where the enciphered text that carries a reply is
 * spoilt. Damage picks a node by its number in a walk of the tree, Rebuilt copies the tree with
 * that node changed, and Spoilt makes what takes its place. Payload then wraps the outcome for the
 * socket, while Disorder works on a whole batch. They share one generator, so the order of calls
 * is part of what a seed reproduces.
 */
#include "robustness/reply_mutator.h"

#include <algorithm>

#include "platform/net/aes.h"

namespace quellmoor {
namespace {

/// Numbers that have broken clients before: limits of the integer kinds, and beyond.
const char* const kNumbers[] = {"0",
                                "-1",
                                "-100000",
                                "2147483647",
                                "2147483648",
                                "-2147483649",
                                "4294967296",
                                "1000000000",
                                "1e9",
                                "1e30",
                                "-1e30",
                                "1e308",
                                "1e400",
                                "0.5",
                                "-0",
                                "9223372036854775807",
                                "99999999999999999999999999999999999999",
                                "3.999999999"};

/// Texts that look like numbers, or like nothing at all.
const char* const kTexts[] = {"",   "NaN",    "nan",  "Infinity", "-Infinity",   "inf",     "1e30",
                              "-5", "0x1F",   " 12 ", "1,000",    "null",        "true",    "{}",
                              "[]", "\u202e", "%s%n", "../../x",  "<b>bold</b>", "\\u0000", "1e9"};

JsonValue Number(const char* token) { return JsonValue::Parse(token); }

// Arrays and objects take turns from the inside out: a depth of 3 around 1 gives [{"a":[1]}].
JsonValue Nested(int depth, JsonValue inner) {
  for (int level = 0; level < depth; ++level) {
    inner = level % 2 ? JsonValue::Object({{"a", inner}}) : JsonValue::Array({inner});
  }
  return inner;
}

/// Small enough to be copied many times over without making a reply of megabytes.
bool IsSmall(const JsonValue& value) { return value.Print().size() < 200; }

// Counts containers as well as leaves, since Rebuilt can hit either. It has to cover the same
// nodes that Rebuilt walks, or Damage would draw targets that do not exist or never reach the last
// ones.
int CountNodes(const JsonValue& value) {
  int count = 1;
  for (const JsonValue& item : value) count += CountNodes(item);
  for (const auto& [key, field] : value.Fields()) count += CountNodes(field);
  return count;
}

}  // namespace

// The twelve outcomes are equally likely. One of them may equal the original, as when true is
// replaced by true, so a fault does not always change the reply.
JsonValue ReplyMutator::Spoilt(const JsonValue& value) {
  switch (Below(12)) {
    case 0:
      return JsonValue();
    case 1:
      return Number(kNumbers[Below(std::size(kNumbers))]);
    case 2:
      return QString::fromLatin1(kNumbers[Below(std::size(kNumbers))]);
    case 3:
      return QString::fromUtf8(kTexts[Below(std::size(kTexts))]);
    case 4:  // the wrong kind
      switch (value.kind()) {
        case JsonValue::Kind::Object:
          return JsonValue::Array({value});
        case JsonValue::Kind::Array:
          // The first element is kept under the key "0": [5,6] becomes {"0":5}, and an empty array
          // becomes {"0":null}.
          return JsonValue::Object({{"0", value.Count() ? value.At(0) : JsonValue()}});
        case JsonValue::Kind::Text:
          return OneIn(2) ? JsonValue(7) : JsonValue(true);
        default:
          return OneIn(2) ? JsonValue::Object() : JsonValue::Array();
      }
    case 5:
      return Nested(20 + Below(40), IsSmall(value) ? value : JsonValue(1));
    case 6:
      return QString(10000 + Below(90000), QChar(u'\u00e9'));
    case 7: {  // a long array of the value, or of its first element
      JsonValue array = JsonValue::Array();
      JsonValue item = value.IsArray() && value.Count() ? value.At(0) : value;
      // The item is copied up to 20,999 times, so a large one gives way to a number from 0 to 99.
      if (!IsSmall(item)) item = JsonValue(Below(100));
      for (int i = 0, n = 1000 + Below(20000); i < n; ++i) array.Append(item);
      return array;
    }
    case 8:
      return OneIn(2) ? JsonValue(false) : JsonValue(true);
    case 9:
      return JsonValue::Object();
    case 10:
      return JsonValue::Array();
    default:  // a number one off from its own
      bool ok = false;
      // With the quotes stripped, a numeral held as text counts too, but it comes back as a
      // number: "42" turns into 43 to 142 or -58 to 41. What does not parse becomes -1.
      const double number = QString(value.Print()).remove('"').toDouble(&ok);
      return ok ? JsonValue(number + (OneIn(2) ? 1 : -1) * (1 + Below(100))) : JsonValue(-1);
  }
}

// Nodes are numbered as they are met, a parent before its children: in
// {"event":"x","response":{"a":1}} the root is 0, event 1, response 2 and a 3. The whole recursion
// shares the counter, which has passed the target after a hit, so one call changes one node at
// most.
JsonValue ReplyMutator::Rebuilt(const JsonValue& value, int target, int& counter, bool& removed) {
  if (counter++ == target) {
    if (OneIn(4)) {
      // Only the parent can leave a node out, so the flag tells it to, and the value returned here
      // goes unused.
      removed = true;
      return value;
    }
    return Spoilt(value);
  }
  if (value.IsObject()) {
    JsonValue object = JsonValue::Object();
    for (const auto& [key, field] : value.Fields()) {
      bool gone = false;
      JsonValue changed = Rebuilt(field, target, counter, gone);
      if (!gone) object.Set(key, changed);
    }
    return object;
  }
  if (value.IsArray()) {
    JsonValue array = JsonValue::Array();
    for (const JsonValue& item : value) {
      bool gone = false;
      // Taken before the call, because Rebuilt moves the counter past this item and what lies
      // under it.
      const bool hit = counter == target;
      JsonValue changed = Rebuilt(item, target, counter, gone);
      if (!gone) array.Append(changed);
      if (!gone && hit && OneIn(4)) array.Append(changed);  // a doubled element
    }
    return array;
  }
  return value;
}

JsonValue ReplyMutator::Damage(const JsonValue& reply) {
  JsonValue damaged = reply;
  for (int fault = 0, faults = 1 + Below(3); fault < faults; ++fault) {
    // The top level holds "event", which must stay for the reply to reach its handler.
    const int nodes = CountNodes(damaged);
    // The root is node 0, so targets run from 1 to nodes - 1. A root without children still gives
    // target 1, which no node has, and the round changes nothing.
    int target = 1 + Below(std::max(1, nodes - 1));
    int counter = 0;
    bool removed = false;
    JsonValue changed = Rebuilt(damaged, target, counter, removed);
    // A round that altered the event name is dropped whole, so fewer faults than drawn may remain.
    if (changed["event"].Text() == reply["event"].Text()) damaged = changed;
  }
  if (OneIn(20)) damaged.Set("status", Spoilt(reply["status"]));
  return damaged;
}

JsonValue ReplyMutator::Payload(const JsonValue& reply, const EncDec& cipher) {
  // Takes bytes rather than a QString, so that broken UTF-8 reaches the cipher as it is instead of
  // being replaced in a conversion.
  const auto sealed = [&](const QByteArray& plain) {
    return QString::fromLatin1(aes::Encipher(plain, cipher.ENCKEY, cipher.ENCIV).toBase64());
  };
  QByteArray plain = reply.Print().toUtf8();
  QString output = cipher.Encrypt(reply.Print());
  // Five payloads in six get -1 and leave untouched; each fault below comes about once in 72.
  switch (OneIn(6) ? Below(12) : -1) {
    case 0:  // not Base64
      output.insert(Below(output.size()), OneIn(2) ? "!" : "\xc3\xa9");
      break;
    case 1:  // padding lost, or one character too few
      while (output.endsWith('=')) output.chop(1);
      // Sixteen bytes encode to 24 characters ending in "==": the loop leaves 22, and this cut 21,
      // a length no Base64 text has.
      if (OneIn(2)) output.chop(1);
      break;
    case 2:  // a cipher block short, whose padding then does not check
      output =
          QString::fromLatin1(QByteArray::fromBase64(output.toLatin1()).chopped(16).toBase64());
      // A cipher text of one block has nothing left. Four characters stand for three bytes, still
      // less than a block, and keep this case apart from the empty output below.
      if (output.isEmpty()) output = "AAAA";
      break;
    case 3: {  // the last byte, which says how long the padding is, changed
      QByteArray bytes = QByteArray::fromBase64(output.toLatin1());
      // The mask runs from 1 to 255 and is never 0, so the byte always changes.
      bytes[bytes.size() - 1] = static_cast<char>(bytes.back() ^ (1 + Below(255)));
      output = QString::fromLatin1(bytes.toBase64());
      break;
    }
    case 4: {  // bad UTF-8 inside
      const char* const bad[] = {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
      // Finds the first field with a text value, so that the bad bytes land at the start of that
      // text: in {"event":"deal"} the match is at 7 and they go in at 10, before the d. Without
      // such a field they go before the last character.
      const int quote = plain.indexOf("\":\"");
      plain.insert(quote < 0 ? plain.size() - 1 : quote + 3, bad[Below(std::size(bad))]);
      output = sealed(plain);
      break;
    }
    case 5:  // not JSON, or cut short
      output = sealed(OneIn(2) ? plain.left(Below(plain.size())) + "x" : QByteArray("{]"));
      break;
    case 6:  // a byte-order mark first
      output = sealed("\xef\xbb\xbf" + plain);
      break;
    case 7:  // nested beyond what is read
      output = sealed(QByteArray(200, '[') + QByteArray(200, ']'));
      break;
    case 8:
      output.clear();
      break;
    case 9:
      return JsonValue::Object({{"output", JsonValue(12)}});
    case 10:
      return JsonValue::Object();
    case 11:
      return OneIn(2) ? JsonValue::Array() : JsonValue(QString(output));
    default:
      break;
  }
  return JsonValue::Object({{"output", output}});
}

void ReplyMutator::Disorder(std::vector<JsonValue>& replies) {
  // Below needs a bound of at least 1, so an empty batch has nothing to draw from.
  if (replies.empty()) return;
  if (OneIn(3)) std::shuffle(replies.begin(), replies.end(), random_);
  if (OneIn(4)) replies.push_back(replies[Below(replies.size())]);
  // A batch of one that was not doubled can end up empty, so callers must cope with having nothing
  // to send.
  if (OneIn(6)) replies.erase(replies.begin() + Below(replies.size()));
}

}  // namespace quellmoor
