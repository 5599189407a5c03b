#include "core/cursor_keeper.h"

#include "core/core.h"
#include "core/input_info.h"
#include "core/view_rect.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::core {
namespace {

cursor_request_t request_handler = nullptr;

constexpr float no_position = std::numeric_limits<float>::quiet_NaN();
// The mouse must move this far (squared, in pixels) before a hidden cursor shows again.
constexpr float wake_distance_squared = 16.0f;

bool is_set(const D3DXVECTOR2& position) { return !std::isnan(position.x); }

void drop_expired_from_back(std::vector<std::weak_ptr<CSRTYPE>>& requests)
{
    while (!requests.empty() && requests.back().expired())
        requests.pop_back();
}

} // namespace

void set_cursor_request_handler(cursor_request_t handler) { request_handler = handler; }

cursor_keeper_t& cursor_keeper()
{
    static cursor_keeper_t keeper;
    return keeper;
}

void cursor_keeper_t::request(std::int32_t new_mode)
{
    if (request_handler)
        request_handler(new_mode);
}

void cursor_keeper_t::hide()
{
    if (mode != 0)
        request(4); // rebuild first, so the hidden state takes at once
    mode = 0;
    request(0);
    shown = false;
}

void cursor_keeper_t::show(std::int32_t new_mode)
{
    mode = new_mode;
    request(new_mode);
    shown = true;
}

void cursor_keeper_t::drop_expired_cores()
{
    std::erase_if(cores, [](const std::weak_ptr<core_t>& core) { return core.expired(); });
}

void cursor_keeper_t::register_core(const std::weak_ptr<core_t>& core)
{
    const auto live = core.lock();
    if (live && !bring_to_top(*live))
        cores.push_back(core);
    refresh();
}

bool cursor_keeper_t::bring_to_top(const core_t& core)
{
    drop_expired_cores();
    const auto found = std::find_if(cores.begin(), cores.end(),
                                    [&](const std::weak_ptr<core_t>& c) { return c.lock().get() == &core; });
    if (found == cores.end())
        return false;
    std::rotate(found, found + 1, cores.end());
    return true;
}

cursor_keeper_t::position_t cursor_keeper_t::cursor_position()
{
    while (!cores.empty()) {
        const auto front = cores.back().lock();
        if (!front) {
            cores.pop_back();
            continue;
        }
        if (!front->input_info)
            break;
        const auto& [point, inside] = front->input_info->cursor.get();
        return {point.x, point.y, inside};
    }
    const auto pointer = platform::dinput::pointer_position();
    return {pointer.x + 0.5f, pointer.y + 0.5f, view_rect().contains(pointer.x, pointer.y)};
}

std::shared_ptr<CSRTYPE> cursor_keeper_t::push_cursor_type(CSRTYPE value)
{
    if (!record)
        record = std::make_unique<record_t>(record_t{{}, {no_position, no_position}});
    else
        drop_expired_from_back(record->requests);
    auto request = std::make_shared<CSRTYPE>(value);
    record->requests.push_back(request);
    shown = value != 0;
    return request;
}

void cursor_keeper_t::refresh()
{
    if (record) {
        drop_expired_from_back(record->requests);
        if (record->requests.empty()) {
            const auto p = cursor_position();
            record->rest_position = {p.x, p.y};
        }
    } else {
        const auto p = cursor_position();
        record = std::make_unique<record_t>(record_t{{}, {p.x, p.y}});
    }
    shown = false;
}

void cursor_keeper_t::take_back()
{
    if (record) {
        drop_expired_from_back(record->requests);
        if (!record->requests.empty())
            return;
        record.reset();
    }
    shown = true;
}

void cursor_keeper_t::update(const inputter::state_t& state)
{
    if (!state.on_top)
        return;
    if (!state.advancing) {
        if (record && is_set(record->rest_position)) {
            const auto p = cursor_position();
            record->rest_position = {p.x, p.y};
        }
        if (mode != 1) {
            mode = 1;
            request(1);
        }
        shown = false;
        return;
    }
    if (!record) {
        show(1);
        return;
    }

    const auto p = cursor_position();
    auto& requests = record->requests;
    const bool had_requests = !requests.empty();
    while (!requests.empty()) {
        const auto newest = requests.back().lock();
        if (!newest) {
            requests.pop_back(); // released on the way
            continue;
        }
        if (is_set(record->rest_position))
            record->rest_position = {p.x, p.y};
        if (*newest == 0)
            hide();
        else
            show(*newest);
        return;
    }
    // The last request just went: the cursor rests where the mouse is now.
    if (had_requests && !shown)
        refresh();

    auto& rest = record->rest_position;
    if (is_set(rest)) {
        const float dx = p.x - rest.x, dy = p.y - rest.y;
        if (!p.inside || dx * dx + dy * dy < wake_distance_squared) {
            hide();
        } else {
            rest = {no_position, no_position};
            show(1);
        }
        return;
    }
    record.reset();
    show(1);
}

} // namespace orvane::core
