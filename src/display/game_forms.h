#pragma once
// The game screen and its dialogs. Each is an empty form until its screen is built.
#include "display/u05_kupi.h"
#include "display/u90_flota.h"
#include "display/u95_hq.h"
#include "platform/form.h"

MAREVIA_EMPTY_FORM(TForm1, Form1);
MAREVIA_EMPTY_FORM(TFservis, Fservis);
MAREVIA_EMPTY_FORM(TF70_PORUKA, F70_PORUKA);
