#include "display/game_forms.h"

TFservis* Fservis = nullptr;
TF6_KUPI* F6_KUPI = nullptr;
TF90_FLOTA* F90_FLOTA = nullptr;
TF70_PORUKA* F70_PORUKA = nullptr;
TF95_HQ* F95_HQ = nullptr;
