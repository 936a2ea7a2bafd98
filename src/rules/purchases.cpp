#include "rules/purchases.h"

#include <algorithm>

#include "rules/ports.h"
#include "rules/score.h"
#include "rules/screen.h"
#include "rules/soundcodes.h"
#include "state/gamestate.h"
#include "state/purchaselist.h"
#include "state/scenario.h"
#include "state/unittypes.h"
#include "state/units.h"

namespace {

constexpr u8 TwoCellShipLimit = 14;  // cruisers, battleships and carriers of one type
constexpr u8 UnitLimit = 20;         // every other type

constexpr u8 OutOfResources = 57;
constexpr u8 NoFreeLandNearPorts = 250;
constexpr u8 NoPurchasesAllowed = 251;
constexpr u8 NoSubmarinesAllowed = 252;
constexpr u8 NoAircraftAllowed = 253;
constexpr u8 NoCarriersOrAircraftAllowed = 254;
constexpr u8 NoPortHeld = 255;

const char* const TooManyOfType = "YOU CANT HAVE MORE UNITS OF THIS TYPE.";
const char* const NothingToCommand = "YOU MUST BUY SOMETHING.";
const char* const NoFreeSlot = "YOU CANT HAVE MORE UNITS.";
const char* const NoRoomAtSea = "THERE IS NO ROOM LEFT FOR NEW SHIPS IN YOUR HOME AREA.";
const char* const PlanesSentBack =
    "There is no free land left near your ports. The planes not placed go back and their price is returned.";

void ShowWarning(u8 code) {
  MessageCode = code;
  TheScreen().ShowMessage(code);
}

// The warning of the mission's restriction for this type, 0 when it may be bought.
u8 RestrictionWarning(u8 type) {
  switch (CurrentScenario.Restriction) {
    case 1: return NoPurchasesAllowed;
    case 2: return IsSubmarineType(type) ? NoSubmarinesAllowed : 0;
    case 3: return IsAircraftType(type) ? NoAircraftAllowed : 0;
    case 4: return IsCarrierType(type) || IsAircraftType(type) ? NoCarriersOrAircraftAllowed : 0;
    default: return 0;
  }
}

bool PlayerHoldsAPort() {
  for (u8 p = 1; p <= PortCount(); ++p)
    if (Ports[p].Owner == PortOwnerPlayer) return true;
  return false;
}

// Where bought planes could be placed, 0 when they can; aircraft only.
u8 AirBaseWarning(u8 type) {
  if (!IsAircraftType(type)) return 0;
  if (!PlayerHoldsAPort()) return NoPortHeld;
  if (!HasFreeLandNearOwnPort()) return NoFreeLandNearPorts;
  return 0;
}

// Units of the type in play, bought at an earlier opening of the screen or from the start.
u8 UnitsInPlay(u8 type) {
  const u8 last = std::min(GNOBROD, SideSlots);
  u8 count = 0;
  for (u16 slot = 1; slot <= last; ++slot) {
    const UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (u.Active != 0 && u.TIP == type) ++count;
  }
  return count;
}

u8 UnitLimitOf(u8 type) { return IsTwoCellType(type) ? TwoCellShipLimit : UnitLimit; }

// The grid's slot cells of the n-th listed unit of a row (n from 1): a two-cell ship takes
// two, its stern picture first (the ship faces east), a one-cell unit one.
void SetListSlots(u8 type, u8 row, u8 n, bool filled) {
  const u8 picture = UnitTypes[type].PictureRow;
  if (IsTwoCellType(type)) {
    PurchaseSlots(2 * n - 1, row) = filled ? static_cast<u16>((picture + 1) * 8) : EmptyPurchaseSlot;
    PurchaseSlots(2 * n, row) = filled ? static_cast<u16>(picture * 8) : EmptyPurchaseSlot;
  } else {
    PurchaseSlots(n, row) = filled ? static_cast<u16>(picture * 8) : EmptyPurchaseSlot;
  }
}

void BuyUnit(u8 type, u8 row) {
  const i32 price = UnitTypes[type].Price;
  if (PlayerProductionPoints - price < 0) return ShowWarning(OutOfResources);
  if (const u8 warning = RestrictionWarning(type)) return ShowWarning(warning);
  if (const u8 warning = AirBaseWarning(type)) return ShowWarning(warning);
  if (UnitsInPlay(type) + PurchaseCounts[row] >= UnitLimitOf(type)) return TheScreen().ShowMessageBox(TooManyOfType);
  // FINISH must be able to create what is paid for: a unit it would drop is not sold.
  const u8 n = static_cast<u8>(PurchaseCounts[row] + 1);
  PurchaseCounts[row] = n;
  const PurchaseFit fit = CheckPurchaseListFits();
  if (fit != PurchaseFit::Fits) {
    PurchaseCounts[row] = static_cast<u8>(n - 1);
    return TheScreen().ShowMessageBox(fit == PurchaseFit::NoFreeSlot ? NoFreeSlot : NoRoomAtSea);
  }
  PlayerProductionPoints -= price;
  SetListSlots(type, row, n, true);
}

void RemoveUnit(u8 type, u8 row) {
  const u8 n = PurchaseCounts[row];
  if (n == 0) return;
  PlayerProductionPoints += UnitTypes[type].Price;
  SetListSlots(type, row, n, false);
  PurchaseCounts[row] = static_cast<u8>(n - 1);
}

bool AnyPlayerUnitInPlay() {
  for (u16 slot = 1; slot <= SideSlots; ++slot)
    if (OBJ[PlayerUnitBase + slot].Active != 0) return true;
  return false;
}

}  // namespace

void BuyOrRemoveUnit(u8 type, bool buy) {
  const u8 row = TypeToPurchaseRow(type);
  if (row == 0) return;
  if (buy)
    BuyUnit(type, row);
  else
    RemoveUnit(type, row);
}

void BuyUnitOfRow(u8 row) {
  TheScreen().PlaySound(PurchaseClickSound);
  BuyOrRemoveUnit(PurchaseRowToType(row), true);
}

void RemoveUnitOfRow(u8 row) {
  TheScreen().PlaySound(PurchaseClickSound);
  BuyOrRemoveUnit(PurchaseRowToType(row), false);
}

PurchaseExit FinishPurchases(const std::function<void(const std::string&)>& setCaption) {
  TheScreen().PlaySound(ClickSound);
  if (setCaption) setCaption("GENERATING NAMES...");
  CreatePurchasedUnits();
  if (setCaption) setCaption("FINISH");
  if (!AnyPlayerUnitInPlay()) {
    TheScreen().ShowMessageBox(NothingToCommand);
    return PurchaseExit::StayOpen;
  }
  return GVREME == 0 || BriefingFromGame != 0 ? PurchaseExit::Briefing : PurchaseExit::Hq;
}

bool SendBackPlanesWithoutLand() {
  if (WaitingPlaneCount() == 0 || AnyCellForAirUnit(PortOwnerPlayer)) return false;
  for (u16 slot = 1; slot <= SideSlots; ++slot) {
    UnitRecord& u = OBJ[PlayerUnitBase + slot];
    if (!IsWaitingPlane(u)) continue;
    PlayerProductionPoints += UnitTypes[u.TIP].Price;
    u = UnitRecord{};
    if (GNOAVION > 0) --GNOAVION;
  }
  PlanesToDeploy = 0;
  PlaneBeingPlaced = 0;
  ApplyScoreEvent(0);  // rewrites the points label
  TheScreen().ShowMessageBox(PlanesSentBack);
  return true;
}
