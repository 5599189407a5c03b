#pragma once
// A blurred copy of the picture drawn so far, shown behind balloons and panels.
#include "platform/d3d9/device.h"

#include <memory>

namespace orvane::menu2 {

// Anything a widget keeps on behalf of a drawing helper.
class CVirtual {
public:
    virtual ~CVirtual() = default;
};

// The blur state: a quarter-size copy of the render target, made on first use.
class bokeh_t : public CVirtual {
public:
    ~bokeh_t() override;

    // Copies the rectangle of the render target, shrunk; false when the device cannot.
    bool capture(IDirect3DDevice9* device, const RECT& rect);
    IDirect3DTexture9* texture() const { return texture_; }
    UINT width() const { return width_; }
    UINT height() const { return height_; }

    // The blurred picture of a still page, kept whole with what it was made for.
    IDirect3DTexture9* still = nullptr;
    RECT still_rect{};
    float still_opacity = 0;

private:
    IDirect3DTexture9* texture_ = nullptr;
    UINT width_ = 0, height_ = 0;
};

inline constexpr int bokeh_downsample = 4;

// Draws the blurred copy of the screen inside the rectangle. The holder receives the blur state
// on first use. Each tap's alpha is multiplied by the opacity (which may exceed 1) and clamped.
void DrawBokeh(std::shared_ptr<CVirtual>& holder, const RECT& rect, float opacity);

// The same over a picture that stays as it is while the blur is shown (the page beneath a
// menu): the blurred picture is made once, kept, and copied into the rectangle each frame; it
// is made again when the rectangle or the opacity changes.
void DrawStillBokeh(std::shared_ptr<CVirtual>& holder, const RECT& rect, float opacity);

} // namespace orvane::menu2
