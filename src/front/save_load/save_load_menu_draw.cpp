// How the save and load menus draw: the slots with their outlined texts and pictures, the page
// tabs and operations that stand out, and the title, prompt and bin behind the frame.
#include "front/save_load/save_load_menu.h"

#include "device/d3d/resources/d3d_texture.h"
#include "platform/dinput/input_devices.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/image_texture.h"

namespace orvane::front {
namespace {

constexpr D3DCOLOR element_colours[slot_element_count] = {0xFFFFFFFF, 0xFFC0FFC0, 0xFFFFFFFF, 0xFFFFFF80, 0xFFFFFF80};
constexpr D3DCOLOR element_outlines[slot_element_count] = {0xFF000000, 0xFF000000, 0xFF000000, 0, 0xFF000000};
constexpr D3DCOLOR faded_text = 0xFF7F7F7F;
constexpr D3DCOLOR faded_outline = 0xFF303030;
constexpr D3DCOLOR highlight_fill = 0x6400FFA0;
constexpr D3DCOLOR source_fill = 0x64C0FF00;
constexpr D3DCOLOR pending_fill = 0xA0FF0000;
constexpr D3DCOLOR dim_fill = 0xA0000000;
constexpr D3DCOLOR prompt_colour = 0xFFC8FFFF;

float whole(float value) { return static_cast<float>(static_cast<int>(value)); }

// One untextured quad inside the rectangle's top and left edge; added onto the screen when
// `additive`.
void fill_rect(menu2::state_scope_t& scope, D3DCOLOR colour, float x, float y, float width, float height, bool additive)
{
    if (additive)
        scope.render(D3DRS_DESTBLEND, D3DBLEND_ONE);
    menu2::fill_rect(scope, {whole(x + 1) - 0.5f, whole(y + 1) - 0.5f, whole(x + width) - 0.5f, whole(y + height) - 0.5f},
                     colour);
    if (additive)
        scope.render(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

// The texture's picture stretched over the rectangle, faded by `alpha` and darkened by
// `brightness`.
void draw_image_quad(menu2::state_scope_t& scope, const D3DTexture* texture, float x, float y, float width, float height,
                     float alpha, float brightness, bool point_filter)
{
    if (texture == nullptr || texture->texture == nullptr || texture->tex_width == 0 || texture->tex_height == 0)
        return;
    const auto channel = [](float factor) { return static_cast<D3DCOLOR>(255 * factor) & 0xFF; };
    const D3DCOLOR colour = channel(alpha) << 24 | channel(brightness) * 0x010101u;
    const DWORD filter = point_filter ? D3DTEXF_POINT : D3DTEXF_LINEAR;
    scope.sampler(D3DSAMP_MINFILTER, filter);
    scope.sampler(D3DSAMP_MAGFILTER, filter);
    const menu2::frect_t source{0, 0, static_cast<float>(texture->width) / static_cast<float>(texture->tex_width),
                                static_cast<float>(texture->height) / static_cast<float>(texture->tex_height)};
    menu2::draw_texture(scope, texture->texture, {whole(x), whole(y), whole(x + width), whole(y + height)}, source, colour);
}

// An image at its own size times the view scale.
void draw_image(menu2::state_scope_t& scope, const std::shared_ptr<D3DTexture>& image, float x, float y, float scale)
{
    if (image)
        draw_image_quad(scope, image.get(), x, y, static_cast<float>(image->image_width) * scale,
                        static_cast<float>(image->image_height) * scale, 1, 1, false);
}

// The text at the offsets, all in one colour.
void draw_text_at(D3DFont& font, const std::string& text, float x, float y, std::span<const POINT> offsets,
                  D3DCOLOR colour)
{
    D3DCOLOR current = 0;
    font.Draw(x, y, offsets.data(), static_cast<int>(offsets.size()), text.data(), text.data() + text.size(), 1, 1, 0,
              colour, nullptr, &current, nullptr);
}

constexpr POINT thick_outline[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
constexpr POINT thin_outline[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr POINT in_place[] = {{0, 0}};

void draw_outlined_text(D3DFont& font, const std::string& text, float x, float y, D3DCOLOR colour, D3DCOLOR outline)
{
    if (outline != 0) {
        const D3DCOLOR faint = ((outline >> 24) / 3) << 24 | (outline & 0xFFFFFF);
        draw_text_at(font, text, x, y, thick_outline, faint);
        draw_text_at(font, text, x, y, thin_outline, outline);
    }
    draw_text_at(font, text, x, y, in_place, colour);
}

// The item's own text with another shadow.
void draw_item_with_shadow(const menu2::CMenu2Item& item, const menu2::frect_t& cell, D3DCOLOR shadow)
{
    if (!item.font)
        return;
    menu2::CMenu2Item shown = item;
    shown.shadow = shadow;
    menu2::DrawItemText(*item.font, shown, cell, item.colour);
}

} // namespace

bool save_load_menu_t::draw_slot_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                      const menu2::frect_t& cell)
{
    const auto found = slot_views_.find(item.id);
    if (found == slot_views_.end())
        return false;
    slot_view_t& view = found->second;
    view.cell = cell;
    draw_slot(scope, cell.left, cell.top, 0, view, false, item.colour);
    return true;
}

void save_load_menu_t::draw_slot(menu2::state_scope_t& scope, float x, float y, int state, const slot_view_t& view,
                                 bool dim, D3DCOLOR colour)
{
    const save_load_layout_t& l = layout_;
    const bool lit = view.used || view.selectable || dim || dragging();
    if (lit && dim)
        fill_rect(scope, dim_fill, x, y, l.slot_width, l.slot_height, false);
    else if (view.slot == pending_slot_)
        fill_rect(scope, pending_fill, x, y, l.slot_width, l.slot_height, true);
    else if (view.slot == source_slot_ || view.slot == loading_slot_)
        fill_rect(scope, source_fill, x, y, l.slot_width, l.slot_height, true);

    draw_image_quad(scope, view.thumbnail.get(), x + l.thumb_x, y + l.thumb_y, l.thumb_width, l.thumb_height,
                    dim ? 0.5f : 1, lit && !view.selectable ? 0.4f : 1, view.point_filter);
    const slot_text_t& marker_place = view.texts[slot_element_marker];
    draw_image(scope, view.marker, whole(x + marker_place.x), whole(y + marker_place.y), view_scale_of(l));

    for (int element = 0; element < slot_element_count; ++element) {
        const slot_text_t& text = view.texts[element];
        D3DFont* font = fonts_[element].get();
        if (text.text.empty() || font == nullptr)
            continue;
        D3DCOLOR text_colour = colour == 0xFFFFFFFF ? element_colours[element] : colour;
        D3DCOLOR outline = state < 2 ? element_outlines[element] : faded_outline;
        if (colour == 0) {
            text_colour = state < 2 ? element_colours[element] : faded_text;
        }
        draw_outlined_text(*font, text.text, whole(x + text.x), whole(y + text.y), text_colour, outline);
    }
}

bool save_load_menu_t::draw_tab_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                     const menu2::frect_t& cell)
{
    const int page = item.id;
    const bool shown = page == current_page_;
    if (source_slot_ >= page * 10 && source_slot_ < page * 10 + 10) {
        fill_rect(scope, source_fill, cell.left, cell.top, cell.width(), cell.height(), true);
        draw_item_with_shadow(item, cell, shown ? 0xFF000000 : item.shadow);
        return true;
    }
    if (!shown)
        return false;
    draw_highlighted_item(scope, item, cell, highlight_fill);
    return true;
}

bool save_load_menu_t::draw_operation_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                           const menu2::frect_t& cell)
{
    if (!stands_for_operation(item))
        return false;
    draw_highlighted_item(scope, item, cell, highlight_fill);
    return true;
}

void save_load_menu_t::draw_highlighted_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                             const menu2::frect_t& cell, D3DCOLOR fill)
{
    fill_rect(scope, fill, cell.left, cell.top, cell.width(), cell.height(), true);
    draw_item_with_shadow(item, cell, 0xFF000000);
}

void save_load_menu_t::draw_background(menu2::state_scope_t& scope)
{
    const save_load_layout_t& l = layout_;
    const float s = view_scale_of(l);
    draw_image(scope, title_image_, title_x_, title_y_, s);
    if (!prompt_.empty() && prompt_font_) {
        d3d::text_size_t size;
        prompt_font_->MeasureText(&size, prompt_.data(), prompt_.data() + prompt_.size(), 0, nullptr);
        const float x = whole(l.prompt_x - static_cast<float>(size.cx) / 2);
        const float y = whole(l.prompt_y);
        draw_text_at(*prompt_font_, prompt_, x, y, thin_outline, 0xFF000000);
        draw_text_at(*prompt_font_, prompt_, x, y, in_place, prompt_colour);
    }
    draw_image(scope, bin_image_, l.bin_x, l.bin_y, s);
    draw_dragged_slot(scope, *frame_menu_);
}

void save_load_menu_t::draw_dragged_slot(menu2::state_scope_t& scope, const menu2::CMenu2& widget)
{
    if (!widget.IsVisible() || !dragging())
        return;
    const slot_view_t* view = slot_view(dragged_slot_);
    if (view == nullptr)
        return;
    const platform::dinput::pointer_position_t pointer = platform::dinput::pointer_position();
    draw_slot(scope, static_cast<float>(pointer.x) + grab_offset_.x, static_cast<float>(pointer.y) + grab_offset_.y, 0,
              *view, true, 0);
}

} // namespace orvane::front
