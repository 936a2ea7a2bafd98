#pragma once
// The large picture of each unit type (TypePictureImages, 120 x 33): the purchase grid and
// the game screen's info panel show it.
#include "core/types.h"

constexpr u8 NoTypePicture = 255;

// The picture of `type` in TypePictureImages; NoTypePicture for a type without one.
u8 UnitTypeIconIndex(u8 type);
