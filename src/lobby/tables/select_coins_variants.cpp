/*
 * Sets up the pickers by handing a Variant to the shared base. Fields left out keep the struct's
 * defaults, so a missing key hides its toggle, the stake is Blinds and the hint opens on "hint".
 * Setting hostedGame turns a picker into a hosting panel, with its gem check and its own request.
 * The initialisers must follow the order in which Variant declares its fields, and the key strings
 * name saved settings, so renaming one loses the player's choice.
 */
#include "lobby/tables/select_coins_variants.h"

#include "lobby/tables/select_coins_events.h"

namespace quellmoor {

// All four toggles are shown, and both seats and speed narrow the list.
SelectCoins_Holdem::SelectCoins_Holdem()
    : SelectCoins(Variant{.listing = &Config::holdemJSON,
                          .maxBuyInKey = "maxbuyin_Holdem",
                          .autoReBuyKey = "autorebuy_Holdem",
                          .slowKey = "isSlowToggle_Holdem",
                          .fiveKey = "isFiveToggle_Holdem",
                          .splitsBySpeed = true,
                          .openHint = &PopupHandler::OpenHoldemInfoPopup}) {}

SelectCoins_Omaha::SelectCoins_Omaha()
    : SelectCoins(Variant{.listing = &Config::omahaJSON,
                          .maxBuyInKey = "maxbuyin_Omaha",
                          .autoReBuyKey = "autorebuy_Omaha",
                          .slowKey = "isSlowToggle_Omaha",
                          .fiveKey = "isFiveToggle_Omaha",
                          .splitsBySpeed = true,
                          .openHint = &PopupHandler::OpenOmahaInfoPopup}) {}

// Tables are sorted and shown by buyin_amount, but affordability still goes by min_coins. Without
// a slow or five key the listing is not filtered.
SelectCoins_Lucky7::SelectCoins_Lucky7()
    : SelectCoins(Variant{.listing = &Config::luckysevenJSON,
                          .stake = Stake::DiceBet,
                          .maxBuyInKey = "maxbuyin_Luck7",
                          .autoReBuyKey = "autorebuy_Lucky7",
                          .openHint = &PopupHandler::OpenLucky7InfoPopup}) {}

// The request for an entry-fee game carries no buy-in options, so those toggles have no key and
// stay hidden.
SelectCoins_SitNGo::SelectCoins_SitNGo()
    : SelectCoins(Variant{.listing = &Config::sitngoJSON,
                          .stake = Stake::EntryFee,
                          .fiveKey = "isFiveToggle_SitnGO",
                          .openHint = &PopupHandler::OpenSitngoInfoPopup}) {}

// splitsBySpeed stays false, so the speed toggle is remembered but tables of both speeds remain
// listed.
SelectCoins_Variation::SelectCoins_Variation()
    : SelectCoins(Variant{.listing = &Config::variationJSON,
                          .maxBuyInKey = "maxbuyin_Variation",
                          .autoReBuyKey = "autorebuy_Variation",
                          .slowKey = "isSlowToggle_Variation",
                          .fiveKey = "isFiveToggle_Variation",
                          .hintAction = "info",
                          .openHint = &PopupHandler::OpenVariationInfoPopup}) {}

// There is no listing here, so the base ListTables would apply a null member pointer; the class
// overrides it without calling it.
SelectCoins_Events::SelectCoins_Events()
    : SelectCoins(Variant{.maxBuyInKey = "maxbuyin_Events",
                          .autoReBuyKey = "autorebuy_Events",
                          .openHint = &PopupHandler::OpenEventsInfoPopup}) {}

// The private listing is shared by several games, and hostedGame picks out the entries of this
// one.
SelectCoins_Holdem_Private::SelectCoins_Holdem_Private()
    : SelectCoins(Variant{.listing = &Config::privatetableJSON,
                          .hostedGame = "holdem",
                          .slowKey = "isSlowToggle_Holdem_Private",
                          .fiveKey = "isFiveToggle_Holdem_Private",
                          .splitsBySpeed = true,
                          .openHint = &PopupHandler::OpenHoldemInfoPopup}) {}

// The Variant passes through the constructor inherited by SelectCoins_SitNGo, which keeps the
// prize display. The name is compared exactly, so its hyphens matter.
SelectCoins_SitNGo_Private::SelectCoins_SitNGo_Private()
    : SelectCoins_SitNGo(Variant{.listing = &Config::privatetableJSON,
                                 .hostedGame = "sit-and-go",
                                 .stake = Stake::EntryFee,
                                 .fiveKey = "isFiveToggle_SitnGO_Private",
                                 .hintAction = "info",
                                 .openHint = &PopupHandler::OpenSitngoInfoPopup}) {}

// Its keys differ from those of the public Variation picker, so choices for hosting and for
// entering are remembered apart.
SelectCoins_Variation_Private::SelectCoins_Variation_Private()
    : SelectCoins(Variant{.listing = &Config::privatetableJSON,
                          .hostedGame = "variation",
                          .maxBuyInKey = "maxbuyin_Variation_Private",
                          .autoReBuyKey = "autorebuy_Variation_Private",
                          .slowKey = "isSlowToggle_Variation_Private",
                          .fiveKey = "isFiveToggle_Variation_Private",
                          .hintAction = "info",
                          .openHint = &PopupHandler::OpenVariationInfoPopup}) {}

}  // namespace quellmoor
