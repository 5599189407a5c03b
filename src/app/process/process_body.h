#pragma once
#include "app/process/process.h"
#include "core/core.h"

#include <functional>
#include <memory>

// Process bodies put one engine core on the process stack; mode holders own at most one body of
// their mode and decide what happens when the core reports that the mode is over.
namespace orvane::process {

namespace common {

class process_t {
public:
    class body_t;

    explicit process_t(const char* name) : name(name) {}
    process_t(const process_t&) = delete;
    process_t& operator=(const process_t&) = delete;
    virtual ~process_t();
    // The mode is over; true keeps the body drawing.
    virtual bool on_finished() = 0;

    const char* name;
    body_t* body = nullptr;
};

class process_t::body_t : public CProcess {
public:
    body_t(process_t* holder, const char* name, std::shared_ptr<core::core_t> core);
    ~body_t() override;

    int Update(double elapsed) override;
    int Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    process_t* holder;
    std::shared_ptr<core::core_t> core;
    std::int32_t run_state = 0; // 1 running, 0 stopped
    bool held = false;
};

} // namespace common

namespace immediate {

// Opens its mode running and on top; a finished mode's body is released.
template <class System>
class process_t : public common::process_t {
public:
    using factory_t = std::function<std::shared_ptr<System>()>;
    using common::process_t::process_t;

    // -1 when the mode is already open.
    int open(const factory_t& factory)
    {
        if (body)
            return -1;
        auto* opened = new body_t(this, name, factory());
        opened->run_state = 1;
        return 1;
    }
    bool on_finished() override
    {
        body->Release();
        return false;
    }
};

} // namespace immediate

namespace stepping {

namespace detail {

class body_t : public common::process_t::body_t {
public:
    body_t(common::process_t* holder, const char* name, std::shared_ptr<core::stepping::core_t> core);
    core::stepping::core_t* stepping_core;
};

// Opens its mode stopped and invisible; the scripts start it.
class holder_t : public common::process_t {
public:
    using common::process_t::process_t;

    // The body stays until the scripts release it; they run again on top meanwhile.
    bool on_finished() override;
    // Moves the processes between the scenario and the body above the body, and applies a
    // pending stop.
    void reorder();

    bool started = false;

protected:
    int open_body(std::shared_ptr<core::stepping::core_t> core);

private:
    // A finished body left on top would keep every process below it from running, among them
    // the scenario that has to release it: the topmost "Script" process takes the top instead.
    void hand_top_to_scenario();
};

} // namespace detail

template <class System>
class process_t : public detail::holder_t {
public:
    using factory_t = std::function<std::shared_ptr<System>()>;
    explicit process_t(const char* name = "Battle") : detail::holder_t(name) {}

    // -1 when the mode is already open.
    int open(const factory_t& factory) { return body ? -1 : open_body(factory()); }
};

} // namespace stepping

} // namespace orvane::process
