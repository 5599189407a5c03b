#include "interface/hud/panels/corner_drawers.h"

#include "core/core.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "ui/widget/boxes.h"
#include "ui/widget/image_text.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

constexpr std::uint32_t tp_frame_image = 1103;
constexpr std::uint32_t tp_font = 5;
constexpr std::uint32_t floor_frame_image = 1105;
constexpr std::uint32_t floor_font = 6;

// The frame's right edge on the drawer's place, the number's right edge 38 to its left.
void hang_left(widget::image_box_t& frame, widget::image_text_t& number)
{
    frame.set_align({1, 0});
    number.set_position(-38, 24);
    number.set_align({1, 1});
}

// Within [0, maximum]; 0 when the maximum is below 0.
int clamp_tp(int tp, int maximum)
{
    return std::max(0, std::min(tp, maximum));
}

} // namespace

tp_drawer_t::tp_drawer_t(std::weak_ptr<tp_drawer_t> self, core::core_t& core, int tp, int maximum, bool show)
    : widgets_drawer_t(self, core, tp_priority), frame(std::make_shared<widget::image_box_t>(tp_frame_image)),
      number(std::make_shared<widget::image_text_t>(tp_font))
{
    transform = graphic::make_translation_matrix(place.x, place.y);
    hang_left(*frame, *number);
    value.set(clamp_tp(tp, maximum), false);
    children.add(frame);
    children.add(number);
    if (show) {
        number->set_value(value.shown_integer());
        update();
    }
    core.advancers.add(std::shared_ptr<tp_drawer_t>(self));
}

void tp_drawer_t::set_tp(int tp, int maximum)
{
    const int target = clamp_tp(tp, maximum);
    const bool changed = target != value.target;
    value.set(target, false);
    if (changed)
        update();
}

void tp_drawer_t::update()
{
    frame->set_opacity(1.0);
    number->set_opacity(loss_alpha);
}

void tp_drawer_t::advance(const advancer::state_t& state)
{
    if (state.running && value.advance(state.advance_dt))
        number->set_value(value.shown_integer());
}

floor_drawer_t::floor_drawer_t(std::weak_ptr<floor_drawer_t> self, core::core_t& core, int floor_number, bool show)
    : widgets_drawer_t(self, core, floor_priority), frame(std::make_shared<widget::image_box_t>(floor_frame_image)),
      number(std::make_shared<widget::image_text_t>(floor_font)), floor(std::max(floor_number, 1))
{
    transform = graphic::make_translation_matrix(place.x, place.y);
    hang_left(*frame, *number);
    children.add(frame);
    children.add(number);
    if (!show)
        return;
    frame->set_opacity(1.0);
    number->set_value(floor);
    number->set_opacity(1.0);
}

} // namespace orvane::Interface
