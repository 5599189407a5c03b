#pragma once
// The presentation commands: the driver's nodes that do visible work. A moment command acts
// and finishes inside its start; a sustained one runs as a node of the dungeon core and
// finishes itself.
#include "interface/driver/node.h"

#include <functional>
#include <utility>

namespace orvane::Interface {

class implement_t;

class command_t : public driver::node_t {
public:
    explicit command_t(implement_t* owner) : owner(owner) {}

    implement_t* owner; // not owned; outlives every command it made
};

class moment_command_t : public command_t {
public:
    using command_t::command_t;

protected:
    virtual void run() = 0;
    void on_start() override
    {
        run();
        finish();
    }
};

// Calls its function when run; an empty one does nothing.
class callback_t : public moment_command_t {
public:
    template <class Function>
    callback_t(implement_t* owner, Function&& function) : moment_command_t(owner), function(std::forward<Function>(function))
    {
    }

    std::function<void()> function;

protected:
    void run() override
    {
        if (function)
            function();
    }
};

// Runs over many frames: while it runs it is an advance, draw or render node (whichever of
// them the concrete command is) of the owner's core and 3D layer.
class sustained_command_t : public command_t {
public:
    using command_t::command_t;

protected:
    void on_start() override;
    void on_stop() override;
};

} // namespace orvane::Interface
