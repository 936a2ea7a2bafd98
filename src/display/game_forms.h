#pragma once
// The game screen and its dialogs.
#include "display/u05_kupi.h"
#include "display/u1_glavni.h"
#include "display/u75_poruka.h"
#include "display/u90_flota.h"
#include "display/u95_hq.h"
#include "display/u_servis.h"
#include "platform/form.h"
