#pragma once
#include "core/ptr_container.h"

#include <cstdint>
#include <memory>

namespace orvane::input_info {
class input_inf_t; // the input layer's derived input values, one per core
}

namespace orvane::inputter {

class node_t;
class container_t;

// The frame state of one sub-step, built on the stack by the core and handed to every input and
// advance node.
struct state_t {
    double dt = 0;         // game seconds of this step
    double advance_dt = 0; // dt while the mode runs and is not held, else 0
    bool window_active = false;
    bool on_top = false;
    bool running = false;
    bool advancing = false;
    bool held = false;
    bool fast_forwarded = false;
    container_t* inputters = nullptr;
    input_info::input_inf_t* input_info = nullptr;
    // Input nodes clear it to consume the sub-step's input.
    mutable bool fresh_input = false;
    // The input node being served by a dispatch; empty otherwise.
    std::weak_ptr<node_t> receiver;
};

class node_t {
public:
    virtual ~node_t() = default;
    virtual void on_input(const state_t& state) = 0;

    std::int32_t priority = 0;
    std::weak_ptr<node_t> self; // filled when the node is added to a container

    // Input containers keep the order of adding.
    static inline std::uint32_t order_counter = 0;
    static constexpr bool sorted = false;
};

class container_t : public ptr_container::container_t<node_t> {
public:
    std::shared_ptr<node_t> add(std::shared_ptr<node_t> node)
    {
        if (node)
            node->self = node;
        return ptr_container::container_t<node_t>::add(std::move(node));
    }

    // Hands the state to the first receiver, then to every other live node in the order of
    // adding, naming the node being served in the state's receiver slot.
    void dispatch(state_t& state);

    std::weak_ptr<node_t> first_receiver;
};

} // namespace orvane::inputter

namespace orvane::advancer {
using state_t = inputter::state_t;
}
