#include "battle/turn/upkeep/periodic_spawn.h"

#include "battle/act/orders/life_orders.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cstdint>

namespace orvane::battle {

namespace {

constexpr std::int32_t summon_direction = 4;

// Lo when the bounds leave no choice (nothing is drawn), else uniform in [lo, hi].
std::int32_t draw_bound(std::int32_t lo, std::int32_t hi)
{
    if (lo >= hi)
        return lo;
    auto& stream = data::change_dungeon_record().stream(data::stream_t::spawn);
    return lo + std::int32_t(uniform_below(stream, std::uint32_t(hi - lo + 1)));
}

// Living foes that are not of an inert race.
std::int32_t foe_population(const system_t& system)
{
    std::int32_t count = 0;
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & unit::side_foe_bits) != 0 && !unit->race->is_inert() && unit->is_alive())
            ++count;
    }
    return count;
}

void show_new_unit(order_list_t& orders, const unit::unit_t* current, const std::shared_ptr<unit::unit_t>& made)
{
    auto order = current ? std::make_unique<act::add_unit_actor_t>(*current, 0) : std::make_unique<act::add_unit_actor_t>();
    order->made = act::base_add_unit_actor_t<unit::unit_t>(made);
    act::append_owned_order(orders, std::move(order));
}

} // namespace

bool spawn_due(std::int32_t period, double rate, std::uint32_t en, bool extra_action)
{
    // Truncated toward zero; a factor that leaves the int range (or is no number) is held at
    // its end rather than converted out of range.
    const double product = double(period) * rate;
    const std::int32_t scaled = product >= double(INT32_MAX) ? INT32_MAX : product >= 1.0 ? std::int32_t(product) : 1;
    std::uint32_t turn = en;
    std::int32_t due_every = scaled;
    if (extra_action) {
        turn >>= 1;
        due_every = std::max(due_every / 2, 1);
    }
    return turn % std::uint32_t(due_every) == 0;
}

bool run_periodic_spawn(system_t& system, const std::weak_ptr<unit::unit_t>& current, order_list_t& orders)
{
    const info::floorinf_t* row = system.floor_info ? system.floor_info->floor_row : nullptr;
    if (!system.spawning_enabled || !row || row->spawn_period <= 0)
        return false;
    const world_state_t& world = system.world;
    double rate = 1.0;
    if (world.alert)
        rate += double(world.alert->rate_bonus);
    if (world.anacoustic)
        rate += double(world.anacoustic->rate_bonus);
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    const bool extra_action = player && player->state_of_kind27() != 0;
    if (!spawn_due(row->spawn_period, rate, system.en_turns, extra_action))
        return false;

    const std::int32_t drawn = draw_bound(row->spawn_bounds[0], row->spawn_bounds[1]);
    if (drawn < 0)
        return false;
    std::int64_t bound = drawn;
    if (world.alert)
        bound += world.alert->count_bonus;
    if (world.anacoustic)
        bound += world.anacoustic->count_bonus;
    bound = std::max<std::int64_t>(bound, 0);
    if (foe_population(system) > bound)
        return false;

    const auto made = turn_rules().summon_units(system, stratum::unset_cell_pos, summon_direction, 1);
    const std::shared_ptr<unit::unit_t> actor = current.lock();
    const unit::unit_t* subject = actor && actor->is_alive() ? actor.get() : nullptr;
    for (const auto& unit : made)
        show_new_unit(orders, subject, unit);
    return !made.empty();
}

} // namespace orvane::battle
