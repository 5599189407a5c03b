// The npc's shared resist lists, its registration for hiding, its route, and the party chain.
#include "battle/logic/orders/unit_visibility.h"
#include "battle/unit/resist_lists.h"
#include "unit_fixture.h"

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

class NpcOps : public test::UnitTest {
protected:
    void TearDown() override
    {
        battle::logic::hider_list().clear();
        stratum::set_grid_size(0, 0);
        UnitTest::TearDown();
    }

    // A race of the fixture's race 20 under another id.
    static info::unitinf_t race_as(std::int32_t id)
    {
        info::unitinf_t row = race(20);
        row.id = id;
        return row;
    }
};

TEST_F(NpcOps, ResistListsAreSharedByTheTensDigit)
{
    EXPECT_FALSE(has_resist_family(205));
    EXPECT_FALSE(has_resist_family(109));
    EXPECT_TRUE(has_resist_family(199));
    EXPECT_TRUE(has_resist_family(310));

    const info::unitinf_t r115 = race_as(115);
    const info::unitinf_t r315 = race_as(315);
    const info::unitinf_t r205 = race_as(205);
    const auto a = fresh_enemy(r115);
    const auto b = fresh_enemy(r315);
    EXPECT_EQ(fresh_enemy(r205)->complete_resist_passives(), nullptr);
    const std::shared_ptr<complete_resist_passives_t> list = a->complete_resist_passives();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->digit, 1);
    EXPECT_EQ(b->complete_resist_passives(), list);
    EXPECT_EQ(a->complete_resist_passives(), list); // cached

    const resist_set_t* set = resist_set(*list, 115);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(list->entries[15].has_value());
    EXPECT_EQ((std::vector<std::size_t>{set->kind3[0].size(), set->kind3[1].size(), set->kind3[2].size()}),
              (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_EQ((std::vector<std::size_t>{set->kind5[0].size(), set->kind5[1].size(), set->kind5[2].size()}),
              (std::vector<std::size_t>{0, 1, 0}));
    EXPECT_EQ(resist_set(*list, 115), set); // built once
    EXPECT_EQ(resist_set(*list, 315), nullptr);
    EXPECT_TRUE(list->entries[5].has_value()); // built, without rows
    EXPECT_EQ(resist_set(*list, 125), nullptr); // another family

    // The family's list lives while a unit holds it.
    const complete_resist_passives_t* held = list.get();
    EXPECT_EQ(resist_family(1).get(), held);
}

TEST_F(NpcOps, RegistrationMarksAndHidingRefresh)
{
    const info::unitinf_t hider = race_as(115);
    const auto hiding = fresh_enemy(hider);
    EXPECT_TRUE(hiding->hides);
    EXPECT_EQ(hiding->registration_mark, -1);
    const auto plain = fresh_enemy(race(20));
    EXPECT_FALSE(plain->hides);
    EXPECT_EQ(plain->registration_mark, 1);
    const auto valet = std::make_shared<valet_unit_t>(unit_init(hider, 0x02));
    EXPECT_EQ(valet->registration_mark, -1);

    plain->register_once();
    EXPECT_TRUE(battle::logic::hider_list().empty());
    hiding->register_once();
    hiding->register_once();
    EXPECT_EQ(hiding->registration_mark, 1);
    ASSERT_EQ(battle::logic::hider_list().size(), 1u); // once
    EXPECT_EQ(battle::logic::hider_list()[0].lock(), hiding);

    // A mark of 0 (a unit made without the hiding step) never registers.
    const auto bogey = std::make_shared<bogey_unit_t>(unit_init(race(10)));
    EXPECT_EQ(bogey->registration_mark, 0);
    bogey->register_once();
    EXPECT_EQ(battle::logic::hider_list().size(), 1u);
}

TEST_F(NpcOps, RoutePointsFollowTheRouteInOrder)
{
    stratum::set_grid_size(10, 8);
    const auto unit = fresh_enemy(race(20));
    EXPECT_TRUE(unit->route_points().empty()); // no controller yet
    unit->ai().exit_memory = {23, 0, 79, 80, -1};
    EXPECT_EQ(unit->route_points(),
              (std::vector<stratum::cell_pos>{{3, 2}, {0, 0}, {9, 7}, stratum::unset_cell_pos, stratum::unset_cell_pos}));
    EXPECT_TRUE(std::make_shared<player_unit_t>(unit_init(race(10), side_player))->route_points().empty());
}

TEST_F(NpcOps, ChainMembersAreTheLiveUnitsInChainOrder)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t& system = *battle::current_system();
    const auto valet_at = [&](std::int32_t order, std::int32_t race_id) {
        object_init_t init = make_unit_init(&system, counter, race(race_id), 1, 1, 2, 0x02, source);
        init.chain_order = order;
        auto valet = std::make_shared<valet_unit_t>(init);
        valet->chain_link();
        return valet;
    };
    const auto second = valet_at(2, 20);
    auto first = valet_at(1, 13);
    const auto third = valet_at(3, 40);
    const auto player = std::make_shared<player_unit_t>(make_unit_init(&system, counter, race(10), 0, 0, 2, 1, source));
    EXPECT_EQ(player->chain_members(), (std::vector<std::shared_ptr<unit_t>>{first, second, third}));

    third->set_hp(0.5, false);
    first.reset(); // gone: its entry goes after the walk
    EXPECT_EQ(system.chain.entries.size(), 3u);
    EXPECT_EQ(second->chain_members(), (std::vector<std::shared_ptr<unit_t>>{second}));
    EXPECT_EQ(system.chain.entries.size(), 2u);
    EXPECT_EQ(system.chain.walk_depth, 0);
}

} // namespace
