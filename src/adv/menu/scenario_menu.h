#pragma once
// The scenario's framed list menus: a box of text rows with a cursor bar, scroll arrows and a
// thumb, driven by keys, pad and mouse. Every menu is in one process-wide list; the active one
// alone takes keyboard and pad input. A menu tells its owner everything through one callback
// with a message number; a non-zero answer to most messages replaces the default action.
#include "adv/text/message_font.h"
#include "adv/scenario/scenario_tables.h"
#include "platform/d3d9/device.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class D3DFont;
class D3DTexture;

namespace orvane::menu2 {
class CBalloon;
class CVirtual;
} // namespace orvane::menu2

namespace orvane::adv {

// Menu flags.
inline constexpr std::uint32_t MENU_DRAWN = 0x1;
inline constexpr std::uint32_t MENU_DISABLED = 0x2;
inline constexpr std::uint32_t MENU_HIDDEN = 0x4;
inline constexpr std::uint32_t MENU_FREE_SCROLL = 0x8;
inline constexpr std::uint32_t MENU_NO_ARROWS = 0x10;
inline constexpr std::uint32_t MENU_NO_THUMB = 0x20;
inline constexpr std::uint32_t MENU_WRAP = 0x40;
inline constexpr std::uint32_t MENU_MODAL = 0x80;
inline constexpr std::uint32_t MENU_NO_FRAME = 0x100;
inline constexpr std::uint32_t MENU_NO_BACKGROUND = 0x200;
inline constexpr std::uint32_t MENU_PLACE_POINTER = 0x400;
inline constexpr std::uint32_t MENU_NO_INPUT_LOCK = 0x800;
inline constexpr std::uint32_t MENU_WARP_POINTER = 0x1000;
inline constexpr std::uint32_t MENU_WARP_ONCE = 0x2000;
inline constexpr std::uint32_t MENU_PAGE_CURSOR = 0x4000;
inline constexpr std::uint32_t MENU_SUSPENDED = 0x8000;
inline constexpr std::uint32_t MENU_BLUR_BACKGROUND = 0x20000;
inline constexpr std::uint32_t MENU_BLUR_ACTIVE = 0x40000;

// Row flags.
inline constexpr std::uint32_t ROW_GREYED = 0x1;
inline constexpr std::uint32_t ROW_NO_BAR = 0x2;
inline constexpr std::uint32_t ROW_CENTRED = 0x4;
inline constexpr std::uint32_t ROW_UNSELECTABLE = 0x8;
inline constexpr std::uint32_t ROW_NO_DECIDE = 0x10;
inline constexpr std::uint32_t ROW_RIGHT = 0x20;

// Callback messages.
enum menu_message_t : int {
    MENU_CREATED = 0,
    MENU_DECIDE = 1, // the row, or -1 for a click outside it on a modal or disabled menu
    MENU_CANCEL = 2,
    MENU_HOVER = 3,       // pointer: y in the high 16 bits, x in the low
    MENU_HOVER_FRAME = 4, // the same, over the frame or a scroll part
    MENU_PAGE_UP = 5,
    MENU_PAGE_DOWN = 6,
    MENU_LEFT = 7,
    MENU_RIGHT = 8,
    MENU_UP = 9,
    MENU_DOWN = 10,
    MENU_MOUSE_UP = 11,
    MENU_MOUSE_DOWN = 12,
    MENU_WHEEL = 13, // signed steps, negative up
    MENU_CURSOR = 14, // the new cursor, -1 when another menu took it
    MENU_BEFORE_DRAW = 15,
    MENU_DRAW_ROW = 16, // a menu_row_draw_t*
    MENU_FRAME = 17,
    MENU_AFTER_DRAW = 18,
    MENU_ALL_DRAWN = 19,
    MENU_DESTROYED = 20,
    MENU_LOSING = 21, // the menu that becomes active
    MENU_ACTIVATED = 22,
};

struct CMenuItem {
    std::uint32_t flags = 0;
    std::string text; // code page 932; may hold line breaks
    D3DCOLOR color = 0xFFFFFFFF;
    std::string help; // the tooltip; empty for none
    std::uint32_t value = 0;
    RECT extent{}; // (0, 0, text width, row height)
};

class CMenu;

// What message 16 points at.
struct menu_row_draw_t {
    int index = 0;
    RECT rect{};
    const CMenuItem* row = nullptr;
    CMenuItem copy;
};

class CMenu {
public:
    using callback_t = int (*)(CMenu* menu, int message, std::intptr_t param, std::uintptr_t user);
    // x and y: centred on the screen; width and height: the content's size.
    static constexpr std::int32_t automatic = INT32_MIN;

    CMenu();
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Positions the menu and asks the callback (message 0): a non-zero answer deletes the menu
    // and the call answers null. Only for menus made with new.
    CMenu* Create(int y, int item_height, callback_t callback, std::uintptr_t user, std::uint32_t flags);
    int AddItem(const CMenuItem& item);
    // A negative index is the cursor row; past the end throws std::out_of_range.
    CMenuItem* GetItem(int index);
    // The row's screen rectangle across the content width, clipped to the content; false past
    // the end.
    bool GetItemRect(RECT* rect, int index) const;
    int Notify(int message, std::intptr_t param);
    void SetFont(const MESSAGE_FONT_DESC& desc);
    void Activate();
    void Deactivate();
    bool MoveCursor(int n);
    void Layout();
    void Draw();

    int count() const { return int(items.size()); }
    // Whether the menu is still in the list; safe on a menu a callback has deleted.
    static bool Listed(const CMenu* menu);
    bool selectable(int row) const;
    int inner_height() const { return innerRect.bottom - innerRect.top; }

    // Every frame, with the frame's elapsed seconds: input of the active menu.
    static void Update(double dt);
    static void DrawAll();
    static int OnWindowMessage(UINT message);
    static void OnMouseMove();
    static void HideTooltip();
    static void SetDefaultFrame(const char* name);
    // The menu's own frame parts from the numbered pictures of `name`, in place of the default.
    void SetFrame(const char* name);
    static bool AllHidden();

    std::array<D3DTexture*, 5> frameParts{}; // background, side edges, top and bottom edges, corners, scroll parts
    D3DCOLOR color = 0xFFFFFFFF;
    MESSAGE_FONT_DESC fontDesc{};
    std::vector<std::unique_ptr<CMenuItem>> items;
    D3DFont* font = nullptr;
    std::vector<D3DFont*> itemFonts;
    int shrinkToFit = 0;
    RECT upArrowRect{}, downArrowRect{}, thumbRect{};
    int cursor = 0;
    callback_t callback = nullptr;
    std::uintptr_t userData = 0;
    int marginX = 0, marginY = 0;
    int cornerW = 0, cornerH = 0;
    int level = 0;
    POINT upArrowOffset{}, downArrowOffset{};
    std::shared_ptr<menu2::CVirtual> attachment;
    std::uint32_t flags = 0;
    std::int32_t x = 0, y = 0;
    std::int32_t width = 0, height = 0;
    int contentWidth = 0, contentHeight = 0;
    int itemHeight = 0;
    int maxLines = 1;
    int scroll = 0;
    RECT outerRect{}, innerRect{};
    int group = 0;
    double frameTime = 0;
    int wheelAccumulator = 0;

private:
    void release_fonts();
};

// The menus' process-wide state.
struct menu_globals_t {
    std::vector<CMenu*> menus; // in creation order
    CMenu* active = nullptr;
    std::array<D3DTexture*, 5> defaultFrame{};
    frame_layout_t layout{};
    bool layoutRead = false;
    double hoverTime = 0;       // seconds since the cursor last moved
    double tooltipCountdown = 0; // milliseconds
    menu2::CBalloon* tooltip = nullptr;
    bool inputLocked = false;
    int dragPart = 0; // 1 up arrow, 2 down arrow, 3 thumb
    int dragGrab = 0;
    int lastKey = 0;
    double repeatTimer = 0;
    float depth = 0.01f;
    // What the settings dialogs may change.
    bool tooltipsEnabled = true;
    int tooltipDelayMs = 500;
    bool wheelEnabled = true;
};

menu_globals_t& menu_globals();

// A picture of the image folder as a texture (the caller's reference), or null when it is
// missing or damaged.
D3DTexture* LoadFramePicture(const std::string& name);

// Reads "mainFrame.dat" into the layout: exactly 64 bytes, else all zero with one log line.
void ReadFrameLayout();
// Destroys every menu (the reset) and lets the default frame parts go.
void DestroyAllMenus();
void ReleaseDefaultFrame();
// The menus' place in the frame and the main window, and the start-up frame parts.
void install_scenario_menus();

} // namespace orvane::adv
