#pragma once
// The key reception: after the player chose to assign or change a slot, waits for the next key
// (or pad button) to go down, refuses reserved keys with a notice, puts the key into the slot,
// takes it away from every other command that held it, saves and closes. Escape cancels on the
// keyboard; the pad cancels through the list.
#include "camp/settings/key_config_menu.h"
#include "core/inputter.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class kc_reception_node_t : public key_config_base_t, public inputter::node_t {
public:
    static constexpr std::int32_t input_order = static_cast<std::int32_t>(0x80000004);

    kc_reception_node_t(std::weak_ptr<camp::node_t> self, system_t& system, const node_path_t& parent_path,
                        std::int32_t action, int device, std::int32_t command, int slot);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_list_opened(const std::shared_ptr<menu_t>& list) override;
    void on_input(const inputter::state_t& state) override;

    std::int32_t action;
    int device;
    std::int32_t command;
    int slot;
    std::shared_ptr<void> prompt;
    // The refusal notice shown last; it goes with the node.
    std::shared_ptr<void> box;

private:
    void fill(widget::menu::menu_t& target);
    // True when the key ended the reception.
    bool take_key(int key, const inputter::state_t& state);
    bool take_button(int button, const inputter::state_t& state);
    // Puts the code into the slot and takes it from the listed commands; false (after "se003")
    // when the slot is no field.
    bool assign_freed(int code, const std::vector<int>& users);
    void accept(const inputter::state_t& state);
};

} // namespace orvane::camp
