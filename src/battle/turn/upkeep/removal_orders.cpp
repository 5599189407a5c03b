#include "battle/turn/upkeep/removal_orders.h"

#include "battle/act/orders/life_orders.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t removed_lower_kind = 4;
constexpr std::uint32_t foe_bit_1 = 0x0200;

// The first enemy of the unit map whose foe bit 0x02 is as asked, whatever its HP.
std::shared_ptr<unit::enemy_unit_t> first_enemy(system_t& system, bool with_foe_bit_1)
{
    for (const auto& [id, object] : system.units) {
        auto enemy = std::dynamic_pointer_cast<unit::enemy_unit_t>(object);
        if (enemy && bool(enemy->side_flags & foe_bit_1) == with_foe_bit_1)
            return enemy;
    }
    return {};
}

void remove_enemy(system_t& system, order_list_t& orders, unit::enemy_unit_t& enemy, unit::unit_t* player,
                  bool with_foe_bit_1)
{
    system.units.erase(std::uint32_t(enemy.unit_id));
    auto death = std::make_unique<act::dead_anime_t>();
    death->serial = enemy.unit_id;
    death->side_chain = false;
    act::append_owned_order(orders, std::move(death));
    turn_rules_t& rules = turn_rules();
    rules.discard_npc(orders, enemy, nullptr);
    rules.make_dead_to_hide_list(orders, enemy, player, with_foe_bit_1 ? 0 : 6);
}

} // namespace

std::vector<std::int32_t> take_removed_lowers(system_t& system)
{
    return system.lowers.take_if([](unit::lower_t& lower) { return lower.race->kind == removed_lower_kind; });
}

void act::emit_del_unit_actors(system_t& system, order_list_t& orders)
{
    for (const std::int32_t id : take_removed_lowers(system)) {
        auto removal = std::make_unique<del_unit_actor_t>();
        removal->serial = id;
        append_owned_order(orders, std::move(removal));
    }
}

order_list_t build_massacre(system_t& system)
{
    order_list_t orders;
    act::emit_del_unit_actors(system, orders);
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    for (const bool with_foe_bit_1 : {false, true})
        while (const std::shared_ptr<unit::enemy_unit_t> enemy = first_enemy(system, with_foe_bit_1))
            remove_enemy(system, orders, *enemy, player.get(), with_foe_bit_1);
    return orders;
}

} // namespace orvane::battle
