#pragma once
// Whole-party level changes of the scripts: the status reset and the developers' test parties.
#include <array>
#include <cstdint>

namespace orvane::data {

// Records every member's experience as its best (when higher); then either puts the player and
// every valet at level 1 with no experience, or gives each the level that the higher of its
// experience and its best reaches, under its cap. Answers true.
bool reset_status(bool to_level_one);

// The nine script values of a test party: 0 the player's level, 1 its HP, 2 its SP, 3 every
// valet's level, 4 every valet's HP; 5-8 are not read. HP is at least 1; levels stay under the
// member's cap.
using test_status_values_t = std::array<std::int32_t, 9>;
void test_status(const test_status_values_t& values);
// The same, with both HP values taken as percentages of the first word of the current member's
// status as the record's camp interface answers it.
void test_status2(const test_status_values_t& values);

} // namespace orvane::data
