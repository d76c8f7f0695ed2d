#pragma once

#include "lobby/tables/select_coins.h"

namespace quellmoor {

/// The Sit-n-Go tables, which show prizes in place of a buy-in range.
class SelectCoins_SitNGo : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_SitNGo();

 protected:
  using SelectCoins::SelectCoins;

 private:
  void ShowTable(const JsonValue& table) override;
  void OnBalanceChanged() override { Init(); }
};

}  // namespace quellmoor
