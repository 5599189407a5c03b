#pragma once
// The presentation of the battle tests: every call becomes one line (its name and arguments),
// and every command node stays unfinished until the test finishes it.
#include "battle/presentation/presentation.h"

#include <string>
#include <vector>

namespace orvane::test {

class recording_presentation_t : public battle::presentation_t {
public:
    explicit recording_presentation_t(std::vector<std::string>& calls) : calls_(calls) {}

    void add_unit_actor(std::int32_t unit_id) override;
    void set_log_display(bool first, bool second) override;
    void collect_actor_resources(std::vector<std::shared_ptr<void>>& resources) override;
    void keep_alive(std::int32_t unit_id, std::shared_ptr<void> attachment) override;
    battle::presentation_command_ptr wait(double seconds) override;

    // What keep_alive was given.
    std::vector<std::shared_ptr<void>> kept_alive;

    // The command nodes handed out, in call order.
    std::vector<battle::presentation_command_ptr> commands;

private:
    battle::presentation_command_ptr record_command(std::string line);

    std::vector<std::string>& calls_;
};

// Installed for its lifetime; the presentations it makes record into its `calls`.
class recording_presentation_port_t : public battle::presentation_port_t {
public:
    recording_presentation_port_t();
    ~recording_presentation_port_t() override;
    recording_presentation_port_t(const recording_presentation_port_t&) = delete;
    recording_presentation_port_t& operator=(const recording_presentation_port_t&) = delete;

    std::shared_ptr<battle::presentation_t> make(battle::system_t& system) override;
    void reset_operation_guide() override;

    // Lines starting with `prefix`.
    std::vector<std::string> calls_of(const std::string& prefix) const;

    std::vector<std::string> calls;
    // The presentations made, in order.
    std::vector<std::shared_ptr<recording_presentation_t>> made;
};

} // namespace orvane::test
