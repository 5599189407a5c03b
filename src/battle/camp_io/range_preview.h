#pragma once
// The camp's preview on the floor of the cells a skill or a throw would reach: the aimed cells,
// the other cells hit, the units out of view, and for an arrowed skill the arrow of its flight.
// Units that the preview must not count are moved off the floor while it is computed and always
// put back.
#include "battle/logic/ranges/reach_cells.h"
#include "battle/stratum/grid.h"
#include "data/tables/row_layouts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle {

class system_t;
namespace unit {
class unit_t;
}

// The player's view: its room (-1 outside rooms) and sight.
struct view_region_t {
    std::int32_t room = -1;
    std::int32_t radius = 0;
    bool unlimited = false;
};
view_region_t view_region_of(const unit::unit_t& unit);
// The box lies in the region's room or within its sight of the unit.
bool in_view_reach(const unit::unit_t& unit, const stratum::cell_box& box, const view_region_t& region);

// Colours of the preview's overlays.
inline constexpr std::uint32_t preview_hit_colour = 0xFFFF8000;
inline constexpr std::uint32_t preview_aim_colour = 0xFFFFFF00;
inline constexpr std::uint32_t preview_unseen_colour = 0x80FF4000;

// The overlays live as long as the preview: the floor's grid, the hit and aim boxes, the unseen
// outlines and the arrow when there is one.
struct range_preview_t {
    std::vector<std::shared_ptr<const void>> overlays;
    logic::cell_list_t hit;
    logic::cell_list_t aim;
    logic::cell_list_t unseen;
    bool below = false; // a marked cell lies more than one row below the player, or the arrow points down
};

// The preview of the row for the player (no player: an empty one); with `arrow` the cell aimed
// at shows apart from the others hit and an effect kind 1 row gets its arrow.
range_preview_t region_preview(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                               bool arrow);
range_preview_t target_search(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                              bool arrow, const view_region_t* region);
range_preview_t search_with_arrows(system_t& system, const info::skillinf_t& row, const info::skillinf_t* item_row,
                                   const view_region_t* region);

// The arrow of a row with the spread and reach from a facing: its length and width in cells, the
// start's distance from the player's cell and its height.
struct arrow_shape_t {
    float length = 0.0f;
    float width = 0.0f;
    float start_offset = 0.35f;
    float start_height = 0.0f;
    float end_height = 3.75f;
};
arrow_shape_t arrow_shape(std::int32_t facing, float spread, std::int32_t reach);

} // namespace orvane::battle
