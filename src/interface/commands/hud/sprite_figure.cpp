// A unit's sprite figure for screens outside the field: the race's character sprite standing
// at a screen position, bobbing gently for races that hover.
#include "core/advancer.h"
#include "core/core.h"
#include "core/draw_node.h"
#include "core/view_rect.h"
#include "interface/actors/rows/actor_rows.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/popups/unit_sprite.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

constexpr float figure_draw_value = 1.0f;
constexpr double bob_radians_per_second = 2.0;
constexpr double bob_pixels = 5.0;

class sprite_figure_t : public draw::node_t,
                        public advancer::node_t,
                        public puppet_t,
                        public pre_shared::enable_pre_shared_from_this<sprite_figure_t> {
public:
    sprite_figure_t(std::weak_ptr<sprite_figure_t> self, draw::priority_id priority, const D3DXVECTOR2& position)
        : draw::node_t(priority, figure_draw_value), enable_pre_shared_from_this(std::move(self)), position(position)
    {
    }

    // Rounded here, unlike the alpha the figure is made with.
    void set_alpha(double alpha) override
    {
        if (sprite)
            set_alpha_byte(*sprite, clamped_alpha_byte(alpha * 255 + 0.5));
    }
    void draw() override
    {
        if (!sprite || (sprite->color >> 24) == 0)
            return;
        sprite->set_visible(true);
        sprite->Draw(true);
        sprite->set_visible(false);
    }
    void draw(graphic::context_t& /*context*/) override { draw(); }
    void advance(const advancer::state_t& state) override
    {
        phase += bob_radians_per_second * state.dt;
        sprite->x = position.x;
        sprite->y = static_cast<float>(position.y + std::sin(phase) * bob_pixels * core::view_scale());
    }

    std::unique_ptr<scene::ISprite> sprite;
    D3DXVECTOR2 position;
    double phase = 0;
};

} // namespace

std::shared_ptr<puppet_t> interface_t::load_puppet(core::core_t& core, std::int32_t race, const D3DXVECTOR2& position,
                                                   float scale, draw::priority_id priority, double alpha)
{
    auto figure = pre_shared::make_pre_shared<sprite_figure_t>(priority, position);
    const actorinf_t* row = find_actorinf(race);
    if (!row)
        return figure;
    figure->sprite = load_unit_sprite(row->number);
    if (!figure->sprite)
        return figure;
    scene::ISprite& sprite = *figure->sprite;
    sprite.x = position.x;
    sprite.y = position.y;
    std::fill(std::begin(sprite.scale), std::end(sprite.scale), scale);
    sprite.rotation = 0;
    set_alpha_byte(sprite, clamped_alpha_byte(alpha * 255));
    core.draws.add(figure);
    if (row->flags & actorinf_t::hover_flag)
        core.advancers.add(figure);
    return figure;
}

} // namespace orvane::Interface
