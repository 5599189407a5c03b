// The party as a line: walks, leaders and followers, members by id and sort keys.
#include "battle/kit/rule_test.h"
#include "battle/system/party/party_members.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"

using namespace orvane;
using unit_ptr = std::shared_ptr<battle::unit::unit_t>;
using valet_ptr = std::shared_ptr<battle::unit::valet_unit_t>;

namespace {

class PartyQueries : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        const std::string wall = "##########";
        const test::fixture_floor_t floor =
            test::build_fixture_floor(system(), {wall, "#p.......#", wall}, {{{'p', {.race = 10, .side = 0x01}}}, {}});
        player = floor.units.find('p')->second;
        for (const std::int32_t id : {13, 20, 40})
            data::get_or_add_valet(id);
    }

    valet_ptr valet(std::int32_t race, std::int32_t order)
    {
        const battle::unit::seed_source_t source{};
        battle::unit::object_init_t init =
            battle::unit::make_unit_init(&system(), *system().serial_counter, *info::find_unitinf(race), 2, 1, 4, 0x02,
                                         source);
        init.chain_order = order;
        valet_ptr made = battle::unit::make_valet(init);
        battle::add_member(system(), made);
        return made;
    }

    unit_ptr player;
};

TEST_F(PartyQueries, WalksSkipGoneMembersAndTheOutermostCountErasesThem)
{
    const valet_ptr a = valet(13, 1);
    valet_ptr b = valet(20, 2);
    const valet_ptr c = valet(40, 3);
    b.reset();
    ASSERT_EQ(system().chain.entries.size(), 3u);
    // A nested walk (a visitor walking again) only skips the gone member.
    std::vector<unit_ptr> nested;
    ++system().chain.walk_depth;
    EXPECT_EQ(battle::count_living_tracked_units(system()), 2);
    nested = battle::collect_tracked_units(system(), false);
    --system().chain.walk_depth;
    EXPECT_EQ(nested, (std::vector<unit_ptr>{a, c}));
    EXPECT_EQ(system().chain.entries.size(), 3u);
    EXPECT_EQ(battle::count_living_tracked_units(system()), 2);
    EXPECT_EQ(system().chain.entries.size(), 2u);
    EXPECT_EQ(system().chain.walk_depth, 0);

    c->set_hp(0.0, false);
    EXPECT_EQ(battle::collect_tracked_units(system(), true), (std::vector<unit_ptr>{a}));
    EXPECT_TRUE(battle::any_tracked_unit(system(), true));
    EXPECT_EQ(battle::first_tracked_unit(system(), false), a);
    a->set_hp(0.0, false);
    EXPECT_FALSE(battle::any_tracked_unit(system(), true));
    EXPECT_TRUE(battle::any_tracked_unit(system(), false));
    EXPECT_FALSE(battle::first_tracked_unit(system(), true));
}

TEST_F(PartyQueries, LastLivingFallsBackToThePlayer)
{
    const valet_ptr a = valet(13, 1);
    const valet_ptr b = valet(20, 2);
    EXPECT_EQ(battle::last_living_tracked_unit(system()), b);
    a->set_hp(0.0, false);
    b->set_hp(0.0, false);
    ASSERT_TRUE(player);
    EXPECT_EQ(battle::last_living_tracked_unit(system()), player);
    player->set_hp(0.0, false);
    EXPECT_FALSE(battle::last_living_tracked_unit(system()));
}

TEST_F(PartyQueries, LeadersAndFollowers)
{
    const valet_ptr a = valet(13, 1);
    const valet_ptr b = valet(20, 2);
    const valet_ptr c = valet(40, 3);
    EXPECT_EQ(battle::leader_of(system(), *c, false, false, false), b);
    EXPECT_EQ(battle::follower_of(system(), *a, false), b);
    b->set_hp(0.0, false);
    EXPECT_EQ(battle::leader_of(system(), *c, false, true, false), a);
    EXPECT_EQ(battle::follower_of(system(), *a, true), c);
    EXPECT_FALSE(battle::follower_of(system(), *c, false));
    // The first member follows the player, or the override when asked and still there.
    EXPECT_EQ(battle::leader_of(system(), *a, false, false, false), player);
    system().lead_override = c;
    EXPECT_EQ(battle::leader_of(system(), *a, false, false, true), c);
    EXPECT_EQ(battle::leader_of(system(), *a, false, false, false), player);
    player->set_hp(0.0, false);
    EXPECT_FALSE(battle::leader_of(system(), *a, true, false, false));
    // A unit outside the line looks at every member.
    const valet_ptr stranger = battle::unit::make_valet(battle::unit::make_unit_init(
        &system(), *system().serial_counter, *info::find_unitinf(20), 3, 1, 4, 0x02, {}));
    EXPECT_EQ(battle::leader_of(system(), *stranger, false, false, false), c);
    EXPECT_FALSE(battle::follower_of(system(), *stranger, false));
}

TEST_F(PartyQueries, MembersByIdAndSortKeys)
{
    EXPECT_FALSE(battle::is_unit_alive(system(), 0, false));
    EXPECT_FALSE(battle::is_unit_alive(system(), 13, false));
    valet_ptr a = valet(13, 4);
    EXPECT_TRUE(battle::is_unit_alive(system(), 13, true));
    EXPECT_FALSE(battle::can_spawn_valet(system(), 13)); // already on the floor
    EXPECT_TRUE(battle::can_spawn_valet(system(), 20));
    EXPECT_FALSE(battle::can_spawn_valet(system(), 77)); // no row
    a->set_hp(0.0, false);
    EXPECT_TRUE(battle::is_unit_alive(system(), 13, false));
    EXPECT_FALSE(battle::is_unit_alive(system(), 13, true));
    EXPECT_FALSE(battle::member_unit(system(), 13, true));
    EXPECT_EQ(battle::member_sort_key(system(), *a), (battle::valet_order_t{4, false}));
    a.reset();
    EXPECT_FALSE(battle::is_unit_alive(system(), 13, false));
    EXPECT_EQ(battle::member_sort_key(system(), *player), (battle::valet_order_t{-1, false}));
    const auto enemy = battle::unit::make_enemy(
        battle::unit::make_unit_init(&system(), *system().serial_counter, *info::find_unitinf(20), 3, 1, 4, 0x100, {}));
    EXPECT_EQ(battle::member_sort_key(system(), *enemy), (battle::valet_order_t{INT32_MAX, false}));
    system().units.clear();
    system().player_cache.reset();
    EXPECT_FALSE(battle::can_spawn_valet(system(), 20)); // no player
}

} // namespace
