// The floor-table lookups, the floor's weather and rooms, and the dungeon's creation, set-up and
// restore as the scripts drive them. The lookups work at any time; what reads the live floor
// answers false, 0 or nil without a dungeon.
#include "battle/bindings/floor_set_up.h"
#include "battle/system/state/battle_restore.h"
#include "battle/bindings/script_ports.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/player_unit.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "script/floor_port.h"
#include "script/script_variables.h"

#include <string>

namespace orvane::battle {

namespace {

constexpr std::uint32_t weather_rain = 1;
constexpr std::uint32_t weather_snow = 2;
constexpr std::uint32_t accelerated_hunger = 1u << 10;
constexpr std::uint8_t boss_floor_type = 3;
constexpr std::uint32_t terrain_record_bits = 0x00F00000;

// The drop tables of the run's mode and of the script's difficulty, as one name.
std::string drop_table_name()
{
    const info::maze_mode_t mode = data::maze_mode();
    const char* dungeon = "droppedinf_nml_dungeon_t";
    if (mode.kind == 1 && mode.rank == 1)
        dungeon = "droppedinf_kaeraz1_t";
    else if (mode.kind == 1 && (mode.rank == 2 || mode.rank == 3))
        dungeon = "droppedinf_kaeraz2_t";
    else if (mode.kind == 3 && mode.rank >= 1 && mode.rank <= 3)
        dungeon = "droppedinf_kodoku1_t";
    const std::int32_t difficulty = script::GetScriptVar("Difficulty");
    const char* table = difficulty == 0                       ? "droppedinf_normal_t"
                        : difficulty == 1 || difficulty == -1 ? "droppedinf_easy_t"
                        : difficulty < -1                     ? "droppedinf_veryeasy_t"
                                                              : "droppedinf_nightmare_t";
    return std::string(dungeon) + "+" + table;
}

// The boss floor among the rows of the floor's serial, from the floor on in table order.
std::int32_t boss_floor_of(std::int32_t id)
{
    const info::floorinf_t* row = find_floor_by_id_or_serial(id);
    const std::int32_t serial = row ? row->serial : 0;
    for (; row && row->serial == serial; row = info::floor_upper_bound(row->id))
        if (row->floor_type == boss_floor_type)
            return row->id;
    return 0;
}

std::uint32_t environment_of(const system_t* system)
{
    return system && system->environment ? *system->environment : 0;
}

// Enemies stay while the enemies have not had two turns, or while one of the spawned lives.
bool enemies_stay(const system_t& system)
{
    if (system.en_turns < 2)
        return true;
    for (const auto& [id, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & unit::side_foe_bits) != 0 && unit->is_alive())
            return true;
    }
    return false;
}

class floor_bindings_t : public script::floor_port {
public:
    bool BTL_IsSacrifice() override { return data::unpack_latest_result().nothing_lost(); }
    int BTL_InitFloor(int id, int maze, int sub, bool flag) override { return init_floor(id, maze, sub, flag); }
    int BTL_GetStageID(int id) override
    {
        const info::floorinf_t* row = find_floor_by_id_or_serial(id);
        return row ? row->serial : 0;
    }
    bool BTL_NextFloor(bool skip_boss, bool extra_floor, bool to_event, bool /*unused*/) override
    {
        return next_floor(skip_boss, extra_floor, to_event);
    }
    const char* BTL_GetFloorName(int id) override { return kept_text(get_floor_name(id)); }
    const char* BTL_GetFloorNameEx(int id) override { return kept_text(get_floor_name_ex(id)); }
    std::string BTL_GetDropInfName() override { return drop_table_name(); }
    int BTL_FindEntryFloorSerial(int id) override { return find_entry_floor_serial(id); }
    int BTL_FindBossFloorSerial(int id) override { return boss_floor_of(id); }
    int BTL_GetTerrain(int id) override
    {
        const info::floorinf_t* row = info::find_floor(id);
        if (!row)
            return 0;
        if ((std::uint32_t(row->serial) & terrain_record_bits) == 0)
            return row->serial;
        return int(terrain(*row).terrain);
    }
    int BTL_GetFloorNo(int id) override
    {
        const info::floorinf_t* row = info::find_floor(id);
        return row ? row->floor_number : id;
    }
    int BTL_GetFloorLevel(int id) override
    {
        const info::floorinf_t* row = info::find_floor(id);
        return row ? row->level : 0;
    }
    bool BTL_IsAccelHungry() override { return environment_of(current_system()) & accelerated_hunger; }
    bool BTL_IsSnowFloor() override { return (environment_of(current_system()) & 0xFF) == weather_snow; }
    bool BTL_IsRainFloor() override { return (environment_of(current_system()) & 0xFF) == weather_rain; }

    bool BTL_Initialize(bool flag) override
    {
        data::normalize_spoofer();
        return initialize(flag, true);
    }
    void BTL_Initialized() override { finish_floor_set_up(); }
    bool BTL_HasRestore() override { return !data::game_record().battle.encoded().empty(); }
    bool BTL_RestoreData() override { return restore_saved_floor(); }
    bool BTL_LoadStratum(bool restoring) override
    {
        system_t* system = current_system();
        return system && system->load_stratum(restoring);
    }
    bool BTL_LoadRawStratum(int rank, const char* name, bool restoring) override
    {
        system_t* system = current_system();
        return system && system->load_random_layout(0, rank, string_t(name ? name : ""), 2, restoring);
    }
    int BTL_GetRoomSizeX() override
    {
        const system_t* system = current_system();
        return system && system->floor_info ? system->floor_info->layout_a : 0;
    }
    int BTL_GetRoomSizeZ() override
    {
        const system_t* system = current_system();
        return system && system->floor_info ? system->floor_info->layout_b : 0;
    }
    int Btl_GetOppositeDir(int x, int z, int unit) override
    {
        system_t* system = current_system();
        const auto player = system ? get_player_unit(*system) : nullptr;
        return opposite_dir(player ? &player->area : nullptr, x, z, unit);
    }
    bool BTL_IsStayEnemy() override
    {
        const system_t* system = current_system();
        return system && enemies_stay(*system);
    }

private:
    // The package copies the text at once; it stays here until the next name is asked for.
    const char* kept_text(const string_t& text)
    {
        if (text.empty())
            return nullptr;
        kept_ = std::string(text.view());
        return kept_.c_str();
    }

    std::string kept_;
};

} // namespace

script::floor_port& floor_bindings()
{
    static floor_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
