#include "battle/act/suborders/timed_suborders.h"

#include "battle/act/playback/timeline.h"
#include "foundation/log/logstream.h"

#include <cmath>

namespace orvane::battle::act {

namespace {


command_chain_ptr scene_at(timeline_t& timeline, double t)
{
    return wait_at(timeline.scene, t);
}

// Mark 7 when late, else the first strike, plus the offset.
double effect_time(const timing_t& timing, bool late, double offset)
{
    return timing.mark(late ? end_mark : first_strike_mark) + offset;
}

} // namespace

void timing_suborder_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    if (mark < -1 || mark > 9)
        logstream::instance() << "battle: a timed suborder's mark " << mark << " is no mark; it plays at once"
                              << log_endl;
    play_at(presentation, scene_at(timeline, timing.mark(mark)));
}

void show_hide_so::push_fades(presentation_t& presentation, const command_chain_ptr& node, bool show)
{
    for (auto& [unit, watched] : entries) {
        if (watched.expired())
            continue;
        fade_request_t request{std::move(watched), option_a != 0, option_b != 0, fade};
        node->push(show ? presentation.show_actors({unit}, std::move(request))
                        : presentation.hide_actors({unit}, std::move(request)));
    }
}

void shake_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const double t = timing.mark(late ? hit_mark : first_strike_mark) - lead * duration;
    scene_at(timeline, t)->push(presentation.shake(float(amplitude), duration));
}

void singly_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    scene_at(timeline, effect_time(timing, late, offset))
        ->push(presentation.play_unit_effects_default(fields.row_id, fields.area, fields.serial_again,
                                                      fields.area_again));
}

void effect_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    // Aimed at the centre of its own box, over the one cell holding that point.
    const std::array<float, 2> centre{float(area[0] + area[2]) / 2.0f, float(area[1] + area[3]) / 2.0f};
    const std::array<float, 2> cell{std::floor(centre[0]), std::floor(centre[1])};
    scene_at(timeline, effect_time(timing, late, offset))
        ->push(presentation.play_area_effect(effect_id, area, facing, {centre}, {cell}));
}

void sound_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    scene_at(timeline, timing.mark(late ? hit_mark : first_strike_mark))->push(presentation.sound(name, volume));
}

void footer_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    scene_at(timeline, timing.mark(end_mark))->push(presentation.footer(unit, text));
}

command_chain_ptr singly_od::apply(presentation_t& presentation, command_chain_ptr chain)
{
    after_delay(presentation, chain, delay)
        ->push(presentation.play_unit_effects_default(fields.row_id, fields.area, fields.serial_again,
                                                      fields.area_again));
    return chain;
}

} // namespace orvane::battle::act
