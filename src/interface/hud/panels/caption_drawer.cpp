#include "interface/hud/panels/caption_drawer.h"

#include "core/core.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "ui/widget/boxes.h"
#include "ui/widget/font_text.h"

namespace orvane::Interface {

namespace {

constexpr D3DCOLOR band_colour = 0xc8001040;
constexpr D3DCOLOR band_edge_colour = 0x00001040;
constexpr float band_length = 175;
constexpr int text_size = 25;

std::shared_ptr<widget::gradation_box_t> make_band(const menu2::frect_t& rect, int side)
{
    return std::make_shared<widget::gradation_box_t>(rect, side, band_colour, band_edge_colour, 1.0, band_length);
}

} // namespace

caption_drawer_t::caption_drawer_t(std::weak_ptr<caption_drawer_t> self, core::core_t& core)
    : widgets_drawer_t(self, core, caption_priority), layer(std::make_shared<draw::has_children_t>(0, 0.0f))
{
    transform = graphic::make_translation_matrix(place.x, place.y);
    layer->alpha = 0.0;
    children.add(layer);
    core.advancers.add(std::shared_ptr<caption_drawer_t>(self));
}

void caption_drawer_t::push_caption(const string_t& caption, bool immediate, const std::weak_ptr<void>& holder)
{
    if (caption.view().empty())
        return;
    captions.push_back({immediate, holder, caption});
    if (state == idle || state == fading_out)
        state = fading_in;
    show_caption(caption, immediate);
    if (immediate)
        layer->alpha = 1.0;
}

void caption_drawer_t::show_caption(const string_t& caption, bool immediate)
{
    if (!bands[0]) {
        bands[0] = make_band({-250, 0, 0, 37}, widget::side_left);
        layer->children.add(bands[0]);
    }
    if (!bands[1]) {
        bands[1] = make_band({0, 0, 250, 37}, widget::side_right);
        layer->children.add(bands[1]);
    }
    if (!text) {
        text = std::make_shared<widget::font_text_t>(text_size, 0.0f, 29.6f, 0xffffffff, 1.0);
        text->set_align({0, 1});
        text->set_effect(widget::effect_outline, 0xFF000000);
        layer->children.add(text);
    }
    text->set_text(caption.view());
    at_once = immediate;
}

void caption_drawer_t::advance(const advancer::state_t& advance_state)
{
    if (!advance_state.running)
        return;
    const double step = fade_speed * advance_state.advance_dt;
    if (state == fading_in) {
        layer->alpha += step;
        if (layer->alpha < 1)
            return;
        layer->alpha = 1;
        state = showing;
    }
    if (state == showing) {
        while (!captions.empty() && captions.back().holder.expired())
            captions.pop_back();
        if (!captions.empty()) {
            show_caption(captions.back().text, captions.back().at_once);
            return;
        }
        state = fading_out;
        if (at_once)
            layer->alpha = 0;
    }
    if (state == fading_out) {
        layer->alpha -= step;
        if (layer->alpha > 0)
            return;
        layer->alpha = 0;
        state = idle;
        text.reset();
        bands[0].reset();
        bands[1].reset();
    }
}

} // namespace orvane::Interface
