#include "adv/voice/scenario_music.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "device/sound/music.h"
#include "device/sound/services.h"
#include "device/sound/volume.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "script/script_variables.h"

#include <algorithm>
#include <utility>

namespace orvane::adv {

namespace {

constexpr const char* music_number = "MusicNo";

// Kept within the music window's range whatever percent a script gives.
std::int32_t music_share(std::int32_t percent)
{
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(scale_music_volume()) * percent / 100, 0, 10000));
}

} // namespace

scenario_music_t& scenario_music()
{
    static scenario_music_t music;
    return music;
}

void PlayMusic(std::int32_t no, std::int32_t arg, std::int32_t volumePercent)
{
    scenario_progress_t& progress = scenario_progress();
    const bool replaying = progress.replayActive;
    const bool forced = replaying ? progress.musicForce : std::exchange(progress.musicForce, false);
    if (no != 0 && no == script::GetScriptVar(music_number) && !forced)
        return;
    scenario_music_t& music = scenario_music();
    script::SetScriptVar(music_number, no);
    if (replaying) {
        music.replayMusicVolume = volumePercent;
        music.replayMusicNo = no;
        music.replayMusicArg = arg;
        return;
    }
    stop_music();
    music.playingNo = no;
    music.playingArg = arg;
    music.playingPercent = volumePercent;
    if (no == 0)
        return;
    music.musicPath = resolve_music_path(no);
    if (!sound_file_exists(music.musicPath)) {
        // The window is still told to play: it plays nothing, and the scene goes on.
        log_printf("File not found. [%s]", music.musicPath.c_str());
        music.musicPath.clear();
    }
    if (!music_window_exists())
        return;
    music.musicVolume = music_share(volumePercent);
    send_music_message(music_message_volume, std::uintptr_t(music.musicVolume), 0);
    send_music_message(music_message_play, std::uintptr_t(std::uint32_t(arg)),
                       reinterpret_cast<std::intptr_t>(music.musicPath.c_str()));
}

void StopMusic()
{
    script::SetScriptVar(music_number, 0);
    if (scenario_progress().replayActive) {
        scenario_music().replayMusicNo = 0;
        return;
    }
    scenario_music().playingNo = 0;
    stop_music();
}

void BeginReplayMusic()
{
    scenario_music_t& music = scenario_music();
    music.replayMusicNo = script::GetScriptVar(music_number);
    music.replayMusicArg = music.playingArg;
    music.replayMusicVolume = music.playingPercent;
}

void RestoreReplayMusic()
{
    scenario_music_t& music = scenario_music();
    if (music.replayMusicNo == 0) {
        StopMusic();
        return;
    }
    // "MusicNo" already names the recorded track, which alone would not start it.
    if (music.replayMusicNo != music.playingNo)
        scenario_progress().musicForce = true;
    PlayMusic(music.replayMusicNo, music.replayMusicArg, music.replayMusicVolume);
}

void SetMusicVolume(std::int32_t percent, double seconds)
{
    if (scenario_progress().replayActive) {
        scenario_music().replayMusicVolume = percent;
        return;
    }
    const std::int32_t target = music_share(percent);
    scenario_music().musicVolume = target;
    fade_music(scenario_state().skipActive ? 0 : whole_ms(seconds), target);
}

} // namespace orvane::adv
