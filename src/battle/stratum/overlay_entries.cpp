#include "battle/stratum/overlay_cache.h"
#include "battle/stratum/overlay_geometry.h"
#include "battle/stratum/stratum.h"

namespace orvane::stratum {

using namespace implement_t;

namespace {

overlay_caches_t& caches_of(std::unique_ptr<overlay_caches_t>& caches)
{
    if (!caches)
        caches = std::make_unique<overlay_caches_t>();
    return *caches;
}

std::vector<cell_pos> cell_list(std::span<const cell_pos> cells)
{
    return {cells.begin(), cells.end()};
}

} // namespace

std::shared_ptr<grid_line_t> stratum_t::shared_source()
{
    overlay_caches_t& caches = caches_of(overlays);
    if (auto live = caches.grid.lock())
        return live;
    if (!caches.grid_edges)
        caches.grid_edges = std::make_shared<const vertex_list>(grid_edges(view()));
    auto grid = make_attached<grid_line_t>(core, caches.grid_edges);
    caches.grid = grid;
    return grid;
}

std::shared_ptr<raw_grid_pts_t> stratum_t::cell_outlines(std::span<const cell_pos> cells, D3DCOLOR colour)
{
    return caches_of(overlays).outlines.find_or_make({cell_list(cells), colour},
                                                     [&] { return make_attached<raw_grid_pts_t>(core, cells, colour); });
}

std::shared_ptr<raw_grid_box_t> stratum_t::cell_boxes(std::span<const cell_pos> cells)
{
    return caches_of(overlays).boxes.find_or_make(cell_list(cells),
                                                  [&] { return make_attached<raw_grid_box_t>(core, cells); });
}

std::shared_ptr<raw_grid_dir_t> stratum_t::cell_ray(cell_pos start, direction dir, D3DCOLOR colour)
{
    return caches_of(overlays).rays.find_or_make(
        {start, dir, colour}, [&] { return make_attached<raw_grid_dir_t>(core, view(), start, dir, colour); });
}

std::shared_ptr<grid_dir_t> stratum_t::make_grid_dir(const cell_box& area, direction dir)
{
    return caches_of(overlays).grid_dirs.find_or_make({dir, area}, [&] {
        auto rays = std::make_shared<grid_dir_t>();
        for (cell_pos start : ray_starts(area, dir))
            rays->rays.push_back(cell_ray(start, dir, grid_dir_colour));
        return rays;
    });
}

std::shared_ptr<grid_oblique_t> stratum_t::oblique_rays(const cell_box& area)
{
    return caches_of(overlays).obliques.find_or_make(area, [&] {
        auto rays = std::make_shared<grid_oblique_t>();
        for (const auto& [start, dir] : stratum::oblique_rays(area))
            rays->rays.push_back(cell_ray(start, dir, oblique_colour));
        return rays;
    });
}

std::shared_ptr<grid_enclosed_t> stratum_t::make_grid_enclosed(const cell_box& area)
{
    auto& frames = caches_of(overlays).frames;
    std::weak_ptr<grid_enclosed_t>& entry = frames[area];
    if (auto live = entry.lock())
        return live;
    auto frame = make_attached<grid_enclosed_t>(core, area);
    entry = frame;
    std::erase_if(frames, [](const auto& kept) { return kept.second.expired(); });
    return frame;
}

} // namespace orvane::stratum
