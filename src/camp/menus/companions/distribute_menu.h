#pragma once
// The youkon distribution of one companion: a grid of three slot rows, each with a raise and a
// lower command of 5, then confirm and back. The player plans additions from the pool (and,
// when youkon costs money, from the money) and sees them previewed; nothing reaches the game
// record before the confirmed commit. Decisions are queued by the grid's callbacks and worked
// off in the menu's advance step, so that auto-repeated refusals can stay silent.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/system/menu_node.h"
#include "core/advancer.h"
#include "ui/menu2/cursor_appearance.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace orvane::camp {

class distribute_menu_t : public menu_node_t, public advancer::node_t {
public:
    class CCursorAppearance;

    enum command_kind : std::int32_t { lower = 1, raise = 2, confirm = 3, back = 4 };
    // The state of a possible command.
    static constexpr std::int32_t possible = -1;

    // What every cell of the grid carries.
    struct datum_t {
        std::int32_t kind = 0;
        std::int32_t row = -1; // the slot row 0 to 2; -1 on the confirm and back rows
        std::int32_t state = possible;
    };
    struct event_t {
        std::int32_t kind = 0;
        std::int32_t row = -1;
        std::int32_t state = possible;
        bool fresh = true; // false only for an auto-repeated input
    };

    distribute_menu_t(const std::shared_ptr<distribute_menu_t>& self, system_t& system, const node_path_t& parent_path,
                      std::int32_t valet);

    void build() override;
    // Decisions come through the grid's own callbacks.
    void choose(menu2::CMenu2Item*, const any::CAny&, const inputter::state_t&, bool) override {}
    void advance(const advancer::state_t& state) override;

    // The grid's callbacks.
    void on_decided(bool decided, const menu2::GridT* cell, bool fresh);
    // The input command the grid handles instead (0 as it came, -1 none).
    int filter(menu2::Input_ID id, bool repeat);
    void preview_cell(const menu2::GridT* cell);

    // Writes the states, colours and texts of the plan into the grid.
    void refresh(bool with_preview);
    // The money a plan costs (btConfig 181 per point).
    std::int32_t cost_of(const std::array<std::int32_t, 4>& planned) const;
    // Adds the plan to the record and pays for it with the money and cost read when asked.
    void commit(std::int32_t cost, std::int32_t money);

    std::deque<event_t> events;
    // Planned additions by slot number; index 0 stays 0.
    std::array<std::int32_t, 4> plan{};
    holders_t status_handles;
    holders_t preview_handles;
    bool first_refresh = true;
    std::int32_t valet;
    std::shared_ptr<CCursorAppearance> cursor;
    // The notice shown last; it goes with the menu.
    std::shared_ptr<void> box;

private:
    void fill(widget::menu::menu_t& list);
    void queue_cell(const menu2::GridT& cell, bool fresh);
    void show_preview(const std::array<std::int32_t, 4>& planned, std::int32_t slot, std::int32_t step_size);
    void refuse(std::int32_t state);
    // Steps the slot of the cursor row while its command stays possible.
    void step_to_limit(std::int32_t kind);
    datum_t datum_at(int column, int row);
    bool on_slot_row() const;
};

// The cursor over the grid: on the raise and lower commands two cells wide, centred on the
// command's middle cell whichever of its three cells holds the cursor.
class distribute_menu_t::CCursorAppearance : public menu2::CStandardCursorAppearance {
public:
    explicit CCursorAppearance(const menu2::CMenu2& grid) : grid_(&grid) {}

    // The standard corners, widened on the commands unless plain.
    void Layout() override;
    // Lays out again when the cursor has moved to another cell.
    void Draw(menu2::state_scope_t& scope, const menu2::frect_t& rect) override;

    menu2::GridT last_cell;

private:
    const menu2::CMenu2* grid_;
};

} // namespace orvane::camp
