#pragma once
// One voice of sound effects: a WAV file played without waiting, a new sound cutting
// off the one still playing. Without an audio device the game stays silent and quiet.
#include <string>

// Starts the WAV file at `path`; returns false when nothing could be played (no device,
// missing or unreadable file). Never reports to the player.
bool PlayWavAsync(const std::string& path);

// Stops the sound and closes the device (at exit, and between tests).
void CloseAudio();
