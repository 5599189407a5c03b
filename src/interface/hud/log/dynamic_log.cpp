#include "interface/hud/log/dynamic_log.h"

#include "core/core.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "interface/actors/actor/node_start.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

constexpr std::size_t max_lines = 5;

void place_line(dynamic_log_t::entry_t& entry, double line)
{
    if (line == entry.line)
        return;
    entry.line = line;
    entry.text->set_position(0, dynamic_log_t::line_y(line));
}

bool is_fresh(const dynamic_log_t::entry_t& entry)
{
    return entry.life > 0 || !entry.watch.expired();
}

} // namespace

dynamic_log_t::dynamic_log_t(std::weak_ptr<dynamic_log_t> self, core::core_t& core)
    : has_children_t(log_priority, 0.0f), enable_pre_shared_from_this(self),
      backdrop(std::make_shared<widget::gradation_box_t>(menu2::frect_t{0, -band_height, 1280, 0}, widget::side_top,
                                                          0x80000000, 0x00000000, 1.0, line_pitch)),
      core(&core)
{
    transform = graphic::make_translation_matrix(0, 720);
    alpha = 0.0;
    const std::shared_ptr<dynamic_log_t> kept(self);
    start_node(core, kept);
    core.draws.add(kept);
    children.add(backdrop);
}

void dynamic_log_t::add_entry(const string_t& text, const std::weak_ptr<void>& watch)
{
    double slot = bottom_line - 1;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line, slot -= 1) {
        place_line(*line, std::min(line->line, slot));
        if (line->life > 0)
            line->life = freshness;
    }
    while (lines.size() >= max_lines)
        lines.pop_front();
    entry_t entry{watch, freshness, bottom_line, std::make_shared<widget::font_text_t>(text_size, 0.0f, 0.0f)};
    entry.text->set_align({-1, 2});
    entry.text->set_text(text.view());
    children.add(entry.text);
    lines.push_back(std::move(entry));
}

void dynamic_log_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    if (lines.empty()) {
        suicide();
        return;
    }
    const double dt = state.advance_dt;
    if (dt > 0)
        for (entry_t& line : lines)
            line.life -= dt;

    int count = 0;
    double next = 1.0;
    bool seen_fresh = false;
    double target = 0.0;
    float top = 0.0f;
    for (auto line = lines.begin(); line != lines.end();) {
        if (is_fresh(*line)) {
            ++count;
            next = line->line + 1;
            target = 1.0;
            seen_fresh = true;
            top = std::min(top, line->text->y());
            ++line;
            continue;
        }
        // A stale line rises a line a second, not above the slot below the last fresh line
        // (before any, the slot of the lines kept above it).
        if (!seen_fresh)
            next = count;
        place_line(*line, std::max(next, line->line - dt));
        float band_offset = 0.0f;
        if (line->line < 1) {
            const double opacity = std::min(line->text->opacity() - dt, 1.0);
            line->text->set_opacity(opacity);
            if (opacity <= 0) {
                line = lines.erase(line);
                continue;
            }
            target = std::max(target, std::min(1.0, 2 * opacity));
            band_offset = float((1 - opacity) * line_pitch);
        } else {
            target = 1.0;
        }
        ++count;
        top = std::min(top, line->text->y() + band_offset);
        if (seen_fresh)
            next += 1;
        ++line;
    }
    if (lines.empty()) {
        suicide();
        return;
    }
    if (target > alpha)
        alpha = std::min(target, alpha + 5 * dt);
    else if (alpha > target)
        alpha = std::max(target, alpha - 2 * dt);
    backdrop->set_rect({0, std::min(-band_height, top - band_margin), 1280, 0});
}

} // namespace orvane::Interface
