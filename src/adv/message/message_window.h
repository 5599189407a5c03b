#pragma once
// The two message windows: slot 0 the main window at the bottom ("MSG"), slot 1 the upper
// window ("UpperMSG"); the scripts choose the current one. A page's texts are collected, laid
// out into the window's text texture glyph by glyph when the page ends, and drawn through three
// planes over a background picture.
#include "adv/text/message_font.h"
#include "core/sprite_port.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class D3DPlane;
class D3DTexture;

namespace orvane::adv {

struct window_point_t {
    int x = 0;
    int y = 0;
    bool operator==(const window_point_t&) const = default;
};

enum window_state : int { window_hidden = 0, window_paused = 1, window_shown = 2 };

struct message_slot_t {
    std::string frameName;
    std::string backName; // empty: "MsgBack.png"; beginning with "*": no background
    core::sprite_ptr frameSprite;
    window_point_t frameOrigin;
    window_point_t indicatorPoint; // layout point 0
    window_point_t namePoint;      // layout point 1
    window_point_t textOrigin;     // layout point 2
    window_point_t backPoint{-1, -1}; // layout point 3; (-1, -1): the default place
    std::uint8_t nameShift = 0;
    D3DPlane* backPlane = nullptr;
    D3DPlane* shadowPlane = nullptr;
    D3DPlane* maskPlane = nullptr;
    D3DPlane* wordPlane = nullptr;
    D3DTexture* textTexture = nullptr; // glyph mask in the upper half, coloured glyphs below
    D3DPlane* facePlane = nullptr;
    int faceOnRight = 0;
    D3DFont* font = nullptr;
    D3DFont* rubyFont = nullptr;
    MESSAGE_FONT_DESC fontDesc{};
    std::uint32_t textColor = 0xFFFFFFFF;
    std::uint8_t followsFontSetting = 1;
    int state = window_hidden;
    std::vector<std::string> pendingTexts;
    int lineCount = -1; // -1: the page was left
    std::string speakerName;
};

// What every window's page shares.
struct message_globals_t {
    int textColumns = 28;
    double textDrawTime = -1; // seconds per character; negative: the `TextSpeed` setting
    window_point_t textDrawPoint{0x7FFFFFFF, 0x7FFFFFFF};
    std::uint32_t pageAutoWaitMs = 0;
    std::vector<int> lineHeights; // pitch of each line of the page
    double fadeTimer = 0;         // seconds left of the windows' fade
};

inline constexpr int message_slot_count = 2;
inline constexpr int standard_text_columns = 28;
inline constexpr int text_draw_point_unset = 0x7FFFFFFF;

std::array<message_slot_t, message_slot_count>& message_slots();
message_globals_t& message_globals();
// The slot the scripts chose (system flag 17; anything but 1 is the main window).
int current_window_index();
message_slot_t& current_slot();
// "MSG" or "UpperMSG".
const char* window_layer_name(int window);

// Releases the slot's objects and puts back the values of a new page: the descriptor is the
// setting at the cell height, the colour white, the slot hidden and following the setting.
void ResetMessageSlot(message_slot_t& slot);
// Both slots, and the settings every page shares.
void ClearMessageWindows();

// Drops the window's reference to a plane.
void ReleasePlane(D3DPlane*& plane);

// Whether a text draw point is set (`_SetTextDrawPoint`).
bool text_draw_point_set();

} // namespace orvane::adv
