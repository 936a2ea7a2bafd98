#pragma once
// The forms of the menus, briefing and scores. Each is an empty form until it is built.
#include "frontend/u44_jpg.h"
#include "frontend/u80_uvod.h"
#include "frontend/u88_skor.h"
#include "frontend/u_tutor.h"
#include "platform/form.h"

MAREVIA_EMPTY_FORM(TF85_KRAJ, F85_KRAJ);
MAREVIA_EMPTY_FORM(TFSUBMIT, FSUBMIT);
