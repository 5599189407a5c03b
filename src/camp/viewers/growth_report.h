#pragma once
// What a companion gained in the camp: the caller takes a snapshot before the change, and the
// report compares it with the companion's present state in a notice box (headlines, then one
// detail line per new level, growth step and learned entry), or calls back at once when nothing
// changed.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp {

class system_t;

// A companion's present state (all 0 when the game record does not hold it).
struct valet_summary_t {
    explicit valet_summary_t(std::int32_t id);

    std::int32_t level = 0;
    std::int32_t youriki_rank = 0;
    // The ids of the master entries held at that level and rank.
    std::vector<std::int32_t> learned;
    // The record's youkon values (index 0 and the three slots).
    std::array<std::int32_t, 4> growth{};
};

struct growth_snapshot_t {
    // The companion's state now.
    explicit growth_snapshot_t(std::int32_t id);

    std::int32_t id = 0;
    valet_summary_t before;
    // Kept until the report is dismissed (such as the effect that played).
    std::vector<std::shared_ptr<void>> holders;
};

// The report's lines: headlines, then an empty line and the details; empty when nothing changed.
std::vector<std::string> growth_report_lines(const growth_snapshot_t& snapshot);

// Shows the report moved sideways by `offset` (see message_box_port_t::notice); `on_close` runs
// when it is dismissed, after the snapshot's holders are released. Without a change the holders
// go and `on_close` runs at once, and the answer is empty.
std::shared_ptr<void> show_growth_report(growth_snapshot_t& snapshot, system_t& system, float offset,
                                         const std::function<void()>& on_close);

} // namespace orvane::camp
