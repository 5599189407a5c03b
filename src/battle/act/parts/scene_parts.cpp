#include "battle/act/parts/scene_parts.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/orders/world_music.h"

#include <algorithm>
#include <cfloat>
#include <limits>
#include <memory>

namespace orvane::battle::act {

namespace {

// The singly row a companion flashes with.
constexpr std::int32_t valet_flash_row = 11;
// The darkness source of an action's darkening.
constexpr std::int32_t action_dark_source = 0;

// The acting unit when named, then the subjects in order.
template <typename Each>
void for_each_target(action_t& action, const part_targets_t& targets, Each each)
{
    if (targets.to_user)
        each(action.user.serial);
    for (const subject_t& subject : action.subjects)
        if (targets.covers(subject))
            each(subject.serial);
}

// A negative time is that share of the duration.
double share_of(double time, double duration)
{
    return time < 0.0 ? -time * duration : time;
}

} // namespace

shake_t::shake_t(part_values_t& values) : amplitude(values.next_float(0.5f)), duration(values.next_double(0.5)) {}

void shake_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& /*action*/, double /*t*/,
                   timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    nodes.scene->push(context.presentation->shake(amplitude, duration));
}

alpha_t::alpha_t(part_values_t& values, std::int32_t flags)
    : targets(flags), alpha(values.next_float(0.0f)), duration(values.next_float(0.0f)),
      fade_in(values.next_float(0.0f)), fade_out(values.next_float(0.0f))
{
}

void alpha_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                   timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    for_each_target(action, targets, [&](std::int32_t unit) {
        nodes.scene->push(presentation.time_alpha(unit, alpha, duration, fade_in, fade_out));
    });
}

scale_t::scale_t(part_values_t& values, std::int32_t flags)
    : targets(flags), scale(values.next_float(0.0f)), duration(values.next_float(0.0f)),
      grow(values.next_float(0.0f)), shrink(values.next_float(0.0f))
{
}

void scale_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                   timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    const double grow_time = share_of(grow, duration);
    const double shrink_time = share_of(shrink, duration);
    for_each_target(action, targets, [&](std::int32_t unit) {
        nodes.scene->push(presentation.scale(unit, scale, grow_time));
        nodes.scene->push(presentation.wait(std::max(0.0, duration - shrink_time)))
            ->push(presentation.scale(unit, 1.0f, shrink_time));
    });
}

void valets_flash_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                          timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    for (const std::int32_t valet : action.valets)
        nodes.scene->push(context.presentation->flash_unit(valet_flash_row, valet));
}

void end_regard_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                        timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    const auto player = std::find_if(action.subjects.begin(), action.subjects.end(),
                                     [](const subject_t& subject) { return is_player_flags(subject.flags); });
    if (player == action.subjects.end())
        return;
    presentation_t& presentation = *context.presentation;
    nodes.scene->push(presentation.end_regard())
        ->push(presentation.focus_camera(player->serial, player->second_area, std::numeric_limits<float>::quiet_NaN()));
}

resume_music_t::resume_music_t(part_values_t& values) : mode(values.next_int(0)) {}

void resume_music_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& /*action*/, double /*t*/,
                          timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (mode != 1 && mode != 2)
        return;
    const world_music_t music = mode == 1 ? world_music_t::fade_out : world_music_t::stop;
    nodes.scene->push(context.presentation->callback([music] { play_world_music(music); }));
}

dark_t::dark_t(part_values_t& values) : brightness(values.next_float(0.5f)), duration(values.next_float(0.0f)) {}

void dark_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& /*action*/, double /*t*/,
                  timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    nodes.scene->push(presentation.dark(float(1.0 - brightness), action_dark_source))
        ->push(presentation.wait(duration))
        ->push(presentation.dark(0.0f, action_dark_source));
}

passive_anime_t::passive_anime_t(part_values_t& values) : id(values.next_int(0)), duration(values.next_double(0.0)) {}

void passive_anime_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                           timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (id == 0)
        return;
    presentation_t& presentation = *context.presentation;
    auto token = std::make_shared<int>(0);
    nodes.scene->push(presentation.hold_pose(action.user.serial, id, token));
    nodes.scene->push(presentation.wait(duration))->push(presentation.release(std::move(token)));
}

pause_bogey_t::pause_bogey_t(part_values_t& values) : duration(values.next_double(DBL_MIN)) {}

void pause_bogey_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                         timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    auto token = std::make_shared<int>(0);
    nodes.scene->push(presentation.pause_actor(action.user.serial, token))
        ->push(presentation.wait(duration))
        ->push(presentation.release(std::move(token)));
}

} // namespace orvane::battle::act
