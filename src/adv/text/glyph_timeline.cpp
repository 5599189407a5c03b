#include "adv/text/glyph_timeline.h"

#include "adv/text/message_font.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "core/view_rect.h"
#include "device/d3d/draw/d3d_plane.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <array>

namespace orvane::adv {

namespace {

constexpr std::array<double, 13> delay_by_speed = {0.115, 0.095, 0.08, 0.065, 0.05,   0.04, 0.03,
                                                   0.02,  0.015, 0.01, 0.005, 0.0025, 0.0};

void release_event_font(glyph_event_t& event)
{
    if (event.font)
        event.font->Release();
    event.font = nullptr;
}

} // namespace

glyph_timeline_t& glyph_timeline()
{
    static glyph_timeline_t timeline;
    return timeline;
}

double text_speed_delay(unsigned speed)
{
    return delay_by_speed[std::min<std::size_t>(speed, delay_by_speed.size() - 1)];
}

double reveal_delay()
{
    const double override_delay = message_globals().textDrawTime;
    return override_delay >= 0 ? override_delay : text_speed_delay(settings.text_speed);
}

void ClearGlyphEvents()
{
    glyph_timeline_t& timeline = glyph_timeline();
    for (glyph_event_t& event : timeline.events)
        release_event_font(event);
    timeline.events.clear();
    timeline.revealSchedule = 0;
}

void AddGlyphEvent(glyph_drawer_t draw, int window, int x, int y, D3DFont* font, D3DCOLOR color,
                   const std::string& text, bool advance)
{
    glyph_timeline_t& timeline = glyph_timeline();
    if (font)
        font->AddRef();
    timeline.events.push_back({timeline.revealSchedule, draw, window, x, y, font, color, text});
    if (advance)
        timeline.revealSchedule += reveal_delay();
    SetTextEndPoint(x, y, font, text);
}

void SetTextEndPoint(int x, int y, D3DFont* font, const std::string& text)
{
    if (ask_hook(message_hooks().backlog_exists))
        return;
    int advance = font ? font->shared->cell_width : 0;
    if (advance == 0)
        advance = static_cast<int>(current_slot().fontDesc.logfont.lfHeight * 1.1);
    glyph_timeline_t& timeline = glyph_timeline();
    timeline.endX = static_cast<int>((static_cast<double>(text.size() / 2) + 0.75) * advance) + x;
    timeline.endY = y + (font ? font->shared->baseline_offset : 0);
}

POINT GetTextEndPoint()
{
    const glyph_timeline_t& timeline = glyph_timeline();
    const message_globals_t& globals = message_globals();
    if (!text_draw_point_set())
        return {timeline.endX, timeline.endY};
    const double s = core::view_scale();
    const core::view_rect_t& screen = core::view_rect();
    const int q = static_cast<int>(s * 0.25);
    const int k = static_cast<int>(current_slot().fontDesc.logfont.lfHeight * -1.1) * 4 / 9;
    float plane_x = static_cast<float>(screen.left);
    float plane_y = static_cast<float>(screen.top);
    if (const D3DPlane* plane = current_slot().wordPlane) {
        plane_x = plane->position[0];
        plane_y = plane->position[1];
    }
    const int x = timeline.endX + static_cast<int>(globals.textDrawPoint.x * s + screen.left) -
                  static_cast<int>(plane_x) - q;
    const int y = timeline.endY + static_cast<int>(globals.textDrawPoint.y * s + screen.top) -
                  static_cast<int>(plane_y) - q + k;
    return {x, y};
}

int DrawDueGlyphs(double clock)
{
    int drawn = 0;
    for (glyph_event_t& event : glyph_timeline().events) {
        if (event.time < 0 || event.time > clock)
            continue;
        if (event.draw)
            event.draw(event.window, event.x, event.y, event.font, event.color, event.text);
        event.time = -1.0;
        release_event_font(event);
        ++drawn;
    }
    return drawn;
}

bool AllGlyphsShown()
{
    const auto& events = glyph_timeline().events;
    return std::none_of(events.begin(), events.end(), [](const glyph_event_t& event) { return event.time >= 0; });
}

void MakeAllGlyphsDue()
{
    for (glyph_event_t& event : glyph_timeline().events)
        if (event.time > 0)
            event.time = 0;
}

} // namespace orvane::adv
