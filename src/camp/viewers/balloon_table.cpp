#include "camp/viewers/balloon_table.h"

#include "core/view_rect.h"
#include "device/d3d/font/d3dfont.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/font.h"
#include "ui/menu2/image_texture.h"
#include "ui/widget/user_icon_font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::camp {

namespace {

constexpr int base_font_size = 20, icon_size = 20, proportional_face = 2;
constexpr const char* table_icons = "battle\\bt_icons16";
constexpr std::uint32_t balloon_flags = menu2::CBalloon::centred | menu2::CBalloon::keep_position;

int table_callback(menu2::CBalloon* balloon, int message, void* argument, void* user)
{
    auto* table = static_cast<balloon_table_t*>(user);
    switch (message) {
    case menu2::CBalloon::message_created:
        balloon->state |= menu2::CBalloon::state_anchor_side;
        break;
    case menu2::CBalloon::message_draw: {
        const auto* origin = static_cast<const menu2::point_t*>(argument);
        table->draw(origin->x, origin->y);
        break;
    }
    case menu2::CBalloon::message_destroyed:
        delete table;
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

balloon_cell_t empty_cell()
{
    return {};
}

balloon_cell_t number_cell(std::int32_t value)
{
    return {std::to_string(value), 0, 1, 1};
}

balloon_table_t::balloon_table_t(double scale, std::shared_ptr<D3DFont> font)
    : font_size(int(std::trunc(scale * base_font_size))),
      line_height(font_size * 120 / 100),
      width(font_size * 12),
      margin(int(std::trunc((scale - 1.0) / 0.875 * 8.0))),
      font(std::move(font))
{
}

balloon_table_t::~balloon_table_t() = default;

std::shared_ptr<D3DFont> balloon_table_t::make_font(int font_size, const void* owner)
{
    // The font's own flags stay as the cache makes them: the tables' texts hold colour tags and
    // plain text, which draw without flags.
    std::shared_ptr<D3DFont> made =
        menu2::GetFont(font_size, proportional_face, 0, owner, 0, std::numeric_limits<float>::quiet_NaN());
    if (made)
        if (const std::shared_ptr<D3DTexture> sheet = menu2::load_image_texture(table_icons))
            made->user_icon = widget::icon_sheet(*sheet, icon_size);
    return made;
}

void balloon_table_t::add_heading(int height, std::string text)
{
    rows.push_back({{empty_cell(), {std::move(text), 0, -1, 1}, empty_cell()}, heading_colour, height, false});
}

void balloon_table_t::add_row(int height, D3DCOLOR colour, std::string text, balloon_cell_t cell)
{
    rows.push_back({{empty_cell(), std::move(cell), {std::move(text), 0, -1, 1}}, colour, height, true});
}

void balloon_table_t::add_count_row(int height, D3DCOLOR colour, std::string lead, std::string text,
                                    std::int32_t count)
{
    rows.push_back({{{std::move(lead), 0, -1, 0}, number_cell(count), {std::move(text), 0, -1, 1}}, colour, height,
                    true});
}

void balloon_table_t::measure(const text_width_t& text_width)
{
    total_height = 0;
    for (balloon_row_t& row : rows) {
        if (column_widths.size() < row.cells.size())
            column_widths.resize(row.cells.size(), 0);
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            balloon_cell_t& cell = row.cells[i];
            cell.width = cell.text.empty() ? 0 : text_width(cell.text);
            if (row.in_columns)
                column_widths[i] = std::max(column_widths[i], cell.width);
        }
        total_height += row.height;
    }
}

void balloon_table_t::measure()
{
    measure([this](const std::string& text) {
        if (!font)
            return 0;
        d3d::text_size_t size;
        font->MeasureText(&size, text.data(), text.data() + text.size(), 0, font->user_icon.get());
        return int(size.cx);
    });
}

void balloon_table_t::draw(float origin_x, float origin_y) const
{
    if (!font)
        return;
    const double scale = core::view_scale();
    const float x0 = origin_x + float(margin) + float(std::trunc(4.0 * scale));
    float y = origin_y + float(margin) - float(std::trunc(2.0 * scale));
    const int gap = std::max(font_size / 4, 1);
    const POINT origin[] = {{0, 0}};
    for (const balloon_row_t& row : rows) {
        float x = x0;
        const std::size_t columns = std::min(row.cells.size(), column_widths.size());
        for (std::size_t i = 0; i < columns; ++i) {
            const balloon_cell_t& cell = row.cells[i];
            const float next = x + float(column_widths[i]);
            const float start = cell.align < 0    ? x
                                : cell.align == 0 ? x + float((column_widths[i] - cell.width) / 2)
                                                  : next - float(cell.width);
            if (!cell.text.empty()) {
                D3DCOLOR current = row.colour;
                font->Draw(start, y, origin, 1, cell.text.data(), cell.text.data() + cell.text.size(), 1, 1, 0,
                           row.colour, nullptr, &current, font->user_icon.get());
            }
            x = next + (cell.gap_after == 1 ? float(gap) : 0.0f);
        }
        y += float(row.height);
    }
}

balloon_anchor_t balloon_anchor(double layout_x, double layout_y)
{
    const double scale = core::view_scale();
    const core::view_rect_t& view = core::view_rect();
    return {int(std::trunc(std::round(scale * layout_x + view.left))),
            int(std::trunc(std::round(scale * layout_y + view.top)))};
}

std::shared_ptr<void> make_balloon(std::unique_ptr<balloon_table_t> table, balloon_anchor_t anchor)
{
    if (!table || table->total_height < 1)
        return {};
    const float inner_width = float(table->width + 2 * table->margin);
    const float inner_height = float(table->total_height + 2 * table->margin);
    // The balloon owns the table from here: its destruction message deletes it.
    balloon_table_t* owned = table.release();
    menu2::CBalloon* balloon = menu2::CBalloon::CreateBox(float(anchor.x), float(anchor.y), inner_width, inner_height,
                                                          &table_callback, owned, balloon_flags);
    if (!balloon) {
        delete owned;
        return {};
    }
    return std::shared_ptr<void>(balloon, [](void* made) {
        if (menu2::CBalloon::IsLive(static_cast<menu2::CBalloon*>(made)))
            menu2::CBalloon::Destroy(static_cast<menu2::CBalloon*>(made));
    });
}

} // namespace orvane::camp
