/*
 * Declares a QML type for each of these games and private tables, so that a scene can create the
 * picker it needs by name. The classes add nothing but a constructor, and their behaviour comes
 * from the base.
 */
#pragma once

#include "lobby/tables/select_coins_sit_n_go.h"

/// The table selections that differ only in their `Variant`; the source file holds every variant.
namespace quellmoor {

class SelectCoins_Holdem : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Holdem();
};

class SelectCoins_Omaha : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Omaha();
};

class SelectCoins_Lucky7 : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Lucky7();
};

class SelectCoins_Variation : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Variation();
};

class SelectCoins_Holdem_Private : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Holdem_Private();
};

// Derives from the Sit-n-Go selection rather than from SelectCoins, to show prizes as well.
class SelectCoins_SitNGo_Private : public SelectCoins_SitNGo {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_SitNGo_Private();
};

class SelectCoins_Variation_Private : public SelectCoins {
  Q_OBJECT
  QML_ELEMENT

 public:
  SelectCoins_Variation_Private();
};

}  // namespace quellmoor
