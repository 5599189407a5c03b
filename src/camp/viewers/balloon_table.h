#pragma once
// A text table drawn inside a screen balloon (`menu2::CBalloon`): rows of cells whose columns
// take the widest cell of the rows that widen them, sized from the view scale. The youriki and
// youkon balloons are made of one.
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class D3DFont;

namespace orvane::camp {

struct balloon_cell_t {
    std::string text; // may hold colour tags and icon codes
    int width = 0;    // measured
    int align = -1;   // -1 left, 0 centre, 1 right within the column
    int gap_after = 0;
};

struct balloon_row_t {
    std::vector<balloon_cell_t> cells;
    D3DCOLOR colour = 0xFF000000;
    int height = 0;
    bool in_columns = false; // whether its cells widen the columns
};

inline constexpr char grey_tag[] = "[a0a0a0]";
inline constexpr D3DCOLOR heading_colour = 0xFF3F7F3F;

balloon_cell_t empty_cell();
// Right-aligned with a gap after it.
balloon_cell_t number_cell(std::int32_t value);

class balloon_table_t {
public:
    // Sizes for the view scale; `font` may be empty (then the balloon is not made).
    balloon_table_t(double scale, std::shared_ptr<D3DFont> font);
    ~balloon_table_t();
    balloon_table_t(const balloon_table_t&) = delete;
    balloon_table_t& operator=(const balloon_table_t&) = delete;

    // The menu font of the table's size, with the icon sheet the texts' icon codes draw from.
    static std::shared_ptr<D3DFont> make_font(int font_size, const void* owner);

    void add_heading(int height, std::string text);
    void add_row(int height, D3DCOLOR colour, std::string text, balloon_cell_t cell);
    void add_count_row(int height, D3DCOLOR colour, std::string lead, std::string text, std::int32_t count);

    using text_width_t = std::function<int(const std::string&)>;
    // Measures every cell (0 for an empty text), widens the columns and sums the heights.
    void measure(const text_width_t& text_width);
    // The same with the table's font.
    void measure();
    // Draws the rows with the inner origin of the balloon at (x, y).
    void draw(float x, float y) const;

    int font_size;
    int line_height;
    int width;
    int total_height = 0;
    int margin;
    std::shared_ptr<D3DFont> font;
    std::vector<balloon_row_t> rows;
    std::vector<int> column_widths;
};

// Where a balloon centred on the layout point (x, y) of the 1280 x 720 canvas sits on the screen
// of the current view (scale and letterbox offset), in whole device pixels.
struct balloon_anchor_t {
    int x = 0, y = 0;
    bool operator==(const balloon_anchor_t&) const = default;
};
balloon_anchor_t balloon_anchor(double layout_x, double layout_y);

// A balloon showing the table centred on the anchor; the handle's release destroys it with the
// table. Empty (and the table gone) when the table has no height or no balloon could be made.
std::shared_ptr<void> make_balloon(std::unique_ptr<balloon_table_t> table, balloon_anchor_t anchor);

} // namespace orvane::camp
