#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

/// Indexing and arithmetic for numbers that come from outside: they throw where the language
/// would leave the result undefined.
namespace quellmoor {

template <class Container>
decltype(auto) At(Container& container, std::int64_t index) {
  if (index < 0 || index >= std::ssize(container)) throw std::out_of_range("index out of range");
  return container[index];
}

inline std::int64_t CheckedAdd(std::int64_t a, std::int64_t b) {
  if (__builtin_add_overflow(a, b, &a)) throw std::overflow_error("sum out of range");
  return a;
}

inline std::int64_t CheckedSubtract(std::int64_t a, std::int64_t b) {
  if (__builtin_sub_overflow(a, b, &a)) throw std::overflow_error("difference out of range");
  return a;
}

inline std::int64_t CheckedMultiply(std::int64_t a, std::int64_t b) {
  if (__builtin_mul_overflow(a, b, &a)) throw std::overflow_error("product out of range");
  return a;
}

inline std::int64_t CheckedDivide(std::int64_t a, std::int64_t b) {
  if (b == 0) throw std::domain_error("division by zero");
  return b == -1 ? CheckedSubtract(0, a) : a / b;
}

/// The whole part of `value`, held to the range of `Integer`; 0 when it is not a number.
template <class Integer = std::int64_t>
Integer WholePart(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

}  // namespace quellmoor
