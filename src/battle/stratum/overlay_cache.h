#pragma once
// The floor's memory of the markings it handed out: weak entries, so an equal request while a
// marking lives gets the same one, and a marking goes with its last user.
#include "battle/stratum/overlay_frame.h"
#include "battle/stratum/overlay_kinds.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace orvane::stratum::implement_t {

// Entries walked in order; expired ones are dropped on the way.
template <class Key, class Overlay>
class weak_list_t {
public:
    template <class Make>
    std::shared_ptr<Overlay> find_or_make(const Key& key, Make&& make)
    {
        std::shared_ptr<Overlay> found;
        std::erase_if(entries_, [&](const entry_t& entry) {
            std::shared_ptr<Overlay> live = entry.second.lock();
            if (live && !found && entry.first == key)
                found = std::move(live);
            return entry.second.expired();
        });
        if (found)
            return found;
        std::shared_ptr<Overlay> made = make();
        entries_.emplace_back(key, made);
        return made;
    }
    std::size_t size() const { return entries_.size(); }

private:
    using entry_t = std::pair<Key, std::weak_ptr<Overlay>>;
    std::vector<entry_t> entries_;
};

struct cell_box_less {
    bool operator()(const cell_box& a, const cell_box& b) const
    {
        return std::tie(a.x0, a.y0, a.x1, a.y1) < std::tie(b.x0, b.y0, b.x1, b.y1);
    }
};

struct overlay_caches_t {
    // Built at the first grid request, kept for the floor's life.
    source_ptr grid_edges;
    std::weak_ptr<grid_line_t> grid;
    weak_list_t<std::pair<std::vector<cell_pos>, D3DCOLOR>, raw_grid_pts_t> outlines;
    weak_list_t<std::vector<cell_pos>, raw_grid_box_t> boxes;
    weak_list_t<std::tuple<cell_pos, direction, D3DCOLOR>, raw_grid_dir_t> rays;
    weak_list_t<std::pair<direction, cell_box>, grid_dir_t> grid_dirs;
    weak_list_t<cell_box, grid_oblique_t> obliques;
    std::map<cell_box, std::weak_ptr<grid_enclosed_t>, cell_box_less> frames;
};

} // namespace orvane::stratum::implement_t
