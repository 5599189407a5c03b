#pragma once
#include <functional>
#include <memory>
#include <string>

namespace orvane::core {

// The part of a mode that runs scenario calls queued by the mode's own code. The core keeps the
// mode alive while calls wait and runs them between its steps.
class has_adv_t {
public:
    virtual ~has_adv_t() = default;

    virtual bool has_queued_calls() const = 0;
    // Starts the queued calls; true when a script started.
    virtual bool run_queued_calls() = 0;

    // The scenario script the mode belongs to: the topmost script of the script stack that is
    // not a test script; empty when there is none, or before the scenario answers.
    std::string script_path() const;
    // The scenario engine's answer to `script_path`, installed at start-up.
    static void install_script_path(std::function<std::string()> answer);

    // Held while calls wait; the core's life tokens watch it.
    std::shared_ptr<int> token;
    // Called once by the core's next advance, then cleared.
    std::function<void()> finish;
};

} // namespace orvane::core
