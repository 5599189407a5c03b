// The party roster of the game record as the scripts read and change it; the active player and
// the floor hooks reach the live dungeon when one runs.
#include "battle/bindings/binding_math.h"
#include "battle/bindings/script_ports.h"
#include "battle/system/party/active_player.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/unit/unit.h"
#include "data/party/progression.h"
#include "data/party/status_reset.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/random_streams.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "script/roster_port.h"

#include <algorithm>
#include <climits>

namespace orvane::battle {

namespace {

data::test_status_values_t status_values(int n1, int n2, int n3, int n4, int n5, int n6, int n7, int n8, int n9)
{
    return {n1, n2, n3, n4, n5, n6, n7, n8, n9};
}

// Inventory slots lose their first-sight marks; equipment worn by someone who left the party
// is taken off.
void settle_inventory_after_run()
{
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    for (data::item_t& slot : inventory.slots) {
        if (slot.id == 0)
            continue;
        slot.flags = (slot.flags & ~std::uint32_t(data::item_unidentified)) | data::item_identified;
        if (!slot.is_equipment())
            continue;
        slot.flags &= ~std::uint32_t(data::item_cursed);
        if (slot.owner_or_count != 0 && !data::is_player_present(slot.owner_or_count))
            slot.owner_or_count = 0;
    }
}

bool boss_alive_on_floor(const system_t& system)
{
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & unit::side_strong_foe) && unit->is_alive())
            return true;
    }
    return false;
}

// The level a valet's tender span is measured at: 1 for an unknown valet or a level below 1,
// and one below the largest level so that the next level's row can be asked for.
std::int32_t tender_level(std::int32_t id)
{
    const data::valet_record_t* valet = id != 0 ? data::find_valet(id) : nullptr;
    if (!valet || valet->level.level < 1)
        return 1;
    return std::min(valet->level.level, INT_MAX - 1);
}

class roster_bindings_t : public script::roster_port {
public:
    bool BTL_ResetStatus(bool to_level_one) override { return data::reset_status(to_level_one); }

    bool BTL_ResetItem() override
    {
        settle_inventory_after_run();
        if (!data::game_record().dungeon.read().item_marks.empty())
            data::game_record().dungeon.change().item_marks.clear();
        data::invalidate_player_caches();
        return true;
    }

    bool BTL_ResetGameData() override { return data::reset_game_data(); }

    void BTL_TestStatus(int n1, int n2, int n3, int n4, int n5, int n6, int n7, int n8, int n9) override
    {
        data::test_status(status_values(n1, n2, n3, n4, n5, n6, n7, n8, n9));
    }
    void BTL_TestStatus2(int n1, int n2, int n3, int n4, int n5, int n6, int n7, int n8, int n9) override
    {
        data::test_status2(status_values(n1, n2, n3, n4, n5, n6, n7, n8, n9));
    }

    bool BTL_IsExistPlayer(int id) override { return data::is_player_present(id); }
    bool BTL_EnterPlayer(int id) override
    {
        if (id == 0)
            return false;
        if (!data::is_player_present(id))
            data::change_players().emplace(id, 0);
        return true;
    }
    bool BTL_LeavePlayer(int id) override
    {
        if (id == 0)
            return false;
        if (data::is_player_present(id))
            data::change_players().erase(id);
        return true;
    }

    int BTL_GetActivePlayer() override { return data::get_variable(data::var_player); }
    bool BTL_SetActivePlayer(int id) override { return set_active_player(id, 1, false).ok; }
    int BTL_NextActivePlayer() override
    {
        const next_player_t next = next_active_player(1);
        return next.ok ? next.id : 0;
    }
    int BTL_PrevActivePlayer() override
    {
        const data::players_t& players = data::unpack_players();
        if (players.empty())
            return 0;
        const std::int32_t current = data::get_variable(data::var_player);
        auto at = players.find(current);
        if (at == players.begin())
            at = players.end();
        const std::int32_t previous = std::prev(at)->first;
        if (previous == current)
            return 0;
        return set_active_player(previous, 1, false).ok ? previous : 0;
    }

    bool BTL_IsPlayerAlive() override { return std::max(data::party_record().player_hp, 0.0) >= 1.0; }
    bool BTL_IsBossAlive() override
    {
        const data::latest_result_t& result = data::unpack_latest_result();
        if (result.kind != -1)
            return result.boss_alive();
        const system_t* system = current_system();
        return system && boss_alive_on_floor(*system);
    }

    int BTL_GetPlayerLevel() override { return data::player_level_record().level; }
    int BTL_GetPlayerBestLevel() override { return data::player_level_record().best_level; }
    int BTL_GetPlayerExp() override { return data::player_level_record().experience; }
    int BTL_SetPlayerLevel(int level) override
    {
        return data::set_level(data::change_player_level_record(), level, data::max_level(0)).code;
    }
    int BTL_SetPlayerExp(int exp) override
    {
        return data::set_experience(data::change_player_level_record(), exp, data::max_level(0)).code;
    }

    bool BTL_IsValetAlive(int id) override { return id != 0 && data::party_member_state(id) >= 1.0; }
    bool BTL_IsValetExist(int id) override { return id != 0 && data::find_valet(id); }
    bool BTL_IsValetActive(int id) override { return id != 0 && data::active_valets().contains(id); }
    int BTL_GetValetLevel(int id) override { return known_valet(id) ? known_valet(id)->level.level : 0; }
    int BTL_GetValetMinLevel(int id) override
    {
        const info::unitinf_t* row = info::find_unitinf(id);
        return row && row->kind == 1 ? row->minimum_level() : 0;
    }
    int BTL_GetValetMaxLevel(int /*ignored*/) override { return data::valet_level_cap(); }
    int BTL_GetValetExp(int id) override { return known_valet(id) ? known_valet(id)->level.experience : 0; }
    int BTL_GetRemainExp(int id) override { return data::remaining_experience(id); }
    int BTL_GetTenderExp(int id) override
    {
        const std::int32_t level = tender_level(id);
        const std::int32_t here = info::exp_for_level(level);
        const std::int32_t next = info::exp_for_level(level + 1);
        if (here == INT_MAX || next == INT_MAX)
            return 0;
        return std::max(0, saturating_add(next, -here));
    }
    int BTL_GetValetCount() override { return int(data::unpack_valets().size()); }

    bool BTL_SetValetActive(int id, bool on) override
    {
        if (current_system() || id == 0)
            return false;
        if (!data::find_valet(id)) {
            data::set_valet_active(id, false);
            return false;
        }
        data::set_valet_active(id, on);
        return true;
    }
    int BTL_SetValetLevel(int id, int level) override
    {
        data::valet_record_t* valet = changed_valet(id);
        if (!valet)
            return 0;
        const int code = data::set_level(valet->level, level, data::valet_level_cap()).code;
        data::note_valet_best_level(id);
        return code;
    }
    int BTL_SetValetExp(int id, int exp) override
    {
        data::valet_record_t* valet = changed_valet(id);
        if (!valet)
            return 0;
        const int code = data::set_experience(valet->level, exp, data::valet_level_cap()).code;
        data::note_valet_best_level(id);
        return code;
    }
    int BTL_AddValetExp(int id, int delta) override
    {
        const data::valet_record_t* valet = known_valet(id);
        return valet ? BTL_SetValetExp(id, saturating_add(valet->level.experience, delta)) : 0;
    }
    int BTL_BuildUpValet(int id, int step) override
    {
        const data::build_up_result_t result = data::build_up_valet(id, step);
        if (known_valet(id))
            data::note_valet_best_level(id);
        return result.code;
    }
    bool BTL_EraseValet(int id) override
    {
        if (id == 0)
            return false;
        data::set_valet_active(id, false);
        if (data::party_record().members.contains(id))
            data::change_party_record().members.erase(id);
        if (data::find_valet(id))
            data::game_record().valet.change().erase(id);
        return true;
    }
    void BTL_ResetActiveValets() override { data::reset_active_valets(); }
    void BTL_NormalizeSpoofer() override { data::normalize_spoofer(); }

    void BTL_OnChangeMP(int delta) override
    {
        if (delta >= 1) {
            const std::int32_t ceiling = std::max(0, data::get_variable(data::var_sp_max));
            data::party_record_t& party = data::change_party_record();
            party.sp = saturating_add(delta, ceiling < party.sp ? ceiling : std::max(0, party.sp));
        }
        if (system_t* system = current_system())
            refresh_mp_gauge(*system);
    }
    void BTL_OnInitializedFloor() override
    {
        if (system_t* system = current_system())
            floor_initialized(*system);
    }

private:
    static const data::valet_record_t* known_valet(std::int32_t id) { return id != 0 ? data::find_valet(id) : nullptr; }
    static data::valet_record_t* changed_valet(std::int32_t id) { return id != 0 ? data::change_valet(id) : nullptr; }
};

} // namespace

script::roster_port& roster_bindings()
{
    static roster_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
