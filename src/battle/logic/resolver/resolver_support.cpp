#include "battle/logic/resolver/resolver_support.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/stratum/box_geometry.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t skippable_bit = 0x04; // of byte 32: a row the resolver may pass over

bool has_valid_unit(const target_entry_t& entry)
{
    return std::any_of(entry.units.begin(), entry.units.end(),
                       [](const std::shared_ptr<unit::unit_t>& unit) { return is_valid_target_unit(unit.get()); });
}

template <class Test>
const target_entry_t* first_entry(std::span<const target_entry_t> entries, Test test)
{
    const auto found = std::find_if(entries.begin(), entries.end(), test);
    return found != entries.end() ? &*found : nullptr;
}

std::array<std::int32_t, 2> pair_of(stratum::cell_pos cell)
{
    return {cell.x, cell.y};
}

} // namespace

std::int32_t cell_distance(stratum::cell_pos a, stratum::cell_pos b)
{
    const std::int64_t distance =
        std::max(std::llabs(std::int64_t(a.x) - b.x), std::llabs(std::int64_t(a.y) - b.y));
    return std::int32_t(std::min<std::int64_t>(distance, INT_MAX));
}

unit::unit_t* first_unit_overlapping(std::span<const std::shared_ptr<unit::unit_t>> units, const stratum::cell_box& box)
{
    for (const std::shared_ptr<unit::unit_t>& unit : units)
        if (unit && stratum::area_overlaps(unit->area, box))
            return unit.get();
    return nullptr;
}

const target_entry_t* entry_with_most_units(std::span<const target_entry_t> entries)
{
    const target_entry_t* best = nullptr;
    for (const target_entry_t& entry : entries)
        if (!best || entry.units.size() > best->units.size())
            best = &entry;
    return best;
}

bool is_valid_target_unit(const unit::unit_t* unit)
{
    return unit && unit->race && !unit->race->is_inert();
}

const target_entry_t* first_entry_without_valid_unit(std::span<const target_entry_t> entries)
{
    return first_entry(entries, [](const target_entry_t& entry) { return !has_valid_unit(entry); });
}

const target_entry_t* first_entry_with_valid_unit(std::span<const target_entry_t> entries)
{
    return first_entry(entries, has_valid_unit);
}

void drop_entries_without_valid_unit(std::vector<target_entry_t>& entries)
{
    std::erase_if(entries, [](const target_entry_t& entry) { return !has_valid_unit(entry); });
}

action_t* first_unskippable_action(const action_list_t& actions)
{
    for (const auto& action : actions)
        if (!(action->row->param_byte(0) & skippable_bit))
            return action.get();
    return nullptr;
}

act::subject_t* last_subject_for_unit(act::action_t& order, const unit::unit_t& unit)
{
    const auto found = std::find_if(order.subjects.rbegin(), order.subjects.rend(),
                                    [&](const act::subject_t& subject) { return subject.serial == unit.unit_id; });
    return found != order.subjects.rend() ? &*found : nullptr;
}

void snapshot_units(std::span<const std::shared_ptr<unit::unit_t>> units, unit_states_t& states)
{
    for (const std::shared_ptr<unit::unit_t>& unit : units)
        states.push_back(std::make_unique<unit_state_t>(unit));
}

bool ai_used_check(unit::unit_t& unit, std::int32_t id, std::int32_t mode)
{
    if (mode == 0 || !dynamic_cast<unit::npc_unit_t*>(&unit))
        return true;
    ai_t& ai = unit.ai();
    ai.known_ids_on = true;
    return ai.known_ids.contains(id) == (mode > 0);
}

std::unique_ptr<act::throw_t> make_throw_record(act::throw_t flight, stratum::cell_pos landing)
{
    flight.landing = pair_of(landing);
    flight.landing_mode = 0;
    flight.message = {};
    return std::make_unique<act::throw_t>(std::move(flight));
}

std::unique_ptr<act::throw_t> make_throw_record_at(act::throw_t flight, std::int32_t landing_mode)
{
    flight.landing = flight.flight;
    flight.landing_mode = landing_mode;
    flight.message = {};
    return std::make_unique<act::throw_t>(std::move(flight));
}

} // namespace orvane::battle::logic
