#include "interface/actors/actor/actor.h"

#include "battle/stratum/grid_world.h"
#include "interface/actors/decorations/aura.h"
#include "interface/actors/links/bogey_spot.h"
#include "interface/actors/links/hug.h"
#include "interface/actors/decorations/patapata.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "foundation/runtime/numeric.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace orvane::Interface {

namespace {

constexpr std::int32_t passive_priority = 0x80007fff;
constexpr std::int32_t hungry_priority = 2;
constexpr std::int32_t text_marker_display = 3;
constexpr std::int32_t aura_slots = 13;

std::optional<Xorshift::xorshift_t<64>>& facing_generator()
{
    static std::optional<Xorshift::xorshift_t<64>> generator;
    return generator;
}

bool has_nan(const D3DXVECTOR3& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

D3DXVECTOR3 footprint_offset(std::int32_t footprint)
{
    const float extra = float(footprint - 1) * actor_t::cell_size * 0.5f;
    return {extra, 0.0f, -extra};
}

} // namespace

float random_facing_bias()
{
    std::optional<Xorshift::xorshift_t<64>>& generator = facing_generator();
    if (!generator) {
        generator.emplace();
        generator->reseed();
    }
    const std::int32_t steps = std::int32_t(uniform_below(*generator, 13)) - 6;
    return 1.5f * std::numbers::pi_v<float> + float(steps) * 0.17453292f;
}

void reset_facing_generator(std::uint64_t state)
{
    if (state == 0)
        facing_generator().reset();
    else
        facing_generator().emplace(state);
}

std::shared_ptr<const D3DXMATRIXA16> scaling_matrix(float sx, float sy)
{
    if (sx == 1.0f && sy == 1.0f)
        return graphic::identity_matrix();
    auto matrix = std::make_shared<D3DXMATRIXA16>();
    D3DXMatrixScaling(matrix.get(), sx, sy, 1.0f);
    return matrix;
}

actor_t::actor_t(std::weak_ptr<actor_t> self, const unit_actor_init_t& record, const actor_start_t& start,
                 std::weak_ptr<residuum_map_t> residua)
    : enable_pre_shared_from_this(std::move(self)),
      puppet(create_puppet(start.stage->scene(), *start.row, start.effect_puppet_flag, record.scale, start.puppet_flag,
                           true)),
      puppet_flag(start.puppet_flag), stamp(record.stamp), residua(std::move(residua)),
      placement_offset(footprint_offset(record.footprint)), world_position(base_position_ + placement_offset),
      concealable(record.options[0]), aura_param(record.aura_parameter), row_id(record.row_id), row(start.row),
      creation_scale(record.scale), puppet_scale(record.scale), presentation(start.stage), unit_id(record.unit_id),
      is_player_side(record.player_side), footprint(record.footprint), world_stop_flag(start.effect_puppet_flag)
{
    marker.kind = record.marker_kind;
    marker.display_kind = (row->flags & actorinf_t::text_marker_flag) ? text_marker_display : record.marker_kind;
    marker.known = marker.display_kind == marker_t::always_shown;
    marker.unit_id = unit_id;
    marker.actor = weak_self();
    if (row->flags & actorinf_t::fixed_facing_flag)
        facing_bias = random_facing_bias();
    if (const std::string_view passive = row->passive_text(); !passive.empty()) {
        string_t name(passive);
        name.to_upper();
        own_handles.push_back(puppet->add_passive(name, passive_priority, true));
    }
    if (!has_nan(start.position)) {
        base_position_ = start.position;
        world_position = base_position_ + placement_offset;
        place_puppet(world_position);
    }
    if (!std::isnan(start.facing))
        node().holder().direction = facing_bias + start.facing;
    else if (facing_bias != 0.0f)
        node().holder().direction = facing_bias;
    node().offset[0] = 0.0f;
    node().offset[1] = row->offset_y * record.scale;
    node().offset[2] = row->offset_z;
    node().set_scale(row->motion_base, 1.0f);
    if (node().category() == 'M' || node().category() == 'm')
        puppet->set_render_callback(
            [this](const puppet::render_callback_param_t& param) { return model_render_callback(param); });
    tilt = node().holder().tilt;
    facing = node().holder().direction;
    core::core_t& core = presentation->node_core();
    if (record.aura_kind != 0)
        set_aura(core, {record.aura_kind, record.aura_parameter}, true);
    for (const auto& [flag, kind] : {std::pair{actorinf_t::aura_one_flag, 1}, std::pair{actorinf_t::aura_three_flag, 3},
                                     std::pair{actorinf_t::aura_four_flag, 4}})
        if (row->flags & flag)
            set_aura(core, {kind, aura_param}, true);
    set_floating(row->flags & actorinf_t::hover_flag);
    set_cell(record.cell_x, record.cell_y);
}

actor_t::~actor_t()
{
    if (const std::shared_ptr<hug_t> hug = hug_link.lock())
        hug->release(true);
    if (const std::shared_ptr<residuum_map_t> map = residua.lock())
        map->try_emplace(unit_id, row, world_position, base_position_, scale(), height());
    while (!own_handles.empty())
        own_handles.pop_back();
    puppet->set_render_callback(nullptr);
}

const std::array<float, 2>& actor_t::scale() const
{
    scales_ = {node().width_factor, node().height_factor};
    return scales_;
}

float actor_t::height() const
{
    return node().pull;
}

void actor_t::place_puppet(const D3DXVECTOR3& at)
{
    node().base_position[0] = at.x;
    node().base_position[1] = at.y;
    node().base_position[2] = at.z;
}

void actor_t::set_position(const D3DXVECTOR3& position)
{
    if (position.x == base_position_.x && position.y == base_position_.y && position.z == base_position_.z)
        return;
    base_position_ = position;
    update_position();
}

void actor_t::update_position()
{
    world_position = base_position_ + placement_offset;
    if (!is_hugged())
        place_puppet(world_position);
}

void actor_t::turn_puppet()
{
    if ((row->flags & actorinf_t::fixed_facing_flag) || is_hugged())
        return;
    node().holder().direction = facing + facing_bias;
    node().holder().tilt = tilt;
}

float actor_t::row_height() const
{
    return std::isnan(row->height) ? 1.0f : row->height * node().height_factor * size_factor;
}

std::array<float, 2> actor_t::size(float extra) const
{
    const float width = std::isnan(row->width) ? cell_size : row->width * cell_size * node().width_factor * size_factor;
    return {width, row_height() + extra};
}

std::shared_ptr<float> actor_t::add_scale_factor(float value)
{
    auto factor = std::make_shared<float>(value);
    scale_factors.push_back(factor);
    if (value != 1.0f)
        apply_scale();
    return factor;
}

void actor_t::apply_scale()
{
    float product = base_scale;
    std::erase_if(scale_factors, [](const std::weak_ptr<float>& factor) { return factor.expired(); });
    for (const std::weak_ptr<float>& factor : scale_factors)
        if (const std::shared_ptr<float> live = factor.lock())
            product *= *live;
    node().width_factor = product;
    node().height_factor = product;
}

std::shared_ptr<double> actor_t::add_alpha_factor(double value)
{
    return puppet->add_shared_value(value);
}

void actor_t::set_hungry(bool on)
{
    if (!on) {
        hungry_handle.reset();
        return;
    }
    if (hungry_handle)
        return;
    motion_holders.clear();
    hungry_handle = puppet->add_passive(anime_name(anime_hungry), hungry_priority, true);
}

std::tuple<std::shared_ptr<D3DXVECTOR3>, bool, const D3DXVECTOR3*> actor_t::display_position() const
{
    for (auto it = position_overrides.rbegin(); it != position_overrides.rend(); ++it)
        if (std::shared_ptr<D3DXVECTOR3> live = it->lock()) {
            const D3DXVECTOR3* at = live.get();
            return {std::move(live), true, at};
        }
    return {nullptr, true, &world_position};
}

void actor_t::snap_puppet(bool flag, float x, float y)
{
    stratum::grid_point spot(x, y);
    if (flag) {
        // Behind the cell's unit, facing the nearest of the eight directions of the puppet's yaw.
        const bool own_facing = (row->flags & actorinf_t::fixed_facing_flag) || is_hugged();
        const float yaw = own_facing ? facing : node().holder().direction - facing_bias;
        const float turns = wrap_to_period(yaw, 2.0f * std::numbers::pi_v<float>) * 8.0f /
                            (2.0f * std::numbers::pi_v<float>);
        const std::int32_t direction = std::isnan(turns) ? -1 : std::int32_t(round_half_even(turns)) % 8;
        spot = follow_spot(stratum::cell_of_point(spot), direction);
        // No direction or no cell: the puppet stays where it is.
        if (std::isnan(spot.x) || std::isnan(spot.y))
            return;
    }
    const D3DXVECTOR3 at = stratum::point_to_world(spot);
    place_puppet({at.x, 0.0f, at.z});
}

void actor_t::set_cell(std::int32_t x, std::int32_t y)
{
    if (marker.cell[0] == x && marker.cell[1] == y)
        return;
    marker.cell = {x, y};
    marker.room = presentation->room_at(x, y);
}

void actor_t::rebuild_puppet(std::int32_t new_row_id, float new_scale, std::int32_t display_kind)
{
    std::array<bool, aura_slots> present{};
    for (std::size_t kind = 0; kind < present.size(); ++kind)
        present[kind] = auras[kind] != nullptr;
    const actorinf_t* new_row = find_actorinf(new_row_id);
    if (!new_row)
        return;
    std::shared_ptr<puppet::puppet_t> made =
        create_puppet(presentation->scene(), *new_row, world_stop_flag, new_scale, puppet_flag, true);
    puppet::implement_t& from = node();
    puppet::implement_t& to = *made->node_ptr;
    std::copy(std::begin(from.base_position), std::end(from.base_position), to.base_position);
    std::copy(std::begin(from.offset), std::end(from.offset), to.offset);
    to.holder().direction = from.holder().direction;
    to.holder().tilt = from.holder().tilt;
    to.set_scale(from.pull, 1.0f);
    to.colour_list = puppet::copy_list(from.colour_list);
    to.brightness_list = puppet::copy_list(from.brightness_list);
    to.opacity_list = puppet::copy_list(from.opacity_list);
    to.width_factor = from.width_factor;
    to.height_factor = from.height_factor;
    if (to.category() == 'M' || to.category() == 'm')
        made->set_render_callback(
            [this](const puppet::render_callback_param_t& param) { return model_render_callback(param); });
    puppet->set_render_callback(nullptr);
    puppet_scale = new_scale;
    row_id = new_row_id;
    row = new_row;
    puppet = std::move(made);
    renew_world_stop();
    size_factor = new_scale / creation_scale;
    puppet->advance_holder(0.0);
    for (std::size_t kind = 0; kind < present.size(); ++kind)
        switch_aura(presentation->node_core(), std::int32_t(kind), present[kind]);
    rebind_attachments();
    set_floating(row->flags & actorinf_t::hover_flag);
    if (display_kind != 0)
        marker.display_kind = display_kind;
    if (!marker.remembered_kind())
        marker.known = false;
}

void actor_t::rebind_attachments()
{
    for (const std::shared_ptr<puppet_attachment_t>& attachment : puppet_attachments)
        attachment->rebind(puppet, world_stop_flag != 0);
}

bool actor_t::model_render_callback(const puppet::render_callback_param_t& param)
{
    const auto* model = dynamic_cast<const puppet::model_render_callback_param_t*>(&param);
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!model || !device)
        return false;
    if (model->before) {
        const dark_state_t dark = presentation->dark_state();
        if (!dark.lit)
            return false;
        BOOL enabled = FALSE;
        light_suppressed = SUCCEEDED(device->GetLightEnable(DWORD(dark.light_slot), &enabled)) && enabled;
        if (light_suppressed) {
            light_slot = dark.light_slot;
            device->LightEnable(DWORD(light_slot), FALSE);
        }
        DWORD ambient = 0;
        ambient_replaced = SUCCEEDED(device->GetRenderState(D3DRS_AMBIENT, &ambient)) && ambient != dark.ambient;
        saved_ambient = ambient;
        if (ambient_replaced)
            device->SetRenderState(D3DRS_AMBIENT, dark.ambient);
        return false;
    }
    if (ambient_replaced) {
        ambient_replaced = 0;
        device->SetRenderState(D3DRS_AMBIENT, saved_ambient);
    }
    if (light_suppressed) {
        light_suppressed = 0;
        device->LightEnable(DWORD(light_slot), TRUE);
    }
    return false;
}

} // namespace orvane::Interface
