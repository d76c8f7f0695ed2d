#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quellmoor {

/// Keeps a listener subscribed for as long as it is held.
using Subscription = std::shared_ptr<void>;

/// A multicast notification. Listeners are called in the order they subscribed; one that is added
/// during a raise misses that raise, and one that is removed during it is not called. A listener's
/// exception goes to whoever raised, and the listeners after it are skipped.
template <class... Arguments>
class Notification {
 public:
  using Listener = std::function<void(const Arguments&...)>;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto entry = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(entry);
    return entry;
  }

  void operator()(const Arguments&... arguments) const {
    for (const auto& entry : std::vector(listeners_)) {
      if (const auto listener = entry.lock()) (*listener)(arguments...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace quellmoor
