#pragma once
// An effect that records what the loops do to it, and a fixture that starts every test with an
// empty registry and the process-wide effect values at their start.
#include "effect/registry/effect_hooks.h"
#include "effect/registry/frame_loops.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvane::test {

struct probe_log_t {
    std::vector<std::string> events;
};

class probe_effect : public CEffect {
public:
    probe_effect(probe_log_t& log, std::string name, std::int32_t group, std::int32_t mode = 1,
                 double start = 0.0, std::int32_t updateMask = 1, std::int32_t drawMask = 1)
        : CEffect(group, updateMask, drawMask, start, mode), log(log), name(std::move(name))
    {
    }
    ~probe_effect() override { log.events.push_back("~" + name); }

    bool Update(double dt) override
    {
        updates.push_back(dt);
        seen_overlay = EffectOverlay;
        seen_volume = EffectSeVolume;
        if (on_update)
            on_update();
        return updates.size() < finish_after;
    }
    bool Draw() override
    {
        log.events.push_back("draw " + name + " g" + std::to_string(EffectDrawGroup));
        if (on_draw)
            on_draw();
        return true;
    }

    probe_log_t& log;
    std::string name;
    std::vector<double> updates;
    // Update answers false at this call.
    std::size_t finish_after = 1000;
    bool seen_overlay = false;
    std::int32_t seen_volume = -1;
    std::function<void()> on_update;
    std::function<void()> on_draw;
};

inline void reset_effect_engine()
{
    ClearEffects();
    EffectGroupCount = {};
    EffectOverlay = false;
    EffectUpdateMask = -1;
    EffectDrawGroup = 16;
    EffectDrawMask = -1;
    EffectFrameTime = 0.0;
    effect_hooks() = {};
}

class EffectRegistryTest : public testing::Test {
protected:
    void SetUp() override { reset_effect_engine(); }
    void TearDown() override { reset_effect_engine(); }

    probe_log_t log;
};

} // namespace orvane::test
