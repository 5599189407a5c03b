#pragma once
// The present member's ten shortcut slots as a list: a slot's row uses the item or skill it holds.
// The command menu opens it on the first slot, the dungeon's shortcut keys on the pressed one.
#include "camp/menus/items/item_rows.h"
#include "camp/menus/skills/skill_menus.h"
#include "camp/menus/skills/summon_menu.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::camp {

// The inventory index of the slot a shortcut {id, sub} uses: equipment by id and plus value;
// other items the identified stack of the id with the fewest items (the earlier on a tie).
std::optional<std::int32_t> find_shortcut_slot(std::uint32_t id, std::uint32_t sub);

// What choosing a held item's shortcut does, worked out once per row.
enum class shortcut_item_state_t : std::int32_t {
    unknown = 0,
    refused = 1,
    appraise = 2,
    use_type_2 = 3,
    extra = 4,
    use = 5,
    equip = 6,
    unequip = 7,
    first_action = 8,
    second_action = 9,
    third_action = 10,
    transfer = 11,
};

class shortcuts_menu_t {
public:
    class common_data_t {
    public:
        explicit common_data_t(int number) : number(number) {}
        virtual ~common_data_t() = default;
        // "%d {%02x}%s" with the slot's number.
        std::string numbered(std::int32_t icon, std::string_view text) const;

        int number;
    };

    class empty_data_t : public itemlike_data_t, public common_data_t {
    public:
        empty_data_t(system_t& system, int number) : common_data_t(number), system(&system) {}

        row_key_t key() const override { return {}; }
        string_t name() const override;
        string_t count_text() const override { return {}; }
        bool selectable() const override { return false; }
        void show_details(holders_t&, int) const override {}
        void on_focus(holders_t&) const override {}
        result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override
        {
            return refused;
        }
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<empty_data_t>(*this); }

        system_t* system;
    };

    // An item the party no longer holds.
    class devoid_data_t : public item_data_t, public common_data_t {
    public:
        devoid_data_t(system_t& system, const info::unitinf_t& row, std::uint32_t sub, int number);

        string_t name() const override;
        string_t count_text() const override { return {}; }
        bool selectable() const override { return false; }
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override
        {
            return refused;
        }
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<devoid_data_t>(*this); }
    };

    // An inventory slot the shortcut uses.
    class have_data_t : public item_data_t, public item_data_t::holding_t, public common_data_t {
    public:
        have_data_t(system_t& system, const data::item_t& slot, std::int32_t index, int number)
            : item_data_t(system, slot), common_data_t(number), slot_index(index)
        {
        }

        data::item_list_id list_id() const override { return data::item_list_id::inventory; }
        std::int32_t index() const override { return slot_index; }
        string_t name() const override;
        string_t count_text() const override { return {}; }
        bool selectable() const override { return state() != shortcut_item_state_t::refused; }
        void on_focus(holders_t& holders) const override;
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<have_data_t>(*this); }

        shortcut_item_state_t state() const;

        std::int32_t slot_index;

    private:
        result_id open_picker(itemlike_menu_t& menu, const inputter::state_t& input) const;

        mutable shortcut_item_state_t cached_state = shortcut_item_state_t::unknown;
    };

    // A skill slot, shown and used as the skill list T shows and uses it while `available`.
    template <class T>
    class skill_data_t : public T::data_t, public common_data_t {
    public:
        template <class... Args>
        skill_data_t(int number, bool available, Args&&... args)
            : T::data_t(std::forward<Args>(args)...), common_data_t(number), available(available)
        {
        }

        string_t name() const override;
        string_t count_text() const override { return {}; }
        bool selectable() const override;
        void on_focus(itemlike_data_t::holders_t& holders) const override
        {
            if (available)
                T::data_t::on_focus(holders);
        }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<skill_data_t>(*this); }

        bool available;
    };

    class plugin_t : public itemlike_plugin_t {
    public:
        plugin_t(system_t& system, int initial_row) : system(&system), initial_cursor_row(initial_row) {}

        void adjust_position(list_position_t& position) override { position = {160, 140}; }
        int visible_rows() override { return -1; }
        int list_width() override { return -1; }
        string_t title() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
        int initial_row() override { return std::exchange(initial_cursor_row, -1); }
        bool has_close_row() override { return true; }
        bool digit_keys_choose() override { return true; }
        bool rebuild_on_switch_player() override { return true; }
        bool wants_balloon() override { return false; }

        system_t* system;
        int initial_cursor_row;
    };
};

// Opens the shortcut list as the first menu of a camp, the cursor on `slot`; "se003" when it
// did not open.
void open_shortcut_list(system_t& system, int slot);

} // namespace orvane::camp
