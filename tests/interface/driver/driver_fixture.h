#pragma once
// A real core with a manual clock and a driver registered with it, and probe nodes that log
// their start and stop.
#include "core/core.h"
#include "core/fake_ports.h"
#include "interface/driver/container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

// A node named in the log: "start a", "stop a". Hooks run after the log line.
class probe_t : public driver::node_t {
public:
    probe_t(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    std::function<void(probe_t&)> when_started;
    std::function<void(probe_t&)> when_stopped;

protected:
    void on_start() override
    {
        log_.push_back("start " + name_);
        if (when_started)
            when_started(*this);
    }
    void on_stop() override
    {
        log_.push_back("stop " + name_);
        if (when_stopped)
            when_stopped(*this);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class DriverTest : public testing::Test {
public:
    void SetUp() override
    {
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        token = std::make_shared<int>(1);
        core->life_tokens.tokens.push_back(token);
        driver = std::make_shared<driver::container_t>(core->advancers, -2147483646);
        frame(0.01); // the core skips its first frame
    }

    std::shared_ptr<probe_t> probe(const std::string& name) { return std::make_shared<probe_t>(log, name); }

    // One frame of the core: its advance nodes, the driver among them, step once or more.
    void frame(double elapsed = 1.0 / 60.0)
    {
        input.poll();
        core->advance_frame(nullptr, false, elapsed);
    }

    fake_input_port input;
    fake_shell_port shell;
    std::shared_ptr<core::core_t> core;
    std::shared_ptr<int> token;
    std::shared_ptr<driver::container_t> driver;
    std::vector<std::string> log;
};

} // namespace orvane::test
