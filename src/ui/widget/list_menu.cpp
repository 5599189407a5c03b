#include "ui/widget/list_menu.h"

#include "device/d3d/font/font_markup.h"
#include "device/input/di_application.h"
#include "ui/menu2/font.h"
#include "ui/menu2/input_feed.h"
#include "ui/widget/globals.h"
#include "ui/widget/image_source.h"
#include "ui/widget/row_text_parts.h"
#include "ui/widget/user_icon_font.h"

#include <algorithm>

namespace orvane::widget::menu {
namespace {

constexpr float padding = 12;      // frame margin around the rows
constexpr float text_inset = 6;    // text from the cell's sides
constexpr float column_gap = 24;   // between a label and its right-hand cell
constexpr float least_width = 160; // a list never gets narrower
constexpr int icon_size = 16;
constexpr std::uint32_t title_flags = 26;

bool is_unset(float value) { return std::isnan(value) || value == static_cast<float>(widget_choice); }

// The list's font at the size its text takes on the screen: the grid's cells and frame are laid
// out at 1280 x 720 and drawn scaled to the view, and so is the text, as the grid's own is.
std::shared_ptr<D3DFont> screen_font(int text_size, float scale)
{
    return menu2::GetFont(static_cast<int>(static_cast<float>(text_size) * scale));
}

const inputter::state_t& no_state()
{
    static const inputter::state_t state;
    return state;
}

menu_params_t p08_params(std::int32_t order_key, int text_size, bool carry, float x, float y, float width, int rows,
                         align_t align)
{
    menu_params_t p;
    p.order_key = order_key;
    p.text_size = text_size;
    p.rows_carry_values = carry;
    p.x = x;
    p.y = y;
    p.width = width;
    p.visible_rows = rows;
    p.align = align;
    return p;
}

menu_params_t p09_params(int text_size, float x, float y, int rows, float width, int style, std::uint32_t mask)
{
    menu_params_t p;
    p.text_size = text_size;
    p.x = (mask & 1) && !is_unset(x) ? x : unset;
    p.y = (mask & 2) && !is_unset(y) ? y : unset;
    p.visible_rows = rows;
    p.width = width < 0 ? unset : width;
    p.style = style;
    // Given coordinates are the list's top left corner: sub-menus open beside their opener's
    // right edge, and a list at x 70 starts there.
    p.align = {-1, -1};
    return p;
}

} // namespace

menu_t::menu_t(const menu_params_t& params)
    : base_t(0, 0), params_(params), row_colour_(default_row_colour),
      font_(menu2::GetFont(params.text_size)), cursor_(std::make_shared<menu2::CStandardCursorAppearance>())
{
    inputter::node_t::priority = params.order_key;
    set_align(params.align);
    build_grid();
}

menu_t::menu_t(std::int32_t order_key, int text_size, bool rows_carry_values, float x, float y, float width,
               int visible_rows, align_t align)
    : menu_t(p08_params(order_key, text_size, rows_carry_values, x, y, width, visible_rows, align))
{
}

menu_t::menu_t(int text_size, float x, float y, int visible_rows, float width, int style, std::uint32_t given_mask)
    : menu_t(p09_params(text_size, x, y, visible_rows, width, style, given_mask))
{
}

menu_t::~menu_t() = default;

void menu_t::build_grid()
{
    grid_.owned = true;
    grid_.SetVisible(false);
    grid_.SetWrap(true);
    grid_.SetFrameMargins(0, 0, 0, 0);
    grid_.SetItemFontSize(params_.text_size);
    grid_.SetCursorAppearance(cursor_);
    grid_.on_decided = [this](menu2::CMenu2&, bool chosen, const menu2::GridT* cell, bool fresh) {
        decided(chosen, cell, fresh);
    };
    grid_.on_cursor_moved = [this](menu2::CMenu2&, const menu2::GridT& cell) {
        touch();
        if (on_cursor_moved)
            on_cursor_moved(*this, cell.row);
    };
    grid_.on_input_filter = [this](menu2::CMenu2& grid, menu2::Input_ID id, bool, bool, bool) {
        const int row = grid.GetCursor().row;
        const bool refuses = row < row_count() && (rows_[row].flags & row_refuses_alternative);
        return id == menu2::input_alternative_decide && refuses ? menu2::filter_swallowed : menu2::filter_default;
    };
    grid_.on_item_draw = [this](menu2::CMenu2&, menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                const menu2::GridT& cell, const menu2::frect_t& rect) {
        return draw_row(scope, item, cell, rect);
    };
    grid_.on_update = [this](menu2::CMenu2&, double) {
        if (place_once_) {
            place_once_ = false;
            place_cursor();
        }
        if (reactivate_) {
            reactivate_ = false;
            menu2::CWidgets::GetInstance().Resort(grid_);
        }
    };
}

void menu_t::show()
{
    relayout();
    grid_.SetVisible(true);
    touch();
}

void menu_t::hide()
{
    grid_.SetVisible(false);
    touch();
}

void menu_t::set_icon_image(std::string_view name)
{
    auto texture = menu2::load_image_texture(name);
    icons_ = texture ? icon_sheet(*texture, icon_size) : nullptr;
}

// The title row never takes the cursor, so its cell flags change nothing.
void menu_t::set_row_text(std::string text, D3DCOLOR colour, std::uint32_t /*cell_flags*/)
{
    title_ = std::move(text);
    title_right_.clear();
    title_colour_ = colour;
    relayout();
}

void menu_t::set_row_text(std::string text, std::string right_text, D3DCOLOR colour)
{
    set_row_text(std::move(text), colour);
    title_right_ = std::move(right_text);
}

int menu_t::add_row(menu2::CMenu2Item item, row_t row)
{
    if (!params_.rows_carry_values && !row.marker)
        item.value = {};
    // The marker stays the last row.
    if (!rows_.empty() && rows_.back().marker && !row.marker) {
        const int at = row_count() - 1;
        menu2::CMenu2Item marker = *grid_.GetItem(0, at);
        const row_t marker_row = rows_.back();
        *grid_.GetItem(0, at) = std::move(item);
        rows_.back() = std::move(row);
        grid_.Append(std::move(marker));
        rows_.push_back(marker_row);
        relayout();
        return at;
    }
    grid_.Append(std::move(item));
    rows_.push_back(std::move(row));
    relayout();
    return row_count() - 1;
}

int menu_t::add_plain_row(std::string text)
{
    return add_row(menu2::make_item_data(0, std::move(text), row_colour_), {});
}

int menu_t::add_flagged_row(std::string text, any::CAny value, std::uint32_t flags)
{
    row_t row;
    row.flags = flags;
    return add_row(menu2::make_item_data(flags & ~row_refuses_alternative, std::move(text), row_colour_,
                                         std::move(value)),
                   std::move(row));
}

int menu_t::add_text_row(int alignment, std::string label, any::CAny value, D3DCOLOR colour, std::uint32_t flags)
{
    if (alignment == 0)
        return add_row(menu2::make_item_data(0, std::move(label), colour, std::move(value)), {});
    row_t row;
    row.flags = flags;
    // The label goes into the second cell, right-aligned for alignment 1.
    row.right = std::move(label);
    row.right_aligned = alignment == 1;
    return add_row(menu2::make_item_data(flags & ~row_refuses_alternative, "", colour, std::move(value)),
                   std::move(row));
}

int menu_t::add_labeled_row(std::string label, std::string right_text, any::CAny value, D3DCOLOR colour,
                            std::uint32_t flags)
{
    row_t row;
    row.flags = flags;
    row.right = std::move(right_text);
    return add_row(menu2::make_item_data(flags & ~row_refuses_alternative, std::move(label), colour,
                                         std::move(value)),
                   std::move(row));
}

void menu_t::set_marker(any::CAny value)
{
    if (!rows_.empty() && rows_.back().marker) {
        grid_.GetItem(0, row_count() - 1)->value = std::move(value);
        return;
    }
    row_t row;
    row.marker = true;
    add_row(menu2::make_item_data(menu2::item_standard_button, "", row_colour_, std::move(value)), std::move(row));
}

void menu_t::clear_rows()
{
    grid_.ClearItems();
    rows_.clear();
    relayout();
}

int menu_t::row_count() const { return static_cast<int>(rows_.size()); }

const any::CAny* menu_t::row_data(int row) const
{
    const menu2::CMenu2Item* item = grid_.GetItem(0, row);
    if (!item || item->value.kind() == any::CAny::kind_empty)
        return nullptr;
    return &item->value;
}

int menu_t::visible_row(int row) { return row - grid_.GetLayout().first_row; }

const std::string& menu_t::right_text(int row) const
{
    static const std::string none;
    return row >= 0 && row < row_count() ? rows_[row].right : none;
}

void menu_t::set_right_text(int row, std::string text)
{
    if (row < 0 || row >= row_count() || rows_[row].right == text)
        return;
    rows_[row].right = std::move(text);
    relayout();
}

std::uint32_t menu_t::row_flags(int row) const
{
    return row >= 0 && row < row_count() ? rows_[row].flags : 0;
}

void menu_t::highlight_row(int row)
{
    if (menu2::CMenu2Item* item = grid_.GetItem(0, row)) {
        menu2::item_data_set_highlight(*item);
        touch();
    }
}

void menu_t::set_row(int row)
{
    if (row == cursor_row)
        return;
    grid_.SetCursor(0, row < 0 ? row_count() + row : row);
}

void menu_t::place_cursor()
{
    set_row(initial_row_);
    if (!std::isnan(scroll_))
        grid_.SetScroll(static_cast<int>(scroll_));
}

void menu_t::set_line_spacing(int percent)
{
    spacing_percent_ = percent;
    relayout();
}

void menu_t::set_cursor_appearance_flag(bool on)
{
    cursor_flags = on ? cursor_flags | cursor_flag_appearance : cursor_flags & ~cursor_flag_appearance;
}

menu2::Input_ID menu_t::default_input_mapping(menu2::Input_ID id)
{
    switch (id) {
    case menu2::input_left:
    case menu2::input_page_up_alt:
        return menu2::input_page_up;
    case menu2::input_right:
    case menu2::input_page_down_alt:
        return menu2::input_page_down;
    case menu2::input_first_alt:
        return menu2::input_first;
    case menu2::input_last_alt:
        return menu2::input_last;
    default:
        return id;
    }
}

float menu_t::row_pitch() const
{
    return static_cast<float>(params_.text_size) * static_cast<float>(spacing_percent_) / 100.0f;
}

void menu_t::relayout()
{
    const float pitch = row_pitch();
    // A list may fill its grid with more rows than it added itself.
    const int all_rows = std::max(row_count(), grid_.RowCount());
    const int rows = params_.visible_rows < 0 ? all_rows : std::min(params_.visible_rows, all_rows);
    float width = params_.width;
    if (is_unset(width)) {
        width = least_width;
        // Every row, and the heading, fits inside the frame with its text and right-hand text.
        const auto fit = [&](const std::string& text, const std::string& right) {
            d3d::text_size_t a, b;
            if (font_) {
                font_->MeasureText(&a, text.data(), text.data() + text.size(), 0, icons_.get());
                font_->MeasureText(&b, right.data(), right.data() + right.size(), 0, icons_.get());
            }
            const float gap = right.empty() ? 0 : column_gap;
            width = std::max(width, static_cast<float>(a.cx + b.cx) + gap + 2 * (padding + text_inset));
        };
        for (int row = 0; row < row_count(); ++row)
            fit(grid_.GetItem(0, row)->text, rows_[row].right);
        if (!title_.empty())
            fit(title_, title_right_);
    }
    const float title_height = title_.empty() ? 0 : pitch;
    const float height = static_cast<float>(std::max(rows, 1)) * pitch + title_height + 2 * padding;
    float left = 0, top = 0;
    if (is_unset(params_.x) || is_unset(params_.y)) {
        left = 640 - width / 2;
        top = 360 - height / 2;
    } else {
        set_position(params_.x, params_.y);
        aligned_origin(width, height, left, top);
    }
    grid_.SetPosition(left + padding, top + padding + title_height);
    grid_.SetSize(width - 2 * padding, static_cast<float>(std::max(rows, 1)) * pitch);
    grid_.SetCellSize(width - 2 * padding, pitch);
    if (on_layout)
        on_layout(*this);
    touch();
}

menu2::frect_t menu_t::outer_rect()
{
    grid_.ApplyPendingChanges();
    const menu2::frect_t grid = grid_.OuterRect();
    const float title_height = title_.empty() ? 0 : row_pitch();
    return {grid.left - padding, grid.top - padding - title_height, grid.right + padding, grid.bottom + padding};
}

void menu_t::decided(bool chosen, const menu2::GridT* cell, bool fresh)
{
    menu2::CMenu2Item* item = cell ? grid_.GetItem(cell->column, cell->row) : nullptr;
    const any::CAny* value = cell ? row_data(cell->row) : nullptr;
    const inputter::state_t& state = serving_ ? *serving_ : no_state();
    const choose_t& callback = chosen ? on_decide : on_cancel;
    if (callback)
        callback(state, item, value, fresh);
}

void menu_t::on_input(const inputter::state_t& state)
{
    const DIApplication* device = DIApplication::current();
    if (!state.fresh_input || !device || !grid_.IsActive())
        return;
    serving_ = &state;
    bool used = false;
    for (const menu2::widget_input_t& command : menu2::read_widget_inputs(*device)) {
        menu2::Input_ID id = command.id;
        bool no_wrap = false, keep_pointer = false;
        const bool hooked = on_key && on_key(state, grid_, id, no_wrap, keep_pointer);
        used = true;
        if (static_cast<int>(id) == -1)
            continue;
        if (!hooked)
            id = default_input_mapping(id);
        grid_.Input(id, no_wrap, keep_pointer, command.repeat);
    }
    serving_ = nullptr;
    if (used)
        state.fresh_input = false;
}

bool menu_t::draw_row(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::GridT& cell,
                      const menu2::frect_t& rect)
{
    // Cells the list did not add itself are the grid's to draw.
    if (cell.row >= row_count())
        return false;
    const row_t& row = rows_[cell.row];
    const menu2::placement_t placement = menu2::placement_t::layout();
    if (row.marker) {
        const bool under_cursor = grid_.GetCursor() == cell;
        const image_source_t image = find_image(marker_images[under_cursor ? 1 : 0]);
        if (image) {
            const float w = image.source.width() * placement.scale_x, h = image.source.height() * placement.scale_y;
            const float left = (rect.left + rect.right - w) / 2, top = (rect.top + rect.bottom - h) / 2;
            menu2::draw_texture(scope, image.texture->plain_texture(), {left, top, left + w, top + h}, image.uv(),
                                0xFFFFFFFF);
        }
        return true;
    }
    const std::shared_ptr<D3DFont> font = screen_font(params_.text_size, placement.scale_y);
    if (!font)
        return true;
    const D3DCOLOR colour = grid_.GetCursor() == cell ? item.selected_colour : item.colour;
    const POINT shadow[] = {{1, 1}};
    const POINT none[] = {{0, 0}};
    const float inset = text_inset * placement.scale_x;
    const float y = rect.top + (rect.height() - static_cast<float>(params_.text_size) * placement.scale_y) / 2;
    D3DCOLOR current = 0;
    const auto draw = [&](std::string_view text, float x) {
        font->Draw(x, y, shadow, 1, text.data(), text.data() + text.size(), 1, 1, 0, item.shadow, nullptr, &current,
                   icons_.get());
        font->Draw(x, y, none, 1, text.data(), text.data() + text.size(), 1, 1, 0, colour, nullptr, &current,
                   icons_.get());
    };
    const auto width_of = [&](std::string_view text, std::uint32_t flags) {
        d3d::text_size_t size;
        font->MeasureText(&size, text.data(), text.data() + text.size(), flags, icons_.get());
        return static_cast<float>(size.cx);
    };
    // A cell's text after a grave accent goes to the row's right edge, its icons (marks)
    // included.
    const auto draw_cell = [&](std::string_view text, float x) {
        const row_text_parts_t parts = split_row_text(text);
        draw(parts.left, x);
        if (parts.has_right)
            draw(parts.right, rect.right - inset - width_of(parts.right, d3d::draw_flag_measure_icons));
    };
    draw_cell(item.text, rect.left + inset);
    if (!row.right.empty()) {
        // A left-aligned label behind an empty first cell starts at the row's left.
        const float left = item.text.empty() ? rect.left + inset : rect.left + rect.width() / 2;
        draw_cell(row.right, row.right_aligned ? rect.right - inset - width_of(row.right, 0) : left);
    }
    return true;
}

void menu_t::paint(menu2::state_scope_t& scope, const paint_t& paint)
{
    if (!grid_.IsVisible())
        return;
    menu2::CStandardFrameAppearance frame(frame_style_flag);
    const menu2::frect_t outer = paint.screen(outer_rect());
    frame.opacity = paint.alpha;
    frame.SetOuterRect(outer);
    frame.LayoutAndDraw(scope, outer);
    const std::shared_ptr<D3DFont> font = title_.empty() ? nullptr : screen_font(params_.text_size, paint.placement.scale_y);
    if (font) {
        const POINT none[] = {{0, 0}};
        D3DCOLOR current = 0;
        const float inset = (padding + text_inset) * paint.placement.scale_x;
        const float x = outer.left + inset, y = outer.top + padding * paint.placement.scale_y;
        font->Draw(x, y, none, 1, title_.data(), title_.data() + title_.size(), 1, 1, 0,
                   menu2::with_opacity(title_colour_, paint.alpha), nullptr, &current, icons_.get());
        if (!title_right_.empty()) {
            d3d::text_size_t size;
            font->MeasureText(&size, title_right_.data(), title_right_.data() + title_right_.size(), 0, icons_.get());
            font->Draw(outer.right - inset - static_cast<float>(size.cx), y, none, 1, title_right_.data(),
                       title_right_.data() + title_right_.size(), 1, 1, 0,
                       menu2::with_opacity(title_colour_, paint.alpha), nullptr, &current, icons_.get());
        }
    }
    grid_.Draw();
}

} // namespace orvane::widget::menu
