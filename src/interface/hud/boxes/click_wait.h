#pragma once
// The modal wait for a key: it ends on a new press of a decide or cancel input (with its sound)
// or when its time runs out, then runs its continuation; while its filter answers false it is
// dropped without one. The core's teardown runs no continuation.
#include "core/advancer.h"
#include "core/inputter.h"
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class click_wait_t : public suicider::node_t,
                     public suicider::has_on_suicide,
                     public inputter::node_t,
                     public advancer::node_t,
                     public pre_shared::enable_pre_shared_from_this<click_wait_t> {
public:
    static constexpr std::int32_t input_key = static_cast<std::int32_t>(0x80000003u);
    using keep_waiting_t = std::function<bool(const inputter::state_t&)>;

    // Registered for input and advancing and kept alive by the core until it ends.
    click_wait_t(std::weak_ptr<click_wait_t> self, core::core_t& core, std::function<void()> on_end,
                 keep_waiting_t keep_waiting, double time_left);
    ~click_wait_t() override;

    // New presses only; the pad's buttons count while no trigger is held.
    virtual bool decide_pressed() const;
    virtual bool cancel_pressed() const;

    void on_suicide(bool quiet) override;
    void on_input(const inputter::state_t& state) override;
    void advance(const advancer::state_t& state) override;

    core::core_t& core;
    std::function<void()> on_end;
    keep_waiting_t keep_waiting;
    double time_left;

private:
    // The input used up and held for a moment, the sound, and the wait gone.
    void end_by_input(const inputter::state_t& state, const char* sound);
};

// Whether the key, a mouse button or (while no trigger is held) a pad button was just pressed.
bool key_newly_pressed(std::uint8_t dik);
bool mouse_newly_pressed(int button);
bool pad_newly_pressed(int button);

} // namespace orvane::Interface
