#pragma once

#include "core/game_manager.h"
#include "lobby/tables/table_form.h"

namespace quellmoor {

/// Lets the player step through one game's kinds of table, from the cheapest up, and enter or host
/// one. The main menu takes the successful reply.
class SelectCoins : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  SCENE_FIELD(quellmoor::TableForm, form)
  /// A private table's panel has no balances of its own.
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Label, mainChipsText)
  OPTIONAL_SCENE_FIELD(quellmoor::ui::Label, mainGemText)

  /// Reads the stored toggles and shows the cheapest table that they allow.
  virtual void Init();
  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void UpdateTablesOnSlide();
  Q_INVOKABLE void PlaySoundOnSlide();

 protected:
  enum class Stake { Blinds, DiceBet, EntryFee };

  /// What sets one game's selection apart.
  struct Variant {
    Config::Listing Config::*listing = nullptr;
    /// Set for a private table: the "game_name" of its entries in the private listing.
    const char* hostedGame = nullptr;
    Stake stake = Stake::Blinds;
    // The stored settings behind the toggles. A toggle without one is hidden.
    const char* maxBuyInKey = nullptr;
    const char* autoReBuyKey = nullptr;
    const char* slowKey = nullptr;
    const char* fiveKey = nullptr;
    /// False where the speed toggle is only remembered.
    bool splitsBySpeed = false;
    const char* hintAction = "hint";
    void (PopupHandler::*openHint)(bool) = nullptr;
  };

  explicit SelectCoins(const Variant& variant) : variant_(variant) {}

  /// The kinds of table that the toggles allow, in listing order.
  virtual JsonList ListTables() const;
  virtual void ShowTable(const JsonValue& table);
  virtual void OnBalanceChanged();
  /// Lists the tables anew and returns to the cheapest.
  void AssignTables();

 private:
  struct StoredToggle {
    const char* action;
    ui::Toggle& toggle;
    const char* key;
    int storedDefault;
    bool picksTables;
  };

  void OnEnable() override;
  void Start() override;

  std::array<StoredToggle, 4> Toggles() const;
  bool IsHosting() const { return variant_.hostedGame != nullptr; }
  bool PlaysForBlinds() const { return variant_.stake == Stake::Blinds; }
  /// Null while the list is empty.
  const JsonValue* ChosenTable() const;
  bool CanAfford(const JsonValue& table) const;
  void OfferPlayOrBuy();
  void SliderOnStakeValues(bool right);
  void Click_Me_EnterTable();
  JsonValue RequestFor(const JsonValue& table) const;

  const Variant variant_;
  JsonList currentTableList_;
};

/// The local player's balances, as the header of a table selection shows them.
void ShowBalances(ui::Label& chips, ui::Label& gems);

}  // namespace quellmoor
