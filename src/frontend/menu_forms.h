#pragma once
// The forms of the menus, briefing and scores. Each is an empty form until it is built.
#include "platform/form.h"

MAREVIA_EMPTY_FORM(TF08_UVOD, F08_UVOD);
MAREVIA_EMPTY_FORM(TF85_KRAJ, F85_KRAJ);
MAREVIA_EMPTY_FORM(TF88_SKOR, F88_SKOR);
MAREVIA_EMPTY_FORM(TFTUTOR, FTUTOR);
MAREVIA_EMPTY_FORM(TFSUBMIT, FSUBMIT);
MAREVIA_EMPTY_FORM(TF_JPG, F_JPG);
