#include "camp/viewers/base_status_viewer.h"

#include "battle/text/bt_text.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "platform/text/cp932.h"
#include "ui/widget/font_text.h"
#include "ui/widget/frame_box.h"

#include <cstdarg>
#include <cstdio>

namespace orvane::camp {

namespace {

constexpr D3DCOLOR text_colour = 0xFFFFFFFF;
constexpr D3DCOLOR outline_colour = 0xFF000000;

std::string_view whole_characters(std::string_view text)
{
    return text.substr(0, platform::text::whole_character_length(text, base_status_viewer_t::line_capacity));
}

} // namespace

base_status_viewer_t::base_status_viewer_t(std::weak_ptr<base_viewer_t> self, system_t& system, const panel_rect_t& rect)
    : base_viewer_t(std::move(self), system, draw_priority), width(rect.right - rect.left)
{
    root->transform = graphic::make_translation_matrix(rect.left, rect.top);
    holders.push_back(root->children.add(
        std::make_shared<widget::frame_box_t>(menu2::frect_t{-frame_margin, -frame_margin, width + frame_margin,
                                                             rect.bottom - rect.top + frame_margin})));
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_text(widgets_t& widgets, float x, float y)
{
    auto made = std::make_shared<widget::font_text_t>(text_size, x, y, text_colour, 1.0);
    made->set_effect(widget::effect_outline, outline_colour);
    made->set_align(widget::align_t{left, centred});
    root->children.add(made);
    widgets.push_back(std::shared_ptr<widget::base_t>(made));
    return made;
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_line(widgets_t& widgets, float x, float y, int halign,
                                                               std::string_view text)
{
    text_ptr made = make_text(widgets, x, y);
    made->set_text(whole_characters(text));
    made->set_align(widget::align_t{halign, centred});
    return made;
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_formatted_text(widgets_t& widgets, float x, float y,
                                                                         int halign, const char* format, ...)
{
    char buffer[line_capacity + 1];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return make_line(widgets, x, y, halign, written < 0 ? std::string_view() : std::string_view(buffer));
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_bt_formatted_text(widgets_t& widgets, float x, float y,
                                                                            int halign, std::int32_t id,
                                                                            std::span<const battle::template_arg_t> args)
{
    return make_line(widgets, x, y, halign, battle::fill_text_template(battle::get_bt_text(0, id).view(), args));
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_string_text(widgets_t& widgets, float x, float y,
                                                                      std::string_view text)
{
    return make_line(widgets, x, y, left, text);
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_bt_text(widgets_t& widgets, float x, float y, int halign,
                                                                  std::int32_t id)
{
    return make_line(widgets, x, y, halign, battle::get_bt_text(0, id).view());
}

base_status_viewer_t::text_ptr base_status_viewer_t::make_number_text(widgets_t& widgets, float x, float y,
                                                                      std::int32_t number)
{
    return make_formatted_text(widgets, x, y, right, "%d", number);
}

} // namespace orvane::camp
