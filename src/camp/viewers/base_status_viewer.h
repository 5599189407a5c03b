#pragma once
// The base of the camp's framed right-hand panels: the root sits at the panel's top-left corner,
// a frame box lies around the panel, and the line makers place the panel's text lines (size 20,
// white with a black outline, centred on their y) relative to that corner.
#include "battle/text/template_fill.h"
#include "camp/viewers/base_viewer.h"
#include "foundation/text/rc_string.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::widget {
class font_text_t;
}

namespace orvane::camp {

// A panel rectangle in layout pixels.
struct panel_rect_t {
    float left, top, right, bottom;
};

class base_status_viewer_t : public base_viewer_t {
public:
    static constexpr draw::priority_id draw_priority = 0x7FFF8013;
    static constexpr int text_size = 20;
    // Horizontal alignments of the lines; every line is centred on its y, so the top row reaches
    // above the rectangle and the last one below it.
    static constexpr int left = -1, right = 1;
    static constexpr int centred = 1;
    // How far the frame lies outside the rectangle: enough for the half lines above and below.
    static constexpr float frame_margin = 12.0f;
    // Pending gains and losses.
    static constexpr D3DCOLOR gain_colour = 0xFF6AB5FF;
    static constexpr D3DCOLOR loss_colour = 0xFFFF796A;
    // Lines longer than this many bytes are cut at the last whole character.
    static constexpr std::size_t line_capacity = 4095;

    // Every entry points to a `widget::base_t`.
    using widgets_t = std::vector<std::shared_ptr<void>>;
    using text_ptr = std::shared_ptr<widget::font_text_t>;

    base_status_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, const panel_rect_t& rect);

    // An empty line at (x, y), added to the root and kept by `widgets`.
    text_ptr make_text(widgets_t& widgets, float x, float y);
    // The program's own format with its arguments.
    text_ptr make_formatted_text(widgets_t& widgets, float x, float y, int halign, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
    // btText 0/`id` as a template: only the conversions the arguments match are filled.
    text_ptr make_bt_formatted_text(widgets_t& widgets, float x, float y, int halign, std::int32_t id,
                                    std::span<const battle::template_arg_t> args);
    text_ptr make_string_text(widgets_t& widgets, float x, float y, std::string_view text);
    text_ptr make_bt_text(widgets_t& widgets, float x, float y, int halign, std::int32_t id);
    text_ptr make_number_text(widgets_t& widgets, float x, float y, std::int32_t number);

    float width;

protected:
    // A line with the text as it is, cut to the capacity.
    text_ptr make_line(widgets_t& widgets, float x, float y, int halign, std::string_view text);
};

} // namespace orvane::camp
