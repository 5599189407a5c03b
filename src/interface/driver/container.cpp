#include "interface/driver/container.h"

#include "interface/driver/tails.h"

namespace orvane::driver {

namespace detail {

node_ptr container_t::start(battle::presentation_command_ptr command)
{
    node_ptr node = as_node(std::move(command));
    node->start(*this);
    return node;
}

void container_t::advance(const advancer::state_t& /*state*/)
{
    drives.for_each([](has_on_drive_t& node) { node.on_drive(); });
}

} // namespace detail

container_t::container_t(advancer::container_t& advancers, std::int32_t order_key)
    : detail_(std::make_shared<detail::container_t>(order_key))
{
    advancers.add(detail_);
}

battle::presentation_command_ptr container_t::push(battle::presentation_command_ptr command)
{
    detail::report_push(*this, command);
    if (!detail_)
        return as_node(std::move(command));
    // Held for the start: a closing command may release the driver's working part.
    const std::shared_ptr<detail::container_t> driver = detail_;
    return driver->start(std::move(command));
}

namespace {

std::vector<node_t*> running_tails(detail::container_t* driver, const selector_t* select)
{
    tail_collector_t collector(select);
    if (driver)
        driver->nodes.for_each([&](driver::node_t& node) { collector.visit(node); });
    return std::move(collector.tails);
}

} // namespace

stopper_ptr& container_t::push_after_tails(stopper_ptr& join, const selector_t& select)
{
    return push_after(*this, join, running_tails(detail_.get(), &select));
}

stopper_ptr& container_t::push_after_tails(stopper_ptr& join)
{
    return push_after(*this, join, running_tails(detail_.get(), nullptr));
}

battle::presentation_command_ptr container_t::join_tails(const selector_t& select)
{
    return join_after(*this, running_tails(detail_.get(), &select));
}

battle::presentation_command_ptr container_t::join_tails()
{
    return join_after(*this, running_tails(detail_.get(), nullptr));
}

advancer::state_t container_t::running_state(double dt)
{
    advancer::state_t state;
    state.dt = dt;
    state.advance_dt = dt;
    state.window_active = true;
    state.on_top = true;
    state.running = true;
    state.advancing = true;
    return state;
}

bool container_t::drive_once(double dt)
{
    if (!detail_)
        return false;
    const std::shared_ptr<detail::container_t> driver = detail_;
    driver->advance(running_state(dt));
    return !is_idle();
}

} // namespace orvane::driver
