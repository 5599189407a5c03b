#pragma once
// The text reveal: a page's glyphs become events on a timeline, each drawn when the page's
// reveal clock reaches its time; and the text end point just after the last glyph laid out,
// where the waiting indicator sits.
#include "platform/d3d9/d3d9_types.h"

#include <string>
#include <vector>

class D3DFont;

namespace orvane::adv {

// Draws a glyph of a window into its text layer.
using glyph_drawer_t = void (*)(int window, int x, int y, D3DFont* font, D3DCOLOR color, const std::string& text);

struct glyph_event_t {
    double time = 0; // -1 once drawn
    glyph_drawer_t draw = nullptr;
    int window = 0;
    int x = 0;
    int y = 0;
    D3DFont* font = nullptr; // one reference, dropped when drawn or cleared
    D3DCOLOR color = 0;
    std::string text; // one character, or a ruby text
};

struct glyph_timeline_t {
    std::vector<glyph_event_t> events;
    double revealSchedule = 0; // the time of the next glyph
    int endX = 0;
    int endY = 0;
};

glyph_timeline_t& glyph_timeline();

// Seconds per character of the `TextSpeed` setting (12 and above: none).
double text_speed_delay(unsigned speed);
// The delay in force: `_SetTextDrawTime`'s when it is not negative, else the setting's.
double reveal_delay();

void ClearGlyphEvents();
// An event at the schedule's time; `advance` moves the schedule on by the delay (ruby texts
// are added without, so they appear with their base). The end point follows the glyph.
void AddGlyphEvent(glyph_drawer_t draw, int window, int x, int y, D3DFont* font, D3DCOLOR color,
                   const std::string& text, bool advance);
// Left alone while a backlog window exists.
void SetTextEndPoint(int x, int y, D3DFont* font, const std::string& text);
POINT GetTextEndPoint();
// Draws every event due at the clock (time 0 up to it) and drops its font; the count drawn.
int DrawDueGlyphs(double clock);
bool AllGlyphsShown();
// Every event not drawn yet becomes due now (an advance input shows the whole page).
void MakeAllGlyphsDue();

} // namespace orvane::adv
