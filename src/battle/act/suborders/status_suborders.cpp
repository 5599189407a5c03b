#include "battle/act/suborders/status_suborders.h"

#include "battle/act/playback/timeline.h"
#include "battle/act/playback/whole_number.h"
#include "device/sound/voice_entry.h"

namespace orvane::battle::act {

namespace {

constexpr double speech_after_motion = 0.25;

constexpr std::uint32_t player_flag = 1u << 0;
constexpr std::uint32_t valet_flag = 1u << 1;

} // namespace

void show_consumed_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const auto at_start = [&] { return wait_at(timeline.scene, timing.mark(motion_begin_mark)); };
    if (!std::isnan(hp))
        at_start()->push(presentation.set_pc_hp(hp, hp_max));
    if (mp != unchanged_count)
        at_start()->push(presentation.set_mp_gauge(mp, mp_max));
    if (tp != unchanged_count)
        at_start()->push(presentation.set_pc_tp(serial, tp, tp_max, false));
    if (!std::isnan(dp))
        at_start()->push(presentation.set_dp_gauge(whole_number(dp)));
    if (voices)
        wait_at(timeline.scene, timing.mark(motion_end_mark) + speech_after_motion)
            ->push(presentation.speak_voices(*voices, {}));
}

void show_dp_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(end_mark))->push(presentation.set_dp_gauge(dp));
}

void show_tp_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(end_mark))->push(presentation.set_pc_tp(serial, value, maximum, flag != 0));
}

void show_hp_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr node = wait_at(timeline.scene, immediate ? 0.0 : timing.mark(end_mark));
    if (flags & player_flag)
        node->push(presentation.set_pc_hp(hp, maximum));
    else if (flags & valet_flag)
        node->push(presentation.set_valet_hp(serial, hp, maximum));
    node->push(presentation.footer_hp(serial, hp, maximum, pinch));
}

void show_levelup_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr node = wait_at(timeline.scene, timing.mark(end_mark));
    command_chain_ptr tail;
    if (flags & player_flag)
        tail = node->push(presentation.set_pc_level(level))->push(presentation.set_pc_hp(hp, maximum));
    else if (flags & valet_flag)
        tail = node->push(presentation.set_valet_level(serial, level))
                   ->push(presentation.set_valet_hp(serial, hp, maximum));
    if (tail && result > 0)
        tail->push(presentation.pop_word_se_at(area, serial, sound != 0));
    node->push(presentation.footer_hp(serial, hp, maximum, pinch));
}

} // namespace orvane::battle::act
