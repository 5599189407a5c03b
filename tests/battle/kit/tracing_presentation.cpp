#include "battle/kit/tracing_presentation.h"

#include "battle/system/world/system.h"

#include <utility>

namespace orvane::test {

namespace {

// Marks a stretch of the facade's own pushes.
class muted_t {
public:
    explicit muted_t(int& depth) : depth_(depth) { ++depth_; }
    ~muted_t() { --depth_; }
    muted_t(const muted_t&) = delete;
    muted_t& operator=(const muted_t&) = delete;

private:
    int& depth_;
};

} // namespace

tracing_presentation_t::tracing_presentation_t(battle::system_t& system, std::vector<std::string>& pushes)
    : Interface::interface_t(system, system, &system.world), pushes_(pushes), outer_(driver::observe_pushes(this))
{
}

tracing_presentation_t::~tracing_presentation_t()
{
    driver::observe_pushes(outer_);
}

battle::presentation_command_ptr tracing_presentation_t::join_tails(battle::command_container_t container)
{
    const muted_t muted(muted_);
    return interface_t::join_tails(container);
}

battle::presentation_command_ptr tracing_presentation_t::join_actors(battle::command_container_t container,
                                                                     std::vector<std::int32_t> units)
{
    const muted_t muted(muted_);
    return interface_t::join_actors(container, std::move(units));
}

battle::presentation_command_ptr tracing_presentation_t::sync_sequences(battle::command_chain_ptr after)
{
    const muted_t muted(muted_);
    return interface_t::sync_sequences(std::move(after));
}

void tracing_presentation_t::pushed(const battle::command_chain_t& onto, const battle::presentation_command_ptr& command)
{
    if (muted_ != 0)
        return;
    const std::string name = name_of(dynamic_cast<const driver::node_t*>(command.get()));
    if (&onto == main_driver || &onto == second_driver)
        pushes_.push_back(name + " into " + (&onto == main_driver ? "main" : "second"));
    else
        pushes_.push_back(name + " after " + name_of(dynamic_cast<const driver::node_t*>(&onto)));
}

std::string tracing_presentation_t::name_of(const driver::node_t* node)
{
    std::weak_ptr<const driver::node_t> key;
    if (node)
        key = node->weak_from_this();
    if (key.expired())
        return "?";
    const auto [entry, added] = names_.try_emplace(key, names_.size() + 1);
    return '#' + std::to_string(entry->second);
}

tracing_presentation_port_t::tracing_presentation_port_t() : outer_(&battle::presentation_port())
{
    battle::install_presentation_port(this);
}

tracing_presentation_port_t::~tracing_presentation_port_t()
{
    battle::install_presentation_port(outer_);
}

std::shared_ptr<battle::presentation_t> tracing_presentation_port_t::make(battle::system_t& system)
{
    return std::make_shared<tracing_presentation_t>(system, pushes);
}

} // namespace orvane::test
