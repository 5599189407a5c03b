#include "front/save_load/save_load_menu.h"

#include "core/ports.h"
#include "device/d3d/resources/d3d_texture.h"
#include "front/toplevel/menu_placement.h"
#include "front/toplevel/messagebox.h"
#include "front/save_load/newest_save.h"
#include "front/save_load/save_load_skins.h"
#include "front/system_menu/system_action_ports.h"
#include "front/system_menu/system_actions.h"
#include "front/system_menu/system_menu.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "ui/menu2/font.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/image_texture.h"

#include <algorithm>
#include <cmath>

namespace orvane::front {
namespace {

using platform::text::utf8_to_cp932;

constexpr D3DCOLOR white = 0xFFFFFFFF;
constexpr D3DCOLOR grey = 0xFF808080;
// Pages "1" to "10", then the automatic saves' and the interrupt save's.
constexpr int numbered_pages = 10;

int rnd(float value) { return static_cast<int>(value + 0.5f); }

std::shared_ptr<D3DFont> font_of(int face_kind, unsigned size)
{
    return menu2::GetFont(menu2::face_kind_t{face_kind}, static_cast<int>(size), false);
}

menu2::CMenu2Item side_item(const char* label, D3DCOLOR colour, int id, std::uint32_t extra_flags, unsigned font_size)
{
    menu2::CMenu2Item item = menu2::make_item_data(menu2::item_standard_button | extra_flags, utf8_to_cp932(label), colour);
    item.id = id;
    item.font = font_of(1, font_size);
    return item;
}

// A side menu is sized by its items: cells as wide as its widest label with a font size to
// spare, and a whole number of pixels high.
void size_side_menu(menu2::CMenu2& menu, float x, float y, unsigned font_size)
{
    float widest = 0;
    for (int row = 0; row < menu.RowCount(); ++row) {
        const menu2::CMenu2Item* item = menu.GetItem(0, row);
        d3d::text_size_t size;
        if (item->font)
            item->font->MeasureText(&size, item->text.data(), item->text.data() + item->text.size(), 0, nullptr);
        widest = std::max(widest, static_cast<float>(size.cx));
    }
    place_widget(menu, x, y, 0, 0);
    size_cells(menu, widest + static_cast<float>(font_size), static_cast<float>(rnd(static_cast<float>(font_size) * 1.2f)));
    menu.SetCursorAppearance(std::make_shared<menu2::CStandardCursorAppearance>());
}

} // namespace

save_load_menu_t::save_load_menu_t(bool grouped, int mode, bool switch_forced, int initial_page)
    : toplevel_menu_t(grouped), config_(make_save_load_config(mode)),
      layout_(compute_save_load_layout(config_, current_save_load_view())), switch_forced_(switch_forced),
      can_switch_(switch_forced || (grouped && (config_.is_save ? loading_allowed() : saving_allowed()))),
      initial_page_(initial_page), title_x_(layout_.title_x), title_y_(layout_.title_y),
      page_grids_(static_cast<std::size_t>(config_.page_count))
{
}

save_load_menu_t::~save_load_menu_t() = default;

void save_load_menu_t::build(int cursor)
{
    system_action_ports().refresh_slots();
    build_fonts();
    build_images();
    build_frame();
    build_mode_menu();
    build_operation_menu();
    build_tab_row();
    show_first_page(cursor);
    prompt_ = caption();
}

void save_load_menu_t::build_fonts()
{
    const save_load_layout_t& l = layout_;
    const std::pair<int, unsigned> faces[slot_element_count] = {
        {0, l.font_number}, {1, l.font_small}, {1, l.font_big}, {0, l.font_date}, {1, l.font_big}};
    for (int element = 0; element < slot_element_count; ++element)
        fonts_[element] = font_of(faces[element].first, faces[element].second);
    prompt_font_ = font_of(1, l.font_prompt);
}

void save_load_menu_t::build_images()
{
    new_image_ = menu2::load_image_texture("new");
    quick_image_ = menu2::load_image_texture("quick");
    title_image_ = menu2::load_image_texture(config_.is_save ? "save" : "load");
    bin_image_ = menu2::load_image_texture("bin");
    const float s = view_scale_of(layout_);
    if (title_image_)
        title_x_ -= static_cast<float>(title_image_->image_width) * s * 0.5f;
    if (bin_image_) {
        const int w = static_cast<int>(static_cast<float>(bin_image_->image_width) * s);
        const int h = static_cast<int>(static_cast<float>(bin_image_->image_height) * s);
        const int left = static_cast<int>(layout_.bin_x + static_cast<float>(w) / 2);
        const int top = static_cast<int>(layout_.bin_y - static_cast<float>(h) / 2);
        bin_rect_ = {left, top, left + w, top + h};
    }
}

void save_load_menu_t::build_frame()
{
    const save_load_layout_t& l = layout_;
    frame_menu_ = std::make_shared<menu2::CMenu2>();
    place_widget(*frame_menu_, l.frame_x, l.frame_y, l.frame_width, l.frame_height);
    auto skin = std::make_shared<frame_appearance_t>(config_, layout_);
    frame_menu_->SetFrameAppearance(skin);
    frame_menu_->on_background_draw = [this](menu2::CMenu2&, menu2::state_scope_t& scope, const menu2::frect_t&) {
        draw_background(scope);
    };
    frame_menu_->SetSkinScale(1);
    // The label stands in the space left of the tabs; the frame itself takes no input.
    frame_menu_->SetFrameMargins(0, 0, 0, 0);
    size_cells(*frame_menu_, l.tab_inset, l.tab_height);
    menu2::CMenu2Item label = menu2::make_item_data(menu2::item_standard_button, utf8_to_cp932("ページ"), 0xFF7FF4FF);
    label.state = 0;
    label.font = font_of(1, l.font_tab);
    frame_menu_->Append(std::move(label));
    frame_menu_->SetEnabled(false);
    snap_menu_items(*frame_menu_);

    // The title's centre moves left by half the skin's left border.
    const menu2::frect_t outer = menu2::placement_t::layout().apply(frame_menu_->OuterRect());
    skin->SetOuterRect(outer);
    skin->Layout();
    title_x_ -= (skin->ContentRect().left - outer.left) * 0.5f;
    title_x_ = static_cast<float>(rnd(title_x_));
    title_y_ = static_cast<float>(rnd(title_y_));
}

void save_load_menu_t::build_mode_menu()
{
    const save_load_layout_t& l = layout_;
    mode_menu_ = std::make_shared<menu2::CMenu2>(
        [this](menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) { on_mode_decide(menu, decided, cell); });
    const float y = title_image_ ? title_y_ + static_cast<float>(title_image_->image_height) * view_scale_of(l) + l.title_gap
                                 : l.mode_menu_y;
    mode_menu_->on_background_draw = [this](menu2::CMenu2& menu, menu2::state_scope_t& scope, const menu2::frect_t&) {
        draw_dragged_slot(scope, menu);
    };
    mode_menu_->on_input_filter = [this](menu2::CMenu2&, menu2::Input_ID id, bool no_wrap, bool keep_pointer, bool) {
        return filter_mode_input(id, no_wrap, keep_pointer);
    };
    mode_menu_->SetSkinScale(1);
    const std::uint32_t locked = can_switch_ ? 0 : menu2::item_decide_selects_nothing;
    const D3DCOLOR other_mode = can_switch_ ? white : grey;
    constexpr D3DCOLOR own_mode = 0xFF7FF4FF;
    mode_menu_->Append(side_item("セーブ", config_.is_save ? own_mode : other_mode, save_mode, locked, l.font_mode));
    mode_menu_->Append(side_item("ロード", config_.is_save ? other_mode : own_mode, load_mode, locked, l.font_mode));
    mode_menu_->Append(side_item("もどる", white, save_load_back_id, 0, l.font_mode));
    size_side_menu(*mode_menu_, l.mode_menu_x, y, l.font_mode);
    mode_menu_->SetCursor(0, can_switch_ ? (config_.is_save ? 1 : 0) : 2);
    snap_menu_items(*mode_menu_);
}

void save_load_menu_t::build_operation_menu()
{
    const save_load_layout_t& l = layout_;
    operation_menu_ = std::make_shared<menu2::CMenu2>(
        [this](menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) { on_operation_decide(menu, decided, cell); });
    operation_menu_->on_background_draw = [this](menu2::CMenu2& menu, menu2::state_scope_t& scope,
                                                 const menu2::frect_t&) { draw_dragged_slot(scope, menu); };
    operation_menu_->on_item_draw = [this](menu2::CMenu2&, menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                                           const menu2::GridT&, const menu2::frect_t& cell) {
        return draw_operation_item(scope, item, cell);
    };
    operation_menu_->on_input_filter = [this](menu2::CMenu2&, menu2::Input_ID id, bool no_wrap, bool keep_pointer,
                                              bool) { return filter_operation_input(id, no_wrap, keep_pointer); };
    operation_menu_->Append(side_item("コピー", white, 1, 0, l.font_operation));
    operation_menu_->Append(side_item("移動", white, 2, 0, l.font_operation));
    operation_menu_->Append(side_item("削除", white, 3, 0, l.font_operation));
    size_side_menu(*operation_menu_, l.operation_menu_x, l.operation_menu_y, l.font_operation);
    snap_menu_items(*operation_menu_);
}

void save_load_menu_t::build_tab_row()
{
    const save_load_layout_t& l = layout_;
    menu2::CMenu2& tabs = *menu_;
    place_widget(tabs, l.tab_row_x, l.tab_row_y, l.tab_row_width, l.tab_height);
    tabs.SetFrameMargins(0, 0, 0, 0);
    size_cells(tabs, l.tab_width, l.tab_height);
    tabs.on_cursor_moved = [this](menu2::CMenu2&, const menu2::GridT& cell) { on_tab_cursor(cell); };
    tabs.on_background_draw = [this](menu2::CMenu2& menu, menu2::state_scope_t& scope, const menu2::frect_t&) {
        draw_dragged_slot(scope, menu);
    };
    tabs.on_update = [this](menu2::CMenu2&, double) { advance(); };
    tabs.on_item_draw = [this](menu2::CMenu2&, menu2::state_scope_t& scope, const menu2::CMenu2Item& item,
                               const menu2::GridT&, const menu2::frect_t& cell) { return draw_tab_item(scope, item, cell); };
    tabs.on_input_filter = [this](menu2::CMenu2&, menu2::Input_ID id, bool no_wrap, bool keep_pointer, bool) {
        return filter_tab_input(id, no_wrap, keep_pointer);
    };
    tabs.SetCursorAppearance(std::make_shared<cursor_appearance_t>());
    const std::shared_ptr<D3DFont> font = font_of(1, l.font_tab);
    // The save menu's row holds the numbered pages only.
    for (int tab = 0; tab < config_.page_count; ++tab) {
        std::string label = tab < numbered_pages ? std::to_string(tab + 1)
                            : tab < numbered_pages + config_.auto_pages ? std::string("Auto")
                                                                        : utf8_to_cp932("中断");
        menu2::CMenu2Item item = menu2::make_item_data(menu2::item_standard_button, std::move(label), white);
        item.id = tab;
        item.font = font;
        tabs.ColumnBegin();
        tabs.Append(std::move(item));
        tabs.ColumnEnd();
    }
    tab_count_ = config_.page_count;
    snap_menu_items(tabs);
    // Built after the frame, so drawn over it.
    menu2::CWidgets::GetInstance().Resort(tabs);
}

void save_load_menu_t::show_first_page(int cursor)
{
    const newest_saves_t newest = find_newest(config_);
    newest_slot_ = newest.slot;
    newest_auto_slot_ = newest.auto_slot;
    const bool given = initial_page_ >= 0 && initial_page_ < numbered_pages + 2;
    const int page = std::min(given ? initial_page_ : newest.page, config_.page_count - 1);
    initial_page_ = -1;
    menu2::CMenu2& grid = show_page(page);
    menu2::CWidgets& widgets = menu2::CWidgets::GetInstance();
    widgets.Resort(grid);
    if (!given)
        menu_->SetCursor(current_page_, 0);
    if (cursor != 0)
        grid.SetCursor(cursor / config_.rows, cursor % config_.rows);
    // After a switch of mode the side menus keep the input until the player moves to the grid.
    if (given)
        widgets.Resort(*mode_menu_);
}

void save_load_menu_t::switch_mode(int target_mode)
{
    if (target_mode != save_mode && target_mode != load_mode) {
        core::shell_port().play_sound("se003");
        return;
    }
    const bool saving = target_mode == save_mode;
    if (!(saving ? saving_allowed() : loading_allowed())) {
        push_toplevel_menu(std::make_shared<messagebox_t>(
            grouped_, utf8_to_cp932(saving ? "セーブ禁止です。" : "ロード禁止です。").c_str(),
            utf8_to_cp932("お知らせ").c_str(), MB_OK, nullptr));
        return;
    }
    // This menu goes first; it is held until the other one is open, so the host stays.
    const auto self = shared_from_this();
    const int page = current_page_;
    const menu2::CMenu2* grid = page_grid(page);
    const int cursor = grid != nullptr ? grid->GetCursor().column * config_.rows + grid->GetCursor().row : 0;
    close(false);
    std::shared_ptr<toplevel_menu_t> other;
    if (saving)
        other = make_save_menu(grouped_, switch_forced_, page, cursor);
    else
        other = make_load_menu(grouped_, switch_forced_, page, cursor);
    push_toplevel_menu(std::move(other));
    core::shell_port().play_sound("se001");
}

menu2::CMenu2* save_load_menu_t::page_grid(int page) const
{
    if (page < 0 || page >= config_.page_count)
        return nullptr;
    return page_grids_[static_cast<std::size_t>(page)].get();
}

const slot_view_t* save_load_menu_t::slot_view(int slot) const
{
    const auto found = slot_views_.find(slot);
    return found != slot_views_.end() ? &found->second : nullptr;
}

bool save_load_menu2_t::read_header(unsigned slot, data::slot_header_t& out) const { return data::read_header(slot, out); }

save_menu_t::save_menu_t(bool grouped, bool switch_forced, int initial_page)
    : save_load_menu2_t(grouped, save_mode, switch_forced, initial_page)
{
}

void save_menu_t::decide_slot(int slot)
{
    if (slot < 0) {
        close(false);
        return;
    }
    pending_slot_ = slot;
    const auto self = std::static_pointer_cast<save_menu_t>(shared_from_this());
    SaveAndNotify(slot, 0, grouped_, 0, 0, [weak = std::weak_ptr(self)](int result) {
        const auto menu = weak.lock();
        if (!menu)
            return;
        if (result != 0) {
            menu->pending_slot_ = -1;
            return;
        }
        if (menu->grouped())
            close_toplevel_group(false);
        else
            menu->close(false);
    });
}

bool save_menu_t::can_select(unsigned slot, const data::slot_header_t&) const
{
    return slot < static_cast<unsigned>(data::player_slot_count);
}

load_menu_t::load_menu_t(bool grouped, bool switch_forced, int initial_page)
    : save_load_menu2_t(grouped, load_mode, switch_forced, initial_page)
{
}

void load_menu_t::decide_slot(int slot)
{
    if (slot < 0) {
        close(false);
        return;
    }
    loading_slot_ = slot;
    const auto self = std::static_pointer_cast<load_menu_t>(shared_from_this());
    LoadAndNotify(slot, 0, grouped_, 0, 0, [weak = std::weak_ptr(self)](int result) {
        if (result == 0) {
            // The load has closed every menu already when it reset the scenario.
            close_toplevel_group(true);
            return;
        }
        if (const auto menu = weak.lock())
            menu->loading_slot_ = -1;
    });
}

bool load_menu_t::can_select(unsigned slot, const data::slot_header_t& header) const
{
    return header.used != 0 && slot <= static_cast<unsigned>(data::interrupt_save_slot);
}

std::shared_ptr<save_menu_t> make_save_menu(bool grouped, bool switch_forced, int initial_page, int cursor)
{
    auto menu = std::make_shared<save_menu_t>(grouped, switch_forced, initial_page);
    menu->build(cursor);
    return menu;
}

std::shared_ptr<load_menu_t> make_load_menu(bool grouped, bool switch_forced, int initial_page, int cursor)
{
    auto menu = std::make_shared<load_menu_t>(grouped, switch_forced, initial_page);
    menu->build(cursor);
    return menu;
}

bool is_save_load_menu_open() { return is_menu_open<save_load_menu_t>(); }

bool is_standalone_save_load_menu_open()
{
    return find_open_menu<save_load_menu_t>([](const save_load_menu_t& menu) { return !menu.grouped(); }) != nullptr;
}

std::shared_ptr<save_load_menu_t> find_standalone_save_menu()
{
    return find_open_menu<save_load_menu_t>(
        [](const save_load_menu_t& menu) { return !menu.grouped() && menu.config().mode == save_mode; });
}

std::shared_ptr<save_load_menu_t> find_standalone_load_menu()
{
    return find_open_menu<save_load_menu_t>(
        [](const save_load_menu_t& menu) { return !menu.grouped() && menu.config().mode == load_mode; });
}

bool open_save_menu(bool standalone, std::uint8_t switch_forced)
{
    if (is_standalone_save_load_menu_open())
        return false;
    push_toplevel_menu(make_save_menu(!standalone, switch_forced != 0));
    return true;
}

bool open_load_menu(bool standalone)
{
    if (is_standalone_save_load_menu_open())
        return false;
    push_toplevel_menu(make_load_menu(!standalone));
    return true;
}

} // namespace orvane::front
