#include "core/inputter.h"

namespace orvane::inputter {

void container_t::dispatch(state_t& state)
{
    std::shared_ptr<node_t> first = first_receiver.lock();
    if (first) {
        state.receiver = first;
        first->on_input(state);
    }
    for_each([&](node_t& node) {
        if (&node == first.get())
            return;
        state.receiver = node.self;
        node.on_input(state);
    });
    state.receiver.reset();
}

} // namespace orvane::inputter
