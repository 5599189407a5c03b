#include "camp/menus/skills/shortcut_viewer.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/menus/skills/shortcut_keys.h"
#include "data/record/run_records.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "ui/widget/font_text.h"
#include "ui/widget/frame_box.h"

#include <array>
#include <cstdio>

namespace orvane::camp {

namespace {

constexpr std::int32_t viewer_empty_text = 158;
constexpr std::int32_t viewer_heading_text = 275;
constexpr int viewer_text_size = 20;
constexpr float text_left = 16;

std::string name_of(std::uint32_t id)
{
    return std::string(id == 0 ? battle::get_bt_text(0, viewer_empty_text).view()
                               : battle::get_bt_text(1, std::int32_t(id)).view());
}

std::string numbered(int index, const std::string& name)
{
    char number[8];
    std::snprintf(number, sizeof number, "%d ", shortcut_slot_number(index));
    return number + name;
}

float line_y(int line)
{
    return float(24 * line + 20);
}

} // namespace

std::string shortcut_slot_line(int index, std::uint32_t id)
{
    return numbered(index, name_of(id));
}

shortcut_viewer_t::shortcut_viewer_t(std::weak_ptr<shortcut_viewer_t> self, system_t& system, std::int32_t member,
                                     int slot, float x, float y)
    : base_viewer_t(std::move(self), system, draw_priority), member(member), slot(slot)
{
    root->transform = graphic::make_translation_matrix(x, y);
    box = std::make_shared<widget::balloon_box_t>(menu2::frect_t{0, 0, box_width, box_height});
    holders.push_back(root->children.add(box));

    const std::string name(battle::get_bt_text(1, member).view());
    const std::array<battle::template_arg_t, 1> args{std::string_view(name)};
    lines[0] = {battle::fill_text_template(battle::get_bt_text(0, viewer_heading_text).view(), args), heading_colour};
    const data::shortcuts_t& shortcuts = data::unpack_shortcuts();
    const std::size_t first = member == 20 ? 10 : 0;
    for (int index = 0; index < shortcut_slot_count; ++index)
        lines[std::size_t(index) + 1] = {shortcut_slot_line(index, shortcuts[first + std::size_t(index)].id), slot_colour};
    for (int line = 0; line < int(lines.size()); ++line)
        draw_line(line);
}

void shortcut_viewer_t::show_action(shortcut_action_t action, const data::shortcut_t& key)
{
    line_t& shown = lines[std::size_t(slot) + 1];
    switch (action) {
    case shortcut_action_t::register_key:
        shown = {shortcut_slot_line(slot, key.id), changed_colour};
        break;
    case shortcut_action_t::remove:
        shown = {shortcut_slot_line(slot, 0), changed_colour};
        break;
    case shortcut_action_t::none: {
        const std::size_t first = member == 20 ? 10 : 0;
        shown = {shortcut_slot_line(slot, data::unpack_shortcuts()[first + std::size_t(slot)].id), slot_colour};
        break;
    }
    }
    draw_line(slot + 1);
}

void shortcut_viewer_t::draw_line(int index)
{
    std::shared_ptr<widget::font_text_t>& text = texts[std::size_t(index)];
    if (text)
        root->children.remove(text.get());
    const line_t& shown = lines[std::size_t(index)];
    text = std::make_shared<widget::font_text_t>(viewer_text_size, text_left, line_y(index), shown.colour);
    text->set_text(shown.text);
    root->children.add(text);
}

} // namespace orvane::camp
