#pragma once
// The sample game's dungeon for the floor tests: its tables, texts and field folder, its floors
// walked as a run meets them, and its party on a populated first floor.
#include "battle/kit/occupied_rules.h"
#include "battle/kit/recording_field_loader.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_stops.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/population/race_choice.h"
#include "battle/system/world/system.h"
#include "data/party/valets.h"
#include "floor_fixture.h"
#include "images/image_source.h"
#include "meshes/box_model_source.h"

#include <filesystem>
#include <functional>

namespace orvane::test {

// The sample game's tables, texts and field folder beside the test program; the fixture tables
// come back afterwards.
class SampleDungeon : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        tools::write_data_folder(std::filesystem::path(ORVANE_SAMPLE_GAME) / "data", data_folder());
        write_field_folder();
        data::clear_game_data();
        battle::reset_bt_text();
        battle::variant_streak() = {}; // the race draws start as in a fresh program
    }
    void TearDown() override
    {
        FloorTest::TearDown();
        std::filesystem::remove_all(map_folder());
        write_fixture_tables();
        data::clear_game_data();
        battle::reset_bt_text();
    }

    static std::filesystem::path map_folder() { return platform::fs::module_path().parent_path() / "mesh"; }

    // Box sources become their models, image sources their pictures; other files are copied.
    static void write_field_folder()
    {
        namespace fs = std::filesystem;
        const fs::path source = fs::path(ORVANE_SAMPLE_GAME) / "mesh" / "map" / "grotto";
        const fs::path target = map_folder() / "map" / "grotto";
        fs::create_directories(target);
        for (const auto& entry : fs::directory_iterator(source)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".boxes") {
                const std::string text = read_file_bytes(path);
                write_file_bytes(target / path.filename().replace_extension(".x"),
                                 tools::box_model_from_text(text, path.string()));
            } else if (path.extension() == ".image") {
                const std::vector<std::uint8_t> png =
                    tools::encode_png(tools::image_from_text(read_file_bytes(path), path.string()));
                write_file_bytes(target / path.filename().replace_extension(".png"),
                                 std::string(png.begin(), png.end()));
            } else {
                fs::copy_file(path, target / path.filename(), fs::copy_options::overwrite_existing);
            }
        }
    }

    // The floor loaded and populated as the floor scripts do it (enemies, stops, traps, items).
    static void populate(battle::system_t& system)
    {
        ASSERT_TRUE(system.load_stratum(false));
        battle::add_initial_enemies(system, 0, battle::floor_enemy_count);
        battle::add_floor_stops(system);
        battle::add_initial_traps_from_floor(system, false, false);
        battle::add_initial_items(system, false);
    }

    // Walks the sample dungeon from its first floor as a run does, each floor populated before
    // `visit` sees it.
    void populate_every_floor(const std::function<void(battle::system_t&)>& visit)
    {
        ASSERT_EQ(battle::init_floor(1001, 0, 0, false), 0x25000001);
        int floors = 0;
        do {
            ASSERT_TRUE(battle::initialize(false, true));
            battle::system_t& system = *battle::current_system();
            populate(system);
            visit(system);
            ++floors;
            battle::release_process();
        } while (battle::next_floor(false, false, false) && floors < 20);
        EXPECT_EQ(floors, 8);
    }

    recording_field_loader_t loader;
};

// The sample party (characters 10 and 20, valet 110 active) entering the sample dungeon's first
// floor for fixed run seeds, on a free-spot test that only keeps objects apart; the player finds
// a free cell when the population stands on its room's centre, the valet none.
class SampleParty : public SampleDungeon {
protected:
    void SetUp() override
    {
        SampleDungeon::SetUp();
        rules.spiral_rows = {10, 20};
        battle::logic::install_rules_port(&rules);
        for (std::size_t i = 8; i <= 11; ++i)
            data::set_variable(i, std::int32_t(0x1234567 * i));
        data::change_players() = {{10, 1}, {20, 2}};
        data::get_or_add_valet(110)->unit_id = 110;
        data::set_valet_active(110, true);
        ASSERT_EQ(battle::init_floor(1001, 0, 0, false), 0x25000001);
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        SampleDungeon::TearDown();
    }

    // The floor populated, then the party placed as the floor script does it.
    battle::system_t& populated_floor()
    {
        EXPECT_TRUE(battle::initialize(false, true));
        battle::system_t& system = *battle::current_system();
        populate(system);
        EXPECT_TRUE(battle::set_player(system, 10, {stratum::unset_coord, stratum::unset_coord}, -1).ok);
        return system;
    }

    occupied_rules_t rules;
};

} // namespace orvane::test
