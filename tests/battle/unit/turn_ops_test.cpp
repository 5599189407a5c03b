// The unit services of the turn flow: direction names, objects kept with an actor, the
// controllers' marks and the random source of a range.
#include "battle/unit/direction_names.h"
#include "battle/unit/random_source.h"
#include "unit_fixture.h"

#include <sstream>

using namespace orvane;
using namespace orvane::battle::unit;
using orvane::battle::logic::random_source_t;

namespace {

using TurnOps = test::UnitTest;

std::shared_ptr<const data::passive_source_t> passive_source_of(std::int32_t id)
{
    return std::make_shared<const data::passive_source_t>(data::passive_source_t{id});
}

TEST(DirectionNames, EveryDirectionAndTheRest)
{
    struct case_t {
        std::int32_t direction;
        const char* text;
    };
    for (const case_t& c : {case_t{0, "North"}, case_t{1, "NE"}, case_t{2, "East"}, case_t{3, "SE"},
                            case_t{4, "South"}, case_t{5, "SW"}, case_t{6, "West"}, case_t{7, "NW"},
                            case_t{-1, "Unknown"}, case_t{8, "8"}, case_t{-2, "-2"}}) {
        std::ostringstream out;
        write_direction(out, c.direction);
        EXPECT_EQ(out.str(), c.text) << c.direction;
    }
    std::ostringstream hex;
    write_direction(hex << std::hex, 26) << ' ';
    write_direction(hex, 2);
    EXPECT_EQ(hex.str(), "1a East");
}

TEST_F(TurnOps, KeepWithActorHandsOnlyWhatThereIs)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t* system = battle::current_system();
    const auto lower = load_lower(system, counter, race(-100), {});
    presentation.calls.clear();
    lower->keep_with_actor(nullptr);
    EXPECT_TRUE(presentation.calls_of("keep_alive").empty());
    const auto kept = std::make_shared<int>(7);
    lower->keep_with_actor(kept);
    EXPECT_EQ(presentation.calls_of("keep_alive"), std::vector<std::string>{"keep_alive " + std::to_string(lower->unit_id)});
    EXPECT_EQ(presentation.made.back()->kept_alive.back(), kept);
    // Without a battle there is no actor to keep it.
    load_lower(nullptr, counter, race(-100), {})->keep_with_actor(kept);
    EXPECT_EQ(presentation.calls_of("keep_alive").size(), 1u);
}

TEST_F(TurnOps, MarksLastOnlyWhileTheirPassiveLasts)
{
    const auto player = std::make_shared<player_unit_t>(unit_init(race(10), side_player));
    EXPECT_FALSE(player->check_pc_mark());
    player->add_passive(passive_source_of(0x2C000030), 1.0); // kind 27
    player->pc().alternate_turn = true;
    EXPECT_TRUE(player->check_pc_mark());
    player->clear_stored_passives();
    EXPECT_FALSE(player->check_pc_mark());
    EXPECT_FALSE(player->pc().alternate_turn);
    player->add_passive(passive_source_of(0x2C000030), 1.0);
    EXPECT_FALSE(player->check_pc_mark()); // stays cleared

    const auto enemy = fresh_enemy(race(20));
    enemy->add_passive(passive_source_of(0x2C000031), 1.0); // kind 28
    enemy->controller().mark = 3;
    EXPECT_EQ(enemy->check_controller_mark(), 3);
    enemy->clear_stored_passives();
    EXPECT_EQ(enemy->check_controller_mark(), 0);
    enemy->add_passive(passive_source_of(0x2C000031), 1.0);
    EXPECT_EQ(enemy->check_controller_mark(), 0);
}

// Two outputs of the unit's pair advanced by 4 (and by the draws before), the first high.
std::uint64_t expected_seed(const unit_t& unit, int draw)
{
    Xorshift::xorshift_t<64> stream = unit.seeds;
    stream.discard(4 + 2 * std::uint64_t(draw));
    const std::uint64_t high = stream.next();
    return high << 32 | stream.next();
}

TEST_F(TurnOps, RandomSourcesOfARange)
{
    struct case_t {
        std::int32_t range_id;
        std::uint64_t seed;
    };
    for (const case_t& c : {case_t{0, 0}, case_t{0x220000F0, 88172645463325252ull},
                            case_t{0x220000F1, 88172645463325252ull}}) {
        const auto unit = fresh_enemy(race(20));
        EXPECT_EQ(random_source_t(c.range_id).seed, c.seed) << c.range_id;
        const random_source_t source = random_source_t::from_unit(c.range_id, *unit);
        EXPECT_EQ(source.range_id, c.range_id);
        EXPECT_EQ(source.seed, c.seed) << c.range_id;
        EXPECT_EQ(unit->controller().area_random, nullptr) << c.range_id;
    }

    const auto unit = fresh_enemy(race(20));
    const random_source_t first = random_source_t::from_unit(0x220000F6, *unit);
    const random_source_t second = random_source_t::from_unit(0x220000F7, *unit);
    EXPECT_EQ(first.seed, expected_seed(*unit, 0));
    EXPECT_EQ(second.seed, expected_seed(*unit, 1));
    EXPECT_NE(first.seed, second.seed);
    ASSERT_NE(unit->controller().area_random, nullptr);

    // Equal pairs draw equal seeds.
    const auto twin = fresh_enemy(race(20));
    twin->seeds = unit->seeds;
    EXPECT_EQ(random_source_t::from_unit(0x220000F6, *twin).seed, first.seed);
}

TEST_F(TurnOps, APairOfZeroStartsTheStreamFromTheFixedSeed)
{
    // A saved pair may be 0, which xorshift would keep for ever.
    const auto unit = fresh_enemy(race(20));
    unit->seeds.words = {0, 0};
    const auto fixed = fresh_enemy(race(20));
    fixed->seeds.set(Xorshift::xorshift_t<64>::default_seed);
    const std::uint64_t seed = random_source_t::from_unit(0x220000F6, *unit).seed;
    EXPECT_NE(seed, 0u);
    EXPECT_EQ(seed, expected_seed(*fixed, 0));
}

} // namespace
