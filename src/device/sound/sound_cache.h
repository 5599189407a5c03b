#pragma once
// Sound effects and voices by name: decoded sounds kept in a cache of at most 128 names,
// played at a volume factor and a pan position, each play an independent DirectSound buffer.
#include "device/sound/direct_sound.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::sound {

// The kinds a played buffer carries (DSSound::userWord1, with its percentage of its channel's
// level in userWord2), so that a volume slider reaches the sounds of its channel that play.
inline constexpr std::int32_t kind_sound_effect = 1;
inline constexpr std::int32_t kind_voice = 2;
inline constexpr std::int32_t kind_back_voice = 3;

// Marks a buffer as a sound of the kind playing at `percentage` of its channel's level.
void set_sound_share(DSSound& sound, std::int32_t kind, std::int32_t percentage);

struct buffer_t {
    string_t name; // upper case
    std::uint8_t remember = 0;
    std::int32_t kind = 0;
    std::vector<std::uint8_t> data; // empty: nothing to play
    std::uint32_t length = 0;
    pcm_format_t format{};
    double duration = 0.0;
    float effectiveFactor;
    float requestedFactor = 1.0f;
};
using buffer_ptr = std::shared_ptr<buffer_t>;

inline constexpr std::size_t sound_cache_limit = 128;

buffer_ptr get_sound_buffer(std::int32_t kind, const char* name, bool remember);
bool play_buffer(const buffer_ptr& buffer, float factor, float pan, std::int32_t level,
                 std::vector<DSSound*>* collect);
buffer_ptr play_named_sound(std::int32_t kind, const char* name, bool remember, float factor, float pan);

// The game-data reset: forgets every cached sound.
void clear_sound_cache();
// After a settings change: every cached factor is computed again on its next play.
void invalidate_sound_factors();
std::size_t sound_cache_size();
bool sound_cache_contains(const char* name);

// DirectSound's pan for a position -1 (left) ... 1 (right), by the program's decibel rule.
LONG pan_to_dsound(float pan);

// The playing volume of a voice file in percent (0 ... 100), answered by the scenario engine's
// speaker table; until one is installed every voice plays at 100.
using voice_volume_query = std::function<std::int32_t(const char* name, bool remember)>;
void set_voice_volume_query(voice_volume_query query);
std::int32_t GetVoiceVolume(const char* name, bool remember);

} // namespace orvane::sound

namespace orvane {

// A sound effect by name ("se001"), or with a leading '*' a file of the voice folder.
sound::buffer_ptr play_sound_by_name(const char* name, float factor = 1.0f, float pan = 0.0f,
                                     std::vector<DSSound*>* collect = nullptr);

} // namespace orvane
