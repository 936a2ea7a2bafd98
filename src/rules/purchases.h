#pragma once
// The rules of the purchase screen: one purchase or one removal at a time on the purchase
// list (PurchaseCounts, PurchaseSlots), paid for and refunded in production points, and
// FINISH, which turns the list into units. While the list is open, production points plus
// the prices of the listed units equal the points at the opening.
//
// The purchase screen shows PlayerProductionPoints and repaints its grid after each call;
// every refusal is shown here, through the screen seam.
#include <functional>
#include <string>

#include "core/types.h"

// One purchase (buy = true) or one removal (buy = false) of a unit of `type`. A refused
// purchase shows one message and changes nothing; a unit that FINISH could not create (no
// free player slot, no room at sea in the home areas) is refused too. A removal takes the
// last listed unit of the type off the list; with none listed it does nothing. A type not
// on sale does nothing.
void BuyOrRemoveUnit(u8 type, bool buy);

// PURCHASE and REMOVE on the grid's selected row: the button's click, then one purchase
// or removal of the row's type.
void BuyUnitOfRow(u8 row);
void RemoveUnitOfRow(u8 row);

// Where the purchase screen goes after FINISH.
enum class PurchaseExit {
  StayOpen,  // nothing to command: the screen stays
  Briefing,  // before the first turn, or for a loaded game's briefing
  Hq,        // during the mission
};

// FINISH: the click, then every listed unit is created while the button reads
// "GENERATING NAMES..." (`setCaption`, when given, shows the button's caption). With no
// player unit in play afterwards, "YOU MUST BUY SOMETHING." and the screen stays open.
PurchaseExit FinishPurchases(const std::function<void(const std::string&)>& setCaption = {});

// Bought planes wait to be placed on free land near an own port. When planes wait and no
// such land is left, they never can be: each goes back, its slot freed and its price
// returned, and a message box says so. True when planes went back (none waits any more).
bool SendBackPlanesWithoutLand();
