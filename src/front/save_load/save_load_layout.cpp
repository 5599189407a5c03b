#include "front/save_load/save_load_layout.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace orvane::front {
namespace {

// Items are measured by their narrow (code page 932) byte length, as the menus draw them.
double longest_label_bytes(std::initializer_list<std::string_view> labels)
{
    std::size_t longest = 0;
    for (const std::string_view label : labels)
        longest = std::max(longest, platform::text::utf8_to_cp932(label).size());
    return static_cast<double>(longest);
}

// A side menu's left edge: left of the frame by half its widest label and a fixed gap that
// grows with the scale.
float side_menu_x(float frame_x, double label_bytes, unsigned font_size, float kf)
{
    return static_cast<float>(static_cast<unsigned>(
        (frame_x - label_bytes * font_size * 0.5 - 67.2 - (kf - 1.0) * 48) + 0.5));
}

} // namespace

save_load_view_t current_save_load_view()
{
    const core::view_rect_t& rect = core::view_rect();
    save_load_view_t view{core::view_scale(), rect.left, rect.top, rect.right + rect.left};
    if (const D3DApp* app = D3D_GetApp(); app != nullptr && app->present_params.BackBufferWidth != 0)
        view.render_width = static_cast<int>(app->present_params.BackBufferWidth);
    return view;
}

save_load_config_t make_save_load_config(int mode)
{
    save_load_config_t config;
    config.mode = mode;
    config.is_save = mode == save_mode;
    config.page_count = config.is_save ? 10 : 12;
    return config;
}

save_load_layout_t compute_save_load_layout(const save_load_config_t& config, const save_load_view_t& view)
{
    const double k = view.scale * 1.25;
    const float kf = static_cast<float>(k);
    const auto rnd = [](double value) { return static_cast<int>(value + 0.5); };
    const auto rnd_unsigned = [&](double value) { return static_cast<unsigned>(rnd(value)); };
    const double off_x = view.offset_x;
    const double off_y = view.offset_y;

    save_load_layout_t l;
    l.k = k;
    l.tab_inset = static_cast<float>(rnd(60 * k));
    l.font_big = rnd_unsigned(15 * k);
    l.font_tab = rnd_unsigned(16 * k);
    l.font_mode = rnd_unsigned(18 * k);
    l.font_operation = rnd_unsigned(18 * k);
    l.font_number = rnd_unsigned(15 * k);
    l.font_small = rnd_unsigned(12 * k);
    l.font_date = rnd_unsigned(12 * k);
    l.font_prompt = rnd_unsigned(22 * k);
    l.tab_height = static_cast<float>(rnd(24 * k));
    l.header_text_x = static_cast<float>(rnd(30 * k));
    l.thumb_text_x = static_cast<float>(rnd(12 * k));
    l.slot_width = static_cast<float>(rnd(360 * k));
    l.slot_height = static_cast<float>(rnd(88 * k));
    l.grid_width = config.columns * l.slot_width;
    l.grid_height = config.rows * l.slot_height;
    l.tab_row_width = l.grid_width - l.tab_inset;
    l.tab_width = static_cast<float>(static_cast<int>(l.tab_row_width / config.page_count));
    l.frame_width = l.grid_width;
    l.frame_height = l.grid_height + l.tab_height;
    // The frame sits at 67 % of the free width, and a little below the middle.
    l.frame_x = static_cast<float>(static_cast<int>((1024 - l.frame_width / k) * k * 0.67 + off_x + 0.5));
    l.frame_y = static_cast<float>(
        static_cast<int>((576 - l.frame_height / k) * k * 0.5 + off_y + 12 * kf + 0.5));
    l.title_x = static_cast<float>((l.frame_x - off_x) * 0.5 + off_x);
    l.title_y = static_cast<float>(16 * kf + off_y);
    l.mode_menu_x = side_menu_x(l.frame_x, longest_label_bytes({"ロード", "セーブ"}), l.font_mode, kf);
    l.mode_menu_y = l.frame_y;
    l.title_gap = static_cast<float>(((kf - 1.0) * 2.5 + 1) * 32);
    l.bin_x = static_cast<float>(static_cast<int>(l.frame_width + l.frame_x + 16));
    l.bin_y = static_cast<float>(static_cast<int>(l.frame_y + l.frame_height - (kf - 1.0) * 32));
    l.operation_menu_x =
        side_menu_x(l.frame_x, longest_label_bytes({"削除", "移動", "コピー"}), l.font_operation, kf);
    l.operation_menu_y =
        l.frame_y + l.frame_height - static_cast<float>(static_cast<unsigned>(3 * l.font_operation * 1.2 + 0.5));
    l.tab_row_x = l.frame_x + l.tab_inset;
    l.tab_row_y = l.frame_y - 4 * kf;
    l.grid_x = l.frame_x;
    l.grid_y = static_cast<float>(static_cast<int>(l.frame_y + l.tab_height + 0.5));
    l.thumb_width = static_cast<float>(static_cast<int>(l.slot_height * config.thumb_aspect * 85 / 100 + 0.5));
    l.thumb_height = static_cast<float>(static_cast<int>(l.slot_height * 85 / 100 + 0.5));
    l.slot_margin = (l.slot_height - l.thumb_height) * 0.5f;
    l.thumb_x = l.slot_width - l.thumb_width - l.slot_margin;
    l.thumb_y = l.slot_margin;
    l.prompt_x = static_cast<float>(0.55 * view.render_width);
    l.prompt_y = static_cast<float>(l.frame_y - l.font_prompt - ((kf - 1.0) * 0.5 + 1) * 36);
    return l;
}

} // namespace orvane::front
