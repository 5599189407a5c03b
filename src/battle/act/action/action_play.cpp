// The play of an action order: the whole visible action laid out at once on the acting unit's
// chain and a scene sequence beside it. Nothing of the game's state changes here.
#include "battle/act/action/action.h"
#include "battle/act/action/action_camera.h"
#include "battle/act/action/action_outcomes.h"
#include "battle/act/action/action_timing.h"
#include "battle/act/action/apply_in_volume.h"
#include "battle/act/action/defeat_lines.h"
#include "battle/act/parts/motion_entry.h"
#include "battle/act/parts/object_builders.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/action/unit_voices.h"
#include "foundation/settings/settings.h"

#include <algorithm>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t blurred_throw_id = 0x23000008;
constexpr std::int32_t plain_throw_id = 0x23000003;
constexpr std::int32_t released_voice_id = 0x23000001;
constexpr const char* fallback_motion = "ATTACK0";
constexpr std::int32_t charge_effect_a = 10;
constexpr std::int32_t charge_effect_b = 11;
constexpr double charge_time = 0.75;
constexpr double turn_wait_time = 0.3;
constexpr std::int32_t charge_voice = 8;
constexpr std::int32_t release_voice = 5;
constexpr std::int32_t miss_voice = 3;
constexpr std::int32_t area_volume_parameter = 80;
constexpr std::int32_t hit_hud_indicator = 13;
constexpr std::uint8_t unclamped_impact_bit = 0x02;

// The motions of the action: its own entry, and a thrown object's.
struct motions_t {
    const motion_entry_t* own = nullptr;
    const motion_entry_t* thrown = nullptr;
    string_t name;
};

motions_t find_motions(const action_t& action)
{
    motions_t motions;
    motions.own = find_motion(action.presentation_id, action.user.race);
    if (action.throw_record) {
        const std::int32_t throw_id = action.presentation_id == bare_throw_id ? bare_throw_id
                                      : action.throw_record->blur             ? blurred_throw_id
                                                                              : plain_throw_id;
        motions.thrown = find_motion(throw_id, action.user.race);
    }
    motions.name = motions.thrown ? motions.thrown->name : motions.own ? motions.own->name : string_t(fallback_motion);
    return motions;
}

void play_charge(action_t& action, play_context_t& context, timeline_t& timeline, const motions_t& motions)
{
    const info::skillinf_t& own = action.own_row;
    if (action.throw_record || (motions.own && motions.own->suppresses_charge) || own.flag(86, 3) || context.warp_token)
        return;
    presentation_t& presentation = *context.presentation;
    std::int32_t effect = 0;
    if (own.flag(85, 2) || own.flag(84, 0)) {
        effect = charge_effect_a;
    } else if ((own.flag(85, 0) || own.flag(81, 4)) && !own.flag(85, 1)) {
        effect = charge_effect_b;
        if (own.flag(80, 7) && !action.user.mute)
            timeline.scene.push(presentation.kind_voice(action.user.race, charge_voice, {}));
    } else {
        return;
    }
    const user_t& user = action.user;
    timeline.scene.push(presentation.unit_effect(user.serial, effect, user.first_area));
    then_wait(timeline, charge_time);
}

timing_t lay_out_timing(action_t& action, play_context_t& context, const motions_t& motions, bool prepass)
{
    presentation_t& presentation = *context.presentation;
    timing_t timing =
        base_timing(motion_timing(action.presentation_id == bare_throw_id, motions.name, presentation, action));
    if (action.throw_record)
        move_marks_to_landing(timing, *action.throw_record);
    if (motions.own || motions.thrown)
        action.presentation_serial = next_presentation_serial();
    if (!(action.option_bits & unclamped_impact_bit))
        timing.at_mark(5) = std::min(timing.mark(5), timing.mark(6));
    if (prepass)
        prepare_motion(*motions.own, context, action, timing);
    settle_hit(timing, motions.thrown != nullptr);
    return timing;
}

void play_attack_motion(const action_t& action, presentation_t& presentation, sequence_t& actor, const timing_t& timing,
                        const string_t& name)
{
    const bool hit = action.result_level >= 2;
    const std::int32_t user = action.user.serial;
    if (const timing_t::delay_t* delay = timing.delay.get()) {
        if (!delay->approach_motion.empty())
            actor.push(presentation.motion(user, delay->approach_motion, false, delay->move_duration));
        actor.push(presentation.wait(delay->move_duration))
            ->push(presentation.motion(user, name, hit, timing.keep_pose ? 0.0 : delay->start_delay));
    } else {
        actor.push(presentation.motion(user, name, hit, timing.keep_pose ? 0.0 : timing.mark(7)));
    }
}

void play_voices(action_t& action, presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                 const motions_t& motions)
{
    const user_t& user = action.user;
    if (!user.mute && (motions.thrown || action.presentation_id == released_voice_id))
        wait_at(timeline.scene, timing.mark(2))->push(presentation.kind_voice(user.race, release_voice, {}));
    const play_unit_voices voices{presentation, timeline, action, timing};
    for (subject_t& subject : action.subjects) {
        voices(subject, 0.0);
        for (pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get())
            voices(*pileup, pileup->time);
    }
    voices(action.user, 0.0);
}

void play_reactions(action_t& action, presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    std::int32_t hits = 0, misses = 0;
    for (subject_t& subject : action.subjects)
        ++(subject.play_reaction(presentation, timeline, timing, action) ? hits : misses);
    action.user.play_reaction(presentation, timeline, timing, action);
    for (auto& [id, view] : action.extra_views)
        view.play_reaction(presentation, timeline, timing, action);

    const user_t& user = action.user;
    const bool someone_unhit =
        std::any_of(action.subjects.begin(), action.subjects.end(),
                    [](const subject_t& subject) { return subject.hit_level <= 1 && !subject.silent; });
    if (misses > 0 && hits == 0 && user.row && user.row->speaks() && someone_unhit && !user.mute)
        wait_at(timeline.scene, timing.mark(6))
            ->push(presentation.speak_voices({{user.race, 0, miss_voice}}, user.id_map));
}

// Keeps the action's units busy until its end (the hit units until the impact when that is
// later), and the acting unit's next order waiting for its return.
void hold_units(action_t& action, play_context_t& context, timeline_t& timeline, const timing_t& timing,
                std::shared_ptr<int> token, const motions_t& motions)
{
    presentation_t& presentation = *context.presentation;
    sequence_t& actor = timeline.actor;
    const auto busy_until = [&](const presentation_command_ptr& stopper, const std::vector<std::int32_t>& units,
                                const std::shared_ptr<int>& held, double end) {
        for (const std::int32_t unit : units)
            presentation.add_to_stopper(stopper, actor.push(presentation.unit_wait(unit, held)));
        const presentation_command_ptr released = wait_at(actor, end)->push(presentation.release(held));
        presentation.add_to_stopper(stopper, released);
        return released;
    };

    context.stopper = presentation.make_stopper();
    std::vector<std::int32_t> units{action.user.serial};
    for (const subject_t& subject : action.subjects)
        units.push_back(subject.serial);
    const presentation_command_ptr released = busy_until(context.stopper, units, token, timing.mark(7));

    const user_t& user = action.user;
    if ((user.flags & 0xFF) && !motions.name.empty()) {
        context.warp_stopper = presentation.make_stopper();
        const double back = action.warp ? timing.return_time() + 0.005
                                        : std::max(timing.mark(7), timing.return_time() + 0.4);
        presentation.add_to_stopper(context.warp_stopper, wait_at(actor, back)->push(presentation.release(nullptr)));
    }

    const bool player_hit = std::any_of(action.hits.begin(), action.hits.end(),
                                        [](const subject_t* subject) { return is_player_flags(subject->flags); });
    if (action.own_row.flag(82, 3) && player_hit)
        released->push(presentation.clear_hud_indicator(hit_hud_indicator));

    if (!action.hits.empty() && timing.mark(5) > timing.mark(7)) {
        std::vector<std::int32_t> hit_units;
        for (const subject_t* subject : action.hits)
            hit_units.push_back(subject->serial);
        busy_until(context.stopper, hit_units, std::make_shared<int>(0), timing.mark(5));
    }
}

// The waits that keep the driver busy beyond the action: the hold time and the warp.
void hold_driver(const action_t& action, presentation_t& presentation, timeline_t& timeline, const timing_t& timing)
{
    if (action.hold_time > 0.0) {
        const auto token = std::make_shared<int>(0);
        timeline.actor.push(presentation.odd(token));
        wait_at(timeline.scene, timing.mark(7) + action.hold_time)->push(presentation.release(token));
    }
    if (action.warp) {
        const auto token = std::make_shared<int>(0);
        presentation.shared_node()->push(presentation.wait_watch(token));
        wait_at(timeline.scene, std::max(timing.mark(5) + 0.1, timing.mark(7) - 0.5))
            ->push(presentation.release(token));
    }
}

} // namespace

command_chain_ptr action_t::present(play_context_t& context)
{
    presentation_t& presentation = *context.presentation;
    number_warp(*this);

    std::vector<std::int32_t> subject_ids;
    for (const subject_t& subject : subjects)
        subject_ids.push_back(subject.serial);
    const bool keyed_chain = user.row && (user.row->flags69 & 0x40);
    timeline_t timeline =
        timeline_t::start(presentation, context.begin_action(user.serial, subject_ids, keyed_chain ? target_key : 0,
                                                             warp != nullptr));
    auto token = std::make_shared<int>(0);

    sort_subjects(*this);
    make_outcomes(*this);
    const camera_subject_t camera = camera_subject(*this);

    if (user.hidden)
        timeline.scene.push(presentation.show_actors({user.serial}, token));
    if (condition_pending) {
        condition_pending = 0;
        timeline.scene.push(presentation.actor_condition(user.serial, pending_condition_ids, pending_auras));
    }
    const bool placed = camera_before_attack(*this, context, timeline, camera);
    if (warp)
        context.open_warp_batch(timeline.scene.current, user.serial, warp);
    if (presentation_id != bare_throw_id) {
        timeline.scene.push(presentation.set_direction(user.serial, facing));
        if (turn_wait && user.row && (user.row->place_flags & 0x08))
            then_wait(timeline, turn_wait_time);
    }
    const motions_t motions = find_motions(*this);
    play_charge(*this, context, timeline, motions);
    timeline.opened = 1;

    const bool prepass = motions.own && (!motions.thrown || throw_record->landing_mode != 0);
    timing_t timing = lay_out_timing(*this, context, motions, prepass);
    if (!target_cells.empty())
        wait_at(timeline.scene, timing.mark(3))
            ->push(apply_in_volume(presentation, area_volume_parameter, user, target_cells))
            ->push(presentation.sound("ef228", 1.0f));
    if (presentation_id == bare_throw_id)
        wait_at(timeline.scene, timing.mark(2))->push(presentation.sound("ef014", 1.0f));
    if (!motions.name.empty())
        play_attack_motion(*this, presentation, timeline.actor, timing, motions.name);
    if (prepass)
        play_motion(*motions.own, timeline, context, *this, timing, motions.thrown != nullptr);
    camera_during_attack(*this, context, timeline, timing, camera, placed);
    play_voices(*this, presentation, timeline, timing, motions);

    if (throw_record)
        play_throw(*throw_record, presentation, timeline, timing, log_key);
    if (scatter)
        play_scatter(*scatter, presentation, timeline, timing, log_key);
    if (kinds)
        play_kind_popups(*kinds, presentation, timeline, user.first_area, own_row.flag(85, 3));
    play_reactions(*this, presentation, timeline, timing);
    for (const std::unique_ptr<suborder_t>& suborder : suborders)
        if (suborder)
            suborder->play(presentation, timeline, timing);
    play_defeat_lines(presentation, timeline, timing, *this);
    if (context.warp_token)
        context.close_warp_batch(wait_at(timeline.scene, timing.mark(7)));

    if (settings.btl_skip_enable != 0) {
        timeline.scene.push(presentation.track(token));
    } else {
        const auto skip = std::make_shared<int>(0);
        timeline.scene.push(presentation.track(skip));
        wait_at(timeline.scene, std::max(timing.mark(5), timing.mark(7)) + 0.2)->push(presentation.release(skip));
    }
    hold_units(*this, context, timeline, timing, token, motions);
    hold_driver(*this, presentation, timeline, timing);
    return timeline.actor.current;
}

} // namespace orvane::battle::act
