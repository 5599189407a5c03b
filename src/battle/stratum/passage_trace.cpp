#include "battle/stratum/stratum.h"

#include <algorithm>
#include <set>
#include <utility>

namespace orvane::stratum {

namespace passage_trace_detail {

// North, east, south, west.
constexpr std::int32_t steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Records from one trace, ordered by room B, room A, last, first and the sorted cells, all
// unsigned; records equal in those count once.
struct record_less {
    bool operator()(const passage_t& a, const passage_t& b) const
    {
        auto key = [](const passage_t& p) {
            return std::tuple(std::uint32_t(p.room_b), std::uint32_t(p.room_a), std::uint32_t(p.last), std::uint32_t(p.first));
        };
        if (key(a) != key(b))
            return key(a) < key(b);
        return std::lexicographical_compare(a.sorted_cells.begin(), a.sorted_cells.end(), b.sorted_cells.begin(),
                                            b.sorted_cells.end(),
                                            [](grid_no x, grid_no y) { return std::uint32_t(x) < std::uint32_t(y); });
    }
};

passage_t make_record(std::int32_t room_a, std::int32_t room_b, std::vector<grid_no> cells, bool reverse)
{
    if (reverse)
        std::reverse(cells.begin(), cells.end());
    passage_t record{room_a, room_b, cells.front(), cells.back(), std::move(cells), {}};
    record.sorted_cells = record.cells;
    std::sort(record.sorted_cells.begin(), record.sorted_cells.end());
    return record;
}

// A passage from room r to room s along the path; both ends in one room keep the order whose
// first cell comes first (y, then x).
passage_t passage_record(std::int32_t r, std::int32_t s, const std::vector<grid_no>& path)
{
    bool reverse = r > s;
    if (r == s) {
        const cell_pos first = from_grid_no(path.front()), last = from_grid_no(path.back());
        reverse = !(std::pair(first.y, first.x) < std::pair(last.y, last.x));
    }
    return make_record(std::min(r, s), std::max(r, s), path, reverse);
}

// One exit's depth-first walk, kept on explicit stacks so that long corridors cannot exhaust
// the call stack; it visits in the order of the recursive walk.
class tracer_t {
public:
    tracer_t(const floor_view_t& floor, std::int32_t room, std::set<passage_t, record_less>& found)
        : floor_(floor), room_(room), found_(found)
    {
    }

    void trace(grid_no exit)
    {
        enter(exit, no_cell);
        while (!frames_.empty()) {
            frame_t& frame = frames_.back();
            if (frame.next == 4) {
                leave();
                continue;
            }
            const int side = frame.next++;
            const cell_pos at = from_grid_no(frame.cell);
            const grid_no n = to_grid_no({at.x + steps[side][0], at.y + steps[side][1]});
            if (n == frame.from && frame.from != no_cell)
                continue;
            const ROGUE::SCell& cell = cell_at(floor_, n);
            if (cell.room() >= 1) {
                if (frame.cell != path_.front())
                    found_.insert(passage_record(room_, cell.room() - 1, path_));
                frame.found = true;
            } else if (!cell.is_rock()) {
                if (taken_.insert({n, frame.cell}).second) {
                    taken_log_.emplace_back(n, frame.cell);
                    frame.found = true;
                    enter(n, frame.cell);
                }
            }
        }
    }

private:
    struct frame_t {
        grid_no cell;
        grid_no from;
        int next = 0;
        bool found = false;
        std::size_t steps_on_entry = 0;
    };

    void enter(grid_no cell, grid_no from)
    {
        path_.push_back(cell);
        frames_.push_back({cell, from, 0, false, taken_log_.size()});
    }

    void leave()
    {
        const frame_t frame = frames_.back();
        frames_.pop_back();
        if (!frame.found)
            found_.insert(make_record(room_, -1, path_, false));
        while (taken_log_.size() > frame.steps_on_entry) {
            taken_.erase(taken_log_.back());
            taken_log_.pop_back();
        }
        path_.pop_back();
    }

    const floor_view_t& floor_;
    std::int32_t room_;
    std::set<passage_t, record_less>& found_;
    std::vector<frame_t> frames_;
    std::vector<grid_no> path_;
    std::set<std::pair<grid_no, grid_no>> taken_;
    std::vector<std::pair<grid_no, grid_no>> taken_log_;
};

} // namespace passage_trace_detail

void stratum_t::trace_passages()
{
    using namespace passage_trace_detail;
    std::set<passage_t, record_less> found;
    const floor_view_t floor = view();
    for (std::uint32_t room = 0; room < room_count; ++room)
        for (grid_no exit : room_exits[room])
            tracer_t(floor, std::int32_t(room), found).trace(exit);
    for (const passage_t& record : found)
        passages.emplace(std::pair(record.room_a, record.room_b), record);
}

} // namespace orvane::stratum
