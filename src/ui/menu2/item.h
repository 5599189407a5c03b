#pragma once
// The items of grid menus and the makers that build them.
#include "device/d3d/font/d3dfont.h"
#include "foundation/types/any_value.h"
#include "ui/menu2/rounding.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane::menu2 {

// A cell of a grid: column and row.
struct GridT {
    int column = 0;
    int row = 0;
    bool operator==(const GridT&) const = default;
};

// Layout flags of items.
inline constexpr std::uint32_t item_cursor_skips = 0x8;
inline constexpr std::uint32_t item_decide_selects_nothing = 0x10;
inline constexpr std::uint32_t item_cancel_selects_nothing = 0x20;
inline constexpr std::uint32_t item_standard_button = 0x10000;
inline constexpr std::uint32_t item_needs_layout = 0x1000001;

// Item states that the cursor and decisions accept.
inline constexpr int item_state_selectable = 2;
inline constexpr int item_state_selected = 3;

class CMenu2Item {
public:
    std::string text;
    D3DCOLOR colour = 0xFFFFFFFF;
    D3DCOLOR selected_colour = 0xFFFFFFFF;
    D3DCOLOR shadow = 0xFF7F7F7F;
    std::shared_ptr<D3DFont> font;
    std::uint32_t format_flags = 0;
    std::uint32_t layout_flags = 0;
    int state = item_state_selectable;
    int id = 0;
    any::CAny value;
    // Display state shown now and the one it moves to.
    int current_display = 0;
    int target_display = 0;

    bool selectable() const { return state == item_state_selectable || state == item_state_selected; }
    std::uint32_t change_count() const { return changes_; }
    // Counts a change; the counter skips 0.
    void touch();
    // Stores a new position and asks for a layout.
    void set_position(float x, float y);
    point_t position() const { return position_; }

private:
    std::uint32_t changes_ = 1;
    point_t position_{};
};

CMenu2Item make_item_data(std::uint32_t layout_flags, std::string text, D3DCOLOR colour, any::CAny value = {});
// White text with a grey shadow.
CMenu2Item make_item_data_plain(std::uint32_t layout_flags, std::string text, any::CAny value = {});
// Both colours, and a shadow of half the brightness with the same alpha.
void item_data_set_color(CMenu2Item& item, D3DCOLOR colour);
// Marks the opened row: every colour becomes 0xFF40FF80.
void item_data_set_highlight(CMenu2Item& item);

} // namespace orvane::menu2
