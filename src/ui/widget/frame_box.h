#pragma once
// Boxes drawn with the toolkit's skins: the standard frame, and the balloon with an optional
// blurred backdrop.
#include "ui/menu2/appearance.h"
#include "ui/menu2/bokeh.h"
#include "ui/widget/base.h"

namespace orvane::widget {

class frame_box_t : public rect_widget_t {
public:
    // Takes the alternative skin while the frame style flag is set.
    explicit frame_box_t(const menu2::frect_t& rect);

    menu2::CStandardFrameAppearance& appearance() { return appearance_; }

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    menu2::CStandardFrameAppearance appearance_;
};

// A balloon around its rectangle: the skin lies outside the rectangle by the balloon border.
class balloon_box_t : public rect_widget_t {
public:
    explicit balloon_box_t(const menu2::frect_t& rect);
    // The balloon's alpha is its opacity.
    void set_alpha(double alpha) { set_opacity(alpha); }
    double alpha() const { return opacity(); }
    void set_value(double value) { assign(value_, value); }
    double value() const { return value_; }
    // Switching the blur off lets its copy of the screen go.
    void set_bokeh(bool on);
    bool bokeh() const { return bokeh_; }
    bool holds_bokeh() const { return holder_ != nullptr; }

protected:
    void paint(menu2::state_scope_t& scope, const paint_t& paint) override;

private:
    double value_ = 0;
    bool bokeh_ = false;
    std::shared_ptr<menu2::CVirtual> holder_;
    menu2::CBalloonAppearance appearance_;
};

} // namespace orvane::widget
