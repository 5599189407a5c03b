#include "battle/act/action/defeat_lines.h"

#include "battle/act/action/hide_dead.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "data/tables/config_documents.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t defeated_player_text = 139;
constexpr std::int32_t inert_unit_text = 184;
constexpr std::int32_t defeated_by_text = 301;
constexpr std::int32_t defeated_hard_text = 140;
constexpr std::int32_t defeated_text = 141;
constexpr std::int32_t defeated_by_reason = 2;
constexpr std::int32_t removed_silently = std::numeric_limits<std::int32_t>::min();
// The kind whose fall has its own sound and effect.
constexpr std::int32_t loud_fall_kind = 1011;
constexpr std::int32_t loud_fall_sound_text = 396;
constexpr std::int32_t loud_fall_volume_config = 154;
constexpr std::int32_t loud_fall_effect = 45;
constexpr std::int32_t dead_anime = 5;
constexpr std::int32_t victory_voice = 2;

string_t player_defeat_text(std::int32_t kind)
{
    text_message_t message = get_bt_text_plain(defeated_player_text);
    return narrow_text(unit_tag_by_name(message, kind, colour_ally));
}

bool logs_silently(const info::unitinf_t* row)
{
    return row && (row->flags69 & 0x40);
}

// A node that moves on to each command pushed on it.
struct advancing_t {
    command_chain_ptr node;

    void push(presentation_command_ptr command) { node = node->push(std::move(command)); }
};

// The view an outcome was made from: the acting unit's or a target's; none for a collision.
const unit_t* source_view(const action_t::outcome_t& outcome, const action_t& action)
{
    if (outcome.source == &action.user)
        return &action.user;
    for (const subject_t& subject : action.subjects)
        if (outcome.source == &subject)
            return &subject;
    return nullptr;
}

} // namespace

string_t reaction_log_text(const action_t::outcome_t& outcome, const action_t& action)
{
    const std::int32_t id = outcome.row && outcome.row->is_inert()          ? inert_unit_text
                            : outcome.dead_reason == defeated_by_reason ? defeated_by_text
                            : outcome.dead_reason > defeated_by_reason  ? defeated_hard_text
                                                                        : defeated_text;
    text_message_t message = get_bt_text_plain(id);
    unit_tag_by_name(message, outcome.race, colour_hostile);
    if (id == defeated_by_text) {
        const unit_t& causer = outcome.killer ? *outcome.killer : action.user;
        colour_tag(message, is_party_flags(causer.flags) ? colour_ally : colour_hostile);
        str_tag(message, get_bt_text(bt_text_name_group, causer.race));
    }
    return narrow_text(message);
}

void play_defeat_lines(presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                       const action_t& action)
{
    if (action.outcomes.empty())
        return;
    advancing_t at_hit{wait_at(timeline.scene, timing.mark(4))};
    advancing_t at_end{wait_at(timeline.scene, timing.mark(7))};
    advancing_t at_rest{wait_at(timeline.actor, std::max({timing.mark(6), timing.mark(4), timing.mark(7)}))};
    const auto line_of = [&](const action_t::outcome_t& outcome) -> advancing_t& {
        return outcome.involved ? at_end : at_hit;
    };

    for (const action_t::outcome_t& outcome : action.outcomes) {
        if (!is_player_flags(outcome.flags))
            continue;
        const auto token = std::make_shared<int>(0);
        line_of(outcome).push(presentation.log_ex(action.log_key, player_defeat_text(outcome.race), {}));
        at_rest.push(presentation.anime(outcome.serial, dead_anime, token));
        at_rest.push(presentation.attach_to_actor(outcome.serial, token));
    }

    bool victory = false;
    for (const action_t::outcome_t& outcome : action.outcomes) {
        if (is_player_flags(outcome.flags))
            continue;
        if (outcome.doa == 1 && (outcome.flags & 0xFF00))
            victory = true;
        const auto token = std::make_shared<int>(0);
        advancing_t start{at_hit.node};
        bool skip = false;
        if (outcome.removal_mode != 0) {
            start.node = wait_at(timeline.actor, timing.mark(4));
        } else if (outcome.doa == removed_silently) {
            skip = true;
        } else if (!logs_silently(outcome.row)) {
            const string_t text =
                is_party_flags(outcome.flags) ? player_defeat_text(outcome.race) : reaction_log_text(outcome, action);
            line_of(outcome).push(presentation.log_ex(action.log_key, text, {}));
            if (outcome.race == loud_fall_kind) {
                start.push(presentation.sound(get_bt_text(0, loud_fall_sound_text),
                                              float(data::config_real(loud_fall_volume_config, 1.0))));
                if (const unit_t* view = source_view(outcome, action)) {
                    start.push(presentation.wait(0.1));
                    start.push(presentation.unit_effect(outcome.serial, loud_fall_effect, view->first_area));
                }
            }
        }
        hide_dead(presentation, start.node,
                  {.unit = outcome.serial,
                   .kind = outcome.race,
                   .area = outcome.area,
                   .ally = is_party_flags(outcome.flags),
                   .result_flag = ((outcome.flags >> 10) & 1) != 0,
                   .skip = skip,
                   .token = token,
                   .removal_mode = outcome.removal_mode,
                   .waits = dead_waits(outcome.row)});
    }

    const user_t& user = action.user;
    if (victory && is_player_flags(user.flags) && user.row && user.row->speaks() && !user.mute)
        wait_at(timeline.scene, timing.mark(7))
            ->push(presentation.speak_voices({{user.race, 0, victory_voice}}, user.id_map));
}

} // namespace orvane::battle::act
