#pragma once
// The list widget: a titled list of rows over a grid menu, drawn in a draw pass and driven by
// the input nodes of a core. Rows may carry values; a close marker row carries the value the
// caller treats as "back".
#include "core/inputter.h"
#include "ui/menu2/grid_menu.h"
#include "ui/widget/base.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace orvane::widget::menu {

inline constexpr float unset = std::numeric_limits<float>::quiet_NaN();
// A coordinate or extent the widget chooses itself (also NaN).
inline constexpr std::int32_t widget_choice = static_cast<std::int32_t>(0x80000000);
// The row setting that means "the cursor row".
inline constexpr std::int32_t cursor_row = static_cast<std::int32_t>(0x80000000);

// Row flags.
inline constexpr std::uint32_t row_refuses_alternative = 0x200;
// Cursor appearance flag bit kept in the list's cursor flags.
inline constexpr std::uint32_t cursor_flag_appearance = 0x2000000;

// Image ids of the close marker: normal, under the cursor, pressed.
inline constexpr std::uint32_t marker_images[3] = {1021, 1022, 1023};

struct menu_params_t {
    std::int32_t order_key = 0;
    int text_size = 20;
    bool rows_carry_values = true;
    float x = unset, y = unset; // unset: centred on (640, 360)
    float width = unset;        // unset: fits the rows
    int visible_rows = -1;      // -1: all
    align_t align{0, 0};
    int style = 0; // 1: a label and a right-hand cell
};

class menu_t : public base_t, public inputter::node_t {
public:
    // (state, the item decided on or null, its value or null, fresh) -> handled
    using choose_t = std::function<bool(const inputter::state_t&, menu2::CMenu2Item*, const any::CAny*, bool)>;
    // May replace the input id (-1 consumes it) and set the no-wrap and keep-pointer flags; false
    // leaves the input to the list's default mapping.
    using input_hook_t =
        std::function<bool(const inputter::state_t&, menu2::CMenu2&, menu2::Input_ID&, bool&, bool&)>;
    using cursor_moved_t = std::function<void(menu_t&, int row)>;

    explicit menu_t(const menu_params_t& params);
    // (input order key, text size, rows carry values, x, y, width, visible rows, alignment)
    menu_t(std::int32_t order_key, int text_size, bool rows_carry_values, float x, float y, float width,
           int visible_rows, align_t align);
    // (text size, x, y, visible rows, width, style, given-coordinates mask): 0x80000000 or NaN
    // leaves a value to the widget; mask bit 0 marks x as given, bit 1 y. Given coordinates place
    // the list's top left corner.
    menu_t(int text_size, float x, float y, int visible_rows, float width, int style, std::uint32_t given_mask);
    ~menu_t() override;

    void show();
    void hide();
    bool shown() const { return grid_.IsVisible(); }

    void set_icon_image(std::string_view name);
    void set_row_text(std::string text, D3DCOLOR colour = 0xFFFFFFFF, std::uint32_t cell_flags = 26);
    // The title with a right-aligned second text in the same colour.
    void set_row_text(std::string text, std::string right_text, D3DCOLOR colour = 0xFFFFFFFF);
    const std::string& title() const { return title_; }

    // A row of one text cell.
    int add_plain_row(std::string text);
    int add_flagged_row(std::string text, any::CAny value, std::uint32_t flags);
    // Alignment 0: one text cell; otherwise a label cell and a value cell (right-aligned for 1).
    int add_text_row(int alignment, std::string label, any::CAny value, D3DCOLOR colour, std::uint32_t flags);
    int add_labeled_row(std::string label, std::string right_text, any::CAny value, D3DCOLOR colour,
                        std::uint32_t flags);
    // The close marker: a last row drawn with the marker images, carrying the value.
    void set_marker(any::CAny value);
    // Removes every row, the marker too.
    void clear_rows();

    int row_count() const;
    // The row's value, or null when it has none.
    const any::CAny* row_data(int row) const;
    // The row counted from the first visible one.
    int visible_row(int row);
    const std::string& right_text(int row) const;
    // Changes a row's right-hand text in place: the cursor, the view and the row's value stay.
    void set_right_text(int row, std::string text);
    // The flags the row was added with; 0 outside the rows.
    std::uint32_t row_flags(int row) const;
    void highlight_row(int row);

    // 0 first, -1 last (negative from the end), cursor_row keeps the cursor; applied at the first
    // update unless the one-time placement is switched off.
    void set_initial_row(int row) { initial_row_ = row; }
    // The row setting still to apply; cursor_row once the list has placed its cursor.
    int initial_row() const { return place_once_ ? initial_row_ : cursor_row; }
    void set_row(int row);
    // The first row in view, applied with the row setting (the view still follows the cursor);
    // NaN leaves the view to the cursor.
    void set_scroll(float scroll) { scroll_ = scroll; }
    // The scroll setting still to apply; NaN once the list has placed its cursor.
    float scroll_setting() const { return place_once_ ? scroll_ : unset; }
    void set_one_time_placement(bool on) { place_once_ = on; }
    void set_line_spacing(int percent);
    void set_cursor_appearance_flag(bool on);
    void reactivate_once() { reactivate_ = true; }
    void queue_input(menu2::Input_ID kind, int column, int row) { grid_.QueueInput(kind, column, row); }

    // The mapping used when the input hook leaves an input alone: 3, 11 -> 9; 4, 12 -> 10; 15 -> 13;
    // 16 -> 14.
    static menu2::Input_ID default_input_mapping(menu2::Input_ID id);

    menu2::CMenu2& grid() { return grid_; }
    float row_pitch() const;
    menu2::frect_t outer_rect();

    void on_input(const inputter::state_t& state) override;

    choose_t on_decide;
    choose_t on_cancel;
    input_hook_t on_key;
    cursor_moved_t on_cursor_moved;
    // Called after every layout, so a list that fills its grid itself can size its cells.
    std::function<void(menu_t&)> on_layout;
    std::uint32_t cursor_flags = 0;

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    struct row_t {
        std::string right;
        bool right_aligned = true;
        std::uint32_t flags = 0;
        bool marker = false;
    };

    void build_grid();
    void relayout();
    void decided(bool decided, const menu2::GridT* cell, bool fresh);
    bool draw_row(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::GridT& cell,
                  const menu2::frect_t& rect);
    int add_row(menu2::CMenu2Item item, row_t row);
    void place_cursor();

    menu_params_t params_;
    menu2::CMenu2 grid_;
    std::vector<row_t> rows_;
    std::string title_;
    std::string title_right_;
    D3DCOLOR title_colour_ = 0xFFFFFFFF;
    D3DCOLOR row_colour_;
    int spacing_percent_ = 120;
    int initial_row_ = 0;
    float scroll_ = unset;
    bool place_once_ = true;
    bool reactivate_ = false;
    std::shared_ptr<D3DFont> font_;
    std::shared_ptr<D3DFont_UserIcon> icons_;
    std::shared_ptr<menu2::CStandardCursorAppearance> cursor_;
    const inputter::state_t* serving_ = nullptr;
};

} // namespace orvane::widget::menu
