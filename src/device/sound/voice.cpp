#include "device/sound/voice.h"

#include "device/sound/volume.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace orvane::sound {

namespace {

// Priorities by variant, built on the first voice request with several candidates.
std::vector<std::int32_t>& priorities()
{
    static std::vector<std::int32_t> table;
    return table;
}

std::int32_t voice_level_now() { return scale_sound_attenuation(voice_level); }

// A file name field; a row from a damaged table may lack its NUL.
std::string field_text(const char (&field)[12]) { return std::string(field, strnlen(field, sizeof field)); }

// A file name of a row: '*' names a file of the sound-effect folder.
buffer_ptr play_row_file(const std::string& name, const voiceinf_t& row, float factor, float pan)
{
    const bool sound_effect = !name.empty() && name[0] == '*';
    return play_named_sound(sound_effect ? kind_sound_effect : kind_voice, name.c_str() + (sound_effect ? 1 : 0),
                            (row.flags & 1) != 0, factor, pan);
}

const std::vector<std::int32_t>& variant_priorities()
{
    auto& table = priorities();
    if (table.empty()) {
        const auto rows = voice_table().rows();
        std::uint32_t largest = 0;
        for (const auto& row : rows)
            largest = std::max(largest, row.variant());
        table.assign(largest + 1, 0);
        for (const auto& row : rows)
            if (row.unit() == 0)
                table[row.variant()] = row.priority;
    }
    return table;
}

} // namespace

voice_pick_t make_voice_pick(buffer_ptr buffer, const voiceinf_t& row)
{
    return {std::move(buffer), std::int32_t(row.unit()), std::int32_t(row.kind()), std::int32_t(row.variant())};
}

std::uint32_t voice_key(std::uint32_t unit, std::uint32_t kind, std::uint32_t variant)
{
    return (unit & 0xFFFF) | ((kind & 0xFF) << 16) | ((variant & 0xFF) << 24);
}

voice_table_t& voice_table()
{
    static voice_table_t table("btVoice");
    return table;
}

const voiceinf_t* find_voiceinf(std::uint32_t key) { return voice_table().find(key); }

void unload_voice_table()
{
    voice_table().unload();
    priorities().clear();
}

bool can_play_voice_row(const voiceinf_t& row, float factor)
{
    const std::string text = field_text(row.name);
    const bool sound_effect = !text.empty() && text[0] == '*';
    const char* name = text.c_str() + (sound_effect ? 1 : 0);
    if (factor <= 0.0f || voice_level_now() <= 0 || !*name)
        return false;
    if (sound_effect)
        return true;
    const std::int32_t percent = GetVoiceVolume(name, (row.flags & 1) != 0);
    return percent > 0 && factor * float(percent) / 100.0f > 0.0f;
}

buffer_ptr play_voice_row(const voiceinf_t& row, float factor, float pan)
{
    if (!can_play_voice_row(row, factor))
        return nullptr;
    std::uint32_t n = 0;
    for (std::uint32_t i = 2; i >= 1; --i) {
        const std::string alternate = field_text(i == 2 ? row.alt2 : row.alt1);
        if (alternate.empty())
            continue;
        if (n == 0)
            n = i + 1;
        if (uniform_below(presentation_random(), n) != 0) {
            if (buffer_ptr played = play_row_file(alternate, row, factor, pan))
                return played;
        }
    }
    return play_row_file(field_text(row.name), row, factor, pan);
}

buffer_ptr play_voice_key(const voice_request_t& request, float factor, float pan)
{
    if (request.unit == 0 || request.variant == 0 || factor <= 0.0f || voice_level_now() <= 0)
        return nullptr;
    const voiceinf_t* row = find_voiceinf(voice_key(request.unit, request.kind, request.variant));
    return row ? play_voice_row(*row, factor, pan) : nullptr;
}

voice_pick_t play_voice(std::span<const voice_request_t> requests, float factor, float pan)
{
    if (requests.empty())
        return {};
    if (requests.size() == 1) {
        const auto& r = requests[0];
        return {play_voice_key(r, factor, pan), std::int32_t(r.unit), std::int32_t(r.kind), std::int32_t(r.variant)};
    }
    if (factor <= 0.0f || voice_level_now() <= 0)
        return {};
    std::vector<const voiceinf_t*> candidates;
    for (const auto& r : requests)
        if (const voiceinf_t* row = find_voiceinf(voice_key(r.unit, r.kind, r.variant)))
            candidates.push_back(row);
    if (candidates.empty())
        return {};
    if (candidates.size() == 1)
        return make_voice_pick(play_voice_row(*candidates[0], factor, pan), *candidates[0]);

    const auto& priorities = variant_priorities();
    auto priority = [&priorities](const voiceinf_t* row) {
        return row->variant() < priorities.size() ? priorities[row->variant()] : 0;
    };
    shuffle_forward(presentation_random(), std::span(candidates));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const voiceinf_t* a, const voiceinf_t* b) { return priority(a) < priority(b); });
    for (const voiceinf_t* row : candidates)
        if (buffer_ptr played = play_voice_row(*row, factor, pan))
            return make_voice_pick(std::move(played), *row);
    return {};
}

} // namespace orvane::sound
