#pragma once
// What the sound layer takes from the foundation and the shell, in one narrow place: finding
// and reading data files (through the file layer) and the main thread's timers.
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
