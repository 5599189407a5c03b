#include "interface/actors/effects/singly_rows.h"

#include "battle/stratum/grid_world.h"
#include "foundation/runtime/directions.h"
#include "foundation/runtime/random.h"
#include "interface/actors/rows/table_rows.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace orvane::Interface {

namespace {

// An automatically placed effect stands this far from the unit's centre, turned up to 95 degrees
// either way from the side facing the source, 1 to 6 units above the ground.
constexpr float beside_distance = 1.75f;
constexpr float beside_turn = 1.6580628f;
constexpr float lift_scale = 10.0f;
constexpr float lowest_lift = 0.1f;
constexpr float highest_lift = 0.6f;

Xorshift::xorshift_t<32>& placement_random()
{
    static Xorshift::xorshift_t<32> generator(random_seed_word());
    return generator;
}

float draw_between(float a, float b)
{
    return a + (b - a) * float(double(placement_random().next()) / 2147483648.0);
}

// The spot beside the unit's centre, on the side it faces its source from.
D3DXVECTOR3 beside(const D3DXVECTOR3& centre, const stratum::cell_box& box, const stratum::cell_box& source)
{
    float angle = std::numbers::pi_v<float>;
    if (!(source == box)) {
        const D3DXVECTOR3 from = stratum::cell_to_world(source);
        const float dx = centre.x - from.x;
        const float dz = centre.z - from.z;
        if (dx != 0.0f || dz != 0.0f)
            angle = std::atan2(dx, dz) + std::numbers::pi_v<float>;
    }
    angle += draw_between(-beside_turn, beside_turn);
    const D3DXVECTOR3 offset = orbit_point(angle, 0.0f, beside_distance);
    const float lift = lift_scale * draw_between(lowest_lift, highest_lift);
    return {centre.x + offset.x, centre.y + offset.y + lift, centre.z + offset.z};
}

} // namespace

fld_check_t check_singly_rows(std::span<const std::uint8_t> image, const char* name)
{
    return check_whole_rows(image, name, sizeof(singlyinf_t));
}

void singly_rows_table_t::load()
{
    install(load_whole_rows<singlyinf_t>(name_));
}

singly_rows_table_t& singly_rows()
{
    static singly_rows_table_t table;
    return table;
}

const singlyinf_t* find_singlyinf(std::int32_t id)
{
    return singly_rows().find(id);
}

rs_volume_t volume_of_unit(const volume_function_t& volume_of, std::int32_t unit)
{
    rs_volume_t volume;
    if (!volume_of || !volume_of(volume, unit))
        return default_volume;
    if (std::isnan(volume.width))
        volume.width = default_volume.width;
    if (std::isnan(volume.height))
        volume.height = default_volume.height;
    return volume;
}

std::int32_t unit_effect_units_t::unit(std::uint32_t index) const
{
    if (!unit_ids)
        return 0;
    std::int32_t unit = 0;
    std::memcpy(&unit, reinterpret_cast<const std::uint8_t*>(unit_ids) + std::ptrdiff_t(index) * id_stride, sizeof unit);
    return unit;
}

stratum::cell_box unit_effect_units_t::box(std::uint32_t index) const
{
    stratum::cell_box box;
    std::memcpy(&box, reinterpret_cast<const std::uint8_t*>(boxes) + std::ptrdiff_t(index) * box_stride, sizeof box);
    return box;
}

bool singly_row_sized(const singlyinf_t& row)
{
    return !std::isnan(row.size_rate) || !std::isnan(row.size);
}

std::vector<unit_effect_spot_t> unit_effect_spots(const singlyinf_t& row, const stratum::cell_box* source,
                                                  const unit_effect_units_t& units,
                                                  const volume_function_t& volume_of)
{
    std::vector<unit_effect_spot_t> spots;
    if (!units.boxes)
        return spots;
    spots.reserve(units.count);
    for (std::uint32_t index = 0; index < units.count; ++index) {
        const stratum::cell_box box = units.box(index);
        const rs_volume_t volume = volume_of_unit(volume_of, units.unit(index));
        D3DXVECTOR3 position = stratum::cell_to_world(box);
        if (!std::isnan(row.height_rate))
            position.y += volume.height * row.height_rate;
        else if (!std::isnan(row.height))
            position.y += row.height;
        else
            position = beside(position, box, source ? *source : box);
        float size = 1.0f;
        if (!std::isnan(row.size_rate))
            size = volume.width * row.size_rate;
        else if (!std::isnan(row.size))
            size = row.size;
        spots.push_back({position, size});
    }
    return spots;
}

void reset_unit_effect_random(std::uint32_t seed)
{
    placement_random() = Xorshift::xorshift_t<32>(seed);
}

} // namespace orvane::Interface
