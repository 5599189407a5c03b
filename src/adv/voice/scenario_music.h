#pragma once
// The scenario's background music: one numbered track at a time, its number kept in the script
// variable "MusicNo". During a replay the commands only record what should play when it ends.
#include <cstdint>
#include <string>

namespace orvane::adv {

struct scenario_music_t {
    std::string musicPath;       // the file of the track started last
    std::int32_t musicVolume = 0; // the volume last sent to the music window
    // The track the music window was told to play (0: none), with its mode and percent.
    std::int32_t playingNo = 0;
    std::int32_t playingArg = 0;
    std::int32_t playingPercent = 100;

    // What a running replay asked for last (number 0: stopped).
    std::int32_t replayMusicNo = 0;
    std::int32_t replayMusicArg = 0;
    std::int32_t replayMusicVolume = 0;
};
scenario_music_t& scenario_music();

// Plays track `no` at `volumePercent` of the music level; `arg` is the music window's play mode.
// The track already playing is not started again unless a load asked for it; 0 stops.
void PlayMusic(std::int32_t no, std::int32_t arg, std::int32_t volumePercent);
void StopMusic();
// A replay starts from the track "MusicNo" names (the one playing, or a loaded game's), so a
// replay without music commands keeps it.
void BeginReplayMusic();
// The end of a replay: the track it recorded plays (started again when it differs from the one
// playing, or a load asked for it), or the music stops.
void RestoreReplayMusic();

// Fades the music to `percent` of the music level over `seconds` (at once while skipping).
void SetMusicVolume(std::int32_t percent, double seconds);

} // namespace orvane::adv
