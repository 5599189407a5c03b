#pragma once
// Small orders for playback tests and benchmarks: a toppable showing one pause, a move and an
// action, each pushing one wait of its own after the chain the playback gives it.
#include "battle/act/playback/order.h"
#include "battle/act/playback/play_context.h"

#include <memory>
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

// A move or standstill of `unit` lasting `seconds`, built on the unit's busy chain.
class moved_t : public battle::act::busiable_t {
public:
    moved_t(std::int32_t unit, double seconds = 0.5) : unit(unit), seconds(seconds) {}

    void play(battle::act::play_context_t& context) override
    {
        context.begin_move(unit)->push(context.presentation->wait(seconds));
    }

    std::int32_t unit;
    double seconds;
};

// An action of `unit` on its subjects lasting `seconds`; like the action presentation, it may
// leave a stopper for the busy chains after it, ask for the camera's return and open a warp
// batch.
class acted_t : public battle::act::busiable_t {
public:
    acted_t(std::int32_t unit, std::vector<std::int32_t> subjects = {}, std::int32_t target = 0)
        : unit(unit), subjects(std::move(subjects)), target(target)
    {
    }

    void play(battle::act::play_context_t& context) override
    {
        battle::presentation_t& presentation = *context.presentation;
        const battle::command_chain_ptr tail =
            context.begin_action(unit, subjects, target, warp)->push(presentation.wait(seconds));
        if (leaves_stopper)
            context.stopper = presentation.make_stopper();
        if (opens_warp_batch)
            context.open_warp_batch(tail, unit, std::make_shared<int>(0));
        if (returns_camera) {
            context.camera_pending = true;
            context.camera_unit = unit;
            context.camera_area = {1, 1, 2, 2};
        }
    }

    std::int32_t unit;
    std::vector<std::int32_t> subjects;
    std::int32_t target;
    bool warp = false;
    double seconds = 1.0;
    bool leaves_stopper = false;
    bool opens_warp_batch = false;
    bool returns_camera = false;
};

} // namespace orvane::test
