#pragma once

#include <stdexcept>

namespace quellmoor {

/// Base of a class that has one live instance, reachable from everywhere. The first one made is it.
template <class T>
class Singletons {
 public:
  Singletons(const Singletons&) = delete;
  Singletons& operator=(const Singletons&) = delete;

  /// Throws when there is none.
  static T& instance() {
    if (!instance_) throw std::logic_error("a single instance was used outside its lifetime");
    return static_cast<T&>(*instance_);
  }

  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  Singletons() {
    if (!instance_) instance_ = this;
  }
  ~Singletons() {
    if (IsTheInstance()) instance_ = nullptr;
  }

  /// False for a later copy, which should remove itself.
  bool IsTheInstance() const { return instance_ == this; }

 private:
  static inline Singletons* instance_ = nullptr;
};

}  // namespace quellmoor
