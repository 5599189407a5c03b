#include "battle/logic/effects/units/forgetting_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/trail_keeping.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/npc_units.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <set>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t map_forgotten_text = 147;
constexpr std::int32_t map_lost_text = 148;
constexpr std::uint8_t marker_low_bits = 0x0F;
constexpr std::uint32_t detection_skill_bits = 0x3F;
constexpr std::uint32_t whole_map_bit = 0x01;

// The trap that set the skill off stays as it is.
bool set_it_off(const turn_command_t* command, const unit::lower_t& trap)
{
    const auto object = command ? command->target_object.lock() : nullptr;
    return object && object->unit_id == trap.unit_id;
}

} // namespace

bool forget_map_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (refused())
        return false;
    if (system->difficulty && system->difficulty->world_state_flag()) {
        if (names_target_object(command) && (actor->unit->side_flags & unit::side_player))
            order->user.ids.push_back(voice::map_known);
        return false;
    }
    data::change_dungeon_record().marker &= std::uint8_t(~marker_low_bits);

    world_state_t& world = system->world;
    const bool revealed_before = world.combined & whole_map_bit;
    world.flag_words[1] &= ~detection_skill_bits;
    world.conditions.clear();
    world.merge_flag_words();
    const bool revealed_after = world.combined & whole_map_bit;
    if (world.sight != 0) {
        world.sight = 0;
        data::change_party_record().sight_radius = 0;
    }
    if (stratum::stratum_t* floor = system->stratum_holder ? system->stratum_holder->floor() : nullptr) {
        floor->clear_marks();
        if (revealed_after)
            floor->reveal_map();
    }

    std::set<std::int32_t> kept_markers;
    std::vector<std::int32_t> hidden;
    for (const lower_map_t::entry_t& entry : system->lowers.entries) {
        if (!entry.lower)
            continue;
        kept_markers.insert(entry.lower->unit_id);
        auto* trap = dynamic_cast<unit::ltrap_t*>(entry.lower.get());
        if (!trap || !trap->race || !trap->race->trap_charge() || set_it_off(command, *trap))
            continue;
        trap->ext = true;
        hidden.push_back(trap->unit_id);
    }
    for (const auto& [serial, object] : system->units)
        if (object && object->race && object->race->is_inert())
            kept_markers.insert(std::int32_t(serial));

    if (kept_markers.empty())
        append_suborder(*order, std::make_unique<act::update_detect_so>(std::int32_t(world.combined)));
    else
        append_suborder(*order, std::make_unique<act::reset_marker_t>(1, std::int32_t(world.combined),
                                                                      std::move(kept_markers)));
    for (const std::int32_t serial : hidden)
        append_suborder(*order, std::make_unique<act::ignite_actor_t>(serial, 0, 0));
    push_text_line(*order, map_forgotten_text);
    if (revealed_before && !revealed_after)
        push_text_line(*order, map_lost_text);
    note_relocated_unit(actor->unit);
    add_chosen_target_voice();
    return true;
}

bool rev_log_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || target.current_hp() < 1.0 || (unit.race && unit.race->is_inert()))
        return false;
    const stratum::stratum_t* floor = system->stratum_holder ? system->stratum_holder->floor() : nullptr;
    if (dynamic_cast<unit::npc_unit_t*>(&unit) && floor)
        reverse_memory(unit.ai(), {unit.area.x0, unit.area.y0}, floor->view());
    return true;
}

} // namespace orvane::battle::logic
