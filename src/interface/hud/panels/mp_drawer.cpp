#include "interface/hud/panels/mp_drawer.h"

#include "core/core.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "interface/actors/actor/node_start.h"
#include "ui/widget/boxes.h"
#include "ui/widget/image_text.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

constexpr std::uint32_t frame_image = 1101;
constexpr std::uint32_t number_font = 11;

} // namespace

mp_drawer_t::mp_drawer_t(std::weak_ptr<mp_drawer_t> self, core::core_t& core, int mp_value, int maximum, bool show)
    : widgets_drawer_t(self, core, mp_priority), frame(std::make_shared<widget::image_box_t>(frame_image)),
      max_mp(std::max(maximum, 0)), number(std::make_shared<widget::image_text_t>(number_font))
{
    transform = graphic::make_translation_matrix(place.x, place.y);
    mp = std::clamp(mp_value, 0, max_mp);
    value.set(mp, true);
    number->set_position(82, 23);
    number->set_align({0, 1});
    children.add(frame);
    children.add(number);
    core.advancers.add(std::shared_ptr<mp_drawer_t>(self));
    if (!show)
        return;
    number->set_value(value.shown_integer());
    update_pips();
}

void mp_drawer_t::set_mp(int mp_value, int maximum, bool jump)
{
    const int top = std::max(maximum, 0);
    const int shown = std::clamp(mp_value, 0, top);
    const bool changed = shown != mp || top != max_mp;
    mp = shown;
    max_mp = top;
    value.set(shown, jump);
    if (changed)
        update_pips();
}

void mp_drawer_t::update_pips()
{
    frame->set_opacity(1.0);
    pips.clear();
    for (int pip = 0; pip < max_mp; ++pip) {
        auto made = std::make_shared<widget::image_box_t>(pip < mp ? filled_pip : empty_pip);
        const D3DXVECTOR2 at = pip_position(pip);
        made->set_position(at.x, at.y);
        made->set_opacity(loss_alpha);
        children.add(made);
        pips.push_back(std::move(made));
    }
    number->set_opacity(loss_alpha);
}

void mp_drawer_t::update_loss()
{
    for (const auto& pip : pips)
        pip->set_opacity(loss_alpha);
    number->set_opacity(loss_alpha);
}

void mp_drawer_t::advance(const advancer::state_t& state)
{
    if (state.running && value.advance(state.advance_dt))
        number->set_value(value.shown_integer());
}

std::weak_ptr<mp_drawer_t::flasher_t> mp_drawer_t::mp_flash(int pip, core::core_t& core)
{
    auto image = std::make_shared<widget::image_box_t>(filled_pip);
    const D3DXVECTOR2 at = pip_position(pip);
    image->set_position(at.x, at.y);
    children.add(image);
    auto flasher = std::make_shared<flasher_t>(std::move(image));
    start_node(core, flasher);
    return flasher;
}

void mp_drawer_t::flasher_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    elapsed += state.advance_dt;
    if (elapsed < duration) {
        const double p = std::sqrt(elapsed / duration);
        image->set_scale(float(1 + 3 * p), float(1 + 3 * p));
        image->set_opacity(1 - p);
        return;
    }
    image.reset();
    suicide();
}

} // namespace orvane::Interface
