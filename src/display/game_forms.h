#pragma once
// The game screen and its dialogs. Each is an empty form until its screen is built.
#include "display/u75_poruka.h"
#include "platform/form.h"

MAREVIA_EMPTY_FORM(TForm1, Form1);
MAREVIA_EMPTY_FORM(TFservis, Fservis);
MAREVIA_EMPTY_FORM(TF6_KUPI, F6_KUPI);
MAREVIA_EMPTY_FORM(TF90_FLOTA, F90_FLOTA);
MAREVIA_EMPTY_FORM(TF95_HQ, F95_HQ);
