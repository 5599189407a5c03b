#pragma once
// Character voices from the voice table "btVoice": one row per unit, voice kind and variant,
// with up to two alternate files drawn at random and a priority per variant that orders
// several candidates.
#include "device/sound/sound_cache.h"
#include "foundation/fld/fld_table.h"

#include <cstdint>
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

// The pick of a played buffer (taken over) and the row it was played for.
voice_pick_t make_voice_pick(buffer_ptr buffer, const voiceinf_t& row);

std::uint32_t voice_key(std::uint32_t unit, std::uint32_t kind, std::uint32_t variant);

// Orders rows (and finds keys) by the key as an unsigned value.
struct voiceinf_less {
    bool operator()(const voiceinf_t& a, const voiceinf_t& b) const { return a.key < b.key; }
    bool operator()(const voiceinf_t& a, std::uint32_t key) const { return a.key < key; }
    bool operator()(std::uint32_t key, const voiceinf_t& b) const { return key < b.key; }
};

// The voice table, loaded on first access.
using voice_table_t = fld_t<voiceinf_t, voiceinf_less>;
voice_table_t& voice_table();
const voiceinf_t* find_voiceinf(std::uint32_t key);
// Forgets the table and the priorities built from it; the next use reads the file again.
void unload_voice_table();

bool can_play_voice_row(const voiceinf_t& row, float factor);
buffer_ptr play_voice_row(const voiceinf_t& row, float factor, float pan);
buffer_ptr play_voice_key(const voice_request_t& request, float factor, float pan);
voice_pick_t play_voice(std::span<const voice_request_t> requests, float factor, float pan);

} // namespace orvane::sound
