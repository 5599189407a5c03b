#include "camp/viewers/balloon_viewer.h"

#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp/viewers/split_lines.h"
#include "core/view_rect.h"
#include "data/tables/config_documents.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "foundation/log/log.h"
#include "ui/widget/font_text.h"
#include "ui/widget/frame_box.h"
#include "ui/widget/line_segment.h"
#include "ui/widget/user_icon_font.h"

#include <algorithm>
#include <cmath>

namespace orvane::camp {

namespace {

constexpr int text_size = 20;
constexpr std::uint32_t flag_markup = 0x2000000;
constexpr D3DCOLOR dungeon_border_colour = 0xFFF0F1DA;
constexpr float under_line_drop = 4.0f;
constexpr float box_inset = 4.0f; // device pixels

float line_top(std::int32_t line)
{
    return static_cast<float>(line * 2800 / 100) * 0.25f + 20.0f - 3.75f;
}

float indent_x(double indent)
{
    return static_cast<float>(indent * 20 * 0.5);
}

// A backdrop level from btConfig: 0.5 when absent, clamped into 0-1 (with one log line) when
// beyond.
double backdrop_level(bool alternate)
{
    const std::int32_t id =
        alternate ? balloon_viewer_t::alternate_backdrop_level_config : balloon_viewer_t::backdrop_level_config;
    const double level = data::config_real(id, 0.5);
    if (level >= 0.0 && level <= 1.0)
        return level;
    static bool logged[2] = {};
    if (!logged[alternate]) {
        logged[alternate] = true;
        log_printf("camp balloon: btConfig %d holds %g, beyond 0-1", id, level);
    }
    return std::isnan(level) ? 0.5 : std::clamp(level, 0.0, 1.0);
}

class show_t {
public:
    explicit show_t(std::weak_ptr<balloon_viewer_t> viewer) : viewer_(std::move(viewer)) {}
    show_t(const show_t&) = delete;
    show_t& operator=(const show_t&) = delete;
    // Hides the balloon at once; the viewer is held weakly, so a late release does nothing.
    ~show_t()
    {
        if (const std::shared_ptr<balloon_viewer_t> viewer = viewer_.lock())
            viewer->root->alpha = 0.0;
    }

private:
    std::weak_ptr<balloon_viewer_t> viewer_;
};

struct backdrop_t {
    std::shared_ptr<balloon_viewer_t::sheer_t> sheer;
    std::shared_ptr<balloon_viewer_t::bokeh_t> bokeh;
};

} // namespace

float balloon_text_x(double indent)
{
    return std::round(indent_x(indent));
}

float balloon_text_y(std::int32_t line)
{
    return std::round(line_top(line));
}

balloon_viewer_t::balloon_viewer_t(std::weak_ptr<balloon_viewer_t> self, system_t& system)
    : base_viewer_t(self, system, draw_priority),
      icon_font(widget::make_user_icon_font(icon_image)),
      in_dungeon(system.io_ptr && system.io_ptr->in_dungeon())
{
    priority = advance_order;
    root->transform = graphic::make_translation_matrix(left, top);
    root->alpha = 0.0;
    system.advancers.add(std::shared_ptr<balloon_viewer_t>(self));
    const float inset = box_inset / static_cast<float>(core::view_scale());
    box = std::make_shared<widget::balloon_box_t>(menu2::frect_t{inset, inset, width - inset, height - inset});
    root->children.add(box);
}

balloon_viewer_t::~balloon_viewer_t()
{
    // Widgets before the contents and the sheet they draw with.
    icon_fonts.clear();
    box.reset();
    widgets.clear();
    contents.clear();
}

std::shared_ptr<void> balloon_viewer_t::show()
{
    if (std::shared_ptr<void> live = current_show_.lock())
        return live;
    auto made = std::make_shared<show_t>(std::static_pointer_cast<balloon_viewer_t>(shared_self()));
    root->alpha = 0.0;
    show_pending = true;
    current_show_ = made;
    return made;
}

balloon_viewer_t::content_t balloon_viewer_t::begin()
{
    std::erase_if(contents, [](const auto& entry) { return entry.second.handle.expired(); });
    generation = generation == -1 ? 1 : generation + 1;
    auto handle = std::make_shared<int>(0);
    const std::int32_t key = contents.empty() ? 0 : contents.rbegin()->first + 1;
    content_entry_t& entry = contents[key];
    entry.handle = handle;
    entry.generation = generation;
    return {std::move(handle), &entry.parts};
}

std::int32_t balloon_viewer_t::add_text(const content_t& content, std::int32_t line, const string_t& text, bool split,
                                        bool markup, double indent)
{
    return add_text_parts(content, line, -1, text, split, markup, indent);
}

std::int32_t balloon_viewer_t::add_right_text(const content_t& content, std::int32_t line, const string_t& text,
                                              double indent)
{
    return add_text_parts(content, line, 1, text, false, false, indent);
}

std::int32_t balloon_viewer_t::add_text_parts(const content_t& content, std::int32_t line, std::int32_t halign,
                                              const string_t& text, bool split, bool markup, double indent)
{
    if (!content.parts)
        return line;
    const std::shared_ptr<D3DFont_UserIcon> sheet = icon_fonts.empty() ? nullptr : icon_fonts.back();
    if (!split) {
        content.parts->push_back(
            std::make_shared<text_part_t>(indent, line, halign, text, line_step_full, markup, sheet));
        return line + line_step_full;
    }
    for (auto& [part, kind] : split_lines(text)) {
        content.parts->push_back(std::make_shared<text_part_t>(indent, line, halign, std::move(part), kind, markup, sheet));
        line += kind;
    }
    return line;
}

void balloon_viewer_t::add_under_line(const content_t& content, std::int32_t line, float line_width, double x0, double x1)
{
    if (content.parts)
        content.parts->push_back(std::make_shared<under_line_part_t>(x0, x1, line, line_width));
}

std::shared_ptr<void> balloon_viewer_t::show_text(std::int32_t id)
{
    return show_texts(battle::get_bt_text(0, id), battle::get_bt_text_at(0, id, 1), false, false);
}

std::shared_ptr<void> balloon_viewer_t::show_texts(const string_t& heading, const string_t& body, bool heading_markup,
                                                   bool body_markup)
{
    const content_t content = begin();
    add_text(content, 1, heading, false, heading_markup, 0);
    add_text(content, 5, body, true, body_markup, 0);
    return content.handle;
}

std::shared_ptr<void> balloon_viewer_t::make_backdrop(bool alternate)
{
    std::shared_ptr<bokeh_t> bokeh = current_bokeh_.lock();
    if (!bokeh) {
        bokeh = std::make_shared<bokeh_t>(box);
        box->set_bokeh(true);
        current_bokeh_ = bokeh;
    }
    const double level = backdrop_level(alternate);
    while (!sheers_.empty() && sheers_.back().expired())
        sheers_.pop_back();
    std::shared_ptr<sheer_t> sheer;
    if (!sheers_.empty()) {
        sheer = sheers_.back().lock();
        if (std::fabs(sheer->level - level) > level_tolerance)
            sheer.reset();
    }
    if (!sheer) {
        sheer = std::make_shared<sheer_t>(std::static_pointer_cast<balloon_viewer_t>(shared_self()), level);
        sheers_.push_back(sheer);
    }
    update_sheer();
    return std::make_shared<backdrop_t>(backdrop_t{std::move(sheer), std::move(bokeh)});
}

void balloon_viewer_t::update_sheer()
{
    while (!sheers_.empty() && sheers_.back().expired())
        sheers_.pop_back();
    target_alpha = sheers_.empty() ? 1.0 : sheers_.back().lock()->level;
}

void balloon_viewer_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    if (!current_show_.expired())
        fade_box(state);
    follow_contents();
}

void balloon_viewer_t::fade_box(const advancer::state_t& state)
{
    if (show_pending) {
        show_pending = false;
        root->alpha = 1.0;
        box->set_alpha(target_alpha);
        return;
    }
    const double alpha = box->alpha();
    if (alpha == target_alpha)
        return;
    const double step = fade_rate * state.dt;
    box->set_alpha(alpha < target_alpha ? std::min(target_alpha, alpha + step) : std::max(target_alpha, alpha - step));
}

void balloon_viewer_t::follow_contents()
{
    while (!contents.empty() && contents.rbegin()->second.handle.expired())
        contents.erase(std::prev(contents.end()));
    if (contents.empty()) {
        if (shown_generation != 0) {
            shown_generation = 0;
            rebuild_countdown = rebuild_delay;
        }
    } else if (contents.rbegin()->second.generation != shown_generation) {
        shown_generation = contents.rbegin()->second.generation;
        rebuild_countdown = rebuild_delay;
    }
    if (rebuild_countdown <= 0 || --rebuild_countdown > 0)
        return;
    std::vector<std::shared_ptr<void>> built;
    if (!contents.empty())
        for (const std::shared_ptr<part_t>& part : contents.rbegin()->second.parts)
            part->build(*root, built, *this);
    widgets.swap(built);
}

balloon_viewer_t::text_part_t::text_part_t(double indent, std::int32_t line, std::int32_t halign, string_t text,
                                           std::int32_t kind, bool markup, std::shared_ptr<D3DFont_UserIcon> icon_font)
    : indent(indent), line(line), halign(halign), text(std::move(text)), kind(kind), markup(markup),
      icon_font(std::move(icon_font))
{
}

void balloon_viewer_t::text_part_t::build(draw::has_children_t& root, std::vector<std::shared_ptr<void>>& widgets,
                                          const balloon_viewer_t& viewer) const
{
    auto made = std::make_shared<widget::font_text_t>(text_size, balloon_text_x(indent), balloon_text_y(line), color);
    made->set_text(text.view());
    made->set_align(widget::align_t{halign, 2});
    made->set_icons(icon_font ? icon_font : viewer.icon_font);
    // Only the markup flag: plain colour tags stay on.
    made->set_draw_flags(markup ? flag_markup : 0);
    if (viewer.in_dungeon)
        made->set_effect(widget::effect_outline, dungeon_border_colour);
    widgets.push_back(root.children.add(made));
}

void balloon_viewer_t::under_line_part_t::build(draw::has_children_t& root, std::vector<std::shared_ptr<void>>& widgets,
                                                const balloon_viewer_t& /*viewer*/) const
{
    // In layout units: the line widget places its ends and scales its width with the view, so the
    // line stays under its text at any scale and letterbox.
    const auto end_x = [](double x) { return std::round(double(indent_x(x))); };
    const double y = std::round(double(line_top(line)) + under_line_drop);
    auto made = std::make_shared<widget::line_segment_t>(float(end_x(x0)), float(y), float(end_x(x1)), float(y), color,
                                                         width, 1.0);
    widgets.push_back(root.children.add(made));
}

balloon_viewer_t::sheer_t::~sheer_t()
{
    if (const std::shared_ptr<balloon_viewer_t> live = viewer.lock())
        live->update_sheer();
}

balloon_viewer_t::bokeh_t::~bokeh_t()
{
    if (const std::shared_ptr<widget::balloon_box_t> live = box.lock())
        live->set_bokeh(false);
}

void install_balloon_viewer()
{
    balloon_viewer_maker() = [](system_t& system) -> std::shared_ptr<balloon_viewer_t> {
        return pre_shared::make_pre_shared<balloon_viewer_t>(system);
    };
}

} // namespace orvane::camp
