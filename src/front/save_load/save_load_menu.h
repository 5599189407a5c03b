#pragma once
// The save and load menus: top-level menus in which the player picks a slot. Left of a framed
// slot sheet stand the title image, the mode menu ("セーブ" / "ロード" / "もどる") and the
// operations menu; above the sheet a row of page tabs; the sheet shows the ten slots of one
// page in two columns of five. The two kinds differ only in what a chosen slot means.
#include "data/saves/save_header.h"
#include "front/save_load/save_load_layout.h"
#include "front/save_load/slot_view.h"
#include "front/toplevel/toplevel_menu.h"
#include "ui/menu2/input_id.h"
#include "ui/menu2/item.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class D3DFont;
class D3DTexture;


namespace orvane::front {

// The mode menu's "もどる"; the other two items carry the mode they switch to.
inline constexpr int save_load_back_id = 2;

class save_load_menu_t : public toplevel_menu_t {
public:
    class frame_appearance_t;
    class cursor_appearance_t;

    ~save_load_menu_t() override;

    // The page tab row's decision or cancel.
    void on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) override;
    // Builds the widgets and shows the first page; `cursor` is the packed cell (column × 5 + row)
    // the first page's grid starts on.
    virtual void build(int cursor);
    // Saves or loads the slot; a negative slot closes the menu.
    virtual void decide_slot(int slot) = 0;
    // The prompt while no file operation is active.
    virtual std::string caption() const { return {}; }
    // The slot's header and whether the slot holds a save.
    virtual bool read_header(unsigned slot, data::slot_header_t& out) const = 0;
    // Whether the slot may be chosen while no file operation is active.
    virtual bool can_select(unsigned slot, const data::slot_header_t& header) const = 0;

    // Shows the page (building its grid the first time) and answers the shown page's grid; a
    // page beyond the menu's pages changes nothing.
    menu2::CMenu2& show_page(int page);
    // Replaces this menu by the other kind on the same page, when that is allowed.
    void switch_mode(int target_mode);
    // The file operations: 0 none, 1 pick a save to copy, 2 pick a save to move, 3 pick a save to
    // delete, 4 pick the copy's target, 5 pick the move's other slot. Enters one with its prompt
    // and rebuilds the shown page for it, the cursor cell kept; `rebuild` forgets every slot
    // view and looks for the newest saves again. False when nothing changed.
    bool set_operation(int operation, bool rebuild = false, int source = -1);
    // Acts on a slot picked in the current operation; `previous` is the operation to return to
    // once done (after a drag or the Delete key), or −1 for a slot decided in the grid.
    void confirm_operation(int slot, int previous);

    const save_load_config_t& config() const { return config_; }
    const save_load_layout_t& layout() const { return layout_; }
    bool can_switch() const { return can_switch_; }
    int current_page() const { return current_page_; }
    int operation() const { return operation_; }
    const std::string& prompt() const { return prompt_; }
    // The copy's or move's first slot; −1 when none.
    int source_slot() const { return source_slot_; }
    // The slot a question is open about; −1 when none.
    int pending_slot() const { return pending_slot_; }
    int dragged_slot() const { return dragged_slot_; }
    int tab_count() const { return tab_count_; }
    int newest_slot() const { return newest_slot_; }
    int newest_auto_slot() const { return newest_auto_slot_; }
    // Null until the page was shown once.
    menu2::CMenu2* page_grid(int page) const;
    menu2::CMenu2& frame_menu() { return *frame_menu_; }
    menu2::CMenu2& mode_menu() { return *mode_menu_; }
    menu2::CMenu2& operation_menu() { return *operation_menu_; }
    // Null for a slot not shown yet.
    const slot_view_t* slot_view(int slot) const;
    // Where the title image's centre lies after the build.
    float title_x() const { return title_x_; }

protected:
    // An initial page of −1 opens on the newest save.
    save_load_menu_t(bool grouped, int mode, bool switch_forced, int initial_page);

    int pending_slot_ = -1; // being saved or waiting for a confirmation
    int loading_slot_ = -1;

private:
    void build_fonts();
    void build_images();
    void build_frame();
    void build_mode_menu();
    void build_operation_menu();
    void build_tab_row();
    void show_first_page(int cursor);
    void fill_page_grid(menu2::CMenu2& grid, int page);
    void set_tab_colour(int page, D3DCOLOR colour);
    slot_view_t make_slot_view(int slot, int kind);
    void place_slot_texts(slot_view_t& view) const;
    const std::shared_ptr<D3DTexture>& empty_thumbnail();

    // Input.
    void cancel();
    void on_mode_decide(const menu2::CMenu2& menu, bool decided, const menu2::GridT* cell);
    void on_operation_decide(const menu2::CMenu2& menu, bool decided, const menu2::GridT* cell);
    void on_slot_decide(int page, bool decided, const menu2::GridT* cell);
    void on_tab_cursor(const menu2::GridT& cell);
    int filter_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer);
    int filter_mode_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer);
    int filter_operation_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer);
    int filter_tab_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer);
    int filter_slot_input(const menu2::CMenu2& grid, menu2::Input_ID id, bool no_wrap, bool keep_pointer);
    // Shows the page with the current grid's cursor cell carried over; answers the new grid.
    menu2::CMenu2& turn_to_page(int page);
    void focus(menu2::CMenu2& widget, bool keep_pointer);
    bool dragging() const { return dragged_slot_ >= 0; }
    static void play(const char* sound);

    // The file operations.
    struct question_t {
        int slot;      // the deleted slot, or the copy's target
        int source;    // the copy's source
        bool restore;  // go back to `previous` afterwards
        int previous;
    };
    // The operations menu's item of the operation in force; the second step of a copy or move
    // keeps its first step's item.
    bool stands_for_operation(const menu2::CMenu2Item& item) const;
    void rebuild_shown_page();
    void ask_to_delete(const question_t& question);
    void ask_to_copy(const question_t& question);
    void on_delete_answer(const question_t& question, int answer);
    void on_copy_answer(const question_t& question, int answer);
    void move_slots(int target, int source, bool restore, int previous);

    // Shown, and no question or notice opened over it.
    bool in_front() const;
    // Once a frame: the page keys, the Delete key and dragging slots with the mouse.
    void advance();
    void read_page_keys();
    void read_delete_key();
    void follow_mouse();
    // The shown grid when it takes the mouse; null otherwise.
    menu2::CMenu2* grid_taking_mouse();
    // The cell of the grid under a point in client pixels.
    std::optional<menu2::GridT> cell_under(menu2::CMenu2& grid, menu2::point_t pointer);
    int slot_of(const menu2::GridT& cell) const { return current_page_ * 10 + cell.column * config_.rows + cell.row; }
    void start_drag(menu2::CMenu2& grid, const menu2::GridT& cell);
    void hold_drag(menu2::point_t pointer);
    void drop(menu2::point_t pointer);
    bool inside_bin(menu2::point_t pointer) const;

    // Drawing.
    bool draw_slot_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::frect_t& cell);
    bool draw_tab_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::frect_t& cell);
    bool draw_operation_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::frect_t& cell);
    void draw_background(menu2::state_scope_t& scope);
    void draw_dragged_slot(menu2::state_scope_t& scope, const menu2::CMenu2& widget);
    void draw_slot(menu2::state_scope_t& scope, float x, float y, int state, const slot_view_t& view, bool dim,
                   D3DCOLOR colour);
    void draw_highlighted_item(menu2::state_scope_t& scope, const menu2::CMenu2Item& item, const menu2::frect_t& cell,
                               D3DCOLOR fill);

    save_load_config_t config_;
    save_load_layout_t layout_;
    bool switch_forced_;
    bool can_switch_;
    int initial_page_;
    float title_x_ = 0, title_y_ = 0;

    std::shared_ptr<menu2::CMenu2> frame_menu_, mode_menu_, operation_menu_;
    std::vector<std::shared_ptr<menu2::CMenu2>> page_grids_;
    std::map<int, slot_view_t> slot_views_;
    int newest_slot_ = -1, newest_auto_slot_ = -1;
    int current_page_ = -1;
    std::array<std::shared_ptr<D3DFont>, slot_element_count> fonts_;
    std::shared_ptr<D3DFont> prompt_font_;
    std::shared_ptr<D3DTexture> new_image_, quick_image_, title_image_, bin_image_, empty_thumbnail_;
    bool empty_thumbnail_tried_ = false;
    std::array<int, 4> bin_rect_{};
    int operation_ = 0;
    std::string prompt_;
    int source_slot_ = -1;
    int dragged_slot_ = -1;
    int drag_operation_ = 0;
    int operation_before_drag_ = 0;
    bool mode_menu_enabled_before_drag_ = true;
    menu2::point_t grab_offset_{};
    menu2::point_t press_point_{};
    menu2::GridT press_cell_{};
    bool pressed_ = false;
    bool press_moved_ = false; // this press can no longer start a drag
    bool over_bin_ = false;
    int tab_count_ = 0;
};

class save_load_menu2_t : public save_load_menu_t {
public:
    bool read_header(unsigned slot, data::slot_header_t& out) const override;

protected:
    using save_load_menu_t::save_load_menu_t;
};

class save_menu_t : public save_load_menu2_t {
public:
    save_menu_t(bool grouped, bool switch_forced, int initial_page);
    void decide_slot(int slot) override;
    bool can_select(unsigned slot, const data::slot_header_t& header) const override;
};

class load_menu_t : public save_load_menu2_t {
public:
    load_menu_t(bool grouped, bool switch_forced, int initial_page);
    void decide_slot(int slot) override;
    bool can_select(unsigned slot, const data::slot_header_t& header) const override;
};

// Built menus, not yet open. `switch_forced` lets the player switch to the other kind even
// outside the system menu's group; an initial page of −1 opens on the newest save.
std::shared_ptr<save_menu_t> make_save_menu(bool grouped, bool switch_forced, int initial_page = -1, int cursor = 0);
std::shared_ptr<load_menu_t> make_load_menu(bool grouped, bool switch_forced = false, int initial_page = -1,
                                            int cursor = 0);

bool is_save_load_menu_open();
// A save or load menu that is not one of the system menu's group.
bool is_standalone_save_load_menu_open();
// The first open standalone save (load) menu; null when none.
std::shared_ptr<save_load_menu_t> find_standalone_save_menu();
std::shared_ptr<save_load_menu_t> find_standalone_load_menu();

// Open the menu, grouped unless `standalone`; false when a standalone one is open already.
// The save menu's `switch_forced` lets a script's menu switch to loading.
bool open_save_menu(bool standalone, std::uint8_t switch_forced);
bool open_load_menu(bool standalone);

} // namespace orvane::front
