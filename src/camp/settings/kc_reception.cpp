#include "camp/settings/kc_reception.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/settings/kc_target_sub_menu.h"
#include "camp/settings/settings_list.h"
#include "camp/system/message_boxes.h"
#include "core/ports.h"
#include "foundation/settings/modifier_keys.h"

#include <array>
#include <vector>

namespace orvane::camp {

using namespace settings_list;

namespace {

constexpr int escape_key = 1;
constexpr int pad_buttons = 32;
constexpr std::int32_t waiting_row = 393;
constexpr std::int32_t key_name_group = 5;
constexpr std::int32_t reserved_notice = 386;

} // namespace

kc_reception_node_t::kc_reception_node_t(std::weak_ptr<camp::node_t> self, system_t& system,
                                         const node_path_t& parent_path, std::int32_t action, int device,
                                         std::int32_t command, int slot)
    : key_config_base_t(std::move(self), system, parent_path), action(action), device(device), command(command),
      slot(slot)
{
    inputter::node_t::priority = input_order;
    prompt = kc_binding_balloon(system, kc_collect_slots(*keys, device, command), action, device, command, slot);
    if (const std::shared_ptr<camp::node_t> alive = shared_self())
        system.inputters.add(std::shared_ptr<inputter::node_t>(alive, static_cast<inputter::node_t*>(this)));
    build();
}

void kc_reception_node_t::build()
{
    open_list_default({[this](widget::menu::menu_t& target) { fill(target); }});
    // Only keys that go down from now on count: not the one that chose the slot.
    core::input_port().refresh_devices();
}

void kc_reception_node_t::fill(widget::menu::menu_t& target)
{
    const std::string name(battle::get_bt_text(command_group, command).view());
    target.set_row_text(filled_text(device == kc_keyboard ? 384 : 385, name), title_colour);
    target.add_text_row(0, interface_text(waiting_row), any::CAny(std::int64_t{back_text}), plain_colour, 0);
    target.grid().SetValuelessDecisionCancels(true);
    if (device == kc_keyboard)
        // The keys the reception waits for must not move or close the list.
        target.on_key = [](const inputter::state_t&, menu2::CMenu2&, menu2::Input_ID& id, bool&, bool& last) {
            if (!last)
                id = static_cast<menu2::Input_ID>(-1);
            return true;
        };
}

void kc_reception_node_t::on_list_opened(const std::shared_ptr<menu_t>& opened)
{
    if (opened)
        opened->set_cursor_appearance_flag(true);
}

void kc_reception_node_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                                 bool fresh)
{
    if (!fresh && device == kc_keyboard)
        return;
    if (row_integer(value) == back_text)
        cancel(input, fresh);
    else
        play("se003");
}

void kc_reception_node_t::on_input(const inputter::state_t& state)
{
    if (!state.fresh_input || !list || !list->grid().IsActive() || !list->grid().IsEnabled())
        return;
    const core::input_port_t& input = core::input_port();
    const std::shared_ptr<camp::node_t> keep = shared_self();
    if (device == kc_keyboard) {
        for (int key = 1; key < 256; ++key)
            if (input.key_down(std::uint8_t(key)) && !input.key_was_down(std::uint8_t(key)) && take_key(key, state))
                return;
    } else if (device == kc_pad) {
        for (int button = 0; button < pad_buttons; ++button)
            if (input.pad_button_down(button) && !input.pad_button_was_down(button) && take_button(button, state))
                return;
    }
}

bool kc_reception_node_t::take_key(int key, const inputter::state_t& state)
{
    if (key == escape_key) {
        cancel(state, true);
        return true;
    }
    // The key is stored with its right-hand modifier as the left-hand one, and checked as stored.
    const auto stored = std::uint8_t(normalize_modifier_key(std::uint32_t(key)));
    const auto [allowed, users] = keys->key_conflicts(command, stored);
    if (!allowed) {
        const string_t notice(filled_text(reserved_notice, battle::get_bt_text(key_name_group, key).view()));
        box = message_box_port().notice(*system, notice, {}, 0.0f);
        play("se003");
        return false;
    }
    if (!assign_freed(key, users))
        return false;
    accept(state);
    return true;
}

bool kc_reception_node_t::take_button(int button, const inputter::state_t& state)
{
    const std::vector<int> users = keys->conflicting_groups(kc_pad, command, button + 1);
    if (!assign_freed(button, users))
        return false;
    accept(state);
    return true;
}

bool kc_reception_node_t::assign_freed(int code, const std::vector<int>& users)
{
    // Assigned before and after the others give it up, so that it stays when the command itself
    // was among them.
    if (kc_assign(*keys, device, command, slot, code)) {
        kc_take_from(*keys, device, code, users);
        if (kc_assign(*keys, device, command, slot, code))
            return true;
    }
    play("se003");
    return false;
}

void kc_reception_node_t::accept(const inputter::state_t& state)
{
    kc_store(*keys);
    play("se001");
    state.fresh_input = false;
    suicide();
    rebuild_command_list(path);
}

} // namespace orvane::camp
