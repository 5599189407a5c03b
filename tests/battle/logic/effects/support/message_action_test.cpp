// The message row and the names of items just used from a menu.
#include "battle/logic/effects/support/item_name_notes.h"
#include "battle/logic/effects/support/message_action.h"
#include "battle/logic/action_test.h"
#include "battle/unit/unit.h"
#include "data/items/item_slot.h"
#include "data/tables/lookups.h"

#include <string>
#include <vector>

namespace orvane::test {
namespace {

namespace logic = battle::logic;

constexpr std::int32_t message_skill = 0x10000345;
constexpr std::int32_t used_item = 0x06000001;
constexpr std::int32_t named_item_row = 600;

class Messages : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        build({"####", "#a.#", "####"}, enemies("a"));
        set_log_texts({{40, "40 <unit> <item>"}, {41, "41 <unit>"}});
        skill_row.id = message_skill;
        skill_row.effect_kind = 69;
        command.id = used_item;
    }

    static data::item_t slot(std::int32_t id)
    {
        data::item_t item(info::find_unitinf(named_item_row));
        item.id = id;
        return item;
    }

    std::uint32_t object_id() { return 0x20000000u | std::uint32_t(floor.unit('a').unit_id); }

    std::vector<std::string> use(std::int32_t text)
    {
        skill_row.param = text;
        logic::message_t message(context(), skill_row);
        logic::unit_states_t targets;
        EXPECT_TRUE(message.global_before_compute(targets));
        return log_messages();
    }
};

TEST_F(Messages, TextZeroWritesNothingAndKeepsTheNotes)
{
    logic::note_item_name(object_id(), used_item, slot(used_item));
    clock.advance(40.0);
    EXPECT_TRUE(use(0).empty());
    EXPECT_EQ(logic::item_name_notes().size(), 1u);
}

TEST_F(Messages, MatchingNotesFillTheTextInTimeOrderAndLeave)
{
    const std::uint32_t base_row = std::uint32_t(floor.unit('a').base_race->id);
    logic::note_item_name(object_id(), used_item, slot(used_item));
    clock.advance(1.0);
    logic::note_item_name(base_row, std::uint32_t(message_skill), slot(used_item));
    clock.advance(1.0);
    logic::note_item_name(object_id(), used_item + 1, slot(used_item)); // another item
    const std::vector<std::string> lines = use(40);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 3), "40 ");
    ASSERT_EQ(logic::item_name_notes().size(), 1u);
    EXPECT_EQ(logic::item_name_notes()[0].what, std::uint32_t(used_item + 1));
}

TEST_F(Messages, UnmatchedNotesLeaveAtThirtySecondsAndForeignIdsNeverMatch)
{
    struct case_t {
        const char* name;
        std::uint32_t who, what;
        double age;
        bool kept;
    };
    const std::uint32_t self = 0x20000000u | 1u;
    const case_t cases[] = {
        {"unmatched, 29.9 s", self, used_item + 1, 29.9, true},
        {"unmatched, 30 s", self, used_item + 1, 30.0, false},
        {"foreign who, 29.9 s", 0x30000001u, used_item, 29.9, true},
        {"foreign who, 30 s", 0x30000001u, used_item, 30.0, false},
        {"foreign what, 29.9 s", self, 0x01000001u, 29.9, true},
        {"foreign what, 30 s", self, 0x01000001u, 30.0, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        logic::reset_item_name_notes();
        order->suborders.clear();
        logic::note_item_name(c.who, c.what, slot(used_item));
        clock.advance(c.age);
        EXPECT_EQ(use(41).size(), 1u); // the message goes out without an item tag too
        EXPECT_EQ(logic::item_name_notes().size(), c.kept ? 1u : 0u);
    }
}

// Notes of a process that never shows such a message do not pile up.
TEST_F(Messages, ANewNoteDropsTheNotesThirtySecondsOld)
{
    for (int k = 0; k < 1000; ++k) {
        logic::note_item_name(0x20000000u | std::uint32_t(k), used_item, slot(used_item));
        clock.advance(1.0);
    }
    EXPECT_EQ(logic::item_name_notes().size(), 30u);
    EXPECT_EQ(logic::item_name_notes().front().time, clock.now() - 30.0);
    logic::note_item_name(1, used_item, data::item_t{}); // an empty slot notes nothing
    EXPECT_EQ(logic::item_name_notes().size(), 30u);
}

} // namespace
} // namespace orvane::test
