#include "interface/driver/node.h"

#include "interface/driver/container.h"
#include "interface/driver/tails.h"

#include <utility>

namespace orvane::driver {

namespace {

push_observer_t* push_observer = nullptr;

} // namespace

push_observer_t* observe_pushes(push_observer_t* observer)
{
    return std::exchange(push_observer, observer);
}

void detail::report_push(const battle::command_chain_t& onto, const battle::presentation_command_ptr& command)
{
    if (push_observer)
        push_observer->pushed(onto, command);
}

node_ptr as_node(battle::presentation_command_ptr command)
{
    if (auto node = std::dynamic_pointer_cast<node_t>(command))
        return node;
    return std::make_shared<dummy_t>();
}

node_t::~node_t()
{
    complete(false);
}

battle::presentation_command_ptr node_t::push(battle::presentation_command_ptr command)
{
    detail::report_push(*this, command);
    node_ptr node = as_node(std::move(command));
    if (!finished()) {
        successors_.push_back(node);
        return node;
    }
    if (const auto driver = container_.lock())
        driver->start(node);
    return node;
}

stopper_ptr& node_t::push_after_tails(stopper_ptr& join, const selector_t& select)
{
    return push_after(*this, join, tails_below(*this, &select));
}

stopper_ptr& node_t::push_after_tails(stopper_ptr& join)
{
    return push_after(*this, join, tails_below(*this, nullptr));
}

battle::presentation_command_ptr node_t::join_tails(const selector_t& select)
{
    return join_after(*this, tails_below(*this, &select));
}

battle::presentation_command_ptr node_t::join_tails()
{
    return join_after(*this, tails_below(*this, nullptr));
}

void node_t::start(detail::container_t& driver)
{
    if (started_)
        return;
    started_ = true;
    container_ = driver.weak_from_this();
    const node_ptr self = shared_from_this();
    if (auto* driven = dynamic_cast<has_on_drive_t*>(this))
        driver.drives.add(std::shared_ptr<has_on_drive_t>(self, driven));
    driver.nodes.add(self);
    on_start();
}

void node_t::finish()
{
    const node_ptr self = shared_from_this();
    complete(false);
}

void node_t::complete(bool drive_successors)
{
    std::shared_ptr<detail::container_t> driver = container_.lock();
    if (!finished()) {
        mark_finished();
        if (driver) {
            if (auto* driven = dynamic_cast<has_on_drive_t*>(this))
                driver->drives.remove(driven);
            driver->nodes.remove(this);
        }
        on_stop();
    }
    if (!driver)
        return;
    while (!successors_.empty()) {
        const std::vector<node_ptr> started = std::move(successors_);
        successors_.clear();
        for (const node_ptr& successor : started) {
            if (!successor)
                continue;
            driver->start(successor);
            if (drive_successors)
                if (auto* driven = dynamic_cast<has_on_drive_t*>(successor.get()))
                    driven->on_drive();
        }
    }
}

bool dummy_t::on_drive()
{
    const node_ptr self = shared_from_this();
    complete(true);
    return true;
}

bool stopper_t::poll()
{
    while (!waits.empty()) {
        const std::weak_ptr<void>& last = waits.back();
        const bool is_self = !last.owner_before(weak_from_this()) && !weak_from_this().owner_before(last);
        if (!last.expired() && !is_self)
            break;
        waits.pop_back();
    }
    if (!waits.empty())
        return false;
    const node_ptr self = shared_from_this();
    complete(true);
    return true;
}

stopper_ptr make_stopper()
{
    return std::make_shared<stopper_t>();
}

stopper_ptr make_stopper_for(const node_ptr& node)
{
    stopper_ptr stopper = make_stopper();
    stopper->waits.push_back(node);
    return stopper;
}

} // namespace orvane::driver
