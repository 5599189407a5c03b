#pragma once
// The backlog window's state: the rows shown, the selection, the fade, what it hid when it
// opened, and the planes it draws with (the dimming, the highlight, the cached rows, the arrow
// buttons and the scroll bar cut from the image "frame4").
#include "core/sprite_port.h"
#include "platform/sys/win_types.h"

#include <array>
#include <climits>
#include <vector>

class D3DPlane;

namespace orvane::adv {

class CBacklog;
class CMenu;

inline constexpr double backlog_fade_seconds = 0.2;
inline constexpr int not_dragging = INT_MAX;

struct CBacklogButton {
    bool visible = false;
    D3DPlane* plane = nullptr;
    bool isUp = false;
    RECT hit{};
};

struct CBacklogScrollBar {
    bool visible = false;
    std::array<D3DPlane*, 3> thumb{}; // top cap, stretched middle, bottom cap
    RECT thumbHit{};    // at the thumb's place
    RECT thumbHitRel{}; // the same relative to the thumb's y
    RECT trackHit{};
    int position = -1; // -1: the thumb is placed anew
    int maximum = -1;  // -1 before the first setting
    int trackTop = 0;
    int trackLength = 0;
    int thumbX = 0;
    int thumbHeight = 0;
    int capHeight = 0;
    int dragAnchor = not_dragging;
    int dragStartY = 0;
    int dragOffset = 0;

    bool dragging() const { return dragAnchor != not_dragging; }
};

struct CBacklogWindow {
    CBacklogWindow() = default;
    CBacklogWindow(const CBacklogWindow&) = delete;
    CBacklogWindow& operator=(const CBacklogWindow&) = delete;
    ~CBacklogWindow();

    int top = 0; // index of the record in the first row
    std::array<int, 4> rows{-1, -1, -1, -1}; // record indices, -1 an empty row
    std::array<core::sprite_ptr, 4> voiceMarks;
    CBacklogButton upButton{.isUp = true};
    CBacklogButton downButton;
    CBacklogScrollBar scrollBar;
    bool open = true;
    int selected = -1;
    D3DPlane* backPlane = nullptr;
    int backAlpha = -1;
    D3DPlane* highlightPlane = nullptr;
    int highlightAlpha = -1;
    bool highlightDirty = true;
    POINT lastPointer{INT_MAX, INT_MAX};
    std::vector<CMenu*> hiddenMenus;
    double fadeTimer = 0;
    std::array<bool, 2> slotWasShown{};
    bool waitingSpriteWasShown = false;
    D3DPlane* messagePlane = nullptr; // "BACK MSG MESSAGE", the size of the view
    bool cacheValid = false;
};

// The scenario lets the backlog open: the script's process on top, no system menu, message
// box, save or load menu, input lock or backlog block.
bool BacklogMayOpen();

// The fade's share shown: rising from 0 to 1 while opening, falling while closing.
double backlog_fade(const CBacklogWindow& window);

// Draws the plane with its vertex colours at that alpha (0 ... 255).
void DrawPlaneAtAlpha(D3DPlane* plane, int alpha);

// The rows of the window at a text alpha, the view's corner at `origin`.
void DrawBacklogRows(const CBacklog& backlog, int alpha, POINT origin);

// The arrow buttons and the scroll bar for a position of a maximum (planes rebuilt when the
// maximum changes); the thumb's place for the position, or for the drag.
void SetBacklogScrollBar(CBacklogWindow& window, int position, int maximum);
void PlaceBacklogThumb(CBacklogScrollBar& bar);
void ShowBacklogButton(CBacklogButton& button, bool visible);
void DrawBacklogParts(CBacklogWindow& window, int alpha);

} // namespace orvane::adv
