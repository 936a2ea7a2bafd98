/*
 * Defines the shared pointers to three dialogs, null until assigned.
 */
#include "display/game_forms.h"

TF6_KUPI* F6_KUPI = nullptr;
TF90_FLOTA* F90_FLOTA = nullptr;
TF95_HQ* F95_HQ = nullptr;
