#include "battle/logic/range_fixture.h"

#include "battle/kit/config_fixture.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/reach_cells.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <vector>

namespace orvane::test {
namespace {

using battle::logic::cell_list_t;
using battle::logic::offset_list_t;
using battle::logic::rangeinf_t;
using stratum::cell_pos;

cell_list_t cells(std::initializer_list<std::int32_t> values)
{
    cell_list_t list;
    for (auto at = values.begin(); at + 1 < values.end(); at += 2)
        list.push_back({at[0], at[1]});
    return list;
}

struct reach_case_t {
    const char* name;
    std::vector<std::string> map; // 'u' the user, 'h' a unit holding it
    std::uint32_t flags;
    offset_list_t offsets;
    bool held;
    cell_list_t expected;
};

TEST_F(RangeTest, ReachCellsFollowTheRowsBlockingRules)
{
    const std::vector<std::string> open_room = {"#######", "#.....#", "#.....#", "#.....#", "#######"};
    const reach_case_t cases[] = {
        // Shifted offsets as they are, walls and cells off the floor included.
        {"flags 0", {"####", "#u.#", "####"}, 0x0, cells({-2, -2, 0, -1, 5, 5}), false, cells({-1, -1, 1, 0, 6, 6})},
        // Open cells only, in the offsets' order.
        {"open cells", {"####", "#u.#", "####"}, 0x200, cells({1, 0, 0, -1, -1, 0, 0, 0}), false, cells({2, 1, 1, 1})},
        // The pocket behind the wall has no open approach: the list ends before it, and the open
        // cells beyond go too. The wall cell next to the user passes (the user is its approach).
        {"blocked by walls",
         {"#########", "#u#.#...#", "#########"},
         0x800,
         cells({1, 0, 2, 0, 3, 0, 4, 0, 5, 0}),
         false,
         cells({2, 1})},
        // A wall diagonal to the user stays; the list ends sorted by distance, ties by (y, x).
        {"adjacent walls",
         {"#####", "#..##", "#.u.#", "#...#", "#####"},
         0x8200,
         cells({-1, -1, 0, -1, 1, -1, -1, 0, 0, 0, 1, 0, -1, 1, 0, 1, 1, 1}),
         false,
         cells({2, 2, 2, 1, 1, 2, 3, 2, 2, 3, 1, 1, 3, 1, 1, 3, 3, 3})},
        // From a corridor only cells linked to the user through other reach cells stay: the room
        // cell two steps west has no linked neighbour.
        {"same room from a corridor",
         {"#######", "#.#####", "#.++u+#", "#######"},
         0x600,
         cells({-3, 0, -1, 0, 1, 0, 0, -1}),
         false,
         cells({3, 2, 5, 2})},
        // In a room only its own cells stay.
        {"same room in a room", {"######", "#.u#.#", "######"}, 0x600, cells({-1, 0, 2, 0}), false, cells({1, 1})},
        // A held projectile user keeps its holder's cell although the shape does not name it.
        {"held projectile", {"#####", "#...#", "#.uh#", "#####"}, 0x300, cells({0, -1}), true, cells({2, 1, 3, 2})},
        {"projectile, not held", {"#####", "#...#", "#.uh#", "#####"}, 0x300, cells({0, -1}), false, cells({2, 1})},
    };
    for (const reach_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        use_ranges(R"({"1": {"1": [)" + std::to_string(c.flags) + R"(, []]}})");
        legend_t legend;
        legend.units['u'] = {.race = 20, .side = 0x100};
        legend.units['h'] = {.race = 20, .side = 0x100};
        const fixture_floor_t floor = build_fixture_floor(system(), c.map, legend);
        battle::unit::unit_t& user = floor.unit('u');
        if (c.held)
            battle::unit::begin_hug(user, floor.unit('h'));
        const rangeinf_t* row = rangeinf_t::find({1, {}, false}, 1);
        EXPECT_EQ(battle::logic::filter_reach_cells(c.offsets, row, system(), user, user.area, c.held, true),
                  c.expected);
        EXPECT_EQ(battle::logic::is_held(user), c.held);
        if (c.flags == 0) {
            EXPECT_EQ(battle::logic::filter_reach_cells(c.offsets, nullptr, system(), user, user.area, false, true),
                      c.expected);
        }
    }
}

TEST_F(RangeTest, SkillsReachTakesTheFarthestOffsetOfTheUsableSkills)
{
    use_ranges(R"({"70": {"1": [0, [0,-1], [1,-1]]}, "71": {"1": [0, [0,-4], [4,-4]]}})");
    legend_t legend;
    legend.units['p'] = {.race = 20, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x100};
    legend.units['r'] = {.race = 2045, .side = 0x01};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#####", "#per#", "#####"}, legend);
    const struct {
        const char* name;
        char unit;
        std::vector<std::int32_t> skills;
        std::int32_t reach;
    } cases[] = {
        {"short range at least btConfig 175", 'p', {0x13000102}, 3},
        {"the long range", 'p', {0x13000102, 0x13000105}, 4},
        {"a whole-floor reach wins", 'p', {0x13000105, 0x13000101}, 10},
        {"foes skip skills not for foes", 'e', {0x13000105, 0x13000102}, 3},
        {"a foe's whole-floor reach", 'e', {0x13000101}, 10},
        {"own range and 0x220000FB without a row", 'p', {0x13000103, 0x13000104}, 3},
        {"no skill row", 'p', {0x13999999}, 3},
        {"a kind with the reach flag", 'r', {0x13000105}, 6},
    };
    const auto check = [&](std::int32_t smallest, std::int32_t whole, std::int32_t extra) {
        for (const auto& c : cases) {
            std::int32_t expected = c.reach == 10 ? whole : std::max(c.reach == 6 ? 4 : c.reach, smallest);
            if (c.unit == 'r')
                expected = std::max(4, smallest) + extra;
            EXPECT_EQ(battle::logic::skills_reach(c.skills, floor.unit(c.unit)), expected) << c.name;
        }
    };
    check(3, 10, 2);
    std::string config = "[";
    for (int id = 0; id < 175; ++id)
        config += "null, ";
    write_config(config + "5, 12, 1]");
    check(5, 12, 1);
    restore_fixture_config();
}

TEST_F(RangeTest, NearnessTakesNegativeMarginsAsZero)
{
    legend_t legend;
    legend.units['a'] = {.race = 20, .side = 0x01};
    legend.units['b'] = {.race = 20, .side = 0x100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#######", "#a.b..#", "#######"}, legend);
    const battle::unit::unit_t& a = floor.unit('a');
    const battle::unit::unit_t& b = floor.unit('b');
    const struct {
        std::int32_t margin;
        bool near;
    } cases[] = {{-3, false}, {0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(battle::logic::in_reach(a, b.area, -1, {c.margin, false}), c.near) << c.margin;
        EXPECT_EQ(battle::logic::near_unit(a, b, c.margin, false), c.near) << c.margin;
        EXPECT_EQ(battle::logic::near_area(a, cell_pos{3, 1}, c.margin), c.near) << c.margin;
    }
    // A negative margin still finds an overlapping box, and the room counts unless told not to.
    EXPECT_TRUE(battle::logic::in_reach(a, a.area, -1, {-2, false}));
    const std::int32_t room = stratum::room_at(system().stratum_holder->floor()->view(), {3, 1}).first;
    EXPECT_TRUE(battle::logic::in_reach(a, b.area, room, {0, false}));
    EXPECT_FALSE(battle::logic::in_reach(a, b.area, room, {0, true}));
}

} // namespace
} // namespace orvane::test

namespace orvane::test {
namespace {

TEST_F(RangeTest, ASkillUseAsksForItsReachOrWhatThePassivesPutInItsPlace)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x0100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"####", "#u.#", "####"}, legend);
    battle::unit::unit_t& unit = floor.unit('u');
    const info::skillinf_t& short_range = *info::find_skillinf_by_key(0x13000102);
    const info::skillinf_t& own_range = *info::find_skillinf_by_key(0x13000103);
    const auto give = [&](std::int32_t id) {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{id}), 1.0);
    };

    battle::logic::range_request_t request =
        battle::logic::make_range_request({}, short_range, unit, unit.passive_view());
    EXPECT_EQ(request.range_id, 70);
    EXPECT_FALSE(request.whole_shape);
    EXPECT_TRUE(request.passives.empty());
    EXPECT_EQ(battle::logic::make_range_request({5, {}, true}, short_range, unit, unit.passive_view()).range_id, 5);
    EXPECT_EQ(battle::logic::make_range_request({}, own_range, unit, unit.passive_view()).range_id,
              unit.basic_attack().range_id);

    give(0x2C0000C6);
    give(0x2C0000C7);
    request = battle::logic::make_range_request({}, short_range, unit, unit.passive_view());
    EXPECT_EQ(request.range_id, 71);
    EXPECT_TRUE(request.whole_shape);
    ASSERT_EQ(request.passives.size(), 1u);
    EXPECT_EQ(request.passives.begin()->first->kind, 86);
    // The passive is bound to its skill only.
    const info::skillinf_t& other_skill = *info::find_skillinf_by_key(0x13000101);
    EXPECT_EQ(battle::logic::make_range_request({}, other_skill, unit, unit.passive_view()).range_id,
              std::int32_t(0x220000F8));
}

TEST_F(RangeTest, AUnitWithDarknessIsFoundAmongCompanionsOnlyWhenItIsOne)
{
    legend_t legend;
    legend.units['e'] = {.race = 20, .side = 0x0100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"####", "#e.#", "####"}, legend);
    EXPECT_FALSE(battle::logic::any_unit_has_passive_kind(system(), false));
    floor.unit('e').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C0000B2}),
                                1.0);
    EXPECT_TRUE(battle::logic::any_unit_has_passive_kind(system(), false));
    EXPECT_FALSE(battle::logic::any_unit_has_passive_kind(system(), true));
    floor.unit('e').side_flags |= battle::unit::side_companion;
    EXPECT_TRUE(battle::logic::any_unit_has_passive_kind(system(), true));
}

} // namespace
} // namespace orvane::test
