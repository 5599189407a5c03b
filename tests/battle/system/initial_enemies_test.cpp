// The enemies a floor starts with: the count and its attempts, the spread, the mutant modes and
// the rescue roll.
#include "battle/kit/config_fixture.h"
#include "battle/system/initial_enemies.h"
#include "battle/system/race_choice.h"
#include "battle/system/spawning.h"
#include "data/run_records.h"
#include "data/valets.h"
#include "population_fixture.h"

#include <cmath>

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

} // namespace
