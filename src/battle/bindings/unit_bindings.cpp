// The floor script's placement of the player, its units and items, the floor's initial
// population and the per-floor switches. Script coordinates are cells less the floor margin of
// 2; an unset coordinate passes both ways unchanged. Without a dungeon nothing changes.
#include "battle/bindings/script_ports.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_stops.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/party/placement_refresh.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/population/reward_items.h"
#include "battle/system/population/script_placement.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_selection.h"
#include "data/record/game_variables.h"
#include "script/unit_port.h"

namespace orvane::battle {

namespace {

// The active player when present, else the smallest present id (variable 0 follows); 0 when
// nobody is present.
std::int32_t placed_member()
{
    const std::int32_t active = data::get_variable(data::var_player);
    const data::players_t& players = data::unpack_players();
    if (players.contains(active))
        return active;
    const std::int32_t smallest = players.empty() ? 0 : players.begin()->first;
    data::set_variable(data::var_player, smallest);
    return smallest;
}

// A boss, or an enemy that carries nothing yet, takes a copy of the selected item.
bool give_selected_item(system_t& system, std::int32_t serial)
{
    const auto found = system.units.find(std::uint32_t(serial));
    auto* enemy = found != system.units.end() ? dynamic_cast<unit::enemy_unit_t*>(found->second.get()) : nullptr;
    if (!enemy)
        return false;
    const bool boss = enemy->side_flags & unit::side_strong_foe;
    const bool carries = enemy->for_each_carried([](const data::item_t&) { return true; });
    if (!boss && carries)
        return false;
    const data::item_t* selected = data::selected_slot();
    if (!selected)
        return false;
    enemy->add_carried(*selected);
    data::unselect();
    return true;
}

class unit_bindings_t : public script::unit_port {
public:
    bool BTL_SetPlayer(int x, int z, int dir) override
    {
        const std::int32_t member = placed_member();
        system_t* system = current_system();
        if (member == 0 || !system)
            return false;
        const set_player_result_t placed = set_player(*system, member, script_to_cell(x, z), dir);
        if (placed.ok)
            refresh_after_placement(*system, placed);
        return placed.ok;
    }
    int BTL_GetPlayerX() override
    {
        const auto player = live_player();
        return player ? cell_to_script(player->area.x0) : stratum::unset_coord;
    }
    int BTL_GetPlayerZ() override
    {
        const auto player = live_player();
        return player ? cell_to_script(player->area.y0) : stratum::unset_coord;
    }
    int BTL_GetPlayerDir() override
    {
        const auto player = live_player();
        return player ? player->dir : -1;
    }

    int BTL_AddAnyUnit(int id, int x, int z, int direction, int level, int options, int /*arg7*/,
                       int /*arg8*/) override
    {
        return add_any_unit(id, x, z, direction, level, options);
    }
    bool BTL_AddSelectItem(int x, int z) override { return add_select_item(x, z); }
    bool BTL_CarryEnemy(int serial) override
    {
        system_t* system = current_system();
        return system && give_selected_item(*system, serial);
    }

    bool BTL_AddInitialEnemy(int a, int b) override
    {
        system_t* system = current_system();
        return system && add_initial_enemies(*system, a, b);
    }
    bool BTL_AddInitialRescueEnemy(int /*unused*/) override { return BTL_AddInitialEnemy(0, 1); }
    bool BTL_AddInitialStop() override
    {
        system_t* system = current_system();
        return system && add_floor_stops(*system);
    }
    bool BTL_AddInitialTrap_(bool exclude_heavy) override
    {
        system_t* system = current_system();
        return system && add_initial_traps_from_floor(*system, false, exclude_heavy);
    }
    bool BTL_AddInitialItem() override
    {
        system_t* system = current_system();
        return system && add_initial_items(*system, false);
    }

    bool BTL_ZakoKotodamaCanceller() override
    {
        return with_system([](system_t& system) { system.zako_kotodama = false; });
    }
    bool BTL_ZakoYoukonCanceller() override
    {
        return with_system([](system_t& system) { system.zako_youkon = false; });
    }
    bool BTL_ZakoYourikiCanceller() override
    {
        return with_system([](system_t& system) { system.zako_youriki = false; });
    }
    bool BTL_BossGrabCanceller() override
    {
        return with_system([](system_t& system) {
            system.boss_kotodama = false;
            system.boss_youriki = false;
            system.boss_youkon = false;
        });
    }
    bool BTL_ReserveZako() override
    {
        return with_system([](system_t& system) { system.zako_reserved = true; });
    }
    bool BTL_ReserveMutant() override
    {
        return with_system([](system_t& system) {
            if (system.rescue_enabled == 0)
                system.rescue_enabled = 1;
        });
    }
    bool BTL_IsFinishAsSoonAsPossible() override
    {
        const system_t* system = current_system();
        return system && system->finish_asap;
    }
    bool BTL_FinishAsSoonAsPossible() override
    {
        return with_system([](system_t& system) { system.finish_asap = true; });
    }
    bool BTL_DisableSave() override
    {
        return with_system([](system_t& system) { system.save_disabled = true; });
    }
    int BTL_AddRewardItem(int x, int z, int dir, double rate, int unit, bool exclude_marked) override
    {
        system_t* system = current_system();
        if (!system)
            return 0;
        return add_reward_items(*system, script_to_cell(x, z), dir, float(rate), unit, exclude_marked);
    }

private:
    template <typename Change>
    static bool with_system(Change&& change)
    {
        system_t* system = current_system();
        if (!system)
            return false;
        change(*system);
        return true;
    }
    static std::shared_ptr<unit::player_unit_t> live_player()
    {
        system_t* system = current_system();
        return system ? get_player_unit(*system) : nullptr;
    }
};

} // namespace

script::unit_port& unit_bindings()
{
    static unit_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
