#include "camp/settings/kc_targets_menu.h"

#include "battle/text/bt_text.h"
#include "camp/settings/kc_target_sub_menu.h"
#include "camp/settings/settings_list.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "device/input/di_application.h"
#include "foundation/settings/settings.h"
#include "interface/hud/boxes/key_texts.h"
#include "ui/menu2/item.h"

#include <array>

namespace orvane::camp {

using namespace settings_list;

const std::array<kc_target_t, 32> kc_targets = {{
    {2, -1},   {3, -1},   {51, kc_pad}, {50, kc_pad}, {53, kc_pad},   {52, kc_pad},   {54, kc_pad},   {57, kc_pad},
    {56, kc_pad}, {55, kc_pad}, {1, -1},  {4, -1},     {5, -1},       {14, -1},       {6, -1},        {7, -1},
    {8, -1},   {9, -1},   {10, -1},     {11, -1},     {12, -1},       {13, -1},       {100, kc_pad},  {101, kc_pad},
    {102, kc_pad}, {103, kc_pad}, {104, kc_pad}, {105, kc_pad}, {106, kc_pad}, {107, kc_pad}, {108, kc_pad},
    {109, kc_pad},
}};

namespace {

constexpr int targets_rows = 15;
constexpr int targets_width = 380;
constexpr int label_and_right_cell = 1;
constexpr std::int32_t unbound_text = 25;
constexpr std::int32_t reset_text = 87;
constexpr std::int32_t reset_question = 389;
constexpr std::int32_t reset_notice = 390;

bool pad_recognised()
{
    const DIApplication* input = DIApplication::current();
    return input && (input->devices & DEVICE_PAD);
}

} // namespace

kc_targets_menu_t::kc_targets_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                                     int device)
    : key_config_base_t(std::move(self), system, parent_path), device(device)
{
    build();
}

void kc_targets_menu_t::build()
{
    open_list(text_size, position, targets_rows, targets_width, label_and_right_cell,
              {[this](widget::menu::menu_t& target) { fill(target); }});
}

void kc_targets_menu_t::fill(widget::menu::menu_t& target)
{
    target.set_cursor_appearance_flag(true);
    target.set_row_text(interface_text(kc_device_text(device)), "", title_colour);
    for (const kc_target_t& entry : kc_targets) {
        if (entry.excluded_device == device)
            continue;
        std::string binding = keys->binding_text(device, entry.command);
        if (binding.empty()) {
            binding = interface_text(unbound_text);
        } else if (device == kc_pad && pad_recognised()) {
            string_t renamed(binding);
            Interface::apply_key_text_rules(renamed);
            binding = std::string(renamed.view());
        }
        target.add_labeled_row(std::string(battle::get_bt_text(command_group, entry.command).view()), binding,
                               any::CAny(std::int64_t{entry.command}), plain_colour, 0);
    }
    target.add_labeled_row(interface_text(reset_text), "", any::CAny(std::int64_t{kc_targets_row::reset}),
                           plain_colour, 0);
    const any::CAny back(std::int64_t{kc_targets_row::back});
    if (io->in_dungeon())
        target.set_marker(back);
    else
        target.add_labeled_row(interface_text(back_text), "", back, plain_colour, 0);
}

float kc_targets_menu_t::cursor_fraction()
{
    if (!list)
        return 1.0f;
    menu2::CMenu2& grid = list->grid();
    grid.ApplyPendingChanges();
    const menu2::frect_t view = grid.OuterRect();
    const menu2::GridT cursor = grid.GetCursor();
    const menu2::frect_t row = grid.CellRect(cursor.column, cursor.row);
    if (view.bottom == view.top)
        return 1.0f;
    const float view_middle = (view.top + view.bottom) / 2, row_middle = (row.top + row.bottom) / 2;
    const float p = view_middle > row_middle ? row.top : row.bottom;
    return (p - view.top) / (view.bottom - view.top);
}

void kc_targets_menu_t::choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                               bool fresh)
{
    const std::int32_t row = row_integer(value).value_or(kc_targets_row::back);
    if (row == kc_targets_row::back) {
        cancel(input, fresh);
        return;
    }
    if (row == kc_targets_row::reset) {
        play("se001");
        ask_reset();
        return;
    }
    if (!open_child<kc_target_sub_menu_t>(input, device, row, cursor_fraction())) {
        play("se003");
        return;
    }
    if (item)
        menu2::item_data_set_highlight(*item);
    play("se001");
}

void kc_targets_menu_t::ask_reset()
{
    const std::string name = interface_text(kc_device_text(device));
    // The reset's help stays shown while the question is open.
    std::vector<std::shared_ptr<void>> shown;
    if (system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_text(reset_text));
    const std::weak_ptr<node_t> self = weak_self();
    box = message_box_port().query(*system, string_t(filled_text(reset_question, name)), string_t(),
                                   [self, shown, name](bool yes) {
                                       if (auto menu = std::dynamic_pointer_cast<kc_targets_menu_t>(self.lock()))
                                           menu->commit(yes, name);
                                   },
                                   false);
}

void kc_targets_menu_t::commit(bool yes, const std::string& name)
{
    if (!yes) {
        back_to_list();
        return;
    }
    keycfg_t defaults = keycfg_t::defaults();
    if (device == kc_keyboard) {
        kc_copy_keys(*keys, defaults);
    } else if (device == kc_pad) {
        kc_copy_buttons(*keys, defaults);
    } else {
        play("se003");
        return;
    }
    kc_store(*keys);
    rebuild();
    const std::weak_ptr<node_t> self = weak_self();
    box = message_box_port().notice(*system, string_t(filled_text(reset_notice, name)),
                                    [self] {
                                        if (auto menu = std::dynamic_pointer_cast<kc_targets_menu_t>(self.lock()))
                                            menu->back_to_list();
                                    },
                                    0.0f);
}

void kc_targets_menu_t::back_to_list()
{
    refresh();
    if (list && settings.cursor_auto_move != 0)
        list->reactivate_once();
}

void kc_targets_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value || !system->balloon_viewer)
        return;
    balloon_viewer_t& balloon = *system->balloon_viewer;
    const std::optional<std::int32_t> row = row_integer(*value);
    if (row == kc_targets_row::reset)
        shown.push_back(balloon.show_text(reset_text));
    else if (!row || row == kc_targets_row::back)
        shown.push_back(balloon.show_text(back_text));
    else
        shown.push_back(balloon.show_texts(battle::get_bt_text(command_group, *row),
                                           battle::get_bt_text_at(command_group, *row, 1), true, true));
}

} // namespace orvane::camp
