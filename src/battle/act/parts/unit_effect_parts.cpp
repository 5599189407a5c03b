#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/play_context.h"

namespace orvane::battle::act {

namespace {

// The hit mark 52 of a plain hit; a hard hit shows 50, an effect's hit 51.
constexpr std::int32_t plain_hit_mark = 52;
constexpr std::int32_t hard_hit_mark = 50;
constexpr std::int32_t effect_hit_mark = 51;

} // namespace

hitmark_t::hitmark_t(part_values_t& values, std::int32_t flags)
    : id(values.next_int(0)), from_user((flags & part_flag_user) != 0)
{
}

void hitmark_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                     timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (id == 0)
        return;
    presentation_t& presentation = *context.presentation;
    const user_t& user = action.user;
    const bool from_user_box = from_user || action.preset;
    if (action.hits.size() == 1 && !from_user_box) {
        const subject_t& subject = *action.hits.front();
        const std::int32_t index = id != plain_hit_mark ? id
                                   : subject.effect_flag ? effect_hit_mark
                                   : subject.hit_level < 3 ? plain_hit_mark
                                                           : hard_hit_mark;
        nodes.scene->push(
            presentation.play_unit_effects_default(index, user.first_area, subject.serial, subject.first_area));
        return;
    }
    std::vector<unit_effect_target_t> marked, hard;
    for (const subject_t* subject : action.hits) {
        const unit_effect_target_t target{subject->serial, from_user_box ? user.second_area : subject->second_area};
        (id == plain_hit_mark && subject->hit_level >= 3 ? hard : marked).push_back(target);
    }
    if (!marked.empty())
        nodes.scene->push(presentation.play_unit_effects(id, user.first_area, std::move(marked)));
    if (!hard.empty())
        nodes.scene->push(presentation.play_unit_effects(hard_hit_mark, user.first_area, std::move(hard)));
}

singly_t::singly_t(part_values_t& values) : id(values.next_int(0)) {}

void singly_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                    timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (id == 0)
        return;
    const user_t& user = action.user;
    nodes.scene->push(
        context.presentation->play_unit_effects_default(id, user.first_area, user.serial, user.first_area));
}

} // namespace orvane::battle::act
