#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// One tile of the shop: a pack of gems for money, or of chips for gems.
class InAppDataHolder : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum InAppType { Gems = 1, Chips };
  Q_ENUM(InAppType)

  SCENE_VALUE(InAppType, inAppType, Gems)
  SCENE_FIELD(quellmoor::ui::Picture, gemsSprite)
  SCENE_FIELD(quellmoor::ui::Picture, baseBGImage)
  SCENE_FIELD(quellmoor::ui::Label, coinsText)
  SCENE_FIELD(quellmoor::ui::Label, priceText)
  SCENE_FIELD(quellmoor::ui::Label, blackVIPPanel)
  SCENE_FIELD(QQuickItem, popularGO)
  /// The backgrounds of a gem tile and of a chip tile.
  SCENE_VALUE(QStringList, baseSprites)
  /// By tier: the background of a pack that lifts the player into it.
  SCENE_VALUE(QStringList, vipBaseSprites)
  // By position in the row; the last one serves all further packs.
  SCENE_VALUE(QStringList, gemsSprites)
  SCENE_VALUE(QStringList, coinsSprites)

  void UpdateInAppHolder(const JsonValue& entry, int index);
  /// For a gem tile, whose look follows the player's VIP progress.
  void UpdateUI();
  Q_INVOKABLE void BuyCoins();

 private:
  void ShowGemPack(const JsonValue& entry);
  void ShowChipPack(const JsonValue& entry);
  void ConvertGemsToChips();

  QString packageID_;
  /// What a gem tile gives, or what a chip tile costs.
  qint64 gems_ = 0;
  int index_ = 0;
};

}  // namespace quellmoor
