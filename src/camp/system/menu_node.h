#pragma once
// The base of every camp menu: a node of the camp tree that owns at most one list widget and
// turns the widget's callbacks into its own operations. Derived menus describe their rows
// (`build`), what a chosen row does (`choose`) and what the cursor shows (`on_cursor`); the base
// opens and registers the list, keeps its place across a rebuild, closes itself or a branch of
// the tree by result code, and keeps the focus order of the menus.
#include "camp/system/camp_node.h"
#include "camp/system/camp_system.h"
#include "core/inputter.h"
#include "data/party/camp_io.h"
#include "ui/widget/list_menu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::camp {

// What the list's update tells its menu every frame.
struct list_update_t {
    double dt = 0.0;
    double live_dt = 0.0; // dt while the list is live, else 0
    bool window_active = false;
    bool on_top = false; // the camp is the top process
    bool live = false;
    bool accepts_input = false;
};

// Where a list stood: its first row in view (NaN for none) and its cursor row.
struct list_anchor {
    float position = widget::menu::unset;
    std::int32_t row = widget::menu::cursor_row;
};

struct list_setup {
    // Called once the list exists, before the saved place is restored.
    std::function<void(widget::menu::menu_t&)> fill;
};

// A list position in layout pixels; widget_choice leaves a coordinate to the widget.
struct list_position_t {
    std::int32_t x = widget::menu::widget_choice;
    std::int32_t y = widget::menu::widget_choice;
    bool operator==(const list_position_t&) const = default;
};

// The result codes menus hand to apply_result.
namespace result {
inline constexpr result_id nothing = 0;
inline constexpr result_id rebuild = 1;
inline constexpr result_id close = 2;
inline constexpr result_id close_too = 3;
inline constexpr result_id close_to_first_level = 4;
inline constexpr result_id close_to_command_menu = 5;
inline constexpr result_id close_all = 6;
} // namespace result

class menu_node_t : public node_t, public on_switch_player_t, public suicider::has_on_suicide {
public:
    using menu_t = widget::menu::menu_t;
    using holders_t = std::vector<std::shared_ptr<void>>;

    menu_node_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);
    ~menu_node_t() override;

    // Registers the list for drawing and input, then attaches the node.
    void attach(bool first) override;
    // Keeps the list's row and scroll for the next open_list, then builds again.
    void rebuild() override;
    // Shows the cursor row's views again.
    void refresh() override;
    virtual float sub_menu_x(float left, float width, float offset) { return left + width + offset; }
    // Makes or refills the list (derived menus call open_list and add rows).
    virtual void build() = 0;
    // Replaces an input of the list; 0 leaves it to the widget.
    virtual int filter_input(menu2::Input_ID /*id*/, bool /*no_wrap*/, bool /*keep_pointer*/) { return 0; }
    // Every update of the list; the base switches the party member on its key.
    virtual void on_list_update(const list_update_t& update);
    // A row with a value was decided.
    virtual void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input,
                        bool fresh) = 0;
    // Plays the back sound, consumes the input and closes the node.
    virtual void cancel(const inputter::state_t& input, bool fresh);
    // The cursor rests on a row (value null for a row without one); handles put into `holders`
    // live while it does.
    virtual void on_cursor(const any::CAny* /*value*/, holders_t& /*holders*/) {}
    virtual void on_list_opened(const std::shared_ptr<menu_t>& /*list*/) {}
    // The command menu answers true: the close codes 4 and 5 stop at it.
    virtual bool is_command_menu() const { return false; }

    void on_switch_player(std::int32_t /*member*/) override { refresh(); }
    void on_suicide(bool teardown) override;

    // Builds the list this menu was opened from again, when that menu still lives.
    void rebuild_opener();

    // Codes 0-6 consume the input and act (see result); any other code answers false and
    // leaves the input alone.
    bool apply_result(result_id code, const inputter::state_t& input);

    // Opens the node's list (replacing a previous one) at `position`, with `visible_rows` and
    // `width` negative for the widget's defaults.
    std::shared_ptr<menu_t> open_list(int text_size, list_position_t position, int visible_rows, int width, int style,
                                      const list_setup& setup);
    std::shared_ptr<menu_t> open_list_default(const list_setup& setup);

    // Beside the list this menu was opened from, at the height of the command rows.
    list_position_t default_sub_menu_position();
    // Beside the opener's cursor row, `rows_down` rows lower and `dx` further right.
    list_position_t position_beside_row(int dx, int rows_down);
    // The value of the row the list's row setting names; null without a list.
    const any::CAny* current_row_value() const;

    // Opens a child menu T(system, path, args...); true when the camp adopted it, which keeps
    // this list's place for the next rebuild and consumes the input.
    template <class T, class... Args>
    bool open_child(const inputter::state_t& input, Args&&... args);

    // Set until the first list opens, which puts the node among the switch listeners.
    bool listen_switch = true;
    std::shared_ptr<menu_t> list;
    list_anchor anchor;
    holders_t holders;

private:
    void install_callbacks(menu_t& list);
    void on_cursor_moved(menu_t& list);
    void on_list_updated(menu2::CMenu2& grid, double dt);
    void release_holders();
    // Closes the node and its path up to the command menu, which stays; with
    // `keep_first_level` the menu the command menu opened stays too.
    void close_towards_command_menu(bool keep_first_level);
    void close_all();
};

// The list of the nearest menu on the node's path (the node itself included) that has one.
widget::menu::menu_t* find_top_list(const node_t& node);
// The list's place: (NaN, -1) without a list.
list_anchor list_anchor_of(widget::menu::menu_t* list);

// The menu whose list was focused last comes last.
void focus_menu(menu_node_t& node);
// Refreshes the most recently focused live menu.
void refresh_focused_menu();

template <class T, class... Args>
bool menu_node_t::open_child(const inputter::state_t& input, Args&&... args)
{
    const list_anchor place = list_anchor_of(list.get());
    std::shared_ptr<T> child = pre_shared::make_pre_shared<T>(*system, path, std::forward<Args>(args)...);
    if (!child || child->owner == nullptr)
        return false;
    anchor = place;
    input.fresh_input = false;
    return true;
}

} // namespace orvane::camp
