#include "rules/purchases.h"

void BuyOrRemoveUnit(u8, bool) {}
void BuyUnitOfRow(u8) {}
void RemoveUnitOfRow(u8) {}
PurchaseExit FinishPurchases(const std::function<void(const std::string&)>&) { return PurchaseExit::StayOpen; }
