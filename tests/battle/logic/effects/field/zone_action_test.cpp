// The zone put on the acting unit's cell, and its refusals.
#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/effects/field/zone_action.h"
#include "battle/logic/action_test.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <string>
#include <vector>

namespace orvane::test {
namespace {

namespace act = battle::act;
namespace logic = battle::logic;

constexpr std::int32_t zone_row = 2011;      // a trap of object kind 4
constexpr std::int32_t lying_trap = 2010;    // a charging trap
constexpr std::int32_t item_row = 600;       // a floor item: never laid
constexpr std::int32_t missing_row = 0x7654321;

class Zones : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        build({"#####", "#a.b#", "#####"}, enemies("ab"));
        set_log_texts({{127, "127 <trap>"}, {128, "128 <unit>"}});
        skill_row.effect_kind = 35;
    }

    // One use of the row on target 'b'; the action's answer.
    bool use(std::int32_t zone)
    {
        skill_row.param = zone;
        logic::add_zone_t action(context(), skill_row);
        auto target = state_of('b');
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
        subject.hit_level = 2;
        return action.run(subject, *target);
    }

    std::size_t objects() { return system().lowers.entries.size(); }

    std::size_t discards() const
    {
        std::size_t count = 0;
        for (const auto& suborder : order->suborders)
            count += dynamic_cast<const act::discard_object_t<3>*>(suborder.get()) != nullptr;
        return count;
    }
};

TEST_F(Zones, AZoneGoesOnTheUsersCellOnceAndTheSecondUseNamesIt)
{
    EXPECT_TRUE(use(zone_row));
    ASSERT_EQ(objects(), 1u);
    const auto& zone = *system().lowers.entries.front().lower;
    EXPECT_EQ(zone.race->id, zone_row);
    EXPECT_EQ(zone.place().x0, floor.unit('a').area.x0);
    EXPECT_EQ(zone.place().y0, floor.unit('a').area.y0);
    EXPECT_EQ(discards(), 1u);
    ASSERT_EQ(log_messages().size(), 1u);
    EXPECT_EQ(log_messages()[0].substr(0, 4), "128 ");

    EXPECT_FALSE(use(zone_row));
    EXPECT_EQ(objects(), 1u);
    EXPECT_EQ(discards(), 1u);
    ASSERT_EQ(log_messages().size(), 2u);
    EXPECT_EQ(log_messages()[1].substr(0, 4), "127 ");
    EXPECT_NE(log_messages()[1].find(battle::unit::lower_name_tag(zone).text.c_str()), std::string::npos);
}

TEST_F(Zones, AUserOnATrapIsNotHitAndTheTrapIsNamed)
{
    battle::spawn_floor_object(system(), info::find_unitinf(lying_trap), {1, 1}, 0, 0, nullptr, false);
    skill_row.param = zone_row;
    logic::add_zone_t action(context(), skill_row);
    auto target = state_of('b');
    EXPECT_FALSE(action.is_hit(*target));
    // The answer is noted: the same target is answered the same way once the cell is clear.
    system().lowers.entries.clear();
    EXPECT_FALSE(action.is_hit(*target));
    battle::spawn_floor_object(system(), info::find_unitinf(lying_trap), {1, 1}, 0, 0, nullptr, false);
    EXPECT_FALSE(use(zone_row));
    EXPECT_EQ(objects(), 1u);
    ASSERT_EQ(log_messages().size(), 1u);
    EXPECT_EQ(log_messages()[0].substr(0, 4), "127 ");
}

TEST_F(Zones, AMissingRowOrAnItemRowOnAnEmptyCellRefusesWithoutALine)
{
    for (const std::int32_t zone : {missing_row, item_row}) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(use(zone));
        EXPECT_EQ(objects(), 0u);
        EXPECT_TRUE(order->suborders.empty());
    }
}

TEST_F(Zones, AMissedTargetLaysNothing)
{
    skill_row.param = zone_row;
    logic::add_zone_t action(context(), skill_row);
    auto target = state_of('b');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    subject.hit_level = 1;
    EXPECT_FALSE(action.run(subject, *target));
    EXPECT_EQ(objects(), 0u);
    EXPECT_TRUE(order->suborders.empty());
}

} // namespace
} // namespace orvane::test
