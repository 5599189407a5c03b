#include "e2e/sanitized_roads.h"

#include "e2e/recorded_turns.h"
#include "e2e/sample_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace orvane::e2e {

std::string first_part(std::string_view recording, long ticks)
{
    std::istringstream lines{std::string(recording)};
    std::string part;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string head;
        words >> head;
        if (head == "ticks") {
            long recorded = 0;
            words >> recorded;
            part += "ticks " + std::to_string(std::min(recorded, ticks)) + "\n";
        } else if (head.empty() || head[0] == '#' || head == "step" || std::stol(head) < ticks) {
            part += line + "\n";
        }
    }
    return part;
}

std::string road_name(const testing::TestParamInfo<sanitized_road_t>& road)
{
    return road.param.suite;
}

void expect_sanitized_road(const sanitized_road_t& road)
{
    std::optional<dialog_answers_t> answers;
    if (road.answers)
        answers.emplace(road.answers);
    sample_install_t install;
    use_least_window(install);
    install.add_test_archive(road.suite);
    const auto run = run_replay(install, first_part(road.recording, road.ticks));
    ASSERT_FALSE(run.exit.timed_out) << run.exit.output;
    EXPECT_EQ(run.exit.signal, 0) << run.exit.output;
    EXPECT_EQ(run.exit.status, 0) << run.exit.output;
    install.keep_output_of_failure();
}

} // namespace orvane::e2e

TEST_P(SanitizedRoad, EndsNormally)
{
    orvane::e2e::expect_sanitized_road(GetParam());
}
