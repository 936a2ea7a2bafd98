#pragma once
// The sound codes every form and rule shares (the rest follow from unit types).
#include "core/types.h"

constexpr u8 ClickSound = 253;          // a button
constexpr u8 PurchaseClickSound = 254;  // PURCHASE and REMOVE of the purchase screen
