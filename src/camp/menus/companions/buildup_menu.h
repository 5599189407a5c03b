#pragma once
// The build-up list (command 69): the companions with their levels. Choosing one opens a small
// menu beside it that offers a rise of k levels for every k the money pays, up to the companion
// level cap, and buys the chosen rise.
#include "camp/menus/lists/itemlike_submenu.h"
#include "camp/menus/companions/valet_rows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class buildup_menu_t : public itemlike_submenu_t {
public:
    class data_t;
    class plugin_t;

    // The place beside the chosen row is taken from the list it was chosen in.
    buildup_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);

    void build() override;
    // Left and right page through the rises.
    int filter_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer) override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    // The price of the rise under the cursor on the money panel, and the status after it.
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    std::int32_t valet() const;

    // The choice menu built last, and whether it listed rises.
    static inline std::weak_ptr<buildup_menu_t> current;
    static inline bool choices_listed = false;

    // Entry k: the price of k levels (entry 0 is 0), as far as the money went at the build.
    std::vector<std::int32_t> choices;
    list_position_t position;
    std::shared_ptr<void> status;

private:
    void fill(widget::menu::menu_t& target);
    void rise(std::int32_t levels, const inputter::state_t& input);
};

// A companion with its level on the right.
class buildup_menu_t::data_t : public base_valets_menu_t::data_t {
public:
    data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet);

    string_t count_text() const override;
    bool selectable() const override { return true; }
    // White below the level cap, grey at it.
    D3DCOLOR color(bool selectable) const override;
    // Opens the choice menu.
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;
    std::unique_ptr<itemlike_data_t> clone() const override;
    // The status and the next level's price on the money panel.
    void preview(holders_t& holders, balloon_viewer_t* viewer) const override;
};

// Titled 69, captioned 206.
class buildup_menu_t::plugin_t : public titled_valets_plugin_t {
public:
    // While the list lives, companions' statuses show their build-up form.
    explicit plugin_t(system_t& system);

    std::shared_ptr<const itemlike_data_t> make_row(itemlike_menu_t& menu, std::int32_t valet) override;

    std::shared_ptr<bool> build_up_form;
};

} // namespace orvane::camp
