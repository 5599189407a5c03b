#pragma once
// The random floor layout: a coarse grid of blocks (rock, passage junctions, rooms) with the
// state of every side between neighbours, expanded into the fine grid of floor cells. Every
// draw comes from the program-wide generator, so a seed and a parameter row give one floor.
#include "battle/stratum/cell.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <utility>
#include <vector>

class D3DTexture;

namespace ROGUE {

class block_walk_t;

using Cell = SCell;

struct Block {
    enum : std::int32_t { kind_undecided = 0, kind_solid = 1, kind_passage = 2, kind_room = 3 };
    // Sides in this order; a side's opposite is (side + 2) % 4.
    enum : int { west = 0, north = 1, east = 2, south = 3 };
    // Side states: 0 undecided, else open toward a passage or room block, a wall, or a forced
    // opening toward a dead end.
    enum : std::int32_t { side_undecided = 0, side_passage = 2, side_room = 3, side_wall = 9, side_forced = 10 };

    std::int32_t kind = kind_undecided;
    // 0 not yet visited, -1 none, n >= 1 the room.
    std::int32_t room = 0;
    // Scratch word of the searches.
    std::int32_t mark = 0;
    std::array<std::int32_t, 4> side{};
    // Doorway points (x, y) in cells per side; -1 until SetTip.
    std::array<std::array<std::int32_t, 2>, 4> point{{{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}};

    bool is_solid() const { return kind == kind_solid; }
    bool is_open(int s) const { return side[s] != side_wall; }
};
static_assert(sizeof(Block) == 60);

struct Rect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

class CRogueMap {
public:
    CRogueMap() = default;
    // Releases the radar's textures.
    ~CRogueMap();
    CRogueMap(const CRogueMap&) = delete;
    CRogueMap& operator=(const CRogueMap&) = delete;

    // Lays out the block grid and the rooms (sizes in blocks); false when the grid cannot hold
    // rooms_min rooms or has no block.
    bool SplitRect(std::int32_t rooms_min, std::int32_t rooms_max, std::int32_t grid_width, std::int32_t grid_height,
                   std::int32_t room_w_min, std::int32_t room_h_min, std::int32_t room_w_max, std::int32_t room_h_max);
    // Decides every side; false unless one region remains with no side undecided.
    bool SetPass();
    // Builds the cells (sizes in cells); false for an empty grid, or sizes whose room loops
    // could never end.
    bool SetTip(std::int32_t block_w_min, std::int32_t block_h_min, std::int32_t block_w_max, std::int32_t block_h_max,
                std::int32_t room_w_min, std::int32_t room_h_min);

    // Appends the layout blob (version 1); the cells' spare words are written as 0.
    bool Serialize(std::vector<std::uint8_t>& out) const;
    // The bounding box of the cells of room n; false (x1 = y1 = -1) when no cell has it.
    bool GetRoomBounds(std::int32_t room, std::int32_t& x0, std::int32_t& y0, std::int32_t& x1, std::int32_t& y1) const;
    // Appends room n's doorway points on open sides; true when `exits` holds any point.
    bool GetRoomExits(std::int32_t room, std::vector<std::pair<std::int32_t, std::int32_t>>& exits) const;
    // Writes every cell of the rectangle (bounds included, either order, clipped to the floor).
    void FillRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const Cell& cell);

    // The block grid as text, to the log stream; nothing without blocks.
    void dump_floor_map();
    void write_floor_map(std::ostream& out);

    std::int32_t CountRegions();

    Block& block_at(std::int32_t x, std::int32_t y) { return blocks[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Block& block_at(std::int32_t x, std::int32_t y) const
    {
        return blocks[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }

    // The radar: the floor drawn once into "RadarMap", modulated on screen by the "OpenMap"
    // mask drawn from the cells' sight flags. Cell size n (8 when n <= 0) pixels a cell; false
    // when a texture cannot be made (that texture stays absent).
    bool build_radar_map(std::int32_t cell_size, bool with_open_map);
    // The whole open map again from the flags; nothing without an open map.
    void update_radar_map();
    // Flags the rectangle's cells explored (bounds included, clipped to the floor) and redraws
    // that part of the open map.
    void mark_explored(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // Redraws the open map only around the listed cells (indices into `cells`; those outside are
    // skipped) after they gained marks: the same texels as a whole update, at a fraction of it.
    void update_radar_cells(std::span<const std::int32_t> indices);
    // In the lower-right corner of the letterboxed view, or centred in it.
    void draw_radar_map(float scale, bool centred);
    // false: the device is lost (the textures go); true: it was reset (they are drawn again).
    void on_device_reset(bool reset);
    void release_radar_textures();

    D3DTexture* radar_map = nullptr;
    D3DTexture* open_map = nullptr;
    std::int32_t radar_cell_size = 0;
    std::uint8_t has_open_map = 0;
    std::uint8_t radar_mode = 0;
    float radar_scale = 0;
    float drawn_width = 0;
    float drawn_height = 0;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<Block> blocks;
    // Room n is element n - 1, in blocks.
    std::vector<Rect> rooms;
    std::int32_t floor_width = 0;
    std::int32_t floor_height = 0;
    std::vector<Cell> cells;
    // Room n's rectangle in cells.
    std::vector<Rect> cell_rooms;

private:
    bool cell_inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < floor_width && y < floor_height; }
    Cell& cell_at(std::int32_t x, std::int32_t y) { return cells[std::size_t(y) * std::size_t(floor_width) + std::size_t(x)]; }
    void draw_wall_edges(std::int32_t x, std::int32_t y, std::int32_t band, std::uint32_t colour);
    void fill_cell(D3DTexture* texture, std::int32_t x, std::int32_t y, std::uint32_t colour);
    void draw_visible_cell(std::int32_t x, std::int32_t y);
    void place_rooms(std::int32_t rooms_max, std::int32_t room_w_min, std::int32_t room_h_min, std::int32_t room_w_max,
                     std::int32_t room_h_max);
    void connect_regions();
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t label);
    void SetWalls();
    std::int32_t CountRoomSides(std::int32_t room, std::int32_t state) const;
    bool IsDeadEndRoom(std::int32_t room) const;
    bool IsDeadEndBlock(const Block& block) const;
    bool is_dead_end(const Block& block) const;
    bool IsDeadEndAt(std::int32_t x, std::int32_t y) const;
    void OpenDeadEnds();
    using run_t = std::vector<std::int32_t>;
    std::vector<run_t> FindPathsFrom(std::int32_t x, std::int32_t y, std::int32_t depth, bool strict);
    void FindPaths(std::int32_t x, std::int32_t y, std::int32_t depth, bool strict, run_t run, std::vector<run_t>& runs);
    bool has_undecided_side(const Block& block) const;
    struct side_search_t;
    std::int32_t unit_start(std::int32_t index) const;
    void note_sides(side_search_t& search, std::int32_t index) const;
    bool decide_next_side(side_search_t& search);
    void decide_side(side_search_t& search, std::int32_t x, std::int32_t y, int side, bool dead_end);
    void open_pair(std::int32_t x, std::int32_t y, int side);
    void add_shortcuts(block_walk_t& walk);
    bool inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// SplitRect gives up after this many fresh starts.
inline constexpr int split_rect_attempt_limit = 100000;

// Whether SetTip's room loops can end for these sizes after its clamps: a one-block room in
// the narrowest block must be able to reach the smallest room size.
bool tip_sizes_usable(std::int32_t block_w_min, std::int32_t block_h_min, std::int32_t block_w_max,
                      std::int32_t block_h_max, std::int32_t room_w_min, std::int32_t room_h_min);

} // namespace ROGUE
