#pragma once
// The real presentation of a floor for the battle tests: the facade over its two drivers, with
// every push the battle makes into its command chains written as a line, as the recording
// presentation writes its pushes ("#2 after #1", "#1 into main", "? after #3" for a null or
// foreign node; read them with chain_dump). Nodes are numbered in the order the pushes first
// name them. The facade's own pushes (the stoppers of its joins, the roots of its sync
// sequences) are not written: the recording presentation makes those nodes without pushes.
#include "battle/presentation/presentation.h"
#include "interface/commands/presentation/interface.h"
#include "interface/driver/node.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

class tracing_presentation_t : public Interface::interface_t, private driver::push_observer_t {
public:
    tracing_presentation_t(battle::system_t& system, std::vector<std::string>& pushes);
    ~tracing_presentation_t() override;
    tracing_presentation_t(const tracing_presentation_t&) = delete;
    tracing_presentation_t& operator=(const tracing_presentation_t&) = delete;

    battle::presentation_command_ptr join_tails(battle::command_container_t container) override;
    battle::presentation_command_ptr join_actors(battle::command_container_t container,
                                                 std::vector<std::int32_t> units) override;
    battle::presentation_command_ptr sync_sequences(battle::command_chain_ptr after) override;

private:
    void pushed(const battle::command_chain_t& onto, const battle::presentation_command_ptr& command) override;
    std::string name_of(const driver::node_t* node);

    std::vector<std::string>& pushes_;
    driver::push_observer_t* outer_;
    // Weak keys hold the nodes' control blocks, so a gone node's number is never handed on.
    std::map<std::weak_ptr<const driver::node_t>, std::size_t, std::owner_less<>> names_;
    int muted_ = 0;
};

// Installed for its lifetime in place of the port before it; the presentations it makes write
// their pushes into `pushes`.
class tracing_presentation_port_t : public battle::presentation_port_t {
public:
    tracing_presentation_port_t();
    ~tracing_presentation_port_t() override;
    tracing_presentation_port_t(const tracing_presentation_port_t&) = delete;
    tracing_presentation_port_t& operator=(const tracing_presentation_port_t&) = delete;

    std::shared_ptr<battle::presentation_t> make(battle::system_t& system) override;

    std::vector<std::string> pushes;

private:
    battle::presentation_port_t* outer_;
};

} // namespace orvane::test
