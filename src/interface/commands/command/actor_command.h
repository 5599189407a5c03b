#pragma once
// Commands about units' actors: they carry unit ids and find the actors when they run, so a
// unit whose actor is gone by then is simply skipped (one-shot) or ends the command at once
// (sustained).
#include "interface/commands/command/command.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::Interface {

class actor_t;

class has_actor_t {
public:
    explicit has_actor_t(std::int32_t unit_id) : unit_id(unit_id) {}
    virtual ~has_actor_t() = default;

    const std::int32_t unit_id;
};

class has_actors_t {
public:
    // Sorted ascending, without duplicates.
    explicit has_actors_t(std::vector<std::int32_t> units);
    virtual ~has_actors_t() = default;

    const std::vector<std::int32_t> unit_ids;
};

// A moment command on one unit's actor; nothing happens without one.
class moment_actor_command_t : public moment_command_t, public has_actor_t {
public:
    moment_actor_command_t(implement_t* owner, std::int32_t unit_id) : moment_command_t(owner), has_actor_t(unit_id) {}

protected:
    void run() override;
    virtual void run_on(actor_t& actor) = 0;
};

class actor_callback_t : public moment_actor_command_t {
public:
    template <class Function>
    actor_callback_t(implement_t* owner, std::int32_t unit_id, Function&& function)
        : moment_actor_command_t(owner, unit_id), function(std::forward<Function>(function))
    {
    }

    std::function<void(actor_t&)> function;

protected:
    void run_on(actor_t& actor) override;
};

// The function on each present actor of the units, in ascending id order.
class actors_callback_t : public moment_command_t, public has_actors_t {
public:
    template <class Function>
    actors_callback_t(implement_t* owner, std::vector<std::int32_t> units, Function&& function)
        : moment_command_t(owner), has_actors_t(std::move(units)), function(std::forward<Function>(function))
    {
    }

    std::function<void(actor_t&)> function;

protected:
    void run() override;
};

// The function once with every unit's actor, in ascending id order, empty where a unit has none.
class actor_block_callback_t : public moment_command_t, public has_actors_t {
public:
    using block_t = std::vector<std::shared_ptr<actor_t>>;

    template <class Function>
    actor_block_callback_t(implement_t* owner, std::vector<std::int32_t> units, Function&& function)
        : moment_command_t(owner), has_actors_t(std::move(units)), function(std::forward<Function>(function))
    {
    }

    std::function<void(block_t&)> function;

protected:
    void run() override;
};

// The base of the commands that change one actor over many frames. Without an actor at its
// start the command finishes inside the start (`end(nullptr)`, its successors started); the
// actor is held weakly, so the concrete command ends when it finds it gone.
class sustained_actor_command_t : public sustained_command_t, public has_actor_t {
public:
    sustained_actor_command_t(implement_t* owner, std::int32_t unit_id)
        : sustained_command_t(owner), has_actor_t(unit_id)
    {
    }

    std::weak_ptr<actor_t> actor;

protected:
    virtual void begin(actor_t& /*actor*/) {}
    // The actor may be gone: null.
    virtual void end(actor_t* /*actor*/) {}
    void on_start() override;
    // Leaves the core's entries to expire with the command.
    void on_stop() override;
};

} // namespace orvane::Interface
