#pragma once
// A recording presentation without a battle, for the small orders of the kit.
#include "battle/kit/recording_presentation.h"
#include "battle/kit/sample_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {

class Playback : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    recording_presentation_t presentation{calls};
};

} // namespace orvane::test
