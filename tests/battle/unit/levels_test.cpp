// Expected thresholds and scaled values are worked out here from their formulas.
#include "unit_fixture.h"

#include "battle/unit/party_gauges.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "platform/sys/clock.h"

#include <cfloat>
#include <cmath>

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

class UnitLevels : public test::UnitTest {
protected:
    void TearDown() override
    {
        platform::sys::set_tick_source({});
        test::UnitTest::TearDown();
    }

    // A race without growth whose maximum HP is 100 from ten +10 bonuses.
    std::shared_ptr<enemy_unit_t> enemy_of_100(std::int32_t level, std::uint32_t side_flags = 0)
    {
        const auto enemy = fresh_enemy(race(20), level, side_flags);
        for (int i = 0; i < 10; ++i)
            enemy->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{800}), 1.0);
        enemy->set_hp(enemy->natural_max_hp(), false);
        return enemy;
    }
};

TEST_F(UnitLevels, EnemyHitPointsAndTheirMaximum)
{
    const auto enemy = enemy_of_100(1);
    ASSERT_EQ(enemy->natural_max_hp(), 100.0);
    EXPECT_TRUE(enemy->set_hp(120.0, false));
    EXPECT_EQ(enemy->get_max_hp(), 120.0);
    EXPECT_EQ(enemy->natural_max_hp(), 100.0);
    EXPECT_FALSE(enemy->set_hp(150.0, true));
    EXPECT_EQ(enemy->get_hp(), 120.0);
    EXPECT_TRUE(enemy->set_hp(150.0, false));
    EXPECT_EQ(enemy->get_hp(), 150.0);
    enemy->set_hp(30.0, false);
    EXPECT_FALSE(enemy->set_hp(99999.0, false));
    EXPECT_EQ(enemy->get_hp(), 100.0);

    info::unitinf_t one_hp = race(40);
    one_hp.place_flags |= 0x02;
    one_hp.flags69 |= 0x40;
    const auto stone = fresh_enemy(one_hp, 10);
    EXPECT_EQ(stone->get_max_hp(), 1.0);
    EXPECT_EQ(stone->natural_max_hp(), 1.0);
    // A one-HP race takes the value as it is, cap or not.
    stone->set_hp(0.5, false);
    EXPECT_TRUE(stone->set_hp(3.0, true));
    EXPECT_EQ(stone->get_hp(), 3.0);
}

TEST_F(UnitLevels, PinchThresholdsGrowWithTheEnemyLevel)
{
    for (const std::int32_t level : {1, 2, 34, 50, 99, 100, 150}) {
        const auto enemy = enemy_of_100(level);
        ASSERT_EQ(enemy->get_max_hp(), 100.0) << level;
        const double threshold = std::clamp(0.1 + double(level - 1) / 99.0 * 0.3, 0.1, 0.4);
        const double last_in_pinch = std::floor(threshold * 100.0);
        enemy->set_hp(last_in_pinch, false);
        EXPECT_TRUE(enemy->is_in_pinch()) << level;
        enemy->set_hp(last_in_pinch + 1.0, false);
        EXPECT_FALSE(enemy->is_in_pinch()) << level;
        enemy->set_hp(0.9, false);
        EXPECT_TRUE(enemy->is_in_pinch()) << level;
    }
    // A strong foe takes the common test (btConfig 26, 0.2).
    const auto boss = enemy_of_100(100, side_strong_foe);
    boss->set_hp(20.0, false);
    EXPECT_TRUE(boss->is_in_pinch());
    boss->set_hp(21.0, false);
    EXPECT_FALSE(boss->is_in_pinch());
    // Healed above the maximum counts as full.
    boss->set_hp(500.0, false);
    EXPECT_FALSE(boss->is_in_pinch());
}

TEST_F(UnitLevels, ThePlayersPinchAndExperience)
{
    const auto player = std::make_shared<player_unit_t>(unit_init(race(40), side_player));
    data::change_player_level_record() = {10, 10, 0};
    ASSERT_EQ(player->get_max_hp(), 100.0);
    player->set_hp(20.0, false);
    EXPECT_TRUE(player->is_in_pinch());
    player->set_hp(21.0, false);
    EXPECT_FALSE(player->is_in_pinch());

    data::change_player_level_record() = {3, 3, 45}; // level 3 spans 30 to 59
    EXPECT_EQ(player->normalize_experience(false), 45);
    EXPECT_EQ(data::player_level_record().experience, 45);
    EXPECT_EQ(player->normalize_experience(true), 45);
    EXPECT_EQ(data::player_level_record().experience, 30);

    const data::level_result_t up = player->add_experience(40);
    EXPECT_EQ(up.new_level, 4);
    EXPECT_EQ(data::player_level_record().experience, 70);
    EXPECT_EQ(player->add_experience(0).code, 0);
    player->add_experience(-1000);
    EXPECT_EQ(data::player_level_record().experience, 0);
    EXPECT_EQ(data::player_level_record().level, 1);
}

TEST_F(UnitLevels, BaseParametersFollowLevelAndSideNotTheRace)
{
    const auto enemy = fresh_enemy(race(40), 4);
    EXPECT_NEAR(enemy->base_params()[0], 100.0 / 3, 1e-9);
    enemy->set_race(race(20));
    EXPECT_NEAR(enemy->base_params()[0], 100.0 / 3, 1e-9);
    enemy->set_level(10);
    EXPECT_EQ(enemy->base_params()[0], 100.0);
    enemy->side_flags |= side_foe_bit3;
    enemy->base_params();
    EXPECT_EQ(enemy->base_params_cache.side_flags, enemy->side_flags);
}

TEST_F(UnitLevels, ValetHitPointsLiveInTheMemberState)
{
    data::change_party_record().members[20].hp = 0.3;
    const auto valet = std::make_shared<valet_unit_t>(unit_init(race(20), 0x02));
    EXPECT_EQ(valet->get_hp(), 1.0);
    const auto fresh = std::make_shared<valet_unit_t>(unit_init(race(13), 0x02));
    EXPECT_EQ(fresh->get_hp(), DBL_MAX);

    const std::int32_t revision = valet_revision();
    valet->set_hp(0.0, false);
    EXPECT_LT(valet->get_hp(), 1.0);
    EXPECT_EQ(data::party_record().members.at(20).hp, DBL_MIN);
    EXPECT_EQ(valet_revision(), revision + 1);
    valet->set_hp(0.5, false);
    EXPECT_EQ(valet_revision(), revision + 1);
}

TEST_F(UnitLevels, TheKeepAliveSwitchHoldsThePartyAtOneHitPoint)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    const auto player = std::make_shared<player_unit_t>(make_unit_init(&system, counter, race(40), 0, 0, 2, side_player, source));
    const auto valet = std::make_shared<valet_unit_t>(make_unit_init(&system, counter, race(20), 1, 1, 2, side_companion, source));
    player->set_hp(0.5, false);
    EXPECT_EQ(data::party_record().player_hp, 0.5); // the switch is off

    system.options.flags |= battle::option_record_t::keep_alive;
    struct case_t {
        double written;
        double stored;
    };
    for (const case_t c : {case_t{0.5, 1.0}, case_t{0.0, 1.0}, case_t{-3.0, 1.0}, case_t{1.5, 1.5}, case_t{40.0, 40.0}}) {
        SCOPED_TRACE(c.written);
        valet->set_hp(40.0, false);
        const std::int32_t revision = valet_revision();
        player->set_hp(c.written, false);
        EXPECT_EQ(data::party_record().player_hp, c.stored);
        party_hp_set(c.written);
        EXPECT_EQ(data::party_record().player_hp, c.stored);
        valet->set_hp(c.written, false);
        EXPECT_EQ(data::party_record().members.at(20).hp, c.stored);
        EXPECT_EQ(valet_revision(), revision); // still alive
    }
}

TEST_F(UnitLevels, ReseedsInOneMillisecondStillDiffer)
{
    platform::sys::set_tick_source([] { return std::uint32_t(55 * 1000 + 7); });
    const std::uint32_t first = next_reseed_steps();
    EXPECT_EQ(next_reseed_steps(), (first + 1) % 13);

    const auto boss = fresh_enemy(race(20), 1, side_strong_foe);
    boss->ai();
    const Xorshift::xorshift_t<64> before = boss->seeds;
    const Xorshift::xorshift_t<64> ai_before = boss->ai().random_0;
    boss->reseed();
    Xorshift::xorshift_t<64> expected = before;
    // The construction reseeded once already (without an AI).
    expected.discard((first + 3) % 13);
    EXPECT_EQ(boss->seeds.words, expected.words);
    Xorshift::xorshift_t<64> ai_expected = ai_before;
    ai_expected.discard((first + 4) % 13);
    EXPECT_EQ(boss->ai().random_0.words, ai_expected.words);

    const auto plain = fresh_enemy(race(20));
    const Xorshift::xorshift_t<64> plain_before = plain->seeds;
    plain->reseed();
    EXPECT_EQ(plain->seeds.words, plain_before.words);
}

TEST_F(UnitLevels, PartyGaugesAndTheAccumulator)
{
    data::party_record_t& party = data::change_party_record();
    party.sp = 7;
    party.satiety = -3;
    party.dp_gauge = 2.5f;
    EXPECT_EQ(party_sp_clamp(5), 5);
    EXPECT_EQ(party_sp_clamp(9), 7);
    EXPECT_EQ(party_satiety_clamp(4), 0);
    EXPECT_EQ(party_gauge_clamp(3.0f), 2.5f);
    party_hp_set(12.5);
    EXPECT_EQ(data::party_record().player_hp, 12.5);
    data::set_variable(14, 30);
    const auto enemy = enemy_of_100(1);
    const gauge_maxima_t maxima = gauge_maxima(*enemy);
    EXPECT_EQ(maxima.hp, 100.0);
    EXPECT_EQ(maxima.sp, data::party_sp_max());
    EXPECT_EQ(maxima.satiety, data::party_satiety_max());

    const std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> cases = {
        {9999, 0, 9999}, {10000, 1, 0}, {25000, 2, 5000}, {-25000, -2, -5000}, {-9999, 0, -9999},
    };
    for (const auto& [start, taken, left] : cases) {
        std::int32_t accumulator = start;
        EXPECT_EQ(split_accumulator(accumulator), taken) << start;
        EXPECT_EQ(accumulator, left) << start;
    }
}

TEST_F(UnitLevels, ValuesScaledByThePinch)
{
    const pinch_scale_t row{5, 10.0, 30.0, 0.5f, 2.0f};
    struct scale_case_t {
        std::int32_t level;
        double hp;
    };
    for (const scale_case_t& c : std::vector<scale_case_t>{{1, 100}, {3, 20}, {5, 60}, {9, 150}, {0, 10}}) {
        const double value = std::clamp(10.0 + 20.0 * double(c.level - 1) / 4.0, 10.0, 30.0);
        const double ratio = std::clamp(c.hp / 100.0, 0.0, 1.0);
        double expected = value;
        if (ratio > 0.2) {
            const float factor = std::clamp(2.0f + float((ratio - 0.2) / 0.8) * (0.5f - 2.0f), 0.5f, 2.0f);
            expected = factor * value;
        }
        EXPECT_DOUBLE_EQ(scaled_by_pinch(row, 77, c.level, c.hp, 100.0), expected) << c.level;
    }
    // A valet's id takes the high end.
    data::get_or_add_valet(20);
    EXPECT_DOUBLE_EQ(scaled_by_pinch(row, 20, 1, 10.0, 100.0), 30.0);
}

} // namespace
