#pragma once
// The youkon list (command 74): the companions with the youkon assigned to their three slots.
// Choosing one opens a small menu beside it that leads to the distribution of pool youkon, or
// releases all three slots back into the pool after a question.
#include "camp/menus/companions/valet_rows.h"
#include "camp/system/menu_node.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

class youkon_menu_t {
public:
    class data_t;
    class plugin_t;
};

// The rows of the sub-menu; each value is also its text's id.
namespace youkon_row {
inline constexpr text_id distribute = 77;
inline constexpr text_id release = 76;
inline constexpr text_id back = 58;
} // namespace youkon_row

class youkon_menu_t::plugin_t : public base_valets_menu_t::plugin_t {
public:
    // On a youkon panel the pool's column shows for as long as the list lives.
    explicit plugin_t(system_t& system);

    void adjust_position(list_position_t& position) override;
    string_t title() override;
    string_t caption() override;
    bool has_close_row() override { return true; }
    std::shared_ptr<const itemlike_data_t> make_row(itemlike_menu_t& menu, std::int32_t valet) override;

    std::shared_ptr<void> pool_column;
};

// A companion with its assigned total on the right.
class youkon_menu_t::data_t : public base_valets_menu_t::data_t {
public:
    data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet);

    // The sum of the three slots (0 for a companion the record does not hold).
    string_t count_text() const override;
    bool selectable() const override { return true; }
    // Opens the sub-menu beside the row.
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;
    std::unique_ptr<itemlike_data_t> clone() const override;
    // The status, the youkon it holds and the youkon balloon of all three slots.
    void preview(holders_t& holders, balloon_viewer_t* viewer) const override;
};

class youkon_sub_menu_t : public menu_node_t {
public:
    youkon_sub_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                      std::int32_t valet);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    // Closing builds the list it was opened from again, which then shows the totals as they are.
    void on_suicide(bool teardown) override;

    // Empties the companion's slots into the pool (up to its cap) and its linked companions'.
    void release();

    std::int32_t valet;
    list_position_t position;
    // The notice shown last; it goes with the menu.
    std::shared_ptr<void> box;

private:
    void open_distribution(const inputter::state_t& input);
    void ask_release();
};

} // namespace orvane::camp
