#include "battle/act/action/unit_voices.h"

#include "battle/act/action/action.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvane::battle::act {

namespace {

// Of two conflicting lines both requested, the first is dropped.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 4> conflicting_voices{
    {{33, 34}, {15, 16}, {15, 17}, {16, 17}}};

constexpr std::uint8_t strike_voices_bit = 0x01;
constexpr std::uint8_t closing_voices_bit = 0x02;

void sort_unique(std::vector<std::int32_t>& voices)
{
    std::sort(voices.begin(), voices.end());
    voices.erase(std::unique(voices.begin(), voices.end()), voices.end());
}

bool contains(const std::vector<std::int32_t>& voices, std::int32_t voice)
{
    return std::binary_search(voices.begin(), voices.end(), voice);
}

void remove(std::vector<std::int32_t>& voices, std::int32_t voice)
{
    voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
}

} // namespace

void play_unit_voices::operator()(pre_unit_t& view, double base) const
{
    if (view.mute || !view.row || !view.row->speaks() || (view.ids.empty() && view.more_ids.empty()))
        return;
    std::vector<std::int32_t>& voices = view.ids;
    if (!view.more_ids.empty()) {
        std::vector<std::int32_t>& candidates = view.more_ids;
        sort_unique(candidates);
        if (candidates.front() == 0)
            candidates.erase(candidates.begin());
        if (!candidates.empty())
            voices.push_back(candidates[random_u32() % candidates.size()]);
    }
    sort_unique(voices);
    if (voices.empty())
        return;
    for (const auto& [first, second] : conflicting_voices)
        if (contains(voices, first) && contains(voices, second))
            remove(voices, first);
    if (action.option_bits & strike_voices_bit)
        for (const std::int32_t voice : {12, 13})
            take_voice(view, voice, base + timing.mark(3));
    if (action.option_bits & closing_voices_bit)
        for (const std::int32_t voice : {33, 34})
            take_voice(view, voice, timing.mark(7));
    for (const std::int32_t voice : voices)
        play_voice(view, wait_at(timeline.scene, timing.mark(6)), voice);
}

void play_unit_voices::take_voice(pre_unit_t& view, std::int32_t voice, double time) const
{
    const auto found = std::find(view.ids.begin(), view.ids.end(), voice);
    if (found == view.ids.end())
        return;
    view.ids.erase(found);
    play_voice(view, wait_at(timeline.scene, time), voice);
}

void play_unit_voices::play_voice(const pre_unit_t& view, const command_chain_ptr& node, std::int32_t voice) const
{
    node->push(presentation.speak_voices({{view.race, 0, voice}}, view.id_map));
}

} // namespace orvane::battle::act
