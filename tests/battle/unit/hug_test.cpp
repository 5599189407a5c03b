#include "unit_fixture.h"

#include <climits>

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using Hugs = test::UnitTest;

TEST_F(Hugs, DirectionAndFacingFromTheCentres)
{
    const auto holder = fresh_enemy(race(20));
    const auto held = fresh_enemy(race(20));
    // {held offset from the holder, direction}; the same cell gives 0.
    const std::vector<std::pair<stratum::cell_pos, std::int32_t>> cases = {
        {{0, 0}, 0}, {{0, -1}, 0}, {{1, -1}, 1}, {{1, 0}, 2}, {{1, 1}, 3},
        {{0, 1}, 4}, {{-1, 1}, 5}, {{-1, 0}, 6}, {{-1, -1}, 7}, {{3, -1}, 2},
    };
    for (const auto& [offset, dir] : cases) {
        held->area = {3 + offset.x, 4 + offset.y, 4 + offset.x, 5 + offset.y};
        const hug_facing_t hug = begin_hug_facing(*held, *holder);
        EXPECT_EQ(hug.hug->dir, dir) << offset.x << "," << offset.y;
        EXPECT_EQ(hug.facing, (dir + 4) % 8) << offset.x << "," << offset.y;
        EXPECT_EQ(holder->hug.owned, hug.hug);
        EXPECT_EQ(held->hug.holder_unit(), holder);
        EXPECT_EQ(holder->hug.held_unit(), held);
        EXPECT_TRUE(held->hug.in_hug());
    }
}

TEST_F(Hugs, TheHeldUnitFollowsTheHolderOnTheSameSide)
{
    const auto holder = fresh_enemy(race(20));
    const auto held = fresh_enemy(race(20));
    held->area = {4, 5, 5, 6}; // south-east of the holder
    const std::shared_ptr<hug_t> hug = begin_hug(*held, *holder);
    EXPECT_EQ(hug->held_position(), (stratum::cell_pos{4, 5}));
    hug->holder_now_x += 1; // one step east
    EXPECT_EQ(hug->held_position(), (stratum::cell_pos{5, 5}));
    EXPECT_EQ(hug->pair(), (stratum::cell_box{5, 5, 6, 6}));
}

TEST_F(Hugs, AnAnchorMovesTheReferenceArea)
{
    const auto unit = fresh_enemy(race(20));
    auto anchor = std::make_shared<lower_t>(load_object_init(nullptr, counter, race(-100), {}));
    anchor->x = 9;
    anchor->z = 2;
    unit->anchors.push_back(anchor);
    EXPECT_EQ(unit->anchor_area(), (stratum::cell_box{9, 2, 10, 3}));
    anchor.reset();
    EXPECT_EQ(unit->anchor_area(), unit->area);
    EXPECT_TRUE(unit->anchors.empty());
}

TEST_F(Hugs, EndingAHugWhoseHeldUnitIsGoneGivesNothing)
{
    const auto holder = fresh_enemy(race(20));
    auto held = fresh_enemy(race(20));
    begin_hug(*held, *holder);
    held.reset();
    const hug_end_t end = end_hug(holder->hug.owned);
    EXPECT_EQ(end.held, nullptr);
    EXPECT_EQ(end.holder, nullptr);
    EXPECT_EQ(holder->hug.owned, nullptr);

    const auto other = fresh_enemy(race(20));
    begin_hug(*other, *holder);
    const hug_end_t ended = end_hug(holder->hug.owned);
    EXPECT_EQ(ended.held, other);
    EXPECT_EQ(ended.holder, holder);
    EXPECT_EQ(ended.position, (stratum::cell_pos{3, 4}));
    EXPECT_FALSE(other->hug.in_hug());
    std::shared_ptr<hug_t> none;
    EXPECT_EQ(end_hug(none).held, nullptr);
}

TEST_F(Hugs, RelinkingAfterALoadRenewsOrDropsTheHug)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t* system = battle::current_system();
    const auto holder = fresh_enemy(race(20));
    const auto held = fresh_enemy(race(20));
    held->area = {4, 4, 5, 5};
    begin_hug(*held, *holder);
    holder->hug.owned->holder_now_x = 7;
    const test::saved_tree_t saved_holder = test::saved_record(*holder);
    const test::saved_tree_t saved_held = test::saved_record(*held);

    const auto load = [&](const test::saved_tree_t& saved) {
        const std::shared_ptr<unit_t> unit = load_unit(system, counter, race(20), saved.tree);
        system->units[std::uint32_t(unit->unit_id)] = unit;
        return unit;
    };
    const std::shared_ptr<unit_t> new_holder = load(saved_holder);
    const std::shared_ptr<unit_t> new_held = load(saved_held);
    const serial_map_t serials = {{holder->unit_id, new_holder->unit_id}, {held->unit_id, new_held->unit_id}};
    new_held->relink(serials);
    new_holder->relink(serials);
    ASSERT_NE(new_holder->hug.owned, nullptr);
    EXPECT_EQ(new_holder->hug.held_unit(), new_held);
    EXPECT_EQ(new_held->hug.holder_unit(), new_holder);
    EXPECT_EQ(new_holder->hug.owned->holder_now_x, 7);
    EXPECT_EQ(new_holder->hug.owned->dir, holder->hug.owned->dir);
    EXPECT_EQ(new_holder->hug.owned->held_start_x, 4);

    // The held unit did not come back.
    const std::shared_ptr<unit_t> lone = load_unit(system, counter, race(20), saved_holder.tree);
    EXPECT_FALSE(lone->relink_hug({{holder->unit_id, lone->unit_id}}));
    EXPECT_EQ(lone->hug.owned, nullptr);

    // A holder that is held itself keeps its record as it is.
    const std::shared_ptr<unit_t> both = load_unit(system, counter, race(20), saved_holder.tree);
    const auto outer = fresh_enemy(race(20));
    const std::shared_ptr<hug_t> kept = both->hug.owned;
    const auto outer_hug = std::make_shared<hug_t>();
    both->hug.held_in = outer_hug;
    EXPECT_FALSE(both->relink_hug(serials));
    EXPECT_EQ(both->hug.owned, kept);
    EXPECT_EQ(kept->holder.unit_id, holder->unit_id);
    system->units.clear();
}

TEST_F(Hugs, CarriedItemsNewestFirst)
{
    const auto enemy = fresh_enemy(race(20));
    data::item_t sword(info::find_unitinf(700), 2);
    sword.owner_or_count = 30;
    enemy->add_carried(data::item_t(info::find_unitinf(600), 2));
    enemy->add_carried(sword);
    enemy->add_carried(data::item_t{});
    enemy->holder.saved_bytes();
    ASSERT_EQ(enemy->state().carried.size(), 2u);
    EXPECT_EQ(enemy->state().carried.front().owner_or_count, 0);
    EXPECT_TRUE(enemy->for_each_carried([](const data::item_t& item) { return item.id == 600; }));
    EXPECT_TRUE(enemy->holder.bytes_valid); // a look changes nothing
    EXPECT_EQ(enemy->take_carried([](data::item_t&) { return true; }).id, 700);
    EXPECT_FALSE(enemy->holder.bytes_valid);
    EXPECT_EQ(enemy->take_carried([](data::item_t& item) { return item.id == 1; }).id, 0);
    EXPECT_EQ(enemy->carried_list().size(), 1u);
    EXPECT_TRUE(enemy->state().carried.empty());
}

TEST_F(Hugs, StoredAmountsSaturateAndNeverExceedTheRow)
{
    const auto enemy = fresh_enemy(race(20), 3);
    info::skillinf_t row{};
    row.effect_kind = 62;
    row.values[0] = 5; // a fixed amount of 5
    EXPECT_EQ(enemy->stored_value(row), 5);
    EXPECT_EQ(enemy->take_stored_value(row, 100), 5);
    EXPECT_EQ(enemy->stored_value(row), 0);
    EXPECT_EQ(enemy->take_stored_value(row, 1), 0);
    EXPECT_EQ(enemy->add_stored_value(-5), 0);
    EXPECT_EQ(enemy->add_stored_value(12), 12);
    EXPECT_EQ(enemy->take_stored_value(row, 100), 5);
    EXPECT_EQ(enemy->stored_value(row), 7);
    EXPECT_EQ(enemy->add_stored_value(INT_MAX - 8), INT_MAX - 8);
    EXPECT_EQ(enemy->add_stored_value(10), 1);
    EXPECT_EQ(enemy->stored_value(row), INT_MAX);
    row.effect_kind = 61;
    EXPECT_EQ(enemy->take_stored_value(row, 1), 0);
}

} // namespace
