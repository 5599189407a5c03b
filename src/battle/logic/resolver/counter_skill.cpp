// The struck unit's answer to a blow: the counter skills of its kind-46 entries.
#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/npc_units.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::uint32_t counter_row_flag = 0x800000; // bit 23 of the row's flag word
constexpr std::uint8_t counter_voice_flag = 0x20;    // byte 70 of the kind row
constexpr std::int32_t counter_named_text = 219;

// A kind-46 entry: the counter skill in its first parameter, the acting unit's family (0 any) in
// its second, the announcement text in its third, and the bytes at 0x1C-0x1E.
struct counter_entry_t {
    explicit counter_entry_t(const info::passiveinf_t& entry)
        : skill_id(entry.param), family(entry.ivalue[0]), text(is_set(entry.ivalue[1]) ? entry.ivalue[1] : 0),
          logs_amount(std::uint32_t(entry.ivalue[2]) & 0xFF), keeps_killer((std::uint32_t(entry.ivalue[2]) >> 8) & 0xFF),
          without_damage((std::uint32_t(entry.ivalue[2]) >> 16) & 0xFF)
    {
    }

    std::int32_t skill_id;
    std::int32_t family;
    std::int32_t text;
    bool logs_amount;
    bool keeps_killer;
    bool without_damage;
};

// The two announcement lines and what became of their shown flags.
struct announcement_t {
    std::shared_ptr<bool> first;  // L1: the acting unit's name
    std::shared_ptr<bool> second; // L2, or the line that took its place: the struck unit's name
    bool reannounced = false;
};

std::shared_ptr<bool> announce(act::action_t& order, std::int32_t text, const unit::unit_t& unit)
{
    text_message_t message = get_bt_text_plain(text, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    auto shown = std::make_shared<bool>(true);
    push_show_log<4>(order, narrow_text(message)).extra = shown;
    return shown;
}

bool is_npc_unit(const unit::unit_t& unit)
{
    return dynamic_cast<const unit::npc_unit_t*>(&unit) != nullptr;
}

class counter_t {
public:
    counter_t(attack_t& attack, const blow_outcome_t& blow)
        : attack_(attack), blow_(blow), actor_(*attack.actor), acting_(*actor_.unit), own_(find_or_add_subject(*attack.order, acting_))
    {
    }

    void answer(const counter_entry_t& entry)
    {
        if (entry.family != 0 && entry.family != unit_family(acting_))
            return;
        if (blow_.damage <= 0.0 && !entry.without_damage)
            return;
        const std::span<const info::skillinf_t> rows = info::skill_rows(entry.skill_id);
        if (rows.empty())
            return;
        const info::skillinf_t& skill = rows.front();
        const bool effect_shown = skill.effect_id != 0 && (std::uint32_t(skill.effect_id) >> 24) != 0x23;
        std::vector<const info::skillinf_t*> counter_rows;
        for (const info::skillinf_t& row : rows)
            if (row.flag_word(0) & counter_row_flag)
                counter_rows.push_back(&row);
        announcement_t lines;
        if (entry.text != 0) {
            lines.first = announce(*attack_.order, entry.text, acting_);
            lines.second = announce(*attack_.order, entry.text, *blow_.target->unit);
        }
        bool counter_blow = false;
        for (const info::skillinf_t* row : counter_rows)
            if (row->effect_kind == 2) {
                strike_back(*row, entry, skill, effect_shown);
                counter_blow = true;
            }
        if (counter_blow && lines.first)
            *lines.first = false;
        bool given = false;
        for (const info::skillinf_t* row : counter_rows)
            if (row->effect_kind == 4)
                given = give_condition_back(*row, entry, lines) || given;
        if (given) {
            if (lines.reannounced && lines.second && (!lines.first || *lines.first))
                *lines.second = false;
            else if (lines.first)
                *lines.first = false;
        }
        if (counter_blow && effect_shown) {
            const unit::unit_t& struck = *blow_.target->unit;
            const auto area = act::area_of(struck.area);
            append_suborder(*attack_.order, std::make_unique<act::singly_so>(
                                                act::singly_fields_t{skill.effect_id, struck.unit_id, area, struck.unit_id, area},
                                                0.0, false));
        }
    }

private:
    // A counter row of kind 2: the struck unit's blow on the acting unit.
    void strike_back(const info::skillinf_t& row, const counter_entry_t& entry, const info::skillinf_t& skill,
                     bool effect_shown)
    {
        unit_state_t& struck = *blow_.target;
        const double before = actor_.current_hp();
        const double damage = compute_damage({&row, &struck, &actor_, nullptr, nullptr, attack_.order}, {before}).damage;
        const double after = before - damage;
        set_stat(actor_, stat::set_hp, after);
        record_hp_change(own_, actor_, -damage);
        if (damage > 0.0 && is_npc_unit(acting_))
            acting_.ai().hit_skill_flags |= struck.unit->side_flags;
        if (entry.keeps_killer && after < 1.0)
            actor_.killer = struck.unit;
        if (entry.logs_amount && own_.hp)
            log_counter_amount(own_.hp->change, skill, effect_shown);
        if (damage > 0.0 && own_.row && (own_.row->place_flags & counter_voice_flag) && acting_.get_hp() < 1.0)
            own_.ids.push_back(voice::knocked_out_same_side);
    }

    void log_counter_amount(double shown, const info::skillinf_t& skill, bool effect_shown)
    {
        const std::int32_t amount = std::int32_t(std::clamp(std::trunc(std::fabs(shown)), 0.0, double(INT_MAX)));
        // Every skill is taken to have a name.
        const bool named = effect_shown && shown <= 0.0;
        text_message_t message = get_bt_text_plain(named ? counter_named_text : shown <= 0.0 ? 23 : 26, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(acting_));
        number_tag(message, amount);
        if (named)
            id_tag(message, std::uint32_t(skill.id));
        else
            colour_tag(message, colour_end);
        push_show_log<4>(*attack_.order, narrow_text(message));
    }

    // A counter row of kind 4: its condition on the acting unit, given by the struck unit.
    bool give_condition_back(const info::skillinf_t& row, const counter_entry_t& entry, announcement_t& lines)
    {
        const turn_command_t command(info::unset_int, &row, 0);
        condition_t condition({attack_.order, blow_.target, attack_.identified_items, &command, nullptr}, row);
        condition.failure_hook = [&] {
            if (!lines.first || !lines.second || !*lines.first || !*lines.second)
                return;
            lines.first.reset();
            lines.second = announce(*attack_.order, entry.text, *blow_.target->unit);
            lines.reannounced = true;
        };
        return condition.give_to(own_, actor_);
    }

    attack_t& attack_;
    const blow_outcome_t& blow_;
    unit_state_t& actor_;
    unit::unit_t& acting_;
    act::subject_t& own_;
};

} // namespace

void counter_attack(attack_t& attack, const blow_outcome_t& blow)
{
    const unit::unit_t& acting = *attack.actor->unit;
    if (!attack.params.has(attack_flag::counterable) || attack.params.has(attack_flag::unanswerable) ||
        attack.leading_row || (is_npc_unit(acting) && attack.actor->unit->ai().chain_depth > 0) ||
        !blow.target->unit->has_passive_kind(passive::counter_skill))
        return;
    counter_t counter(attack, blow);
    for (const auto& [entry, count] : blow.target->unit->collect_passives(passive::counter_skill))
        counter.answer(counter_entry_t(*entry));
}

} // namespace orvane::battle::logic
