#pragma once
// Sound effects nobody wants any more, faded out instead of cut off: every 100 ms of the main
// thread's timer each loses a tenth of its gain, so a sound at full volume stops after about
// 1.1 s and a quieter one sooner.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane {
class DSSound;
}

namespace orvane::Interface {

// Takes over one reference of each sound as a new group (also an empty one) and starts the fade
// timer unless it runs. While the program closes, or once the list has gone at exit, the
// references are released at once instead, which stops the sounds.
void release_sounds(std::vector<DSSound*> sounds);

// One tick of the fade: sounds that stopped by themselves, or whose gain reaches 0, leave their
// group (released); empty groups go, and the timer stops with the last one.
void fade_released_sounds();

// The fade timer's id, 0 while none runs; the groups and the sounds still fading.
std::uint32_t released_sounds_timer();
std::size_t released_sound_groups();
std::size_t released_sound_count();

// The volume one fade tick gives a sound playing at `volume` (hundredths of a decibel), or
// nothing (-10001 and below) when the tick stops it.
std::int32_t faded_volume(std::int32_t volume);
inline constexpr std::int32_t fade_stops_sound = -10001;

// Tests: stops the timer and releases every sound.
void reset_released_sounds();

} // namespace orvane::Interface
