#include "battle/control/map_events.h"

#include "battle/act/playback/log.h"
#include "battle/control/main.h"
#include "battle/presentation/presentation.h"
#include "battle/stratum/grid.h"
#include "battle/system/population/defeat_drops.h"
#include "battle/system/world/system.h"
#include "data/record/run_records.h"
#include "script/script_variables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle {

namespace {

constexpr char youkon_label[] = "youkon";
constexpr char kotodama_label[] = "kotodama";
constexpr char capture_label[] = "capture";
constexpr char first_argument[] = "BtlArg0";
constexpr char second_argument[] = "BtlArg1";
// The log line follows the pop-up by this much.
constexpr double log_delay = 0.25;

using point_t = std::array<float, 2>;

// One distinct event of a queue: its id (0 for youkon), its cell as a pop-up point and how
// often it occurred.
struct map_event_t {
    std::int32_t id = 0;
    point_t point{};
    std::uint32_t count = 0;
};

bool on_floor(stratum::grid_no cell)
{
    return stratum::from_grid_no(cell) != stratum::unset_cell_pos;
}

point_t point_of(stratum::grid_no cell)
{
    const stratum::cell_pos position = stratum::from_grid_no(cell);
    return {float(position.x), float(position.y)};
}

// Empties the queue into its distinct kept events, in the order of first occurrence.
template <class Queue, class Entry>
std::vector<map_event_t> drain(Queue& queue, Entry entry)
{
    std::vector<std::pair<data::grid_event_t, std::uint32_t>> folded;
    for (const auto& queued : queue) {
        const data::grid_event_t event = entry(queued);
        if (!on_floor(event.second))
            continue;
        const auto same = std::find_if(folded.begin(), folded.end(), [&](const auto& seen) { return seen.first == event; });
        if (same != folded.end())
            ++same->second;
        else
            folded.emplace_back(event, 1u);
    }
    queue.clear();
    std::vector<map_event_t> events;
    for (const auto& [event, count] : folded)
        events.push_back({event.first, point_of(event.second), count});
    return events;
}

// Makes what runs just before an event's label: its presentation and script variables.
using before_maker_t = std::function<std::function<void()>(const map_event_t&)>;

// The batch: a zero wait into the driver container, then one command per event (a capture's
// after a zero wait of its own) that queues the event's script call when the driver reaches it.
bool post_batch(system_t& system, const std::vector<map_event_t>& events, const char* label, bool own_wait,
                const before_maker_t& make_before)
{
    if (events.empty())
        return false;
    const auto token = std::make_shared<int>(0);
    presentation_t& shown = *system.interface;
    command_chain_ptr tail = shown.container()->push(shown.wait(0.0));
    for (const map_event_t& event : events) {
        ++act::log_sequence;
        if (own_wait)
            tail = tail->push(shown.wait(0.0));
        // Each call holds the batch token; it moves out of the command when it is queued, so the
        // token lives exactly until the last call has started.
        std::function<void()> before = [token, show = make_before(event)] { show(); };
        tail = tail->push(shown.callback([floor = system.weak_self(), label, before = std::move(before)]() mutable {
            if (const auto core = floor.lock())
                static_cast<system_t&>(*core).queue_script_call(label, std::exchange(before, nullptr));
        }));
    }
    if (const auto controller = floor_controller(system))
        controller->blockers.push_back(token);
    return true;
}

void push_log_line(presentation_t& shown, const string_t& line)
{
    shown.container()->push(shown.wait(log_delay))->push(shown.log_ex(act::log_sequence, line, {}));
}

} // namespace

bool post_youkon_events(system_t& system)
{
    if (data::capture_record().youkon_cells.empty())
        return false;
    auto& cells = data::change_capture_record().youkon_cells;
    const auto events = drain(cells, [](stratum::grid_no cell) { return data::grid_event_t{0, cell}; });
    return post_batch(system, events, youkon_label, false, [&system](const map_event_t& event) {
        return [&system, event] {
            presentation_t& shown = *system.interface;
            push_log_line(shown, youkon_log_line(std::int32_t(event.count)));
            shown.container()->push(shown.popup_youkon(std::int32_t(event.count), event.point));
            script::SetScriptVar(second_argument, std::int32_t(event.count));
        };
    });
}

bool post_kotodama_events(system_t& system)
{
    if (data::capture_record().kotodama_events.empty())
        return false;
    auto& queue = data::change_capture_record().kotodama_events;
    std::erase_if(queue, [](const data::grid_event_t& event) { return event.first == 0; });
    const auto events = drain(queue, [](const data::grid_event_t& event) { return event; });
    return post_batch(system, events, kotodama_label, false, [&system](const map_event_t& event) {
        return [&system, event] {
            presentation_t& shown = *system.interface;
            push_log_line(shown, kotodama_log_line(event.id));
            shown.container()->push(shown.popup_kotodama(event.id, event.point));
            script::SetScriptVar(first_argument, event.id & 0xFFFF);
            script::SetScriptVar(second_argument, (event.id >> 20) & 0xF);
        };
    });
}

bool post_capture_events(system_t& system)
{
    if (data::capture_record().capture_events.empty())
        return false;
    auto& queue = data::change_capture_record().capture_events;
    const auto events = drain(queue, [](const data::grid_event_t& event) { return event; });
    return post_batch(system, events, capture_label, true, [&system](const map_event_t& event) {
        return [&system, event] {
            system.interface->container()->push(system.interface->popup_actor(event.id, event.point));
            script::SetScriptVar(first_argument, event.id);
        };
    });
}

} // namespace orvane::battle
