#include "battle/act/action/action.h"
#include "battle/act/suborders/discard_orders.h"
#include "battle/kit/config_fixture.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/effects/field/trap_laying_actions.h"
#include "battle/logic/action_test.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "foundation/runtime/numeric.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t trap_row = 2010;

// 'a' lays the traps in the middle of a 9 x 9 room, 'p' is the player.
class RingTraps : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        write_config_entries({{198, std::to_string(trap_row)}, {199, "1.0"}});
    }
    void TearDown() override
    {
        restore_fixture_config();
        ActionTest::TearDown();
    }

    void place(const std::vector<std::string>& rows = room())
    {
        legend_t legend;
        legend.units['a'] = {.race = 20, .side = 0x0100};
        legend.units['p'] = {.race = 2030, .side = 0x01};
        // The units and traps of an earlier floor would stand in the way.
        system().units.clear();
        remove_traps();
        build(rows, legend);
        skill_row.effect_kind = 59;
        set_log_texts({{300, "300 <unit>"}});
    }

    static std::vector<std::string> room()
    {
        return {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "#....a...p#",
                "#.........#", "#.........#", "#.........#", "#.........#", "###########"};
    }

    // Ring counts, ring chances and the message.
    void set_rings(std::array<std::int8_t, 4> counts, std::array<float, 4> chances, std::int16_t text = 0)
    {
        auto* bytes = reinterpret_cast<unsigned char*>(&skill_row);
        std::memcpy(bytes + 0x22, &text, sizeof text);
        std::memcpy(bytes + 0x24, counts.data(), 4);
        std::memcpy(bytes + 0x34, chances.data(), 16);
    }

    void remove_traps()
    {
        for (std::int32_t y = 0; y < 11; ++y)
            for (std::int32_t x = 0; x < 11; ++x)
                for (const auto& trap : system().lowers.objects_at(stratum::to_grid_no({x, y})))
                    system().lowers.erase_by_serial(trap->unit_id);
    }

    bool lay()
    {
        logic::add_trap_t action(context(), skill_row);
        return action.global_before_compute(targets);
    }

    // The cells of the floor's traps, in (y, x) order.
    std::vector<stratum::cell_pos> trap_cells()
    {
        std::vector<stratum::cell_pos> cells;
        for (std::int32_t y = 0; y < 11; ++y)
            for (std::int32_t x = 0; x < 11; ++x)
                if (!system().lowers.objects_at(stratum::to_grid_no({x, y})).empty())
                    cells.push_back({x, y});
        return cells;
    }

    std::size_t discards() const { return suborders<act::discard_object_t<4>>().size(); }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto* line : suborders<act::show_log_t<5>>())
            texts.emplace_back(line->message.c_str());
        return texts;
    }

    logic::unit_states_t targets;
};

TEST_F(RingTraps, EmptyInnerRingsMergeIntoTheFirstRingWithACount)
{
    place();
    set_rings({0, 2, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f});
    const auto stream = floor.unit('a').ai().random_2;
    EXPECT_TRUE(lay());
    const auto cells = trap_cells();
    ASSERT_EQ(cells.size(), 2u);
    for (const auto cell : cells)
        EXPECT_LE(stratum::corner_step_distance(stratum::cell_box::single(cell), floor.unit('a').area), 2);
    EXPECT_EQ(discards(), 1u);
    EXPECT_EQ(floor.unit('a').ai().random_2.value(), stream.value()) << "the unit's stream stays";
}

TEST_F(RingTraps, RingChancesKeepEveryCellOrNone)
{
    const struct {
        const char* name;
        std::array<std::int8_t, 4> counts;
        std::array<float, 4> chances;
        std::size_t laid;
    } cases[] = {
        {"every cell of ring 1", {8, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}, 8},
        {"a count above the cells", {100, 0, 0, 0}, {2.0f, 0.0f, 0.0f, 0.0f}, 8},
        {"no cell kept", {8, 16, 0, 0}, {0.0f, 0.0f, 1.0f, 1.0f}, 0},
        {"a chance that is no number keeps none", {8, 0, 0, 0}, {std::nanf(""), 0.0f, 0.0f, 0.0f}, 0},
        {"negative counts lay none", {-3, -1, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, 0},
        {"ring 4 reaches the walls", {0, 0, 0, 100}, {1.0f, 1.0f, 1.0f, 1.0f}, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place();
        set_rings(c.counts, c.chances, 300);
        EXPECT_TRUE(lay());
        EXPECT_EQ(trap_cells().size(), c.laid);
        EXPECT_EQ(messages(), std::vector<std::string>{logic::name_line(300, floor.unit('a')).c_str()})
            << "the message shows whether or not a trap was laid";
    }
}

TEST_F(RingTraps, TwoUsesChooseTheSameCells)
{
    place();
    set_rings({3, 3, 0, 0}, {0.5f, 0.5f, 1.0f, 1.0f});
    lay();
    const auto first = trap_cells();
    ASSERT_FALSE(first.empty());
    remove_traps();
    lay();
    EXPECT_EQ(trap_cells(), first);
}

TEST_F(RingTraps, NothingIsLaidWithoutKindsOrByAPlayer)
{
    place();
    set_rings({8, 0, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, 300);
    write_config_entries({{198, "0"}});
    EXPECT_TRUE(lay());
    EXPECT_TRUE(trap_cells().empty());
    EXPECT_EQ(discards(), 0u);
    EXPECT_TRUE(messages().empty());

    write_config_entries({{198, "999999"}, {199, "1.0"}, {200, std::to_string(trap_row)}, {201, "1.0"}});
    place();
    set_rings({8, 0, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(lay()) << "a kind without a row is left out";
    EXPECT_EQ(trap_cells().size(), 8u);

    place();
    set_rings({8, 0, 0, 0}, {1.0f, 1.0f, 1.0f, 1.0f}, 300);
    order = logic::make_action_order(act::user_t(floor.unit('p'), false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('p');
    EXPECT_TRUE(lay());
    EXPECT_TRUE(trap_cells().empty());
    EXPECT_TRUE(messages().empty());
    skill_row.effect_kind = 59;
    EXPECT_NE(logic::create_action(context(), skill_row), nullptr);
}

// 'a' an enemy in a room of 10 (or 14) floor cells.
class FloorTraps : public RingTraps {
protected:
    void TearDown() override
    {
        restore_fixture_document("btParam");
        RingTraps::TearDown();
    }

    void place_room(std::size_t width, bool with_player = false)
    {
        const std::string inner(width - 1, '.');
        const std::string wall(width + 2, '#');
        place({wall, "#a" + inner + "#", std::string(with_player ? "#p" : "#.") + inner + "#", wall});
        skill_row.id = 0x1234;
        skill_row.param = trap_row;
        skill_row.values[0] = 0;
    }

    template <class Action>
    bool use()
    {
        Action action(context(), skill_row);
        return action.global_before_compute(targets);
    }
};

TEST_F(FloorTraps, TheTwoBatchesShareTheRoomCells)
{
    const struct {
        const char* name;
        float ignited;
        float table_state;
        std::uint8_t floor_flags;
        std::size_t laid;
    } cases[] = {
        {"both batches", 0.3f, 0.5f, 0, 8},
        {"the floor refuses traps in their table state", 0.3f, 0.5f, 1, 3},
        {"more than the cells", 0.8f, 0.8f, 0, 10},
        {"shares that are no number", std::nanf(""), std::nanf(""), 0, 0},
    };
    info::floorinf_t floor_row{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place_room(5);
        skill_row.reals[0] = c.ignited; // 0x34
        skill_row.reals[1] = c.table_state; // 0x38
        floor_row.floor_flags = c.floor_flags;
        system().floor_info = std::make_unique<battle::floor_info_t>();
        system().floor_info->floor_row = &floor_row;
        auto expected = system().rng_bomb;
        expected.discard(1);
        EXPECT_TRUE(use<logic::add_trap_fr_t>());
        EXPECT_EQ(trap_cells().size(), c.laid);
        EXPECT_EQ(system().rng_bomb.value(), expected.value()) << "one step per use";
        EXPECT_EQ(discards(), 1u);
    }
}

TEST_F(FloorTraps, TheScatteringIsToldOnlyWhenTheRowSetsAMessage)
{
    const struct {
        const char* name;
        std::int32_t text;
        bool told;
    } cases[] = {
        {"a message", 300, true},
        {"0", 0, false},
        {"unset", info::unset_int, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place_room(5);
        skill_row.reals[0] = 0.3f;
        skill_row.reals[1] = 0.0f;
        skill_row.values[0] = c.text;
        EXPECT_TRUE(use<logic::add_trap_fr_t>());
        EXPECT_EQ(discards(), 1u);
        const std::vector<std::string> told{logic::name_line(300, floor.unit('a')).c_str()};
        EXPECT_EQ(messages(), c.told ? told : std::vector<std::string>{});
    }
}

TEST_F(FloorTraps, TheShareOfTheFreeCellsRoundsHalfToEven)
{
    write_params(R"({"4660": {"deliverable": [{"1.0": [2010, 999999]}], "area-ratio": 0.25}})");
    for (const std::size_t width : {5u, 7u}) {
        SCOPED_TRACE(width);
        place_room(width);
        const std::uint32_t uses = floor.unit('a').ai().add_trap_count;
        EXPECT_TRUE(use<logic::add_trap_ex_t>());
        EXPECT_EQ(trap_cells().size(), std::size_t(round_half_even(double(2 * width) * 0.25)));
        EXPECT_EQ(floor.unit('a').ai().add_trap_count, uses + 1);
    }
}

TEST_F(FloorTraps, NoKindsOrThePlayersUseLayNothing)
{
    write_params(R"({"4660": {"area-ratio": 0.5}})");
    place_room(5);
    const auto stream = system().rng_bomb;
    EXPECT_FALSE(use<logic::add_trap_ex_t>());
    EXPECT_EQ(floor.unit('a').ai().add_trap_count, 1u) << "counted all the same";
    EXPECT_TRUE(trap_cells().empty());
    EXPECT_EQ(system().rng_bomb.value(), stream.value());

    write_params(R"({"4660": {"deliverable": [{"1.0": [2010]}], "area-ratio": 0.5}})");
    place_room(5, true);
    order = logic::make_action_order(act::user_t(floor.unit('p'), false, false), skill_row, nullptr, 0, nullptr);
    actor = state_of('p');
    EXPECT_FALSE(use<logic::add_trap_ex_t>());
    EXPECT_TRUE(use<logic::add_trap_fr_t>()) << "answers true, laying nothing";
    EXPECT_TRUE(trap_cells().empty());
    EXPECT_EQ(system().rng_bomb.value(), stream.value());
    for (const std::int32_t kind : {63, 66}) {
        skill_row.effect_kind = kind;
        EXPECT_NE(logic::create_action(context(), skill_row), nullptr);
    }
}

} // namespace
