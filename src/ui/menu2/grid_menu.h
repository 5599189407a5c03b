#pragma once
// The grid menu: columns of items, a cursor that keyboard, pad, wheel and mouse move, decisions
// and cancels reported to callbacks, drawn in a frame skin with a cursor skin and a scroll bar.
#include "ui/menu2/cursor_appearance.h"
#include "ui/menu2/input_id.h"
#include "ui/menu2/item.h"
#include "ui/menu2/widgets.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::menu2 {

class CMenu2 : public CWidget {
public:
    using decide_t = std::function<void(CMenu2&, bool decided, const GridT* cell)>;
    using decided_t = std::function<void(CMenu2&, bool decided, const GridT* cell, bool fresh)>;
    using cursor_moved_t = std::function<void(CMenu2&, const GridT& cell)>;
    // Answers filter_default, filter_swallowed or the command to handle instead.
    using input_filter_t = std::function<int(CMenu2&, Input_ID, bool no_wrap, bool keep_pointer, bool repeat)>;
    using focus_changed_t = std::function<void(CMenu2&, bool focused)>;
    using update_t = std::function<void(CMenu2&, double elapsed)>;
    using background_draw_t = std::function<void(CMenu2&, state_scope_t&, const frect_t& outer)>;
    // True when it drew the item itself.
    using item_draw_t =
        std::function<bool(CMenu2&, state_scope_t&, const CMenu2Item&, const GridT&, const frect_t& cell)>;

    // Dirty flags: the layout, and the cursor and items.
    static constexpr std::uint32_t dirty_layout = 0x1000000;
    static constexpr std::uint32_t dirty_cursor_items = 0xC000000;
    // Flags of MoveUp and MoveDown.
    static constexpr int move_no_wrap = 0x1;
    // Seconds the wheel rests at an end before it wraps.
    static constexpr double wheel_end_pause = 0.3;

    explicit CMenu2(decide_t on_decide = {});
    ~CMenu2() override;

    // Settings.
    void SetPosition(float x, float y);
    void SetSize(float width, float height);
    void SetColumnCount(int count);
    void SetCellSize(float width, float height);
    void SetItemFontSize(int pixels);
    void SetSkinScale(float scale);
    void SetFrameAppearance(std::shared_ptr<CStandardFrameAppearance> frame);
    void SetFrameMargins(float left, float top, float right, float bottom);
    // An empty appearance hides the cursor.
    void SetCursorAppearance(std::shared_ptr<CCursorAppearance> cursor);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetHelpText(std::string text) { help_text_ = std::move(text); }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // 18: only the decide command decides; 19: the alternative choice input 19 decides too.
    void SetChoiceInputLimit(int limit) { choice_limit_ = limit; }
    // A decision on an item without a value is reported as a cancel.
    void SetValuelessDecisionCancels(bool on) { valueless_cancels_ = on; }
    bool ValuelessDecisionCancels() const { return valueless_cancels_; }
    // Commands the menu refuses, by command number (bit n for command n).
    void SetInputMask(std::uint32_t refused) { refused_inputs_ = refused; }

    const std::string& HelpText() const { return help_text_; }
    point_t Position() const { return position_; }
    point_t Size() const { return size_; }
    point_t CellSize() const { return cell_size_; }
    int ItemFontSize() const { return font_size_; }
    int ChoiceInputLimit() const { return choice_limit_; }

    // Columns and items.
    // Starts a new column at the end and builds into it; ColumnEnd closes it.
    void ColumnBegin();
    void ColumnEnd();
    // Builds into an existing column; an index out of range keeps the previous one.
    void SetCurrentColumn(int index);
    int GetCurrentColumn() const { return building_; }
    int GetCurrentColumnSize() const;
    CMenu2Item* GetColumnItem(int row);
    CMenu2Item& Append(CMenu2Item item);
    CMenu2Item* GetItem(int column, int row);
    const CMenu2Item* GetItem(int column, int row) const;
    void SetHeader(int column, const CMenu2Item& item);
    const CMenu2Item* GetHeader(int column) const;
    void ClearItems();
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int RowCount() const;

    // Cursor.
    GridT GetCursor() const { return cursor_; }
    CMenu2Item* GetCursorItem() { return GetItem(cursor_.column, cursor_.row); }
    // Clamped to the grid; `animate` glides the mouse pointer to the new cell.
    void SetCursor(int column, int row, bool animate = false);
    void MoveUp(int rows, int flags = 0);
    void MoveDown(int rows, int flags = 0);
    void MoveMouseToCursor();

    // Layout: the first visible row and the number of rows in view.
    struct layout_t {
        int first_row = 0;
        int rows = 1;
    };
    layout_t GetLayout();
    int GetScroll() const { return scroll_; }
    // The first row in view; the next layout keeps the cursor in view and the rows in range.
    void SetScroll(int first_row);
    void ApplyPendingChanges();
    std::uint32_t DirtyFlags() const { return dirty_; }
    // The rectangle of a cell in layout units.
    frect_t CellRect(int column, int row);
    frect_t OuterRect() const { return {position_.x, position_.y, position_.x + size_.x, position_.y + size_.y}; }
    // The cell under a layout point, if it holds an item.
    std::optional<GridT> PickCell(float x, float y);

    // Input. Handles one command (through the input filter first); true when it was used.
    bool Input(Input_ID id, bool no_wrap = false, bool keep_pointer = false, bool repeat = false);
    // Handled at the next advance, at the cell: decide (19) or cancel (20).
    void QueueInput(Input_ID id, int column, int row);
    // The pointer over a layout point; a click decides the cell under it.
    void OnPointer(float x, float y, bool clicked);
    // The filter every grid applies when none is set: nothing changed.
    static int DefaultInputFilter(CMenu2&, Input_ID, bool, bool, bool) { return filter_default; }

    // State.
    bool IsVisible() const { return visible_; }
    bool IsEnabled() const { return enabled_; }
    // Visible, enabled and the front-most widget that takes input.
    bool IsActive() const;
    bool IsTakingInput() const override { return visible_ && enabled_; }
    bool OnInput(int id, bool repeat) override { return Input(static_cast<Input_ID>(id), false, false, repeat); }
    bool HasFocus() const { return IsActive(); }

    void Advance(double elapsed) override;
    void Draw() override;

    decided_t on_decided;
    cursor_moved_t on_cursor_moved;
    input_filter_t on_input_filter;
    focus_changed_t on_focus_changed;
    update_t on_update;
    background_draw_t on_background_draw;
    item_draw_t on_item_draw;

private:
    struct queued_input_t {
        Input_ID id;
        GridT cell;
    };

    bool handle(Input_ID id, bool no_wrap, bool keep_pointer, bool repeat);
    void decide(bool decided, bool fresh);
    void move_vertical(int step, int count, bool wrap);
    void move_horizontal(int step, bool wrap);
    void move_to_end(bool last);
    bool wheel(int step);
    bool enterable(int column, int row) const;
    void cursor_changed(GridT previous, bool glide);
    void keep_cursor_in_view();
    int view_rows() const;
    frect_t content_rect() const;
    void draw_items(state_scope_t& scope);
    void draw_scroll_bar(state_scope_t& scope);

    decide_t on_decide_;
    // Expires with the menu: a decision's callback may close (destroy) the menu it came from.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    point_t position_{};
    point_t size_{};
    point_t cell_size_{100, 24};
    int font_size_ = 16;
    float skin_scale_ = 1;
    float margins_[4] = {8, 8, 8, 8};
    std::shared_ptr<CStandardFrameAppearance> frame_;
    std::shared_ptr<CCursorAppearance> cursor_appearance_;
    bool visible_ = true;
    bool enabled_ = true;
    bool wrap_ = true;
    int choice_limit_ = 18;
    bool valueless_cancels_ = false;
    std::uint32_t refused_inputs_ = 0;
    std::string help_text_;

    std::vector<std::deque<CMenu2Item>> columns_;
    std::vector<std::optional<CMenu2Item>> headers_;
    int building_ = 0;
    GridT cursor_{};
    int scroll_ = 0;
    std::uint32_t dirty_ = dirty_layout;
    bool focused_ = false;
    double time_ = 0;
    // When the wheel last brought the cursor to an end; negative for never.
    double wheel_end_time_ = -1;
    std::deque<queued_input_t> queued_;
};

// An item's text in its cell with its shadow one pixel down and right: centred for a standard
// button, else a little in from the left.
void DrawItemText(D3DFont& font, const CMenu2Item& item, const frect_t& cell, D3DCOLOR colour);

} // namespace orvane::menu2
