#pragma once
// The scenario's sound effects: played once, or looping and remembered (under a tag, so that
// scripts can stop them by name and a replay or a resumed game starts them again).
#include "device/sound/direct_sound.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::adv {

struct looping_sound_t {
    std::int32_t volume = 100; // percent of the sound-effect level
    bool looping = true;
    std::string tag;
    std::string file;
    DSSound* sound = nullptr; // one reference
};
std::vector<looping_sound_t>& looping_sounds();

// `loop` below 0: looping under a tag, once without; 1 looping; anything else once. A sound of
// the same tag stops first. During a replay only looping sounds start.
void PlaySound(const char* file, const char* tag, std::int32_t volumePercent, std::int32_t loop);
// An empty tag stops every looping sound.
void StopSound(const char* tag);
void StopAllSounds();
// Fades the playing sound of that tag to `volume` percent of the sound-effect level.
void FadeSound(const char* tag, std::int32_t volume, double seconds);

// While the game is paused the looping sounds and the voices stop; the looping sounds play again
// when it resumes.
void PauseScenarioSounds(bool paused);

// The end of a replay: the music it recorded plays (or stops), and the looping sounds start
// again from their beginning.
void RestoreSoundsAfterReplay();

} // namespace orvane::adv
