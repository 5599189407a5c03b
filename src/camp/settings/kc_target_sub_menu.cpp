#include "camp/settings/kc_target_sub_menu.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/settings/kc_reception.h"
#include "camp/settings/kc_targets_menu.h"
#include "camp/settings/settings_list.h"
#include "camp/viewers/balloon_viewer.h"

#include <array>
#include <cmath>
#include <string>

namespace orvane::camp {

using namespace settings_list;

namespace {

constexpr int sub_menu_text_size = 25;
constexpr int sub_menu_dx = -40;
constexpr D3DCOLOR empty_slot_colour = 0xFF808080;
constexpr std::int32_t slot_label = 394;
constexpr std::int32_t bound_line = 395;

std::string slot_name(int slot)
{
    const std::array<battle::template_arg_t, 1> args{std::int32_t(slot + 1)};
    return battle::fill_text_template(battle::get_bt_text(0, slot_label).view(), args);
}

std::optional<kc_slot_row_t> slot_row_of(const any::CAny& value)
{
    if (const auto* body = value.body(); body && body->held_type() == typeid(kc_slot_row_t))
        return static_cast<const any::detail::any_body_t<kc_slot_row_t>*>(body)->value;
    if (const std::optional<std::int32_t> number = row_integer(value))
        return kc_slot_row_t{*number, 0};
    return std::nullopt;
}

} // namespace

kc_target_sub_menu_t::kc_target_sub_menu_t(std::weak_ptr<node_t> self, system_t& system,
                                           const node_path_t& parent_path, int device, std::int32_t command,
                                           float fraction)
    : menu_node_t(std::move(self), system, parent_path), device(device), command(command)
{
    collect_slots();
    single = slots.size() <= 1;
    const int rows_up = int(std::trunc(2.0f * float(slots.size()) * fraction + 0.2f));
    position = position_beside_row(sub_menu_dx, -rows_up);
    build();
}

void kc_target_sub_menu_t::collect_slots()
{
    slots = kc_collect_slots(data::key_config(), device, command);
}

void kc_target_sub_menu_t::build()
{
    open_list(sub_menu_text_size, position, -1, -1, single ? 0 : 1,
              {[this](widget::menu::menu_t& target) { fill_rows(target); }});
}

void kc_target_sub_menu_t::fill_rows(widget::menu::menu_t& target)
{
    const auto add = [&](const std::string& label, const std::string& text, any::CAny value, D3DCOLOR colour) {
        if (single)
            target.add_text_row(0, text, std::move(value), colour, 0);
        else
            target.add_labeled_row(label, text, std::move(value), colour, 0);
    };
    for (const auto& [slot, bound] : slots) {
        const std::int32_t action = bound ? kc_action::change : kc_action::assign;
        add(slot_name(slot), interface_text(action), any::CAny::hold(kc_slot_row_t{action, unsigned(slot)}),
            plain_colour);
        add("", interface_text(kc_action::clear), any::CAny::hold(kc_slot_row_t{kc_action::clear, unsigned(slot)}),
            bound ? plain_colour : empty_slot_colour);
    }
    const any::CAny back(std::int64_t{kc_action::back});
    if (io->in_dungeon())
        target.set_marker(back);
    else if (single)
        target.add_text_row(0, interface_text(kc_action::back), back, plain_colour, 0);
    else
        target.add_labeled_row(interface_text(kc_action::back), "", back, plain_colour, 0);
}

void kc_target_sub_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value,
                                  const inputter::state_t& input, bool fresh)
{
    const std::optional<kc_slot_row_t> row = slot_row_of(value);
    if (!row) {
        play("se003");
        return;
    }
    switch (row->first) {
    case kc_action::back:
        cancel(input, fresh);
        return;
    case kc_action::clear:
        clear_slot(int(row->second), input);
        return;
    case kc_action::assign:
    case kc_action::change:
        if (!open_child<kc_reception_node_t>(input, row->first, device, command, int(row->second))) {
            play("se003");
            return;
        }
        play("se001");
        suicide();
        return;
    default:
        play("se003");
        return;
    }
}

void kc_target_sub_menu_t::clear_slot(int slot, const inputter::state_t& input)
{
    keycfg_t& keys = data::key_config();
    kc_clear(keys, device, command, slot);
    kc_store(keys);
    play("se001");
    input.fresh_input = false;
    const std::shared_ptr<node_t> keep = shared_self();
    suicide();
    rebuild_command_list(path);
}

void rebuild_command_list(const node_path_t& path)
{
    for (auto entry = path.rbegin(); entry != path.rend(); ++entry)
        if (const auto list = std::dynamic_pointer_cast<kc_targets_menu_t>(entry->lock())) {
            list->rebuild();
            return;
        }
}

void kc_target_sub_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value || !system->balloon_viewer)
        return;
    if (const auto* body = value->body(); body && body->held_type() == typeid(kc_slot_row_t)) {
        const kc_slot_row_t row = static_cast<const any::detail::any_body_t<kc_slot_row_t>*>(body)->value;
        shown.push_back(kc_binding_balloon(*system, slots, row.first, device, command, int(row.second)));
    } else if (const std::optional<std::int32_t> number = row_integer(*value)) {
        shown.push_back(system->balloon_viewer->show_text(*number));
    }
}

std::shared_ptr<void> kc_binding_balloon(system_t& system, const std::map<int, bool>& slots, std::int32_t action,
                                         int device, std::int32_t command, int slot)
{
    if (!system.balloon_viewer)
        return {};
    const std::string action_text = interface_text(action);
    const std::string heading = slots.size() > 1 ? slot_name(slot) + " " + action_text : action_text;
    std::string current;
    if (slots.contains(slot)) {
        const std::string bound =
            data::key_config().binding_text(device, command, [slot](int index) { return index == slot; });
        if (!bound.empty()) {
            current = filled_text(bound_line, bound);
        }
    }
    if (current.empty())
        current = interface_text(device == kc_keyboard ? 391 : 392);
    const std::string name(battle::get_bt_text(command_group, command).view());
    const std::array<battle::template_arg_t, 2> args{std::string_view(name), std::string_view(current)};
    const std::string body = battle::fill_text_template(battle::get_bt_text_at(0, action, 1).view(), args);
    return system.balloon_viewer->show_texts(string_t(heading), string_t(body), false, false);
}

} // namespace orvane::camp
