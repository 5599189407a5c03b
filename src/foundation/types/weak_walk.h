#pragma once
// One walk over weakly held entries that tolerates entries dying and being added while it runs.
#include "foundation/types/counter_guard.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace orvane {

// Calls the visitor with each live entry in container order, holding it for the call. An entry
// whose object is gone is erased only by the outermost walk (depth 0 when it started), after the
// walk has stepped past it, so enclosing walks never stand on an erased entry; the depth is
// restored on every way out. A visitor answering bool stops the walk at its first true, and the
// walk answers whether it stopped. `weak_of` gives an entry's weak pointer.
template <class Container, class WeakOf, class Visitor>
auto walk_weak_entries(Container& entries, std::int32_t& depth, WeakOf weak_of, Visitor&& visitor)
{
    using target_t = typename std::remove_reference_t<decltype(weak_of(*entries.begin()))>::element_type;
    constexpr bool until = std::is_same_v<std::invoke_result_t<Visitor&, target_t&>, bool>;
    const bool outermost = depth == 0;
    const counter_guard_t scope(depth);
    for (auto entry = entries.begin(); entry != entries.end();) {
        if (const std::shared_ptr<target_t> target = weak_of(*entry).lock()) {
            if constexpr (until) {
                if (visitor(*target))
                    return true;
            } else {
                visitor(*target);
            }
            ++entry;
        } else if (outermost) {
            entry = entries.erase(entry);
        } else {
            ++entry;
        }
    }
    if constexpr (until)
        return false;
}

} // namespace orvane
