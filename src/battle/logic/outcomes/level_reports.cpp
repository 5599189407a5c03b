#include "battle/logic/outcomes/level_reports.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/playback/views.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <array>
#include <functional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t skill_learned_text = 5;
constexpr std::int32_t experience_text = 33;
constexpr std::int32_t player_experience_text = 231;
constexpr std::int32_t learned_skill_effect = 345;
constexpr std::array<std::int32_t, 2> player_kinds{10, 20};

// A skill a level range grants, and the unit kind it is meant for (0: any).
struct granted_skill_t {
    std::int32_t skill_id;
    std::int32_t value;
};

std::vector<granted_skill_t> skills_at(std::int32_t race, std::int32_t level, bool with_level_rows)
{
    std::vector<granted_skill_t> skills;
    for (const info::master_entry_t* entry : info::master_entries_in_range(race, level, 0))
        if (entry->skill_id != 0)
            skills.push_back({entry->skill_id, entry->value});
    if (with_level_rows) {
        std::vector<info::passive_pick_t> picks;
        info::select_passive_rows(info::passiveinf_t::level_passive_kind, level, false, picks);
        for (const info::passive_pick_t& pick : picks)
            if (pick.row->target_id != 0)
                skills.push_back({pick.row->target_id, pick.row->source_id});
    }
    return skills;
}

// The unit named by a name tag, or by the kind's name.
using name_filler_t = std::function<void(text_message_t&)>;

bool add_learned_skill_messages(std::vector<string_t>& messages, std::int32_t race, std::int32_t from,
                                std::int32_t to, bool with_level_rows, const name_filler_t& fill_name)
{
    const std::vector<granted_skill_t> had = skills_at(race, from, with_level_rows);
    bool added = false;
    for (const granted_skill_t& skill : skills_at(race, to, with_level_rows)) {
        const bool counts = (std::uint32_t(skill.skill_id) & 0xff000000u) != 0x13000000u || skill.value == 0 ||
                            skill.value == race;
        if (!counts)
            continue;
        if (std::any_of(had.begin(), had.end(), [&](const granted_skill_t& old) { return old.skill_id == skill.skill_id; }))
            continue;
        text_message_t message = get_bt_text_plain(skill_learned_text);
        fill_name(message);
        messages.push_back(narrow_text(skill_tag(message, skill.skill_id)));
        added = true;
    }
    return added;
}

void note_learned_area(level_messages_t& out, const unit::unit_t& unit, std::optional<stratum::cell_pos> reference)
{
    const stratum::cell_box& box = unit.area;
    cell_area_t area = act::area_of(box);
    if (reference && (ally_bits(unit) & unit::side_companion))
        area = {reference->x, reference->y, reference->x + (box.x1 - box.x0), reference->y + (box.y1 - box.y0)};
    out.learned_areas.emplace(unit.unit_id, area);
}

} // namespace

level_messages_t level_messages(const unit::unit_t& unit, const data::level_result_t& result, std::int32_t before,
                                std::optional<stratum::cell_pos> reference)
{
    level_messages_t out;
    if (result.code < 0) {
        out.messages.push_back(name_line(level_down_text, unit));
        return out;
    }
    if (result.code == 0)
        return out;
    out.messages.push_back(name_line(level_up_text, unit));
    const std::int32_t race = unit.race ? unit.race->id : 0;
    const name_filler_t own_name = [&](text_message_t& message) { unit::fill_name_tag(message, unit::unit_name_tag(unit)); };
    if (ally_bits(unit) & unit::side_player) {
        if (result.code < 2 || result.old_level >= result.new_level)
            return out;
        if (add_learned_skill_messages(out.messages, race, result.old_level, result.new_level, true, own_name))
            note_learned_area(out, unit, reference);
        for (const std::int32_t kind : player_kinds)
            if (race != kind)
                add_learned_skill_messages(out.messages, kind, result.old_level, result.new_level, true,
                                           [&](text_message_t& message) { unit_kind_tag(message, kind); });
    } else if (ally_bits(unit) & unit::side_companion) {
        if (before < unit.level() &&
            add_learned_skill_messages(out.messages, race, before, unit.level(), false, own_name))
            note_learned_area(out, unit, reference);
    }
    return out;
}

void show_level_result(act::action_t& action, const unit::unit_t& unit, const unit::unit_t* /*other*/,
                       const data::level_result_t& result, std::int32_t before, bool first,
                       std::optional<stratum::cell_pos> reference)
{
    if (result.code == 0)
        return;
    push_show_levelup(action, unit, result.code, first);
    const level_messages_t reports = level_messages(unit, result, before, reference);
    for (const string_t& message : reports.messages)
        if (!message.empty())
            push_show_log<8>(action, message);
    for (const auto& [serial, area] : reports.learned_areas)
        append_suborder(action, std::make_unique<act::singly_so>(
                                    act::singly_fields_t{learned_skill_effect, serial, area, serial, area}, 0.1, true));
}

void push_level_result(order_list_t& orders, const unit::unit_t& unit, const unit::unit_t* acting,
                       const data::level_result_t& result, const unit::unit_t* other, std::int32_t before,
                       bool first)
{
    if (result.code == 0)
        return;
    orders.push_back(make_change_lv(acting, other, unit,
                                    {.level = unit.level(),
                                     .hp = unit.get_hp(),
                                     .max_hp = unit.get_max_hp(),
                                     .levels_gained = result.code,
                                     .pinch = unit.pinch_flag(),
                                     .with_sound = first}));
    const level_messages_t reports = level_messages(unit, result, before, std::nullopt);
    for (const string_t& message : reports.messages)
        if (!message.empty())
            orders.push_back(push_log(acting, other, message));
    // Without a reference cell the only area noted is the unit's own box, which the maker reads.
    if (!reports.learned_areas.empty())
        orders.push_back(make_singly(&unit, other, learned_skill_effect));
}

void show_experience_gain(act::action_t& action, const unit::unit_t& gainer, const unit::unit_t& other,
                          std::int32_t amount)
{
    const bool player = (ally_bits(gainer) & unit::side_player) != 0;
    text_message_t message =
        named_message(player ? player_experience_text : experience_text, player ? other : gainer);
    push_show_log<8>(action, narrow_text(number_tag(message, amount)));
}

} // namespace orvane::battle::logic
