#pragma once
// The end-to-end suites' recordings as the sanitizer build runs them: each suite's recording
// once, its first part only, in the least window, with no golden or check to match. What such a run
// finds is a fault of the program's own (a use after free, an overflow, a leak), which stops it with a
// report and a failed exit; the full runs with their goldens are the normal build's. Each test
// file lists its suites' roads beside their recordings:
//
//     INSTANTIATE_TEST_SUITE_P(CampSuites, SanitizedRoad,
//                              testing::Values(e2e::sanitized_road_t{"camp_sort", sort_row_recording(), 200}),
//                              e2e::road_name);
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace orvane::e2e {

struct sanitized_road_t {
    sanitized_road_t(std::string suite, std::string recording, long ticks, const char* answers = nullptr)
        : suite(std::move(suite)), recording(std::move(recording)), ticks(ticks), answers(answers)
    {
    }

    std::string suite;
    std::string recording;
    long ticks;          // the part of the recording played
    const char* answers; // the dialogs' answers, as `dialog_answers_t` takes them, or none
};

// A road's part that is its whole recording.
inline constexpr long whole_recording = std::numeric_limits<long>::max();

// The road's name in the test's name: its suite's.
std::string road_name(const testing::TestParamInfo<sanitized_road_t>& road);

// The recording up to tick `ticks`: its later events left out and its frame count cut there (a
// shorter recording stays as it is).
std::string first_part(std::string_view recording, long ticks);

// Runs the road's suite on the first part of its recording in the least window: the program
// ends normally (a sanitizer's report ends it with a failed status). The suite's own checks are
// the full run's: cut short or in the least window some of them (those its script makes at the
// close request, those about the picture's size) cannot hold.
void expect_sanitized_road(const sanitized_road_t& road);

} // namespace orvane::e2e

// Its cases run in the sanitizer build only (the CTest entries of the label sanitized_e2e).
class SanitizedRoad : public testing::TestWithParam<orvane::e2e::sanitized_road_t> {};
