#pragma once
// The forms of the menus, briefing and scores.
#include "frontend/u44_jpg.h"
#include "frontend/u80_uvod.h"
#include "frontend/u85_kraj.h"
#include "frontend/u88_skor.h"
#include "frontend/u_submit.h"
#include "frontend/u_tutor.h"
#include "platform/form.h"
