#pragma once
// Balloons: framed boxes and text tooltips in one global list, drawn once per frame after the
// menus. Each balloon's callback hears message 0 once it is made (a non-zero answer vetoes it),
// 2 to draw its content at the inner origin and 3 when it is destroyed. A box is made in screen
// pixels, the space its content draws in; a tooltip at a point of the 1280 x 720 layout, placed
// on the view as it is drawn.
#include "ui/menu2/appearance.h"
#include "ui/menu2/rounding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

class D3DFont;

namespace orvane::menu2 {

class CBalloon {
public:
    enum message_t : int { message_created = 0, message_draw = 2, message_destroyed = 3 };
    // The argument of message 2 points at the inner origin (a point_t of screen pixels).
    using callback_t = int (*)(CBalloon* balloon, int message, void* argument, void* user);

    // Creation flags.
    static constexpr std::uint32_t centred = 0x04000000;
    static constexpr std::uint32_t keep_position = 0x00010000;
    // State bits.
    static constexpr std::uint32_t state_hidden = 0x4;
    static constexpr std::uint32_t state_anchor_side = 0x1;

    // Border around the inner box, in pixels.
    static constexpr float border = 8;

    // (x, y) and the inner size in screen pixels. Null when the callback vetoes the balloon.
    static CBalloon* CreateBox(float x, float y, float inner_width, float inner_height, callback_t callback,
                               void* user, std::uint32_t flags);
    // A tooltip showing the text at the layout point (x, y); null without a font to draw it.
    static CBalloon* CreateText(float x, float y, std::string_view text);
    static CBalloon* CreateText(std::string_view text, float x, float y) { return CreateText(x, y, text); }
    // Unlinks the balloon, tells its callback (message 3) and frees it with its texts.
    static void Destroy(CBalloon* balloon);

    // The frame's two steps: before the update, and after the menus.
    static void ClearDrawnMarks();
    static void DrawAll();
    static std::size_t Count();
    // The live balloons, in creation order.
    static std::vector<CBalloon*> Live();
    static bool IsLive(const CBalloon* balloon);

    // The outer box and the inner origin in the space the balloon was made in.
    const frect_t& Outer() const { return outer_; }
    point_t InnerOrigin() const { return {outer_.left + border, outer_.top + border * rows_}; }
    // The outer box where it is drawn, in screen pixels.
    frect_t ScreenRect() const;
    bool DrawnThisFrame() const { return drawn_; }

    std::uint32_t state = 0;
    // Modulates the balloon; its alpha fades a text balloon's text too.
    D3DCOLOR colour = 0xFFFFFFFF;
    // The text of a text balloon.
    static constexpr D3DCOLOR text_colour = 0xFF000000;

private:
    CBalloon(callback_t callback, void* user) : callback_(callback), user_(user) {}
    static CBalloon* create(float x, float y, float inner_width, float inner_height, callback_t callback, void* user,
                            std::uint32_t flags, bool in_layout);
    // Where the balloon's own coordinates land on the screen.
    placement_t placement() const;
    void draw(state_scope_t& scope);
    static int text_callback(CBalloon* balloon, int message, void* argument, void* user);

    callback_t callback_;
    void* user_;
    frect_t outer_{};
    float rows_ = 1; // border rows above and below the inner box
    bool in_layout_ = false; // made at a layout point (a tooltip), not in screen pixels
    bool drawn_ = false;
    CBalloonAppearance appearance_;
    std::string text_;
    std::shared_ptr<D3DFont> font_;
};

} // namespace orvane::menu2
