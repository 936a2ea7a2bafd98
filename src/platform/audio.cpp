/*
 * Plays one sound at a time through SDL_mixer: the first request opens the device, and current
 * owns the loaded samples until the next sound or CloseAudio frees them.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

enum class Device { Unopened, Open, Unavailable };
Device device = Device::Unopened;
Mix_Chunk* current = nullptr;

bool EnsureDevice() {
  if (device == Device::Unopened) {
    // Set before trying, so a failure at either step is remembered and later calls don't retry.
    device = Device::Unavailable;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0) {
        Mix_AllocateChannels(1);
        device = Device::Open;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  return device == Device::Open;
}

}  // namespace

bool PlayWavAsync(const std::string& path) {
  if (!EnsureDevice()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  // A failed load leaves the previous sound playing.
  if (!chunk) return false;
  // Halting the channel before freeing the old chunk: the mixer must not read freed samples.
  Mix_HaltChannel(0);
  if (current) Mix_FreeChunk(current);
  current = chunk;
  // Success returns the channel number, 0 here; failure returns -1.
  return Mix_PlayChannel(0, current, 0) == 0;
}

void CloseAudio() {
  if (device == Device::Open) {
    Mix_HaltChannel(0);
    if (current) Mix_FreeChunk(current);
    current = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // Also clears Unavailable, so the next play tries the device again.
  device = Device::Unopened;
}
