#include "battle/act/suborders/status_suborders.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/candidates/row_applicability.h"
#include "battle/logic/effects/units/curse_actions.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/outcomes/level_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t curse_guard = 0x2C000F40; // kind 107
constexpr std::int32_t acting_kind = 2101;
constexpr std::int32_t player_kind = 10;

// 'a' acts; 'b' is a foe of the party, 's' a strong foe, 'i' inert; 'p' the player, 'q' a companion.
class LevelsAndCurses : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = acting_kind, .side = 0x0100};
        legend.units['b'] = {.race = acting_kind, .side = 0x0100};
        legend.units['s'] = {.race = acting_kind, .side = 0x0300};
        legend.units['i'] = {.race = 2005, .side = 0x0100, .size = 1};
        legend.units['p'] = {.race = player_kind, .side = 0x01};
        legend.units['q'] = {.race = acting_kind, .side = 0x02};
        build({"#########", "#absi.pq#", "#########"}, legend);
    }

    std::unique_ptr<logic::unit_state_t> hit_target(char letter, act::subject_t*& subject)
    {
        auto state = state_of(letter);
        subject = &logic::find_or_add_subject(*order, floor.unit(letter));
        subject->hit_level = 2;
        return state;
    }

    static data::item_list_t& inventory() { return data::item_list_t::change(data::item_list_id::inventory); }

    // Worn equipment of the fixture row; answers its slot index.
    static std::size_t wear(std::int32_t row, std::int32_t owner, bool cursed)
    {
        data::item_t slot(info::find_unitinf(row));
        slot.id = row;
        slot.flags = data::item_equipment | (cursed ? data::item_cursed : 0u);
        slot.owner_or_count = owner;
        inventory().insert(slot);
        return inventory().slots.size() - 1;
    }

    static bool cursed(std::size_t index) { return inventory().slots[index].flags & data::item_cursed; }

    std::string name_line(std::int32_t text, char letter) const
    {
        return logic::name_line(text, floor.unit(letter)).c_str();
    }

    void level_row(std::int32_t class_0, std::int32_t class_1, std::int32_t class_2)
    {
        skill_row.effect_kind = 8;
        skill_row.param = class_0;
        skill_row.values[0] = class_1;
        skill_row.values[1] = class_2;
    }

    void curse_row(std::int32_t flag, float chance)
    {
        skill_row.effect_kind = 9;
        skill_row.param = flag;
        skill_row.reals[0] = chance;
    }
};

TEST_F(LevelsAndCurses, ALevelChangeHitsOnlyWhereTheLevelCanMove)
{
    level_row(5, 2, -1);
    floor.unit('s').set_level(1);
    struct case_t {
        const char* name;
        char target;
        std::int32_t level;
        bool hit;
    };
    const case_t cases[] = {
        {"a foe rises by its class's change", 'b', 3, true},
        {"a foe at its maximum", 'b', floor.unit('b').level_cap(), false},
        {"a strong foe sinks", 's', 3, true},
        {"a strong foe at level 1", 's', 1, false},
        {"the player's side", 'p', 3, false},
        {"an inert unit", 'i', 3, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        floor.unit(c.target).set_level(c.level);
        logic::level_t level(context(), skill_row);
        EXPECT_EQ(level.is_hit(*state_of(c.target)), c.hit);
    }
    level_row(0, 0, 0);
    logic::level_t none(context(), skill_row);
    EXPECT_FALSE(none.is_hit(*state_of('b')));
}

TEST_F(LevelsAndCurses, ALevelChangeShowsTheNewLevelAndNamesTheUnit)
{
    level_row(5, 2, -1);
    for (const auto& [letter, from, to, text] : {std::tuple{'b', 3, 5, 3}, std::tuple{'s', 3, 2, 4}}) {
        SCOPED_TRACE(letter);
        battle::unit::unit_t& unit = floor.unit(letter);
        unit.set_level(from);
        const double hp = unit.get_hp();
        logic::level_t level(context(), skill_row);
        act::subject_t* subject = nullptr;
        const auto target = hit_target(letter, subject);
        const std::size_t before = order->suborders.size();
        EXPECT_TRUE(level.run(*subject, *target));
        EXPECT_EQ(unit.level(), to);
        EXPECT_EQ(unit.get_hp(), hp); // the maximum did not grow by a whole point
        // The line follows only for a text the table holds.
        const bool named = !name_line(text, letter).empty();
        ASSERT_EQ(order->suborders.size() - before, named ? 2u : 1u);
        const auto* shown = dynamic_cast<const act::show_levelup_t*>(order->suborders[before].get());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->serial, unit.unit_id);
        EXPECT_EQ(shown->level, to);
        EXPECT_EQ(shown->result, -1);
        EXPECT_EQ(shown->sound, 1);
        if (named) {
            const auto* line = dynamic_cast<const act::show_log_t<8>*>(order->suborders[before + 1].get());
            ASSERT_TRUE(line);
            EXPECT_EQ(std::string(line->message.c_str()), name_line(text, letter));
        }
    }
    // No change at level 1 still counts as the effect's; nothing is shown.
    floor.unit('s').set_level(1);
    logic::level_t level(context(), skill_row);
    act::subject_t* subject = nullptr;
    const auto target = hit_target('s', subject);
    const std::size_t before = order->suborders.size();
    EXPECT_TRUE(level.run(*subject, *target));
    EXPECT_EQ(order->suborders.size(), before);
    // An unset change leaves the unit alone.
    level_row(5, info::unset_int, -1);
    logic::level_t unset(context(), skill_row);
    const auto foe = hit_target('b', subject);
    const std::int32_t held = floor.unit('b').level();
    EXPECT_FALSE(unset.run(*subject, *foe));
    EXPECT_EQ(floor.unit('b').level(), held);
}

TEST_F(LevelsAndCurses, ChangeLevelKeepsToLevelOne)
{
    battle::unit::unit_t& unit = floor.unit('b');
    unit.set_level(2);
    const logic::level_outcome_t down = logic::change_level(unit, INT_MIN);
    EXPECT_EQ(unit.level(), 1);
    EXPECT_EQ(down.levels, -1);
    EXPECT_TRUE(down.changed);
    const logic::level_outcome_t same = logic::change_level(unit, -3);
    EXPECT_FALSE(same.changed);
    EXPECT_TRUE(same.message.empty());
    EXPECT_EQ(logic::change_level(unit, INT_MAX).levels, unit.level_cap() - 1);
}

TEST_F(LevelsAndCurses, HitPointsFollowAMaximumThatGrewByWholePoints)
{
    legend_t legend;
    legend.units['a'] = {.race = acting_kind, .side = 0x0100};
    legend.units['g'] = {.race = 190, .side = 0x0100};
    build({"#####", "#a..#", "#.g.#", "#...#", "#####"}, legend);
    battle::unit::unit_t& unit = floor.unit('g');
    unit.set_level(1);
    unit.set_hp(10.0, false);
    const double before = unit.get_max_hp();
    ASSERT_TRUE(logic::change_level(unit, 9).changed);
    const double growth = std::floor(unit.get_max_hp()) - std::floor(before);
    ASSERT_GE(growth, 1.0);
    EXPECT_EQ(unit.get_hp(), 10.0 + growth);
}

TEST_F(LevelsAndCurses, TheEquipmentModeCursesAndUncursesWhatAKindWears)
{
    const std::size_t worn = wear(700, player_kind, false);
    const std::size_t other = wear(800, player_kind, false);
    const std::size_t foreign = wear(701, acting_kind, false);
    curse_row(1, NAN);
    logic::curse_t curse(context(), skill_row);
    act::subject_t* subject = nullptr;
    auto target = hit_target('p', subject);
    EXPECT_TRUE(curse.run(*subject, *target));
    EXPECT_TRUE(cursed(worn));
    EXPECT_TRUE(cursed(other));
    EXPECT_FALSE(cursed(foreign));
    EXPECT_EQ(log_messages().back(), name_line(105, 'p'));

    // Kind 107 resists the curse but not its lifting.
    give_passive(floor.unit('p'), curse_guard);
    logic::curse_t resisted(context(), skill_row);
    EXPECT_FALSE(resisted.is_hit(*target));
    EXPECT_FALSE(resisted.run(*subject, *target));
    curse_row(0, NAN);
    logic::curse_t uncurse(context(), skill_row);
    command.target_object = floor.shared_unit('p');
    subject->ids.clear();
    EXPECT_TRUE(uncurse.run(*subject, *target));
    EXPECT_FALSE(cursed(worn));
    EXPECT_FALSE(cursed(other));
    EXPECT_EQ(log_messages().back(), name_line(107, 'p'));
    EXPECT_EQ(subject->ids, std::vector<std::int32_t>{13});
}

TEST_F(LevelsAndCurses, LiftingACurseTakesOneCursedPieceByChance)
{
    act::subject_t* subject = nullptr;
    const auto target = hit_target('p', subject);
    // Nothing cursed: a miss with text 188.
    curse_row(0, 1.0f);
    logic::curse_t nothing(context(), skill_row);
    EXPECT_FALSE(nothing.is_hit(*target));
    EXPECT_FALSE(nothing.run(*subject, *target));
    EXPECT_EQ(log_messages().size(), 1u);

    // The acting unit wears nothing cursed: another kind's piece is chosen; chance 0 misses.
    const std::size_t players = wear(700, player_kind, true);
    curse_row(0, 0.0f);
    logic::curse_t never(context(), skill_row);
    const Xorshift::xorshift_t<32> turn = data::dungeon_record().streams[std::size_t(data::stream_t::turn)];
    EXPECT_FALSE(never.run(*subject, *target));
    EXPECT_TRUE(cursed(players));
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::turn)].x, turn.x); // one candidate
    curse_row(0, 1.0f);
    logic::curse_t surely(context(), skill_row);
    EXPECT_TRUE(surely.run(*subject, *target));
    EXPECT_FALSE(cursed(players));

    // The acting unit's own pieces come first; with two, the turn stream chooses.
    wear(700, player_kind, true);
    const std::size_t own_a = wear(701, acting_kind, true);
    const std::size_t own_b = wear(702, acting_kind, true);
    Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::turn)];
    const std::uint32_t pick = uniform_below(expected, 2);
    logic::curse_t lift(context(), skill_row);
    EXPECT_TRUE(lift.run(*subject, *target));
    EXPECT_EQ(cursed(own_a), pick != 0);
    EXPECT_EQ(cursed(own_b), pick != 1);
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::turn)].x, expected.x);
}

TEST_F(LevelsAndCurses, DecursingClearsTheActingUnitsOwnEquipment)
{
    const std::size_t weapon = wear(701, acting_kind, true);   // kind 7
    const std::size_t armour = wear(800, acting_kind, true);   // kind 8
    const std::size_t clean = wear(702, acting_kind, false);
    const std::size_t foreign = wear(700, player_kind, true);
    skill_row.effect_kind = 79;
    skill_row.param = 7;
    logic::decurse_t kind7(context(), skill_row);
    logic::unit_states_t targets;
    EXPECT_TRUE(kind7.global_before_compute(targets));
    EXPECT_FALSE(cursed(weapon));
    EXPECT_TRUE(cursed(armour));
    EXPECT_EQ(log_messages().size(), 1u); // one line per piece

    inventory().slots[clean].flags |= 0x40; // other bits stay
    skill_row.param = info::unset_int;
    logic::decurse_t all(context(), skill_row);
    EXPECT_TRUE(all.global_before_compute(targets));
    EXPECT_FALSE(cursed(armour));
    EXPECT_FALSE(cursed(clean));
    EXPECT_EQ(inventory().slots[clean].flags & 0x40, 0x40u);
    EXPECT_TRUE(cursed(foreign));
    EXPECT_EQ(log_messages().size(), 2u);
    EXPECT_EQ(log_messages().back(), name_line(107, 'a'));
}

TEST_F(LevelsAndCurses, TheCurseJudge)
{
    curse_row(1, NAN);
    const logic::class_test_t* test = logic::class_test(9);
    ASSERT_TRUE(test);
    auto judge = [&](char candidate) { return (*test)(floor.unit('a'), floor.unit(candidate), skill_row); };
    EXPECT_EQ(judge('b'), 0);
    EXPECT_EQ(judge('q'), 2); // a companion
    EXPECT_EQ(judge('p'), 2); // wears nothing to curse
    const std::size_t worn = wear(700, player_kind, false);
    EXPECT_EQ(judge('p'), 0);
    inventory().slots[worn].flags |= data::item_cursed;
    EXPECT_EQ(judge('p'), 2);
    curse_row(0, NAN);
    EXPECT_EQ(judge('p'), 0);
}

} // namespace
