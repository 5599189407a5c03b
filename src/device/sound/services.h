#pragma once
// What the sound layer takes from the foundation and the shell, in one narrow place: finding
// and reading data files (through the file layer), the volume settings and the main thread's
// timers. Those with no service of their own in the program yet answer here as it will.
#include "platform/sys/hresult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// ---- files ---------------------------------------------------------------------------

// Data categories of the sound files.
inline constexpr int sound_category = 9; // "sound\%s", ".ogg", then ".wav"
inline constexpr int voice_category = 11; // "voice\%s", ".ogg", then ".wav"

// The path of a sound or voice file (categories 9 and 11): the ".ogg" file when it exists,
// else the ".wav" path whether or not it exists.
std::string resolve_sound_path(int category, const std::string& name);
// The path of streamed music track `track` (its intro file).
std::string resolve_music_path(int track);

// At most `limit` bytes (0: all) of a file, or none when it cannot be found or read;
// `file_size` receives the file's whole length.
std::optional<std::vector<std::uint8_t>> read_sound_file(const std::string& path, std::size_t limit,
                                                         std::uint64_t* file_size);
bool sound_file_exists(const std::string& path);

// ---- settings ------------------------------------------------------------------------

// The registry values of "main" the sound layer reads and writes.
struct volume_settings_t {
    std::int32_t MasterVolume = 100;
    std::int32_t MusicVolume = 35;
    std::int32_t SoundVolume = 95;
    std::int32_t VoiceVolume = 100;
    std::int32_t BackVolume = 100;
    std::int32_t MasterMute = 0;
    std::int32_t MusicMute = 0;
    std::int32_t SoundMute = 0;
    std::int32_t VoiceMute = 0;
    std::int32_t BackMute = 0;
    std::int32_t VoicePower = 0;
    std::int32_t MusicDevice = 1;
};
volume_settings_t& volume_settings();

// ---- main-thread timers --------------------------------------------------------------

// The timers of a window: a procedure called with the timer's id every `interval` ms on the
// main thread until the timer is killed; setting an id again replaces its timer.
using timer_proc = void (*)(std::uint32_t id);
class timer_host {
public:
    virtual ~timer_host() = default;
    virtual bool set_timer(std::uint32_t id, std::uint32_t interval_ms, timer_proc proc) = 0;
    virtual void kill_timer(std::uint32_t id) = 0;
};

} // namespace orvane
