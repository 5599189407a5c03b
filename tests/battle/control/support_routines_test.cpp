#include "battle/control/controller_fixture.h"

#include "battle/act/suborders/status_suborders.h"
#include "battle/control/item_use_hooks.h"
#include "battle/control/point_text.h"
#include "battle/text/bt_text.h"
#include "data/tables/display_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

using namespace orvane;
using namespace orvane::test;

namespace {

class SupportRoutines : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        data::set_display_text_source([](std::int32_t group, std::int32_t id, std::uint32_t) {
            if (group != data::name_group)
                return std::string();
            return id == 601 ? std::string("Herb") : id == 700 ? std::string("Sword") : std::string();
        });
    }
    void TearDown() override
    {
        data::set_display_text_source({});
        ControllerTest::TearDown();
    }
    static data::item_slot_t item(std::int32_t id, std::int32_t count)
    {
        data::item_slot_t made;
        made.id = id;
        made.owner_or_count = count;
        return made;
    }
    // The lines the hook appended.
    static std::vector<std::string> lines_of(const battle::item_use_hook_t& hook)
    {
        battle::turn_command_t::suborder_list_t suborders;
        hook(suborders);
        std::vector<std::string> lines;
        for (const auto& suborder : suborders) {
            const auto& line = dynamic_cast<const battle::act::show_log_t<4>&>(*suborder);
            lines.emplace_back(line.message.view());
        }
        return lines;
    }
};

TEST_F(SupportRoutines, TheTwoItemHookNamesBothItemsInItsLine)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"%s was mixed into %s.", {"Herb x2 was mixed into Sword."}},
        // Only the conversions the line expects are filled; anything else stays as it is.
        {"%d %s %n %s %s", {"%d Herb x2 %n Sword %s"}},
        {"", {}},
    };
    for (const auto& [format, expected] : cases) {
        SCOPED_TRACE(format);
        use_texts(battle::bt_text_message_group, {{134, format}});
        EXPECT_EQ(lines_of(battle::make_two_item_hook(item(601, 2), item(700, 1))), expected);
    }
}

TEST_F(SupportRoutines, TheOneItemHookShowsNothing)
{
    EXPECT_TRUE(lines_of(battle::make_one_item_hook(item(601, 1))).empty());
}

TEST_F(SupportRoutines, PointsArePrintedAsTheStreamWritesTheirNumbers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::ostringstream out;
    battle::print_point(out, 1.5f, nan, -2.0f);
    out << ' ';
    battle::print_point(out, 0.25f, 3.0f);
    out << ' ';
    battle::print_point(out, std::int32_t(INT32_MIN), 7);
    EXPECT_EQ(out.str(), "(1.5,nan,-2) (0.25,3) (-2147483648,7)");
}

} // namespace
