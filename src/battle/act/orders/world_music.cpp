#include "battle/act/orders/world_music.h"

#include "data/record/run_records.h"
#include "script/script_variables.h"
#include "script/sound_port.h"

namespace orvane::battle::act {

namespace {

constexpr double fade_seconds = 0.3;
constexpr int resume_play_mode = 2;
constexpr int full_volume = 100;

} // namespace

void play_world_music(world_music_t mode)
{
    script::sound_port& sound = script::ports::sound.get();
    switch (mode) {
    case world_music_t::fade_out:
        if (const std::int32_t playing = script::GetScriptVar("MusicNo"); playing != 0)
            data::change_dungeon_record().music = playing;
        sound.volume(0, fade_seconds);
        break;
    case world_music_t::stop: sound.stopmusic(); break;
    case world_music_t::resume:
        sound.stopmusic();
        if (const std::int32_t remembered = data::dungeon_record().music; remembered != 0)
            sound.playmusic(remembered, resume_play_mode, full_volume);
        break;
    }
}

} // namespace orvane::battle::act
