// The slot pages of the save and load menus: one grid per page, built the first time it shows,
// and what each of its slots displays.
#include "front/toplevel/menu_placement.h"
#include "front/save_load/save_load_menu.h"
#include "front/save_load/save_load_skins.h"

#include "data/saves/slot_thumbnail.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/resources/d3d_texture.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/image_texture.h"

#include <cstring>

namespace orvane::front {
namespace {

constexpr D3DCOLOR shown_tab_colour = 0xFF7FF4FF;
constexpr D3DCOLOR tab_colour = 0xFFFFFFFF;
constexpr D3DCOLOR selectable_colour = 0xFFFFFFFF;
constexpr D3DCOLOR unselectable_colour = 0xFF808080;

// A decoded save picture as a texture; empty when it cannot be made.
std::shared_ptr<D3DTexture> texture_of_picture(const platform::d3dx::image_t& picture)
{
    const bool four_byte = picture.format == D3DFMT_A8R8G8B8 || picture.format == D3DFMT_X8R8G8B8;
    if (!four_byte || picture.cube || picture.texels.size() < std::size_t(picture.width) * picture.height * 4)
        return {};
    critical_section_guard_t lock(&d3d::d3d_lock());
    auto* texture = new D3DTexture;
    std::shared_ptr<D3DTexture> shared = d3d::share_texture(texture);
    if (FAILED(texture->Create(picture.width, picture.height, 0, picture.format, D3DPOOL_MANAGED)))
        return {};
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->plain_texture()->LockRect(0, &locked, nullptr, 0)))
        return {};
    const std::size_t row_bytes = std::size_t(picture.width) * 4;
    for (UINT y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<std::byte*>(locked.pBits) + std::size_t(y) * std::size_t(locked.Pitch),
                    picture.texels.data() + y * row_bytes, row_bytes);
    texture->plain_texture()->UnlockRect(0);
    return shared;
}

d3d::text_size_t text_size(D3DFont* font, const std::string& text)
{
    d3d::text_size_t size;
    if (font != nullptr && !text.empty())
        font->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr);
    return size;
}

} // namespace

menu2::CMenu2& save_load_menu_t::show_page(int page)
{
    if (page != current_page_ && page >= 0 && page < config_.page_count) {
        menu2::CWidgets& widgets = menu2::CWidgets::GetInstance();
        menu2::CWidget* input_owner = widgets.InputOwner();
        if (menu2::CMenu2* shown = page_grid(current_page_)) {
            shown->SetVisible(false);
            set_tab_colour(current_page_, tab_colour);
        }
        current_page_ = page;
        auto& grid = page_grids_[static_cast<std::size_t>(page)];
        if (!grid) {
            grid = std::make_shared<menu2::CMenu2>([this, page](menu2::CMenu2&, bool decided, const menu2::GridT* cell) {
                on_slot_decide(page, decided, cell);
            });
            fill_page_grid(*grid, page);
            // A new grid stands in front; the widget that had the input keeps it.
            if (input_owner != nullptr && input_owner->IsTakingInput())
                widgets.Resort(*input_owner);
        }
        grid->SetVisible(true);
        set_tab_colour(page, shown_tab_colour);
    }
    return *page_grids_[static_cast<std::size_t>(current_page_)];
}

void save_load_menu_t::fill_page_grid(menu2::CMenu2& grid, int page)
{
    const save_load_layout_t& l = layout_;
    place_widget(grid, l.grid_x, l.grid_y, l.grid_width, l.grid_height);
    grid.SetFrameMargins(0, 0, 0, 0);
    size_cells(grid, l.slot_width, l.slot_height);
    grid.SetSkinScale(1);
    grid.SetCursorAppearance(std::make_shared<cursor_appearance_t>());
    grid.on_input_filter = [this](menu2::CMenu2& menu, menu2::Input_ID id, bool no_wrap, bool keep_pointer, bool) {
        return filter_slot_input(menu, id, no_wrap, keep_pointer);
    };
    grid.on_background_draw = [this](menu2::CMenu2& menu, menu2::state_scope_t& scope, const menu2::frect_t&) {
        draw_dragged_slot(scope, menu);
    };
    grid.on_item_draw = [this](menu2::CMenu2&, menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                               const menu2::GridT&, const menu2::frect_t& cell) { return draw_slot_item(scope, item, cell); };
    for (int column = 0; column < config_.columns; ++column) {
        grid.ColumnBegin();
        for (int row = 0; row < config_.rows; ++row) {
            const int slot = page * 10 + column * config_.rows + row;
            int kind = slot == newest_slot_ || slot == newest_auto_slot_ ? newest_slot_kind : ordinary_slot_kind;
            if (slot == data::quick_save_slot)
                kind = quick_slot_kind;
            const slot_view_t& view = slot_views_.insert_or_assign(slot, make_slot_view(slot, kind)).first->second;
            menu2::CMenu2Item item = menu2::make_item_data(view.selectable ? 0 : menu2::item_decide_selects_nothing, {},
                                                           view.selectable ? selectable_colour : unselectable_colour);
            item.id = slot;
            grid.Append(std::move(item));
        }
        grid.ColumnEnd();
    }
    snap_menu_items(grid);
}

void save_load_menu_t::set_tab_colour(int page, D3DCOLOR colour)
{
    if (menu2::CMenu2Item* tab = menu_->GetItem(page, 0)) {
        menu2::item_data_set_color(*tab, colour);
        snap_menu_items(*menu_);
    }
}

slot_view_t save_load_menu_t::make_slot_view(int slot, int kind)
{
    slot_view_t view;
    data::slot_header_t header;
    view.used = read_header(static_cast<unsigned>(slot), header);
    view.kind = kind;
    view.slot = slot;
    view.selectable = slot_selectable(operation_, slot, view.used, can_select(static_cast<unsigned>(slot), header));
    if (view.used) {
        data::slot_thumbnail_t thumbnail;
        if (data::read_slot_thumbnail(slot, thumbnail)) {
            view.thumbnail = texture_of_picture(thumbnail.picture);
            view.point_filter = view.thumbnail != nullptr && thumbnail.point_filter;
            const save_load_layout_t& l = layout_;
            const int max_width = static_cast<int>(l.slot_width - l.thumb_text_x - l.thumb_width - 2 * l.slot_margin + 0.5f);
            D3DFont* font = fonts_[slot_element_thumbnail_text].get();
            view.texts[slot_element_thumbnail_text].text = cut_text_to_width(
                thumbnail.page_text, max_width, [font](std::string_view text) {
                    return static_cast<int>(text_size(font, std::string(text)).cx);
                });
        }
        view.texts[slot_element_date].text = slot_date_text(header.time_stamp);
    }
    view.texts[slot_element_title].text = slot_title_text(view.used, header.title);
    if (!view.thumbnail && slot <= data::interrupt_save_slot)
        view.thumbnail = empty_thumbnail();
    view.marker = kind == quick_slot_kind ? quick_image_ : kind == newest_slot_kind ? new_image_ : nullptr;
    view.texts[slot_element_number].text = slot_number_text(slot);
    if (!view.marker)
        view.texts[slot_element_marker].text = slot_marker_label(kind);
    place_slot_texts(view);
    return view;
}

void save_load_menu_t::place_slot_texts(slot_view_t& view) const
{
    const save_load_layout_t& l = layout_;
    const float m = l.slot_margin;
    const float k = static_cast<float>(l.k);
    const auto size_of = [&](slot_element element) {
        return text_size(fonts_[element].get(), view.texts[element].text);
    };
    const auto font = [](unsigned size) { return static_cast<float>(static_cast<int>(size)); };
    auto& t = view.texts;
    t[slot_element_number].x = m;
    t[slot_element_number].y = 2 * m - (font(l.font_number) - font(l.font_small)) + 1.5f * k;
    t[slot_element_title].x = m + l.header_text_x;
    t[slot_element_title].y = 2 * m;
    t[slot_element_thumbnail_text].x = m + l.thumb_text_x;
    t[slot_element_thumbnail_text].y = 2.75f * k + (l.slot_height - 3 * m) * 0.5f;
    const d3d::text_size_t date = size_of(slot_element_date);
    t[slot_element_date].x = (l.slot_width - l.thumb_width - 2 * m) - static_cast<float>(date.cx);
    t[slot_element_date].y = l.slot_height - m - static_cast<float>(date.cy) + 7 * k;
    const d3d::text_size_t marker = size_of(slot_element_marker);
    t[slot_element_marker].x = m + font(l.font_big) * 0.5f;
    t[slot_element_marker].y =
        (font(l.font_big) - font(l.font_date)) + (l.slot_height - m - static_cast<float>(marker.cy)) + (k - 1) * 2.5f;
}

const std::shared_ptr<D3DTexture>& save_load_menu_t::empty_thumbnail()
{
    if (!empty_thumbnail_ && !empty_thumbnail_tried_) {
        empty_thumbnail_tried_ = true;
        empty_thumbnail_ = menu2::load_image_texture("thumbnail_empty");
    }
    return empty_thumbnail_;
}

} // namespace orvane::front
