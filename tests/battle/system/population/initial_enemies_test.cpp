// The enemies a floor starts with: the count and its attempts, the spread, the mutant modes and
// the rescue roll.
#include "battle/kit/config_fixture.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/population/initial_disguise.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/race_choice.h"
#include "battle/system/population/spawning.h"
#include "battle/unit/enemy_unit.h"
#include "data/party/valets.h"
#include "data/record/run_records.h"
#include "battle/system/population_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace orvane;

namespace {

class InitialEnemies : public test::PopulationTest {
protected:
    void SetUp() override
    {
        PopulationTest::SetUp();
        // Every enemy is of race 20.
        enemy_floor = reference;
        std::fill(std::begin(enemy_floor.enemy_weights), std::end(enemy_floor.enemy_weights), 0.0f);
        enemy_floor.enemy_weights[1] = 1.0f;
        system().floor_info->floor_row = &enemy_floor;
        system().race_distributer.reset();
    }
    void TearDown() override
    {
        if (config_written)
            test::restore_fixture_config();
        data::reset_active_valets();
        PopulationTest::TearDown();
    }

    std::vector<battle::unit::unit_t*> enemies() const
    {
        std::vector<battle::unit::unit_t*> units;
        for (const auto& [serial, object] : system().units)
            if (auto* unit = dynamic_cast<battle::unit::unit_t*>(object.get()))
                units.push_back(unit);
        return units;
    }
    static bool is_mutant(const battle::unit::unit_t* unit) { return (unit->side_flags >> 8) == battle::spawn_mutant; }

    // How many races the call drew: one per attempt.
    std::int32_t attempts_of(std::int32_t mode, std::int32_t count, const std::vector<std::string>& map = {})
    {
        if (map.empty()) {
            build_rooms();
        } else {
            system().units.clear();
            test::build_fixture_floor(system(), map, {});
        }
        battle::system_t::race_distributer_t& distributer = battle::ensure_race_distributer(system());
        const std::uint64_t before = distributer.rng.value();
        battle::add_initial_enemies(system(), mode, count);
        battle::battle_generator_t replay(before);
        for (std::int32_t draws = 0; draws < 100; ++draws) {
            if (replay.value() == distributer.rng.value())
                return draws;
            replay.next();
            replay.next();
        }
        return -1;
    }

    info::floorinf_t enemy_floor{};
    bool config_written = false;
};

TEST_F(InitialEnemies, TheFloorsRangeOrItsRoomsGiveTheCount)
{
    enemy_floor.enemy_range[0] = 3;
    enemy_floor.enemy_range[1] = 3;
    EXPECT_TRUE(battle::add_initial_enemies(system(), 0, battle::floor_enemy_count));
    EXPECT_EQ(enemies().size(), 3u);
    // Minimum above maximum: the minimum.
    enemy_floor.enemy_range[1] = 1;
    build_rooms();
    EXPECT_TRUE(battle::add_initial_enemies(system(), 0, battle::floor_enemy_count));
    EXPECT_EQ(enemies().size(), 3u);

    // Without a floor row the count is one fewer than the rooms, at least one: seen in the
    // attempts (5 + 1.5 x count) when nothing fits and the races come from an earlier fill.
    battle::ensure_race_distributer(system());
    system().floor_info->floor_row = nullptr;
    struct refuse_all_t : test::occupied_rules_t {
        bool is_free_spot(stratum::cell_pos, const battle::logic::placement_request_t&) override { return false; }
    } refuse;
    battle::logic::install_rules_port(&refuse);
    const std::vector<std::string> one_room = {"#####", "#...#", "#...#", "#...#", "#...#", "#####"};
    EXPECT_EQ(attempts_of(0, battle::floor_enemy_count, one_room), 6);
    EXPECT_EQ(attempts_of(0, battle::floor_enemy_count), 8);
    battle::logic::install_rules_port(&rules);
    // A count below 1 asks for nothing.
    EXPECT_EQ(attempts_of(0, 0), 0);
    EXPECT_EQ(attempts_of(0, -3), 0);
}

TEST_F(InitialEnemies, AttemptsAreFiveAndOneAndAHalfTimesTheCount)
{
    // Nothing fits anywhere: every attempt is used.
    struct refuse_all_t : test::occupied_rules_t {
        bool is_free_spot(stratum::cell_pos, const battle::logic::placement_request_t&) override { return false; }
    } refuse;
    battle::logic::install_rules_port(&refuse);
    system().race_distributer.reset();
    for (const auto& [count, attempts] : {std::pair{3, 9}, std::pair{1, 6}, std::pair{4, 11}})
        EXPECT_EQ(attempts_of(0, count), attempts) << count;
    battle::logic::install_rules_port(&rules);
    // Everything fits: the call stops at the count.
    EXPECT_EQ(attempts_of(0, 3), 3);
}

TEST_F(InitialEnemies, MutantModes)
{
    struct case_t {
        std::int32_t mode;
        const char* what;
    };
    for (int round = 0; round < 6; ++round) {
        for (const case_t& c : {case_t{1, "first only"}, case_t{2, "all or none"}, case_t{0, "none"}}) {
            build_rooms();
            ASSERT_TRUE(battle::add_initial_enemies(system(), c.mode, 4));
            const auto units = enemies();
            ASSERT_EQ(units.size(), 4u);
            const auto mutants = std::count_if(units.begin(), units.end(), is_mutant);
            if (c.mode == 1)
                EXPECT_EQ(mutants, 1) << c.what;
            else if (c.mode == 2)
                EXPECT_TRUE(mutants == 0 || mutants == 4) << c.what;
            else
                EXPECT_EQ(mutants, 0) << c.what;
        }
    }
}

TEST_F(InitialEnemies, TheRescueChanceFallsWithLevelAndRescues)
{
    struct case_t {
        std::int32_t level;
        std::uint32_t rescues;
        double chance;
    };
    for (const case_t& c : {case_t{1, 0, 1.0 / 12}, case_t{1, 1, 1.0 / 144}, case_t{55, 0, 1.0 / 6},
                            case_t{80, 0, 1.0 / 6}, case_t{-10, 0, 1.0 / 12}, case_t{28, 0, 1.0 / 9}})
        EXPECT_NEAR(battle::rescue_chance(c.level, c.rescues), c.chance, 1e-12) << c.level << " " << c.rescues;
}

TEST_F(InitialEnemies, ARescueRaisesTheTargetOnce)
{
    // Bases of 1: every rescue roll succeeds.
    test::write_config_entries({{117, "1.0"}, {118, "1.0"}});
    config_written = true;
    data::set_valet_active(20, true);
    struct case_t {
        std::int32_t mode;
        std::int32_t enabled;
        std::size_t made;
        std::uint32_t rescues;
    };
    for (const case_t& c : {case_t{0, 1, 4, 1}, case_t{0, 0, 3, 0}, case_t{1, 1, 3, 0}}) {
        data::change_dungeon_record().rescue_counter = 0;
        system().rescue_enabled = c.enabled;
        build_rooms();
        ASSERT_TRUE(battle::add_initial_enemies(system(), c.mode, 3));
        const auto units = enemies();
        EXPECT_EQ(units.size(), c.made) << c.mode << " " << c.enabled;
        EXPECT_EQ(data::dungeon_record().rescue_counter, c.rescues) << c.mode << " " << c.enabled;
        // The rescued enemy is the call's one mutant (mode 1: the forced first).
        EXPECT_EQ(std::count_if(units.begin(), units.end(), is_mutant), c.rescues || c.mode == 1 ? 1 : 0);
    }
}

TEST_F(InitialEnemies, TheFirstEnemyHasNoSpread)
{
    // The spread is the placement's room-spread chance: with three rooms a chance above 0 draws
    // once (two outputs) from the relocation generator, 0 not at all.
    for (const auto& [count, outputs] : {std::pair{1, 0}, std::pair{2, 2}, std::pair{4, 6}}) {
        build_rooms();
        battle::battle_generator_t replay = system().rng_reloc;
        ASSERT_TRUE(battle::add_initial_enemies(system(), 0, count));
        replay.discard(std::uint64_t(outputs));
        EXPECT_EQ(system().rng_reloc.value(), replay.value()) << count;
    }
}

// Disguisers of the kit (kind-84 passives naming row 2404, shown by graphic 0x21000404 and place
// flag bit 3): 2401 with chance 1, 2402 with chance 0, 2403 with chances 0 and 1.
constexpr std::int32_t disguise_condition = 0x24000019;
constexpr std::int32_t disguised_row = 2404;

TEST_F(InitialEnemies, AnEnemyWithADisguiseMayStartDisguised)
{
    struct case_t {
        const char* what;
        std::int32_t race;
        bool elite;
        bool mutant;
        bool no_actor;
        std::uint32_t extra_side; // party bits set by the test
        bool disguised;
    };
    const case_t cases[] = {
        {"chance 1", 2401, false, false, false, 0, true},
        {"chance 0", 2402, false, false, false, 0, false},
        {"the larger of two chances", 2403, false, false, false, 0, true},
        {"a strong foe", 2401, true, false, false, 0, false},
        {"a mutant", 2401, false, true, false, 0, false},
        {"made without an actor", 2401, false, false, true, 0, false},
        {"a changed kind", 2401, false, false, false, battle::unit::side_player_race_changed, false},
        {"without a disguise passive", 20, false, false, false, 0, false},
    };
    std::int32_t column = 1;
    for (const case_t& c : cases) {
        build_rooms();
        battle::spawn_request_t request;
        request.position = {column++, 1};
        request.elite = c.elite;
        request.mutant = c.mutant;
        request.no_actor = c.no_actor;
        const battle::spawned_unit_t spawned = battle::spawn_units(system(), info::find_unitinf(c.race), request);
        ASSERT_TRUE(spawned.unit) << c.what;
        spawned.unit->side_flags |= c.extra_side;
        const std::size_t seen = presentation.calls.size();

        EXPECT_EQ(battle::disguise_initial_enemy(system(), spawned), c.disguised) << c.what;
        battle::unit::enemy_unit_t& enemy = *spawned.unit;
        EXPECT_EQ(enemy.has_passive_id(disguise_condition), c.disguised) << c.what;
        EXPECT_EQ(enemy.race->id, c.disguised ? disguised_row : c.race) << c.what;
        std::vector<std::string> looks;
        for (std::size_t i = seen; i < presentation.calls.size(); ++i)
            if (presentation.calls[i].find("modify_actor") != std::string::npos ||
                presentation.calls[i].find("unit_footer") != std::string::npos)
                looks.push_back(presentation.calls[i]);
        if (!c.disguised) {
            EXPECT_TRUE(looks.empty()) << c.what;
            continue;
        }
        // The new look (its graphic, scale 1, its size flag), then the footer.
        ASSERT_EQ(looks.size(), 2u) << c.what;
        const std::string serial = std::to_string(enemy.unit_id);
        EXPECT_NE(looks[0].find("modify_actor " + serial + " " + std::to_string(0x21000404) + " 1 1 0"),
                  std::string::npos)
            << looks[0];
        EXPECT_NE(looks[1].find("unit_footer " + serial), std::string::npos) << looks[1];
    }
}

TEST_F(InitialEnemies, AChanceOfZeroStillMakesTheDisguiseRecord)
{
    // The controller's disguise record (the chosen row and its draws) is made on the first look,
    // whatever the chance.
    build_rooms();
    battle::spawn_request_t request;
    request.position = {1, 1};
    const battle::spawned_unit_t spawned = battle::spawn_units(system(), info::find_unitinf(2402), request);
    ASSERT_TRUE(spawned.unit);
    EXPECT_FALSE(battle::disguise_initial_enemy(system(), spawned));
    ASSERT_TRUE(spawned.unit->ai().morph);
    EXPECT_EQ(spawned.unit->ai().morph->unit_id, disguised_row);
}

TEST_F(InitialEnemies, ThePopulationStartsInDisguiseExceptItsMutant)
{
    battle::system_t::race_distributer_t& distributer = battle::ensure_race_distributer(system());
    distributer.entries = {{1.0, 2401}};
    distributer.prepare();
    ASSERT_TRUE(battle::add_initial_enemies(system(), 1, 3));
    const auto units = enemies();
    ASSERT_EQ(units.size(), 3u);
    for (const battle::unit::unit_t* unit : units)
        EXPECT_EQ(unit->has_passive_id(disguise_condition), !is_mutant(unit)) << unit->unit_id;
    EXPECT_EQ(std::count_if(units.begin(), units.end(),
                            [](const battle::unit::unit_t* unit) { return unit->race->id == disguised_row; }),
              2);
}

} // namespace
