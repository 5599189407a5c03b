#pragma once
// Appearances: the skins menus and boxes are drawn with. Their textures live in one shared cache
// that goes when the last appearance does.
#include "ui/menu2/screen_draw.h"

namespace orvane::menu2 {

class CAppearance {
public:
    CAppearance();
    virtual ~CAppearance();
    CAppearance(const CAppearance&) = delete;
    CAppearance& operator=(const CAppearance&) = delete;

    // Runs Layout once after each change that asked for it, then Draw.
    void LayoutAndDraw(state_scope_t& scope, const frect_t& rect);
    virtual void Layout() {}
    virtual void Draw(state_scope_t& scope, const frect_t& rect) = 0;

    bool layout_pending = true;
    // Multiplied into the alpha of everything the appearance draws.
    double opacity = 1.0;
};

// Appearances alive; the cache is dropped when this returns to 0.
int appearance_count();
bool appearance_cache_exists();

// The standard frame: a bordered panel drawn as nine slices of one skin image. The content
// rectangle is the outer one less the margins.
class CStandardFrameAppearance : public CAppearance {
public:
    explicit CStandardFrameAppearance(bool style = false) : style(style) {}

    void SetOuterRect(const frect_t& rect);
    void SetMargins(float left, float top, float right, float bottom);
    const frect_t& OuterRect() const { return outer_; }
    const frect_t& ContentRect() const { return content_; }

    void Layout() override;
    void Draw(state_scope_t& scope, const frect_t& rect) override;

    // The alternative (camp) skin.
    bool style;

private:
    frect_t outer_{};
    frect_t content_{};
    float margins_[4] = {8, 8, 8, 8};
};

// The balloon: a rounded panel in the modulation colour.
class CBalloonAppearance : public CAppearance {
public:
    void Draw(state_scope_t& scope, const frect_t& rect) override;

    D3DCOLOR colour = 0xFFFFFFFF;
};

} // namespace orvane::menu2
