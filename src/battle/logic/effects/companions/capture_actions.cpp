#include "battle/logic/effects/companions/capture_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/resolver/resolver_defeats.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/unit/hug.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <climits>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    cannot_capture_text = 116,
    capture_failed_text = 120,
    captured_text = 232,
    special_captured_text = 271,
    rejoined_text = 289,
    ability_text = 291,
    auto_captured_text = 293,
    not_in_pinch_text = 307,
    capture_disabled_text = 308,
};

enum display_mode : std::int32_t {
    first_capture = 1,
    repeated_capture = 2,
    companion_capture = 3,
    automatic_capture = 4,
};

constexpr std::int32_t capture_change_kind = 5;
constexpr std::int32_t passive_names = 1;
constexpr std::uint32_t uncapturable_foe_bits = 0x0600; // second side byte bits 1 and 2

capture_chance_t& installed_capture_chance()
{
    static capture_chance_t chance;
    return chance;
}

bool has_party_byte(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_party_bits;
}

bool is_companion(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_companion;
}

std::int32_t player_level(system_t& system)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    return player ? player->level() : INT_MAX;
}

// The target's kind as the valet map keys it: its form's result unit.
data::valet_registration_t register_form(system_t& system, const capture_form_t& form)
{
    info::captureinf_t own{};
    own.result_unit = form.unit_id;
    return data::register_valet(form.capture ? *form.capture : own, player_level(system));
}

void queue_capture_event(const unit::unit_t& unit, std::int32_t captured_id)
{
    const stratum::cell_pos centre = stratum::cell_of_point(stratum::cell_center(unit.area));
    data::change_capture_record().capture_events.emplace_back(captured_id, stratum::to_grid_no(centre));
}

// The abilities of the summon index that a capture added, each with text 291.
void announce_new_abilities(act::action_t& order, system_t& system, const std::vector<std::int32_t>& before)
{
    for (const std::int32_t id : deviltry_index(system).entry_ids()) {
        if (id == 0 || std::ranges::find(before, id) != before.end())
            continue;
        text_message_t message = get_bt_text_plain(ability_text, 0);
        make_narrow_text_tag(message, tag_skill, get_bt_text(passive_names, id), colour_skill);
        push_show_log<8>(order, narrow_text(message));
    }
}

} // namespace

capture_form_t capture_form(const unit::unit_t& target)
{
    if (!target.race || inert_by_row(target))
        return {};
    if (has_party_byte(target))
        return {target.race->id, nullptr, target.race};
    const info::captureinf_t* capture = info::find_capture_form(target.race->id);
    if (!capture)
        return {};
    return {capture->result_unit, capture, info::find_unitinf(capture->result_unit)};
}

void install_capture_chance(capture_chance_t chance)
{
    installed_capture_chance() = std::move(chance);
}

std::int32_t capture_test(hit_memo_t& memo, const unit_state_t& target, const capture_form_t& form,
                          const action_t& action)
{
    const unit::unit_t& unit = *target.unit;
    if (unit.side_flags & unit::side_player)
        return capture_result::not_capturable;
    if (!is_companion(unit)) {
        if (&unit == action.actor->unit.get())
            return capture_result::not_capturable;
        if (!action.system->capture_enabled)
            return capture_result::disabled;
        if ((unit.side_flags & uncapturable_foe_bits) || !form.capture || !form.row)
            return capture_result::not_capturable;
    }
    if (const auto known = memo.find(&unit); known != memo.end())
        return known->second;
    std::int32_t verdict = capture_result::captured;
    if (!is_companion(unit)) {
        const std::int32_t count = data::id_value(data::id_map_t::capture_counts, form.unit_id) + 1;
        data::set_id_value(data::id_map_t::capture_counts, form.unit_id, count);
        if (count < form.capture->required_count) {
            const capture_chance_t& chance_of = installed_capture_chance();
            const double chance = chance_of ? chance_of(unit, count) : 0.0;
            if (!random_chance(data::change_dungeon_record().stream(data::stream_t::capture), chance))
                verdict = unit.is_in_pinch() ? capture_result::failed_in_pinch : capture_result::failed;
        }
    }
    memo[&unit] = verdict;
    return verdict;
}

bool release_hold(act::action_t& order, unit::unit_t* unit, std::int32_t change_kind)
{
    if (!unit)
        return false;
    const data::passive_result_t removed = unit->remove_passive(condition::hold);
    if (removed.changed)
        log_condition_changes(order, *unit, removed.previous, unit->passive_values(), change_kind);
    return true;
}

void release_hug_of(act::action_t& order, unit::unit_t& unit, std::int32_t change_kind)
{
    if (const std::shared_ptr<unit::unit_t> holder = holder_of(unit)) {
        release_hold(order, holder.get(), change_kind);
        return;
    }
    if (unit.hug.held_unit())
        release_hold(order, &unit, change_kind);
}

bool capture_t::is_hit(unit_state_t& target)
{
    return capture_test(hit_memo, target, capture_form(*target.unit), *this) == capture_result::captured;
}

bool capture_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (unit.get_hp() < 1.0)
        return false;
    const capture_form_t form = capture_form(unit);
    const std::int32_t verdict = capture_test(hit_memo, target, form, *this);
    if (subject.hit_level < 2 || verdict != capture_result::captured) {
        subject.hit_level = std::max(subject.hit_level, 1);
        switch (verdict) {
        case capture_result::disabled:
            push_show_log<4>(*order, name_line(capture_disabled_text, unit));
            break;
        case capture_result::not_capturable:
            push_show_log<4>(*order, name_line(cannot_capture_text, unit));
            break;
        case capture_result::failed:
            push_show_log<4>(*order, name_line(capture_failed_text, unit));
            push_show_log<4>(*order, name_line(not_in_pinch_text, unit));
            break;
        default:
            push_show_log<4>(*order, name_line(capture_failed_text, unit));
            break;
        }
        return false;
    }

    const std::vector<std::int32_t> abilities = deviltry_index(*system).entry_ids();
    const data::valet_registration_t registration = register_form(*system, form);
    if (!registration.record) {
        push_show_log<4>(*order, name_line(cannot_capture_text, unit));
        return false;
    }
    release_hug_of(*order, unit, capture_change_kind);
    if (unit.remove_passive(condition::darkness_source).changed && defeat_outcomes().emit_show_dark_so)
        defeat_outcomes().emit_show_dark_so(*order, unit);
    if (registration.is_new) {
        info::note_summons_changed();
        queue_capture_event(unit, form.unit_id);
        announce_new_abilities(*order, *system, abilities);
    }
    subject.seize = is_companion(unit) ? companion_capture : registration.is_new ? first_capture : repeated_capture;
    subject.removal_mode = subject.seize; // the capture takes the unit off the field without a kill
    unit.clear_stored_passives();
    if (!registration.is_new && is_companion(unit))
        push_show_log<4>(*order, name_line(rejoined_text, unit));
    else if (registration.is_new)
        push_show_log<4>(*order, name_line(system->special_capture ? special_captured_text : captured_text, unit));
    return true;
}

auto_capture_t::auto_capture_t(const action_context_t& context, const info::skillinf_t& row, bool sure)
    : action_t(context, row), sure(sure)
{
}

bool auto_capture_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    const capture_form_t form = capture_form(unit);
    if (unit.get_hp() >= 1.0 || inert_by_row(unit) || has_party_byte(unit) ||
        (unit.side_flags & unit::side_strong_foe) || !has_party_byte(*actor->unit) || system->special_capture ||
        !system->capture_enabled || !form.capture)
        return false;
    if (data::find_valet(form.unit_id))
        return false;
    bool captured = sure;
    if (std::trunc(target.damage_taken) < std::trunc(target.max_hp))
        captured = random_chance(data::change_dungeon_record().stream(data::stream_t::capture), form.capture->auto_chance);
    if (!captured)
        return false;
    const std::vector<std::int32_t> abilities = deviltry_index(*system).entry_ids();
    const data::valet_registration_t registration = register_form(*system, form);
    if (!registration.record)
        return false;
    if (registration.is_new)
        queue_capture_event(unit, form.unit_id);
    info::note_summons_changed();
    announce_new_abilities(*order, *system, abilities);
    unit.clear_stored_passives();
    subject.seize = automatic_capture;
    subject.removal_mode = automatic_capture;
    push_show_log<4>(*order, name_line(auto_captured_text, unit));
    return true;
}

} // namespace orvane::battle::logic
