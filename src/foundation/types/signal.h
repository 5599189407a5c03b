#pragma once
#include "foundation/types/weak_walk.h"

#include <cstdint>
#include <list>
#include <memory>

namespace orvane {

// Listeners held weakly. A visitor may add listeners or let them die during an emission; only
// the outermost emission removes dead entries, so nested emissions never lose their place.
template <class Listener>
class signal_t {
public:
    void connect(std::weak_ptr<Listener> listener) { listeners_.push_back(std::move(listener)); }

    template <class Visitor>
    void emit(Visitor&& visitor)
    {
        walk_weak_entries(listeners_, depth_, [](std::weak_ptr<Listener>& entry) -> auto& { return entry; },
                          std::forward<Visitor>(visitor));
    }

    std::size_t size() const { return listeners_.size(); }

private:
    std::list<std::weak_ptr<Listener>> listeners_;
    std::int32_t depth_ = 0;
};

} // namespace orvane
