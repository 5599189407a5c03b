#pragma once
#include "core/advancer.h"
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"

#include <memory>
#include <vector>

namespace orvane::core {

class core_t;

// Keeps passengers alive while the objects they are tied to live; the node ends itself once the
// last passenger has gone.
namespace TAKE_ALONG_HOLDER {

class holder_i {
public:
    virtual ~holder_i() = default;
    virtual bool empty() const = 0;
    // Drops passengers from the back while their watched object has expired.
    virtual void prune() = 0;
};

class implement_i {
public:
    virtual ~implement_i() = default;
};

class implement_t : public implement_i,
                    public advancer::node_t,
                    public suicider::node_t,
                    public pre_shared::enable_pre_shared_from_this<implement_t> {
public:
    implement_t(std::weak_ptr<implement_t> self, std::shared_ptr<holder_i> holder);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<holder_i> holder;
};

// Adds the node to the core's advance container; the core owns it until it ends itself.
std::shared_ptr<implement_t> make(core_t& core, std::shared_ptr<holder_i> holder);

template <class T = void>
class take_along_holder_t;

// A holder that knows the node carrying it.
template <>
class take_along_holder_t<void> : public holder_i {
public:
    // Whether the carrying node still runs (it has not ended itself).
    bool running() const
    {
        const std::shared_ptr<implement_t> carrier = node.lock();
        return carrier && carrier->owner != nullptr;
    }

    std::weak_ptr<implement_t> node;
};

// Passengers of type T, each kept while its owner lives; only the back is pruned, so an expired
// entry before a live one stays until it is last.
template <class T>
class take_along_holder_t : public take_along_holder_t<void> {
public:
    struct entry_t {
        std::weak_ptr<const void> owner;
        T value;
    };

    bool empty() const override { return entries.empty(); }
    void prune() override
    {
        while (!entries.empty() && entries.back().owner.expired())
            entries.pop_back();
    }

    std::vector<entry_t> entries;
};

// The holder behind `link` when its node still runs (pruned), else a new one on a new node of
// the core, stored in `link`.
template <class Holder>
std::shared_ptr<Holder> running_or_new(std::weak_ptr<Holder>& link, core_t& core)
{
    std::shared_ptr<Holder> holder = link.lock();
    if (holder && holder->running()) {
        holder->prune();
        return holder;
    }
    holder = std::make_shared<Holder>();
    holder->node = make(core, holder);
    link = holder;
    return holder;
}

} // namespace TAKE_ALONG_HOLDER

} // namespace orvane::core
