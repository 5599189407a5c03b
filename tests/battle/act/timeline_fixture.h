#pragma once
// A recording presentation with an action's scene sequence and a timing record whose positions
// 1-11 hold 1.0 .. 11.0: mark 1 is 1.0, mark 2 6.0, mark 3 2.0, mark 4 7.0, mark 5 3.0, mark 6
// 4.0, mark 7 9.0. The scene's current node is #1.
#include "battle/act/playback/timeline.h"
#include "battle/act/playback_fixture.h"

namespace orvane::test {

class TimelinePlayback : public Playback {
protected:
    void SetUp() override
    {
        timeline.scene.presentation = &presentation;
        timeline.scene.current = presentation.wait(0);
        for (std::size_t i = 0; i < timing.positions.size(); ++i)
            timing.positions[i] = double(i + 1);
        calls.clear();
    }

    // The calls of one suborder's play on a fresh scene sequence.
    std::vector<std::string> played(battle::act::suborder_t& suborder)
    {
        calls.clear();
        timeline.scene.waits.clear();
        suborder.play(presentation, timeline, timing);
        return calls;
    }

    battle::act::timeline_t timeline;
    battle::act::timing_t timing;
};

} // namespace orvane::test
