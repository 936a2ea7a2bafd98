#pragma once
// The game screen and its dialogs. Each dialog is an empty form until its screen is built.
#include "display/u1_glavni.h"
#include "platform/form.h"

MAREVIA_EMPTY_FORM(TFservis, Fservis);
MAREVIA_EMPTY_FORM(TF6_KUPI, F6_KUPI);
MAREVIA_EMPTY_FORM(TF90_FLOTA, F90_FLOTA);
MAREVIA_EMPTY_FORM(TF70_PORUKA, F70_PORUKA);
MAREVIA_EMPTY_FORM(TF95_HQ, F95_HQ);
