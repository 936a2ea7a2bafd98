#pragma once
// Sound effects by code: move sirens by the moving unit's type, shots by 100 + the
// firing unit's type, 250 a sinking, 253 and 254 clicks, 251 and 252 silent.
#include "core/types.h"
#include "rules/soundcodes.h"

// The file in EFF that plays for `code`, or nullptr for a code without sound.
const char* SoundFileForCode(u8 code);

// The pause that follows the sound of `code`: carriers' and aircraft's shots 500 ms,
// submarines' shots 220 ms, in the release build only; 0 otherwise.
int SoundPauseAfter(u8 code);

// Starts the sound of `code` without waiting, then makes its pause.
void PlaySoundEffect(u8 code);
