#include "interface/actors/decorations/aura.h"

#include "core/core.h"
#include "core/layer3d_ports.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/decorations/patapata.h"
#include "interface/actors/links/world_stop.h"
#include "scene/puppet/appearance.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace orvane::Interface {

std::vector<std::weak_ptr<aura_i>> aura_registry;

namespace {

constexpr float anchor_size_divisor = 1.75f;
constexpr double faint_opacity = 0.25;
constexpr double stream_period = 0.1;
constexpr double red_period = 0.075;
constexpr float smoke_half_size = 0.7f;
constexpr float watery_half_size = 1.2f;
constexpr float red_half_size = 1.2f;
constexpr float smoke2_drop = 1.0f;

void register_aura(const std::shared_ptr<aura_i>& aura)
{
    std::erase_if(aura_registry, [](const std::weak_ptr<aura_i>& entry) { return entry.expired(); });
    aura_registry.push_back(aura);
}

// Added to the core's advance container and, for an actor that takes part in world stops, to
// the registry the pre-roll walks.
template <class Aura>
std::shared_ptr<aura_t> start_timed(core::core_t& core, std::shared_ptr<Aura> aura)
{
    core.advancers.add(aura);
    if (aura->world_stop)
        register_aura(aura);
    return aura;
}

} // namespace

base_aura_t::base_aura_t(const std::shared_ptr<actor_t>& actor, float size, float lift)
    : actor(actor), size(size), lift(lift), world_stop(actor && actor->world_stop_flag != 0)
{
}

int base_aura_t::anchor(D3DXVECTOR3& position, float& out_size, double& opacity) const
{
    const std::shared_ptr<actor_t> owner = actor.lock();
    if (!owner || !owner->puppet)
        return anchor_gone;
    const puppet::implement_t& node = *owner->puppet->node_ptr;
    opacity = double(node.opacity);
    if (opacity <= faint_opacity)
        return anchor_too_faint;
    position = D3DXVECTOR3(node.world_position[0], node.world_position[1], node.world_position[2]);
    out_size = node.size * node.width_factor * size / anchor_size_divisor;
    puppet::pull_toward_camera(core::camera_info().eye, &position.x, out_size, node.pull + lift);
    return anchor_found;
}

bool base_aura_t::is_stopped() const
{
    if (!world_stop)
        return false;
    const std::shared_ptr<actor_t> owner = actor.lock();
    if (!owner)
        return false;
    const std::shared_ptr<invert_color_t> stops = owner->invert_color.lock();
    if (!stops)
        return false;
    stops->prune();
    return !stops->entries.empty() && std::get<1>(stops->entries.back().value);
}

aura_t::aura_t(const std::shared_ptr<actor_t>& actor, aura_size_t sized, float param)
    : base_aura_t(actor, sized.size, sized.lift), param(param)
{
}

aura_size_t aura_size_of(const std::shared_ptr<actor_t>& actor, const singlyinf_t* row)
{
    if (!row)
        return {actor ? actor->unit_size() : actor_t::cell_size, 0.0f};
    const float size = std::isnan(row->size_rate) ? row->size : actor->unit_size() * row->size_rate;
    return {size, row->lift};
}

pulse_aura_t::pulse_aura_t(core::core_t& /*core*/, const std::shared_ptr<actor_t>& actor, float param,
                           std::int32_t row, double period)
    : aura_t(actor, aura_size_of(actor, find_singlyinf(row)), param), period(period)
{
}

void pulse_aura_t::advance(const advancer::state_t& state)
{
    if (state.running && !is_stopped())
        update(state.dt);
}

void pulse_aura_t::update(double dt)
{
    countdown -= dt;
    if (countdown > 0)
        return;
    D3DXVECTOR3 position(0.0f, 0.0f, 0.0f);
    float shown_size = 0.0f;
    double opacity = 0.0;
    switch (anchor(position, shown_size, opacity)) {
    case anchor_gone:
        countdown = std::numeric_limits<double>::infinity();
        return;
    case anchor_found:
        emit(position, shown_size * param);
        break;
    default:
        break;
    }
    countdown = period;
}

template <class Spawn>
void pulse_aura_t::spawn(Spawn&& call)
{
    const core::effect_overlay_scope_t overlay(!world_stop);
    call(core::effect_port());
}

smoke_aura_t::smoke_aura_t(std::weak_ptr<smoke_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                           float param)
    : pulse_aura_t(core, actor, param, 33, stream_period)
{
}

void smoke_aura_t::emit(const D3DXVECTOR3& position, float radius)
{
    spawn([&](core::effect_port_t& port) { port.spawn_aura_smoke(position, radius, smoke_half_size); });
}

watery_aura_t::watery_aura_t(std::weak_ptr<watery_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                             float param)
    : pulse_aura_t(core, actor, param, 36, stream_period)
{
}

void watery_aura_t::emit(const D3DXVECTOR3& position, float radius)
{
    spawn([&](core::effect_port_t& port) { port.spawn_aura_watery(position, radius, watery_half_size); });
}

smoke2_aura_t::smoke2_aura_t(std::weak_ptr<smoke2_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                             float param)
    : pulse_aura_t(core, actor, param, 37, stream_period)
{
}

void smoke2_aura_t::emit(const D3DXVECTOR3& position, float radius)
{
    const D3DXVECTOR3 lower(position.x, position.y, position.z - smoke2_drop);
    spawn([&](core::effect_port_t& port) { port.spawn_aura_smoke(lower, radius, smoke_half_size); });
}

red_aura_t::red_aura_t(std::weak_ptr<red_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                       float param)
    : pulse_aura_t(core, actor, param, 90, red_period)
{
}

void red_aura_t::emit(const D3DXVECTOR3& position, float radius)
{
    spawn([&](core::effect_port_t& port) { port.spawn_aura_red(position, radius, red_half_size); });
}

pulse2_aura_t<0, 0>::pulse2_aura_t(core::core_t& core, const std::shared_ptr<actor_t>& actor, float param,
                                   std::int32_t row, std::int32_t colour)
    : pulse_aura_t(core, actor, param, row, pulse_period), colour(colour)
{
}

void pulse2_aura_t<0, 0>::emit(const D3DXVECTOR3& position, float size)
{
    // Colours are numbered from 1 here and from 0 in the catalogue.
    spawn([&](core::effect_port_t& port) { port.spawn_aura_pulse(position, size, size, colour - 1); });
}

manpu_aura_t::manpu_aura_t(std::weak_ptr<manpu_aura_t> self, core::core_t& core,
                           const std::shared_ptr<actor_t>& actor, float param, const std::vector<int>& images)
    : aura_t(actor, {1.0f, 0.0f}, param), enable_pre_shared_from_this(std::move(self)),
      mark(pre_shared::make_pre_shared<manpu_t>(core, actor, images, param))
{
}

void manpu_aura_t::set_param(float value)
{
    if (value == param)
        return;
    param = value;
    if (mark)
        mark->scale = value;
}

angry_aura_t::angry_aura_t(std::weak_ptr<angry_aura_t> self, core::core_t& core,
                           const std::shared_ptr<actor_t>& actor, float param)
    : manpu_aura_t(std::move(self), core, actor, param, {first_image, second_image})
{
}

std::shared_ptr<aura_t> make_aura(std::int32_t kind, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                                  const float& param)
{
    using pre_shared::make_pre_shared;
    switch (kind) {
    case 1: return start_timed(core, make_pre_shared<smoke_aura_t>(core, actor, param));
    case 2: return start_timed(core, make_pre_shared<watery_aura_t>(core, actor, param));
    case 3: return start_timed(core, make_pre_shared<smoke2_aura_t>(core, actor, param));
    case 4: return start_timed(core, make_pre_shared<twinkle_aura_t>(core, actor, param));
    case 5: return start_timed(core, make_pre_shared<red_aura_t>(core, actor, param));
    case 6: return start_timed(core, make_pre_shared<pulse2_aura_t<4, 91>>(core, actor, param));
    case 7: return start_timed(core, make_pre_shared<pulse2_aura_t<1, 92>>(core, actor, param));
    case 8: return make_pre_shared<angry_aura_t>(core, actor, param);
    case 9: return start_timed(core, make_pre_shared<pulse2_aura_t<3, 93>>(core, actor, param));
    case 10: return start_timed(core, make_pre_shared<pulse2_aura_t<2, 94>>(core, actor, param));
    case 11: return start_timed(core, make_pre_shared<pulse2_aura_t<6, 95>>(core, actor, param));
    case 12: return start_timed(core, make_pre_shared<pulse2_aura_t<7, 96>>(core, actor, param));
    default: return nullptr;
    }
}

void update_aura_registry(double dt)
{
    // An update may register nothing, but index walking keeps a growing list safe.
    for (std::size_t index = 0; index < aura_registry.size();) {
        if (const std::shared_ptr<aura_i> aura = aura_registry[index].lock()) {
            aura->update(dt);
            ++index;
        } else {
            aura_registry.erase(aura_registry.begin() + std::ptrdiff_t(index));
        }
    }
}

void reset_aura_registry()
{
    aura_registry.clear();
}

} // namespace orvane::Interface
