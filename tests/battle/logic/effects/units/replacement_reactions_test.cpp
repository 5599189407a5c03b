#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/effects/units/replacement_reactions.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t one_cell = 2101; // 100 hit points at most
constexpr std::int32_t two_cells = 2005;
constexpr std::int32_t three_cells = 0x125;
constexpr std::int32_t one_hp_kind = 2120; // its maximum counts as 1

const info::unitinf_t* unit_row_of(std::int32_t id)
{
    return info::find_unitinf(id);
}

// The player 'a' struck 'u', an enemy of the legend's kind, in a room of 7 x 3 cells; 'w' is a
// second unit of the room.
class ReplacementReactions : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        set_log_texts({{215, "215 <unit>"}, {206, "206 <unit>"}, {142, "142 <unit>"}});
    }

    void place(const std::vector<std::string>& rows, std::int32_t race, double hp)
    {
        legend_t legend;
        legend.units['a'] = {.race = 10, .side = 0x01};
        legend.units['u'] = {.race = race, .side = 0x0100, .facing = 4, .hp = hp};
        legend.units['w'] = {.race = one_cell, .side = 0x0100};
        build(rows, legend);
        before.clear();
        for (const auto& [id, object] : system().units)
            before.insert(id);
        target = state_of('u');
        subject = &logic::find_or_add_subject(*order, floor.unit('u'));
        subject->hit_level = 2;
    }

    void place_in_room(std::int32_t race, double hp)
    {
        place({"##########", "#........#", "#.a...u..#", "#........#", "#........#", "##########"}, race, hp);
    }

    // Units that were not on the floor before the reaction, in id order.
    std::vector<battle::unit::unit_t*> made() const
    {
        std::vector<battle::unit::unit_t*> units;
        for (const auto& [id, object] : system().units)
            if (!before.contains(id))
                units.push_back(dynamic_cast<battle::unit::unit_t*>(object.get()));
        return units;
    }

    // The ids of the lines' texts.
    std::vector<std::string> line_texts() const
    {
        std::vector<std::string> ids;
        for (const std::string& line : lines())
            ids.push_back(line.substr(0, line.find(' ')));
        return ids;
    }

    battle::unit::unit_t& old() const { return floor.unit('u'); }

    std::set<std::uint32_t> before;
    std::unique_ptr<logic::unit_state_t> target;
    act::subject_t* subject = nullptr;
};

double half_of(double hp)
{
    return std::max(1.0, std::floor((std::max(hp >= 1.0 ? hp : 0.0, 1.0) + 1.0) * 0.5));
}

TEST_F(ReplacementReactions, NothingThatFitsLeavesTheOldUnitAndTheOrderAsTheyWere)
{
    // Only single cells: no two-cell unit fits anywhere.
    place({"#########", "#a.#u####", "#########"}, one_cell, 5.0);
    const auto box = old().area;
    target->transform_row = unit_row_of(two_cells);
    target->group_record = std::make_unique<logic::group_record_t>();
    target->group_record->rows = {unit_row_of(two_cells), nullptr, unit_row_of(three_cells)};
    target->pair_record = std::make_unique<logic::pair_record_t>();
    target->pair_record->rows = {unit_row_of(two_cells), unit_row_of(two_cells)};
    target->pair_record->ratio = 0.5;
    logic::run_replacement_reactions(*order, *subject, *target);
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(old().area, box);
    EXPECT_TRUE(order->suborders.empty());
    EXPECT_EQ(subject->doa, 0);
    EXPECT_EQ(order->subjects.size(), 1u);
}

TEST_F(ReplacementReactions, TransformTakesTheOldHitPointsWithinTheNewMaximum)
{
    struct case_t {
        std::int32_t row;
        double old_hp;
    };
    for (const case_t c : {case_t{one_cell, 3.0}, case_t{one_cell, 1000.0}, case_t{one_cell, 0.0},
                           case_t{one_hp_kind, 3.0}}) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.old_hp);
        place_in_room(one_cell, c.old_hp);
        const auto box = old().area;
        target->transform_row = unit_row_of(c.row);
        logic::react_transform(*order, *subject, *target);
        ASSERT_EQ(made().size(), 1u);
        battle::unit::unit_t& unit = *made().front();
        EXPECT_EQ(unit.race->id, c.row);
        // Placed from the old unit's own corner, which counted as free.
        EXPECT_EQ(unit.area, box);
        EXPECT_EQ(old().area, box);
        EXPECT_EQ(unit.dir, old().dir);
        const double x = std::max(c.old_hp >= 1.0 ? std::min(c.old_hp, old().get_max_hp()) : 0.0, 1.0);
        if (c.row == one_hp_kind)
            EXPECT_EQ(unit.get_hp(), x); // clamped against 1: never above x
        else
            EXPECT_EQ(unit.get_hp(), std::min(x, unit.get_max_hp()));
        EXPECT_EQ(subject->doa, std::int32_t(0x80000000));
        EXPECT_EQ(logic::find_or_add_subject(*order, unit).hit_level, 2);
        ASSERT_EQ(suborders<act::erase_actors_t>().size(), 1u);
        const act::erase_actors_t& erase = *suborders<act::erase_actors_t>().front();
        EXPECT_EQ(erase.units, std::vector<std::int32_t>{old().unit_id});
        EXPECT_EQ(erase.erase_style, old().size);
        EXPECT_TRUE(erase.released_first);
        EXPECT_EQ(suborders<act::show_hp_t>().size(), 1u);
        EXPECT_EQ(suborders<act::discard_object_t<4>>().size(), 1u);
        EXPECT_EQ(line_texts(), std::vector<std::string>{"215"});
        TearDown();
        SetUp();
    }
}

TEST_F(ReplacementReactions, GroupMembersGetAboutHalfTheOldHitPoints)
{
    for (const double hp : {7.0, 0.0, 1.0, 2.0, 10.6}) {
        SCOPED_TRACE(hp);
        place_in_room(one_cell, hp);
        target->group_record = std::make_unique<logic::group_record_t>();
        target->group_record->rows = {unit_row_of(one_cell), unit_row_of(one_cell), unit_row_of(one_cell)};
        EXPECT_TRUE(streams_drawn_by([&] { logic::react_split_group(*order, *subject, *target); }).empty());
        ASSERT_EQ(made().size(), 3u);
        std::set<std::pair<std::int32_t, std::int32_t>> cells;
        for (const battle::unit::unit_t* unit : made()) {
            EXPECT_EQ(unit->get_hp(), std::min(half_of(hp), unit->get_max_hp()));
            cells.insert({unit->area.x0, unit->area.y0});
        }
        EXPECT_EQ(cells.size(), 3u);
        EXPECT_EQ(suborders<act::show_hp_t>().size(), 3u);
        EXPECT_TRUE(suborders<act::shake_so>().empty());
        ASSERT_EQ(suborders<act::sound_so>().size(), 1u);
        EXPECT_EQ(std::string(suborders<act::sound_so>().front()->name.c_str()), "sc165");
        EXPECT_EQ(suborders<act::erase_actors_t>().front()->erase_style, 0);
        TearDown();
        SetUp();
    }
}

TEST_F(ReplacementReactions, AGroupOfWhichOnlyPartFitsIsStillAnnouncedAndShakesByWhatWasMade)
{
    // A corridor: the two-cell rows find no place, the one-cell row does.
    place({"#########", "#a...u..#", "#########"}, one_cell, 9.0);
    target->group_record = std::make_unique<logic::group_record_t>();
    target->group_record->rows = {unit_row_of(two_cells), unit_row_of(one_cell)};
    logic::react_split_group(*order, *subject, *target);
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(line_texts(), std::vector<std::string>{"206"});
    EXPECT_EQ(suborders<act::erase_actors_t>().size(), 1u);
    EXPECT_EQ(suborders<act::sound_so>().size(), 1u);
    EXPECT_TRUE(suborders<act::shake_so>().empty());

    TearDown();
    SetUp();
    place_in_room(one_cell, 9.0);
    target->group_record = std::make_unique<logic::group_record_t>();
    target->group_record->rows = {unit_row_of(two_cells), unit_row_of(three_cells)};
    logic::react_split_group(*order, *subject, *target);
    ASSERT_EQ(made().size(), 2u);
    ASSERT_EQ(suborders<act::shake_so>().size(), 1u);
    EXPECT_EQ(suborders<act::shake_so>().front()->amplitude, 1.0);
    EXPECT_EQ(suborders<act::shake_so>().front()->duration, 1.0);
}

TEST_F(ReplacementReactions, PairMembersTakeTheRatioOfTheirMaximum)
{
    for (const double ratio : {0.3, 1e-9, 0.999, 1.0}) {
        SCOPED_TRACE(ratio);
        place_in_room(one_cell, 4.0);
        target->pair_record = std::make_unique<logic::pair_record_t>();
        target->pair_record->rows = {unit_row_of(one_cell), unit_row_of(one_cell)};
        target->pair_record->ratio = ratio;
        logic::react_split_pair(*order, *subject, *target);
        ASSERT_EQ(made().size(), 2u);
        for (const battle::unit::unit_t* unit : made()) {
            const double maximum = unit->get_max_hp();
            EXPECT_EQ(unit->get_hp(), ratio < 1.0 ? std::max(1.0, maximum * ratio) : maximum);
        }
        // The first row is as large as the old unit: it takes the old unit's own cell.
        EXPECT_EQ(made().front()->area, old().area);
        EXPECT_TRUE(suborders<act::show_hp_t>().empty());
        EXPECT_TRUE(suborders<act::sound_so>().empty()); // no entry, no sound
        EXPECT_TRUE(suborders<act::shake_so>().empty());
        EXPECT_EQ(line_texts(), std::vector<std::string>{"142"});
        TearDown();
        SetUp();
    }
}

TEST_F(ReplacementReactions, APairShakesAndSoundsByTheOldUnitsSize)
{
    info::passiveinf_t entry{};
    struct case_t {
        std::int32_t race;
        std::int32_t sound;
        double strength;
        float volume;
    };
    for (const case_t c : {case_t{two_cells, 7, 0.5, 0.875f}, case_t{three_cells, 12, 1.0, 1.0f},
                           case_t{two_cells, 0, 0.5, 0.0f}}) {
        SCOPED_TRACE(c.race);
        place({"###########", "#.........#", "#.a...u...#", "#.........#", "#.........#", "#.........#",
               "###########"},
              c.race, 40.0);
        const auto box = old().area;
        entry.ivalue[0] = c.sound;
        target->pair_record = std::make_unique<logic::pair_record_t>();
        target->pair_record->rows = {unit_row_of(one_cell), unit_row_of(one_cell)};
        target->pair_record->ratio = 0.5;
        target->pair_record->entry = &entry;
        logic::react_split_pair(*order, *subject, *target);
        ASSERT_EQ(made().size(), 2u);
        EXPECT_EQ(old().area, box);
        // The first unit stands within one king's step of the old box.
        const auto& first = made().front()->area;
        EXPECT_LE(std::max({box.x0 - first.x0, first.x0 - (box.x1 - 1), box.y0 - first.y0, first.y0 - (box.y1 - 1)}),
                  1);
        ASSERT_EQ(suborders<act::shake_so>().size(), 1u);
        EXPECT_EQ(suborders<act::shake_so>().front()->amplitude, c.strength);
        if (c.sound == 0) {
            EXPECT_TRUE(suborders<act::sound_so>().empty());
        } else {
            ASSERT_EQ(suborders<act::sound_so>().size(), 1u);
            char name[16];
            std::snprintf(name, sizeof name, "sc%03d", c.sound);
            EXPECT_EQ(std::string(suborders<act::sound_so>().front()->name.c_str()), name);
            EXPECT_EQ(suborders<act::sound_so>().front()->volume, c.volume);
        }
        TearDown();
        SetUp();
    }
}

} // namespace
