#pragma once

#include <random>
#include <vector>

#include "core/codec/enc_dec.h"
#include "platform/net/json_value.h"

namespace quellmoor {

/// Damages real replies as a faulty or hostile server might, the same way for the same seed: it
/// removes fields, nulls them, changes their kind, makes numbers huge or negative, texts and arrays
/// long, nests deeply, and at the wire spoils the Base64, the padding and the UTF-8.
class ReplyMutator {
 public:
  explicit ReplyMutator(unsigned seed) : random_(seed) {}

  /// A copy of `reply` with one to three faults somewhere inside.
  JsonValue Damage(const JsonValue& reply);
  /// The socket payload that carries `reply`, now and then spoilt on its way.
  JsonValue Payload(const JsonValue& reply, const EncDec& cipher);
  /// Shuffles, doubles and drops replies, as a confused server might send them.
  void Disorder(std::vector<JsonValue>& replies);

  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool OneIn(int chances) { return Below(chances) == 0; }

 private:
  JsonValue Spoilt(const JsonValue& value);
  JsonValue Rebuilt(const JsonValue& value, int target, int& counter, bool& removed);

  std::mt19937 random_;
};

}  // namespace quellmoor
