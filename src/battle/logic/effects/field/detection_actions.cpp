#include "battle/logic/effects/field/detection_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <climits>
#include <set>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t whole_map_text = 7;
constexpr std::int32_t traps_text = 88;
constexpr std::int32_t detected_text = 86;
constexpr std::uint32_t whole_map_bit = 0x01;
constexpr std::uint32_t message_bit = 0x02;
constexpr std::uint32_t traps_bit = 0x08;
constexpr std::int32_t for_good = INT_MAX;

constexpr std::uint32_t hides_targets_bit = 0x02;
constexpr std::uint32_t kind4_bit = 0x08;
constexpr std::uint32_t kind5_bit = 0x10;
constexpr std::uint32_t items_bit = 0x20;

std::uint32_t detection_word(const info::skillinf_t& row)
{
    return std::uint32_t(row.param);
}

void show_detection(act::action_t& order, const world_state_t& world)
{
    push_update_marker(order, std::int32_t(world.combined), data::dungeon_record().marker);
}

// Traps not shown yet are shown, the first of them with its sound.
void ignite_hidden_traps(system_t& battle, act::action_t& order)
{
    bool first = true;
    for (const lower_map_t::entry_t& entry : battle.lowers.entries) {
        auto* trap = dynamic_cast<unit::ltrap_t*>(entry.lower.get());
        if (!trap || !trap->ext)
            continue;
        trap->ext = false;
        append_suborder(order, std::make_unique<act::ignite_actor_t>(trap->unit_id, 1, first ? 1 : 0));
        first = false;
    }
}

std::int32_t detection_text(std::uint32_t word)
{
    if (word & whole_map_bit)
        return whole_map_text;
    if (word & traps_bit)
        return traps_text;
    return word & message_bit ? detected_text : 0;
}

// Whether the removal word selects the object at all: kind 3 never, 4, 5 and 6-11 by their
// bits, any other kind always.
bool selected(const unit::lower_t& object, std::uint32_t word)
{
    const std::int32_t kind = object.race ? object.race->kind : 0;
    if (kind == 3)
        return false;
    if (kind == 4)
        return word & kind4_bit;
    if (kind == 5)
        return word & kind5_bit;
    if (kind >= 6 && kind <= 11)
        return word & items_bit;
    return true;
}

std::set<std::int32_t> shelter_cells(const system_t& battle)
{
    std::set<std::int32_t> cells;
    for (const lower_map_t::entry_t& entry : battle.lowers.entries)
        if (entry.lower && is_trap_of_kind5(*entry.lower))
            cells.insert(stratum::to_grid_no({entry.lower->x, entry.lower->z}));
    return cells;
}

} // namespace

bool detector_t::global_before_compute(unit_states_t& /*targets*/)
{
    world_state_t& world = system->world;
    const std::uint32_t word = detection_word(*row);
    const std::int32_t duration = row->values[0];
    if (duration < for_good)
        world.conditions.push_back({duration, word});
    else
        world.flag_words[1] |= word;
    world.merge_flag_words();
    show_detection(*order, world);
    const std::int32_t radius = row->values[1];
    if (radius != info::unset_int && radius != world.sight) {
        world.sight = radius;
        data::change_party_record().sight_radius = 0;
        note_relocated_unit(actor->unit);
    }
    if (word & traps_bit)
        ignite_hidden_traps(*system, *order);
    if (const std::int32_t text = detection_text(word); text != 0)
        push_show_log<4>(*order, narrow_text(get_bt_text_plain(text, 0)));
    return true;
}

bool jamming_t::global_before_compute(unit_states_t& /*targets*/)
{
    world_state_t& world = system->world;
    const std::uint32_t word = detection_word(*row);
    world.flag_words[1] &= ~word;
    for (world_state_t::condition_t& condition : world.conditions)
        condition.flags &= ~word;
    std::erase_if(world.conditions, [](const world_state_t::condition_t& condition) { return condition.flags == 0; });
    world.merge_flag_words();
    show_detection(*order, world);
    return true;
}

bool retreat_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (data::unpack_latest_result().kind == -1)
        data::change_latest_result().kind = 1;
    // The floor controller stays busy until the order lets the token go.
    auto token = std::make_shared<presentation_command_t>();
    system->hold_list.push_back(token);
    push_discard_object<7>(*order, std::move(token));
    return true;
}

bool remove_t::global_before_compute(unit_states_t& /*targets*/)
{
    const std::uint32_t word = detection_word(*row);
    const bool on_shelter = standing_on_shelter(*actor);
    const stratum::cell_box own = actor->unit->area;
    const std::set<std::int32_t> shelters = on_shelter ? std::set<std::int32_t>{} : shelter_cells(*system);
    std::erase_if(system->lowers.entries, [](const lower_map_t::entry_t& entry) { return !entry.lower; });
    std::vector<std::int32_t> removed = system->lowers.take_if([&](unit::lower_t& object) {
        if (!selected(object, word))
            return false;
        if (on_shelter)
            return stratum::cell_box{object.x, object.z, object.x + 1, object.z + 1} == own;
        return !shelters.contains(stratum::to_grid_no({object.x, object.z}));
    });
    if (!removed.empty())
        push_erase_actors(*order, std::move(removed));
    if (row->values[0] != 0)
        push_show_log<5>(*order, narrow_text(get_bt_text_plain(row->values[0], 0)));
    return true;
}

bool remove_t::run(act::subject_t& subject, unit_state_t& target)
{
    const unit::unit_t& unit = *target.unit;
    const std::uint32_t party_byte = unit.side_flags & 0xFF;
    const std::uint32_t foe_byte = (unit.side_flags >> 8) & 0xFF;
    if (subject.hit_level < 2 || !(detection_word(*row) & hides_targets_bit) || target.current_hp() < 1.0 ||
        party_byte != 0 || (foe_byte & 0x02))
        return false;
    subject.doa = info::unset_int;
    append_suborder(*order, std::make_unique<act::hide_actor_t>(unit.unit_id, nullptr, 1, 0, 1));
    return true;
}

std::int32_t judge_detector(const unit::unit_t& /*user*/, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    const std::uint32_t lasting = candidate.system ? candidate.system->world.flag_words[1] : 0;
    return (detection_word(row) & ~lasting) != 0 ? 0 : 2;
}

} // namespace orvane::battle::logic
