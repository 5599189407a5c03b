#pragma once
// A straight line between two layout points, drawn while its opacity is above 0.
#include "ui/widget/base.h"

class ID3DXLine;

namespace orvane::widget {

class line_segment_t : public base_t {
public:
    line_segment_t(float ax, float ay, float bx, float by, D3DCOLOR colour, float width, double opacity);
    ~line_segment_t() override;

    void set_ends(float ax, float ay, float bx, float by);
    // ax, ay, bx, by by index.
    float end(int index) const { return ends_[index]; }
    float width() const { return width_; }

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    float ends_[4];
    float width_;
    // Made on the first draw, for the device of that draw.
    ID3DXLine* line_ = nullptr;
    IDirect3DDevice9* line_device_ = nullptr;
};

} // namespace orvane::widget
