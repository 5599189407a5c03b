#pragma once
// A recording presentation without a battle, and small orders whose apply shows one pause.
#include "battle/act/order.h"
#include "battle/act/play_context.h"
#include "battle/kit/recording_presentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::test {

// Pushes one pause of `seconds` after its chain; answers that pause when it continues the
// unit's chain (a motion of its own), else the chain it was given.
class shown_t : public battle::act::toppable_t {
public:
    explicit shown_t(double seconds = 1.0) : seconds(seconds) {}

    battle::command_chain_ptr apply(battle::presentation_t& presentation, battle::command_chain_ptr chain) override
    {
        context_seen = context;
        battle::command_chain_ptr pause = chain->push(presentation.wait(seconds));
        return continue_chain ? pause : chain;
    }
    bool applies() override { return shown; }

    double seconds;
    bool shown = true;
    battle::act::play_context_t* context_seen = nullptr;
};

class Playback : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    recording_presentation_t presentation{calls};
};

} // namespace orvane::test
