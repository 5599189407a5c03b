#pragma once
// Lists of weak references that only ever grow at the back: expired entries are dropped from the
// back before a new one goes on, so an expired entry behind a live one stays until it reaches
// the back.
#include <memory>
#include <vector>

namespace orvane::Interface {

template <class T>
void drop_expired_back(std::vector<std::weak_ptr<T>>& list)
{
    while (!list.empty() && list.back().expired())
        list.pop_back();
}

} // namespace orvane::Interface
