#include "battle/logic/outcomes/condition_transitions.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/unit_controllers.h"
#include "battle/logic/outcomes/level_action.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/text_message.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/free_cell.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t level_message_text = 302;
constexpr std::int32_t disguise_marker = 3;
// The generic forms a transformed unit shows, by the size of its original row.
constexpr std::int32_t generic_form = 0x122;
constexpr std::int32_t generic_form_small = 0x123;
constexpr std::int32_t generic_form_medium = 0x124;
constexpr std::int32_t generic_form_large = 0x125;
// The scale of a hiding unit's actor, of the party's side and of the foes'.
constexpr std::int32_t hiding_scale_party = 110;
constexpr std::int32_t hiding_scale_foe = 111;

constexpr std::uint32_t party_byte = 0x00FF;
constexpr std::uint32_t foe_side_bits = 0xFF00;
constexpr std::uint32_t sized_by_original = 0x0200; // a transformed form goes by size
constexpr std::uint32_t hiding_flags =
    unit::side_player_race_changed | unit::side_valet_race_changed | unit::side_foe_race_changed;

bool holds(const condition_ids_t& ids, std::int32_t id)
{
    return std::binary_search(ids.begin(), ids.end(), id);
}

// Present in exactly one of the lists.
bool toggled(const condition_ids_t& before, const condition_ids_t& after, std::int32_t id)
{
    return holds(before, id) != holds(after, id);
}

bool ended(const condition_ids_t& before, const condition_ids_t& after, std::int32_t id)
{
    return holds(before, id) && !holds(after, id);
}

bool hidden_by(const unit::unit_t& unit, const condition_ids_t& ids)
{
    return !holds(ids, condition::morphed) &&
           ((unit.side_flags & unit::side_foe_bit3) || holds(ids, outcome_id::hidden_form));
}

bool is_hiding(const unit::unit_t& unit)
{
    return unit.side_flags & hiding_flags;
}

void report_missing(const char* what, std::int32_t id)
{
    logstream::instance() << "battle\\btLogic: error: condition outcome: " << what << ' ' << std::hex
                          << std::uint32_t(id) << std::dec << log_endl;
}

// The player gains or loses the companion condition: the companion goes and, when it was gained
// by one of the paired forms, the partner's companion comes.
void exchange_companion(unit::unit_t& player, const condition_ids_t& after, const outcome_callbacks_t& callbacks)
{
    system_t& system = *player.system;
    std::shared_ptr<unit::bogey_unit_t> removed = std::exchange(system.player_proxy, {});
    std::shared_ptr<unit::bogey_unit_t> added;
    std::shared_ptr<void> handle;
    const std::int32_t partner = paired_companion_id(player.race->id);
    if (holds(after, outcome_id::companion_exchange) && partner != 0) {
        companion_actors_t made = build_player_actors(system, partner, {true, false, 0}, nullptr, 2);
        added = std::move(made.companion);
        handle = std::move(made.hide);
    }
    callbacks.companion(std::move(added), std::move(handle), std::move(removed));
}

std::int32_t form_by_size(const info::unitinf_t& original)
{
    if (original.size >= 3)
        return generic_form_large;
    if (original.size == 2)
        return generic_form_medium;
    return generic_form_small;
}

struct form_choice_t {
    const info::unitinf_t* row = nullptr;
    std::int32_t marker = 0;
    string_t text;
};

form_choice_t choose_form(unit::unit_t& unit, bool disguised, bool transformed_now, bool& quiet)
{
    form_choice_t choice;
    if (disguised)
        if (auto* enemy = dynamic_cast<unit::enemy_unit_t*>(&unit)) {
            disguise_look_t look = disguise_look(*enemy);
            if (look.row) {
                choice = {look.row, look.marker, std::move(look.name)};
                quiet = true;
            }
        }
    if (transformed_now && unit.base_race) {
        std::int32_t kind = generic_form;
        if ((unit.side_flags & sized_by_original) || (!disguised && is_hiding(unit)))
            kind = form_by_size(*unit.base_race);
        if (const info::unitinf_t* row = info::find_unitinf(kind)) {
            choice.row = row;
            choice.marker = 0;
        } else {
            report_missing("no row for the transformed form", kind);
        }
    }
    if (!choice.row)
        choice.row = unit.base_race;
    return choice;
}

// The unit's form follows its transformation, hiding and disguise. Answers nothing; the footer
// and aura reports go out when the form changed.
void change_form(unit::unit_t& unit, const condition_ids_t& before, const condition_ids_t& after,
                 const outcome_callbacks_t& callbacks)
{
    const bool t0 = holds(before, outcome_id::transformed);
    const bool t1 = holds(after, outcome_id::transformed);
    const bool d0 = holds(before, condition::morphed);
    const bool d1 = holds(after, condition::morphed);
    const bool h0 = hidden_by(unit, before);
    const bool h1 = hidden_by(unit, after);
    if (t0 == t1 && d0 == d1 && h0 == h1)
        return;
    bool quiet = true;
    if (t0 != t1)
        quiet = holds(after, outcome_id::quiet_transformation);
    if (h0 != h1 && quiet)
        quiet = holds(after, outcome_id::quiet_hiding);
    form_choice_t form = choose_form(unit, d1, t1, quiet);
    if (!form.row)
        return;
    const double old_max = unit.get_max_hp();
    const double clamped = unit.effective_hp();
    if (!unit.set_race(*form.row, h1))
        return;
    const double new_max = unit.get_max_hp();
    if ((unit.side_flags & foe_side_bits) && h0 && !h1) {
        unit.set_hp(std::min(std::max(unit.get_hp(), 1.0), new_max), false);
    } else if (const double gain = std::floor(new_max) - std::floor(old_max); gain >= 1.0) {
        unit.set_hp(clamped + gain, false);
    }
    float scale = 1.0f;
    bool hiding = false;
    if (!d1 && is_hiding(unit)) {
        const std::int32_t entry = (unit.side_flags & party_byte) ? hiding_scale_party : hiding_scale_foe;
        scale = data::config_float(entry, 1.0f);
        hiding = true;
    }
    const act::footer_value_t footer{form.text, unit.get_hp(), unit.get_max_hp(), unit.pinch_flag()};
    callbacks.footer(unit.race->image_id(), scale, hiding, quiet, form.marker, footer);
    const on_object_change_t aura =
        update_on_object_state(unit, unit.controller(), unit.has_passive_kind(passive::tally_damage));
    if (aura.changed)
        callbacks.aura(aura.on);
}

void raise_level(unit::unit_t& unit, const outcome_callbacks_t& callbacks)
{
    const level_outcome_t raised = change_level(unit, 1);
    if (!raised.changed)
        return;
    text_message_t message = get_bt_text_plain(level_message_text, 0);
    str_tag(message, raised.message);
    callbacks.level(raised.levels, narrow_text(message));
}

// The held unit is put down on the free cell nearest where the hug held it. A hold given by a
// blow sits on the held unit while its giver owns the hug: its end lets go of that hug too.
void release_hug(unit::unit_t& unit, const outcome_callbacks_t& callbacks)
{
    const std::shared_ptr<unit::unit_t> holder = unit.hug.owned ? nullptr : unit.hug.holder_unit();
    const unit::hug_end_t end = unit::end_hug(holder ? holder->hug.owned : unit.hug.owned);
    if (!end.held) {
        report_missing("the released unit is gone; holder", unit.unit_id);
        return;
    }
    unit::unit_t& held = *end.held;
    if (const stratum::grid_no place = stratum::to_grid_no(end.position); place != stratum::no_cell) {
        const stratum::cell_box around{end.position.x, end.position.y, end.position.x + held.size,
                                       end.position.y + held.size};
        const stratum::cell_pos cell =
            stratum::from_grid_no(unit::nearest_free_cell(*held.system, *held.race, around, place).cell);
        held.area = {cell.x, cell.y, cell.x + held.size, cell.y + held.size};
    }
    callbacks.hug(held, true);
}

void tell_ended(unit::unit_t& unit, const condition_ids_t& before, const condition_ids_t& after,
                const condition_skip_t& skip, std::uint8_t variant, const outcome_callbacks_t& callbacks)
{
    for (const std::int32_t id : before) {
        if (holds(after, id) || skip.contains(id))
            continue;
        if (!info::find_condition(id)) {
            report_missing("no row for the ended condition", id);
            continue;
        }
        CL_TIMING timing = cl_default;
        bool paired = false;
        const string_t message = condition_end_message(unit, id, variant, timing, paired);
        if (!message.empty())
            callbacks.log(message, timing, paired);
    }
}

} // namespace

void compose_outcome_log(unit::unit_t& unit, const condition_ids_t& before, const condition_ids_t& after,
                         const condition_skip_t& skip, std::uint8_t variant, const outcome_callbacks_t& callbacks)
{
    std::shared_ptr<unit::unit_t> kept; // darkness may take the unit off the floor
    bool skip_form_steps = false;
    if (ended(before, after, condition::darkness_source)) {
        kept = std::static_pointer_cast<unit::unit_t>(unit.shared_from_this());
        skip_form_steps = callbacks.darkness();
    }
    if (!skip_form_steps) {
        if ((unit.side_flags & unit::side_player) && toggled(before, after, outcome_id::companion_exchange))
            exchange_companion(unit, after, callbacks);
        change_form(unit, before, after, callbacks);
        if (toggled(before, after, outcome_id::relocating))
            callbacks.relocation(holds(after, outcome_id::relocating));
        if (!(unit.side_flags & unit::side_player) && ended(before, after, outcome_id::level_on_end))
            raise_level(unit, callbacks);
    }
    if (ended(before, after, condition::hold))
        release_hug(unit, callbacks);
    else if (!holds(before, condition::hold) && holds(after, condition::hold))
        if (const std::shared_ptr<unit::unit_t> held = unit.hug.held_unit())
            callbacks.hug(*held, false);
    tell_ended(unit, before, after, skip, variant, callbacks);
}

disguise_look_t disguise_look(unit::enemy_unit_t& enemy)
{
    ai_t& ai = enemy.ai();
    if (!ai.morph)
        ai.morph = collect_passive_ids(enemy);
    const info::unitinf_t* row = info::find_unitinf(ai.morph->unit_id);
    if (!row)
        return {};
    return {get_bt_text(bt_text_name_group, row->id), disguise_marker, row};
}

} // namespace orvane::battle::logic
