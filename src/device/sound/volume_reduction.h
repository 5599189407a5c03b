#pragma once
// Temporary volume reductions (ducking): while requests live, music and/or sound effects and
// voices play at the smallest factor among the requests that name them. Used from the main
// thread and the music streaming thread.
#include <cstdint>

namespace orvane {

inline constexpr std::uint32_t reduce_music = 0x1;
inline constexpr std::uint32_t reduce_sound = 0x2;

struct volume_reduction_state {
    bool music;
    bool sound;
};

// The factor is clamped into [0, 1]; a NaN factor adds nothing and answers 0 (no request).
std::uint32_t add_volume_reduction(double factor, std::uint32_t flags);
void remove_volume_reduction(std::uint32_t id);
// A live request takes a new factor, clamped into [0, 1]; a NaN factor or id 0 changes nothing.
void set_volume_reduction(std::uint32_t id, double factor);

// Whether music and sound are reduced now; the factors are then music_factor() and
// sound_factor() (1.0 when nothing reduces them).
volume_reduction_state current_volume_reduction();
double music_factor();
double sound_factor();

} // namespace orvane
