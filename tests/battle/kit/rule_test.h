#pragma once
// The base of the rule tests: the rule tables (rule_tables.h), a new game record, the rules' process-wide
// state put back, every random source seeded, the clock standing still, a recording
// presentation and a fresh battle system to build fixture floors in.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/recording_presentation.h"
#include "battle/kit/rule_state.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orvane::battle {
class system_t;
}

namespace orvane::test {

class RuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    battle::system_t& system() const { return *system_; }
    // The presentation the system was made with.
    recording_presentation_t& shown() const { return *presentation.made.back(); }

    static constexpr std::uint64_t default_seed = 1;

    recording_presentation_port_t presentation;
    manual_clock_t clock;

private:
    battle::system_t* system_ = nullptr;
};

} // namespace orvane::test
