#pragma once
// A dungeon-like mode for the facade: a real core with a 3D layer and a queue of script calls,
// stepped by hand, one sub-step a frame.
#include "core/core.h"
#include "core/fake_ports.h"
#include "core/has_3d.h"
#include "core/has_adv.h"
#include "interface/commands/presentation/interface.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

namespace orvane::test {

class test_mode_t : public core::core_t, public core::has_3d_t, public core::has_adv_t {
public:
    explicit test_mode_t(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, this) {}

    bool has_queued_calls() const override { return !queued.empty(); }
    // Labels the script lacks are skipped; one it has starts and ends the step's advancing.
    bool run_queued_calls() override
    {
        while (!queued.empty()) {
            const std::string label = queued.front();
            queued.pop_front();
            if (labels.count(label) != 0)
                return true;
        }
        return false;
    }

    std::deque<std::string> queued;
    std::set<std::string> labels;
};

// A facade over a dungeon-like mode, started by hand and stepped one frame at a time.
class facade_stage_t {
public:
    void start_facade()
    {
        mode = pre_shared::make_pre_shared<test_mode_t>();
        token = std::make_shared<int>(1);
        mode->life_tokens.tokens.push_back(token);
        facade = std::make_shared<Interface::interface_t>(*mode, *mode, nullptr);
        step(0.01); // the core skips its first frame
    }

    // One frame: one sub-step of `dt` seconds.
    void step(double dt = 0.1)
    {
        input.poll();
        mode->advance_frame(nullptr, false, dt);
    }

    fake_input_port input;
    fake_shell_port shell;
    std::shared_ptr<test_mode_t> mode;
    std::shared_ptr<int> token;
    std::shared_ptr<Interface::interface_t> facade;
};

class FacadeTest : public testing::Test, public facade_stage_t {
public:
    void SetUp() override { start_facade(); }

    battle::presentation_command_ptr logged(const std::string& name)
    {
        return facade->callback([this, name] { log.push_back(name); });
    }

    std::vector<std::string> log;
};

} // namespace orvane::test
