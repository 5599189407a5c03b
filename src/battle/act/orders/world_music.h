#pragma once
// The music around a stopped world, through the scenario's music.
#include <cstdint>

namespace orvane::battle::act {

enum class world_music_t : std::int32_t {
    fade_out = 0, // the playing number is remembered in the run's record, the music fades to silence
    stop = 1,
    resume = 2, // the music stops and the remembered number, if any, plays again
};

void play_world_music(world_music_t mode);

} // namespace orvane::battle::act
