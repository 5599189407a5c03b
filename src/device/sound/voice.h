#pragma once
// Character voices from the voice table "btVoice": one row per unit, voice kind and variant,
// with up to two alternate files drawn at random and a priority per variant that orders
// several candidates.
#include "device/sound/sound_cache.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orvane::sound {

struct voiceinf_t {
    std::uint32_t key; // unit in bits 0-15, kind 16-23, variant 24-31
    std::int16_t priority; // rows with unit 0: the priority of their variant
    std::uint8_t flags;    // bit 0: remember
    std::uint8_t unused;
    char name[12];
    char alt1[12];
    char alt2[12];

    std::uint32_t unit() const { return key & 0xFFFF; }
    std::uint32_t kind() const { return (key >> 16) & 0xFF; }
    std::uint32_t variant() const { return key >> 24; }
};
static_assert(sizeof(voiceinf_t) == 44);

struct voice_request_t {
    std::uint32_t unit;
    std::uint32_t kind;
    std::uint32_t variant;
};

struct voice_pick_t {
    buffer_ptr buffer;
    std::int32_t unit = 0;
    std::int32_t kind = 0;
    std::int32_t variant = 0;
};

std::uint32_t voice_key(std::uint32_t unit, std::uint32_t kind, std::uint32_t variant);

// The table's rows come from the data-table layer, loaded on first access and sorted by key.
using voice_table_loader = std::function<std::vector<voiceinf_t>()>;
void set_voice_table_loader(voice_table_loader loader);
std::span<const voiceinf_t> voice_rows();
const voiceinf_t* find_voiceinf(std::uint32_t key);

bool can_play_voice_row(const voiceinf_t& row, float factor);
buffer_ptr play_voice_row(const voiceinf_t& row, float factor, float pan);
buffer_ptr play_voice_key(const voice_request_t& request, float factor, float pan);
voice_pick_t play_voice(std::span<const voice_request_t> requests, float factor, float pan);

} // namespace orvane::sound
