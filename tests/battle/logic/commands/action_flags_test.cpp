#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t confusion_passive = 0x2C0000A0;  // kind 26
constexpr std::int32_t first_flag_passive = 0x2C0000A1; // kind 132

class ActionFlags : public RuleTest {
protected:
    void TearDown() override
    {
        restore_fixture_config();
        RuleTest::TearDown();
    }
};

TEST_F(ActionFlags, FlagsFollowThePassivesAndOnlyTheConfusionDrawUsesTheActionStream)
{
    struct case_t {
        const char* name;
        std::uint32_t side;
        std::vector<std::int32_t> passives;
        bool item;
        std::uint8_t row_flags_50, row_flags_54;
        const char* chance; // btConfig 31, or null for the fixtures' (none: the default)
        bool first, second;
        stream_steps_t drawn;
    };
    const stream_steps_t one_chance_draw{{"action", 2}}; // a real from two outputs
    const case_t cases[] = {
        {"an enemy without the passives", 0x0100, {}, false, 0, 0, nullptr, false, false, {}},
        {"an enemy with kind 132", 0x0100, {first_flag_passive}, false, 0, 0, nullptr, true, false, {}},
        // Its second flag is whether a copy of the stream draws below 0.5.
        {"a confused enemy draws at the default chance", 0x0100, {confusion_passive}, false, 0, 0, nullptr, false,
         true, one_chance_draw},
        {"a certain chance succeeds without a draw", 0x0100, {confusion_passive}, false, 0, 0,
         "1.0", false, true, {}},
        {"a chance of 0 fails without a draw", 0x0100, {confusion_passive}, false, 0, 0,
         "0.0", false, false, {}},
        {"a player whose row does not ask", 0x01, {confusion_passive, first_flag_passive}, false, 0, 0, nullptr, false,
         false, {}},
        {"a player whose row asks by byte 0x54", 0x01, {first_flag_passive}, false, 0, 0x80, nullptr, true, false, {}},
        {"a player whose row asks by byte 0x50", 0x01, {first_flag_passive}, false, 0x40, 0, nullptr, true, false, {}},
        {"a player using an item", 0x01, {confusion_passive, first_flag_passive}, true, 0x40, 0x80, nullptr, false,
         false, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.chance) {
            std::string config = "[";
            for (int id = 0; id < 31; ++id)
                config += "null, ";
            write_config(config + c.chance + "]");
        }
        legend_t legend;
        legend.units['u'] = {.race = 20, .side = c.side};
        const fixture_floor_t floor = build_fixture_floor(system(), {"#####", "#u..#", "#####"}, legend);
        battle::unit::unit_t& unit = floor.unit('u');
        for (const std::int32_t id : c.passives)
            unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{id}), 1.0);
        info::skillinf_t row{};
        row.flags[0] = c.row_flags_50;
        row.flags[4] = c.row_flags_54;
        const auto item = std::make_shared<data::item_t>();
        const battle::turn_command_t command =
            c.item ? battle::turn_command_t(item, &row, 0) : battle::turn_command_t(0, &row, 0);

        auto stream = data::dungeon_record().streams[std::size_t(data::stream_t::action)];
        const bool expected_second = c.drawn.empty() ? c.second : canonical_double(stream) < 0.5;
        logic::action_flags_t flags;
        EXPECT_EQ(streams_drawn_by([&] { flags = logic::random_action_flags(unit, command); }), c.drawn);
        EXPECT_EQ(flags.first, c.first);
        EXPECT_EQ(flags.second, expected_second);
    }
}

} // namespace
