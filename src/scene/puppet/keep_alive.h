#pragma once
// Nodes that take over references a presentation command lets go of and drop them later by
// themselves: after a time, or once one watched object has died. Both are advance nodes of an
// engine core that leave it through the suicide mechanism when done.
#include "core/advancer.h"
#include "core/suicider.h"

#include <memory>
#include <vector>

namespace orvane::general {

namespace detail {

class base_holder_t : public advancer::node_t, public suicider::node_t {};

class holder_t : public base_holder_t {
public:
    explicit holder_t(std::vector<std::shared_ptr<void>> held) : held_(std::move(held)) {}

    const std::vector<std::shared_ptr<void>>& held() const { return held_; }

protected:
    // Drops every reference in list order, then leaves the core.
    void release();

private:
    std::vector<std::shared_ptr<void>> held_;
};

} // namespace detail

// Lets go after `remaining` seconds of running time.
class unsell_t final : public detail::holder_t {
public:
    unsell_t(std::vector<std::shared_ptr<void>> held, double remaining)
        : detail::holder_t(std::move(held)), remaining_(remaining)
    {
    }
    void advance(const advancer::state_t& state) override;

private:
    double remaining_;
};

// Lets go once the watched object has died (at once when nothing was ever watched).
class watcher_1_t final : public detail::holder_t {
public:
    watcher_1_t(std::vector<std::shared_ptr<void>> held, std::weak_ptr<void> watched)
        : detail::holder_t(std::move(held)), watched_(std::move(watched))
    {
    }
    void advance(const advancer::state_t& state) override;

private:
    std::weak_ptr<void> watched_;
};

} // namespace orvane::general
