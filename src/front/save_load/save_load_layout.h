#pragma once
// The save and load menus' configuration and their layout: lengths of a 1024 × 576 design
// space scaled by k = 1.25 × the view scale, each computed from those before it with its own
// rounding, so the menus land on the same pixels at every screen size.
namespace orvane::front {

inline constexpr int save_mode = 1;
inline constexpr int load_mode = 0;

struct save_load_config_t {
    int mode = load_mode;
    bool is_save = false;
    float thumb_aspect = 16.0f / 9.0f;
    int auto_slots = 10;      // automatic saves, slots 100-109
    int interrupt_slots = 1;  // slot 110
    int auto_pages = 1;
    int interrupt_pages = 1;
    int page_count = 12;      // the save menu has the ten numbered pages only
    int columns = 2;
    int rows = 5;
};
save_load_config_t make_save_load_config(int mode);

// Where the game picture lies: the view scale, the letterbox offsets and the render width.
struct save_load_view_t {
    double scale = 1.0;
    int offset_x = 0;
    int offset_y = 0;
    int render_width = 1280;
};

// The view in force: the core's view scale and view rectangle, the back buffer's width.
save_load_view_t current_save_load_view();

struct save_load_layout_t {
    double k = 1.25;
    float tab_inset = 0;
    unsigned font_big = 0, font_tab = 0, font_mode = 0, font_operation = 0;
    unsigned font_number = 0, font_small = 0, font_date = 0, font_prompt = 0;
    float tab_height = 0;
    float header_text_x = 0, thumb_text_x = 0;
    float slot_width = 0, slot_height = 0;
    float grid_width = 0, grid_height = 0;
    float tab_row_width = 0, tab_width = 0;
    float frame_width = 0, frame_height = 0;
    float frame_x = 0, frame_y = 0;
    float title_x = 0, title_y = 0;
    float mode_menu_x = 0, mode_menu_y = 0;
    float title_gap = 0;
    float bin_x = 0, bin_y = 0;
    float operation_menu_x = 0, operation_menu_y = 0;
    float tab_row_x = 0, tab_row_y = 0;
    float grid_x = 0, grid_y = 0;
    float thumb_width = 0, thumb_height = 0;
    float slot_margin = 0;
    float thumb_x = 0, thumb_y = 0;
    float prompt_x = 0, prompt_y = 0;
};
// The view scale the layout was computed for.
inline float view_scale_of(const save_load_layout_t& layout) { return static_cast<float>(layout.k / 1.25); }

save_load_layout_t compute_save_load_layout(const save_load_config_t& config, const save_load_view_t& view);

} // namespace orvane::front
