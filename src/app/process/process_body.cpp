#include "app/process/process_body.h"

#include <vector>

namespace orvane::process {

namespace common {

process_t::~process_t()
{
    if (body)
        body->holder = nullptr;
}

process_t::body_t::body_t(process_t* holder, const char* name, std::shared_ptr<core::core_t> core)
    : CProcess(name), holder(holder), core(std::move(core))
{
    holder->body = this;
}

process_t::body_t::~body_t()
{
    if (holder && holder->body == this)
        holder->body = nullptr;
    core.reset();
}

// A step of the core may release this body (a nested update that closes the mode): the core
// then lives until its own walk is over, and nothing of the body is touched afterwards.
int process_t::body_t::Update(double elapsed)
{
    const std::shared_ptr<core::core_t> running = core;
    running->advance_frame(this, held, elapsed);
    return 1;
}

int process_t::body_t::Draw()
{
    const std::shared_ptr<core::core_t> running = core;
    if (running->draw_frame(this))
        return 1;
    // The holder may release this body: nothing of it is touched afterwards.
    process_t* owner = holder;
    return owner && owner->on_finished() ? 1 : 0;
}

int process_t::body_t::OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t)
{
    const std::shared_ptr<core::core_t> running = core;
    return static_cast<std::uint8_t>(running->on_message(window, message, wparam, 0));
}

} // namespace common

namespace stepping::detail {

body_t::body_t(common::process_t* holder, const char* name, std::shared_ptr<core::stepping::core_t> core)
    : common::process_t::body_t(holder, name, core), stepping_core(core.get())
{
}

int holder_t::open_body(std::shared_ptr<core::stepping::core_t> core)
{
    auto* opened = new detail::body_t(this, name, std::move(core));
    opened->update_enabled = 0;
    opened->draw_enabled = 0;
    reorder();
    return 1;
}

bool holder_t::on_finished()
{
    reorder();
    hand_top_to_scenario();
    return true;
}

void holder_t::hand_top_to_scenario()
{
    if (!body || CProcess::Top() != body)
        return;
    const auto above_scenario = CProcess::Find("Script");
    if (above_scenario != CProcess::process_stack().begin())
        CProcess::BringToTop(*(above_scenario - 1));
}

void holder_t::reorder()
{
    const auto& stack = CProcess::process_stack();
    if (body && CProcess::Top() == body && stack.size() >= 2) {
        std::vector<CProcess*> between; // from just below the body downwards
        for (auto below = stack.rbegin() + 1; below != stack.rend() && !(*below)->is_named("Script"); ++below)
            between.push_back(*below);
        for (auto lowest = between.rbegin(); lowest != between.rend(); ++lowest)
            CProcess::BringToTop(*lowest);
    }
    if (started && body) {
        started = false;
        auto* stepping_body = static_cast<detail::body_t*>(body);
        stepping_body->run_state = 0;
        stepping_body->held = false;
        stepping_body->update_enabled = 0;
        stepping_body->stepping_core->stop();
    }
}

} // namespace stepping::detail

} // namespace orvane::process
