// What a facility tells the scenario when it ends, in the script variable "Result".
#include "camp/system/camp_facility.h"
#include "camp/system/facilities.h"
#include "script/script_variables.h"
#include "ui/widget/globals.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvane::camp {
namespace {

constexpr std::int32_t untouched = 77;

struct report_case_t {
    std::string name;
    std::function<std::shared_ptr<facilitator_t>()> make;
    std::int32_t result;
};

std::shared_ptr<facilitator_t> shop(bool bought, bool sold)
{
    auto made = std::make_shared<shop_t>(0, std::vector<std::int32_t>{});
    made->bought = bought;
    made->sold = sold;
    return made;
}

std::shared_ptr<facilitator_t> camp(camp_t::opened_t opened, std::int32_t exit_code)
{
    auto made = std::make_shared<camp_t>(opened);
    made->exit_code = exit_code;
    return made;
}

TEST(ResultReport, EachFacilityReportsItsVisitWhenItEnds)
{
    const report_case_t cases[] = {
        {"shop, nothing", [] { return shop(false, false); }, 0},
        {"shop, sold", [] { return shop(false, true); }, 1},
        {"shop, bought", [] { return shop(true, false); }, 2},
        {"shop, both", [] { return shop(true, true); }, 3},
        {"refinery, nothing", [] { return std::make_shared<refinery_t>(); }, 0},
        {"refinery, refined",
         [] {
             auto made = std::make_shared<refinery_t>();
             made->refined = true;
             return made;
         },
         1},
        {"camp by the scenario, no exit", [] { return camp(camp_t::opened_t::by_scenario, 0); }, 0},
        {"camp by the scenario, load", [] { return camp(camp_t::opened_t::by_scenario, camp_t::exit_load); }, 2},
        {"camp from the dungeon", [] { return camp(camp_t::opened_t::from_dungeon, camp_t::exit_save); }, untouched},
        {"storage", [] { return std::make_shared<storage_t>(); }, untouched},
        {"delivery", [] { return std::make_shared<delivery_t>(); }, untouched},
        {"barn", [] { return std::make_shared<barn_t>(); }, untouched},
        {"shortcut", [] { return std::make_shared<shortcut_t>(1); }, untouched},
    };
    for (const report_case_t& c : cases) {
        script::SetScriptVar(result_variable, untouched);
        std::shared_ptr<facilitator_t> facility = c.make();
        EXPECT_EQ(script::GetScriptVar(result_variable), untouched) << c.name; // only at the end
        facility.reset();
        EXPECT_EQ(script::GetScriptVar(result_variable), c.result) << c.name;
    }
    widget::frame_style_flag = false;
}

} // namespace
} // namespace orvane::camp
