#include "interface/actors/speech/speech.h"

#include "device/sound/sound_cache.h"
#include "device/sound/voice.h"
#include "device/sound/volume.h"
#include "foundation/runtime/clock.h"
#include "interface/actors/actor/node_start.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace orvane::Interface {

namespace {

// How long a started voice keeps its speaker from the next queued line.
constexpr double busy_seconds = 0.25;
constexpr const char* emphasis_sound = "sc025";

std::weak_ptr<speak_t>& current_speaker()
{
    static std::weak_ptr<speak_t> current;
    return current;
}

bool is_busy(std::int32_t unit)
{
    return speaker_busy_until()[unit] > query_clock();
}

// The voice table keys a line by kind in the top byte and variant in the one below it: the
// sound layer's request carries them in that order.
sound::voice_request_t request_of(const speech_entry_t& entry)
{
    return {std::uint32_t(entry.unit_id), std::uint32_t(entry.variant), std::uint32_t(entry.kind)};
}

void on_voice_started(core::core_t& core, std::int32_t unit, std::int32_t kind, const speech_params_t& params)
{
    double& busy = speaker_busy_until()[unit];
    const double until = std::max(busy, query_clock() + busy_seconds);
    busy = until;
    if (kind == 33 || kind == 34)
        play_sound_by_name(emphasis_sound, 1.0f, 0.0f);
    const auto follow = params.find(kind);
    if (follow == params.end())
        return;
    speaker_busy_until()[follow->second.unit_id] = until;
    speak_entry(core, {follow->second.unit_id, 0, follow->second.kind}, {});
}

// One voice chosen among the entries (the sound layer's choice); the list is used up.
void play_entries_voice(core::core_t& core, std::vector<speech_entry_t>& entries, const speech_params_t& params)
{
    std::vector<sound::voice_request_t> requests;
    requests.reserve(entries.size());
    for (const speech_entry_t& entry : entries)
        requests.push_back(request_of(entry));
    entries.clear();
    const sound::voice_pick_t pick = sound::play_voice(requests, 1.0f, 0.0f);
    if (pick.buffer)
        on_voice_started(core, pick.unit, pick.variant, params);
}

void play_entry_voice(core::core_t& core, const speech_entry_t& entry, const speech_params_t& params)
{
    if (entry.unit_id == 0 || entry.kind == 0)
        return;
    if (scale_sound_attenuation(voice_level) <= 0)
        return;
    const sound::voiceinf_t* row =
        sound::find_voiceinf(sound::voice_key(entry.unit_id, entry.variant, entry.kind));
    if (row && sound::play_voice_row(*row, 1.0f, 0.0f))
        on_voice_started(core, entry.unit_id, entry.kind, params);
}

} // namespace

bool is_direct_kind(std::int32_t kind)
{
    return kind == 1 || (kind >= 3 && kind <= 14);
}

void speak_entries(core::core_t& core, std::vector<speech_entry_t>& entries, const speech_params_t& params)
{
    if (entries.empty())
        return;
    // Queued entries to the front, direct ones to the back, by swapping pairs from both ends.
    std::size_t front = 0;
    std::size_t back = entries.size();
    for (;;) {
        while (front < back && !is_direct_kind(entries[front].kind))
            ++front;
        while (front < back && is_direct_kind(entries[back - 1].kind))
            --back;
        if (front >= back)
            break;
        std::swap(entries[front++], entries[--back]);
    }
    if (front < entries.size()) {
        std::vector<speech_entry_t> direct(entries.begin() + std::ptrdiff_t(front), entries.end());
        entries.erase(entries.begin() + std::ptrdiff_t(front), entries.end());
        play_entries_voice(core, direct, params);
    }
    if (!entries.empty())
        speak_t::instance(core)->enqueue(entries, params);
}

void speak_entry(core::core_t& core, const speech_entry_t& entry, const speech_params_t& params)
{
    if (entry.unit_id == 0 || entry.kind == 0)
        return;
    if (is_direct_kind(entry.kind)) {
        play_entry_voice(core, entry, params);
        return;
    }
    const std::shared_ptr<speak_t> speaker = speak_t::instance(core);
    std::deque<speak_t::group_t>& queue = speaker->speaker_queues[entry.unit_id];
    if (is_busy(entry.unit_id) || !queue.empty())
        queue.push_back({{entry}, params});
    else
        play_entry_voice(*speaker->core, entry, params);
}

std::shared_ptr<speak_t> speak_t::instance(core::core_t& core)
{
    std::weak_ptr<speak_t>& current = current_speaker();
    if (std::shared_ptr<speak_t> live = current.lock(); live && live->owner)
        return live;
    std::shared_ptr<speak_t> made = start_node(core, std::make_shared<speak_t>(core));
    current = made;
    return made;
}

void speak_t::enqueue(const std::vector<speech_entry_t>& entries, const speech_params_t& params)
{
    std::map<std::int32_t, std::vector<speech_entry_t>> by_unit;
    for (const speech_entry_t& entry : entries)
        by_unit[entry.unit_id].push_back(entry);
    for (auto& [unit, list] : by_unit) {
        std::deque<group_t>& queue = speaker_queues[unit];
        if (is_busy(unit) || !queue.empty())
            queue.push_back({std::move(list), params});
        else
            play_entries_voice(*core, list, params);
    }
}

void speak_t::advance(const advancer::state_t& /*state*/)
{
    for (auto queue = speaker_queues.begin(); queue != speaker_queues.end();) {
        while (!queue->second.empty() && !is_busy(queue->first)) {
            group_t group = std::move(queue->second.front());
            queue->second.pop_front();
            play_entries_voice(*core, group.entries, group.params);
        }
        queue = queue->second.empty() ? speaker_queues.erase(queue) : std::next(queue);
    }
    if (speaker_queues.empty())
        suicide();
}

std::map<std::int32_t, double>& speaker_busy_until()
{
    static std::map<std::int32_t, double> busy;
    return busy;
}

void reset_speech()
{
    speaker_busy_until().clear();
    if (const std::shared_ptr<speak_t> live = current_speaker().lock())
        live->suicide();
    current_speaker().reset();
}

} // namespace orvane::Interface
