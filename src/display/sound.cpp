/*
 * Turns an effect code into a WAV name by ranges of codes, starts that file from EFF and then
 * holds the caller for a pause worked out from the same code. Codes in none of the ranges, such as
 * 100 or 135, give nullptr and play nothing.
 */
#include "display/sound.h"

#include <string>

#include "core/clock.h"
#include "core/paths.h"
#include "platform/audio.h"
#include "state/gamestate.h"

const char* SoundFileForCode(u8 code) {
  const int c = code;
  if ((c >= 2 && c <= 9) || (c >= 20 && c <= 49) || (c >= 90 && c <= 99)) return "SIR10.WAV";
  if (c >= 10 && c <= 19) return "SIR_SON.WAV";
  if (c >= 50 && c <= 59) return "SIR20.WAV";
  if (c >= 60 && c <= 79) return "SIR30.WAV";
  if (c >= 80 && c <= 89) return "SIR_AV.WAV";
  if ((c >= 102 && c <= 109) || (c >= 120 && c <= 130) || (c >= 190 && c <= 199)) return "BUM_FRCO.WAV";
  if (c >= 110 && c <= 119) return "BUM_SUB.WAV";
  if (c >= 140 && c <= 149) return "BUM_DE.WAV";
  if (c >= 150 && c <= 159) return "BUM_CR.WAV";
  if (c >= 160 && c <= 169) return "BUM_BB.WAV";
  if (c >= 170 && c <= 189) return "BUM_AV.WAV";
  if (c >= 200 && c <= 209) return "BUM_ART.WAV";
  if (c == 250) return "POTOP.WAV";
  if (c == 253 || c == 254) return "1CLICK.wav";
  return nullptr;
}

int SoundPauseAfter(u8 code) {
  if (GFINALE != 1) return 0;
  if (code >= 170 && code <= 189) return 500;
  if (code >= 110 && code <= 119) return 220;
  return 0;
}

void PlaySoundEffect(u8 code) {
  if (code == 251 || code == 252) return;
  if (const char* file = SoundFileForCode(code)) PlayWavAsync(GamePath(std::string("\\EFF\\") + file));
  // A code without a file still gets here, but with a pause of 0, since the ranges that pause all
  // have files.
  Delay(SoundPauseAfter(code));
}
