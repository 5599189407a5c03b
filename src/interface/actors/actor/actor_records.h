#pragma once
// The records around an actor: the read-only questions its live self or its residuum answer, the
// residuum and the creation record.
#include "interface/actors/rows/actor_rows.h"
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane::Interface {

class actor_t;

class action_informer_t {
public:
    virtual ~action_informer_t() = default;
    virtual const actorinf_t* actorinf() const = 0;
    virtual const D3DXVECTOR3& position() const = 0;
    virtual const D3DXVECTOR3& anchor() const = 0;
    virtual const D3DXVECTOR3& base_position() const = 0;
    virtual const std::array<float, 2>& scale() const = 0;
    virtual float height() const = 0;
};

// What is left of an actor once it is gone: where it stood and how large it was.
class residuum_t : public action_informer_t {
public:
    residuum_t(const actorinf_t* row, const D3DXVECTOR3& world, const D3DXVECTOR3& base,
               const std::array<float, 2>& scales, float height_value)
        : row(row), world(world), base(base), scales(scales), height_value(height_value)
    {
    }

    const actorinf_t* actorinf() const override { return row; }
    const D3DXVECTOR3& position() const override { return world; }
    const D3DXVECTOR3& anchor() const override { return world; }
    const D3DXVECTOR3& base_position() const override { return base; }
    const std::array<float, 2>& scale() const override { return scales; }
    float height() const override { return height_value; }

    const actorinf_t* row;
    D3DXVECTOR3 world;
    D3DXVECTOR3 base;
    std::array<float, 2> scales;
    float height_value;
};

class actor_init_t {
public:
    virtual ~actor_init_t() = default;
};

// A unit's actor as the unit layer describes it.
class unit_actor_init_t : public actor_init_t {
public:
    static constexpr std::uint32_t keep_facing = 8; // a direction of 8 or more keeps the puppet's

    std::int32_t unit_id = 0; // 0: no actor
    std::uint8_t player_side = 0;
    std::int32_t row_id = 0;
    std::int32_t marker_kind = 0;
    std::int32_t footprint = 1;
    double stamp = 0.0;
    float scale = 1.0f;
    std::array<std::uint8_t, 2> options{}; // the first: concealable
    std::int32_t aura_kind = 0;            // 0: none
    float aura_parameter = 0.0f;
    std::int32_t cell_x = 0;
    std::int32_t cell_y = 0;
    std::uint32_t direction = 0;
    std::uint8_t puppet_flag = 0;
    std::uint8_t effect_puppet_flag = 0;
};

} // namespace orvane::Interface
