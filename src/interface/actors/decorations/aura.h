#pragma once
// The lasting decorations of an actor that show a state of its unit: particles streaming from it
// at a steady pulse, one effect kept on it, or an emotion mark over its head. Twelve kinds, each
// at most once per actor; the actor's slots own them, the core and the registry hold them weakly.
#include "core/advancer.h"
#include "foundation/types/pre_shared.h"
#include "interface/actors/effects/singly_rows.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>
#include <vector>

class CEffect;

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class actor_t;
class manpu_t;

// What switches one kind: 1 to 12 and its parameter.
struct aura_request_t {
    std::int32_t kind = 0;
    float param = 0.0f;
};

inline constexpr std::int32_t aura_kind_count = 13;

// The timed part of the auras the pre-roll runs.
class aura_i {
public:
    virtual ~aura_i() = default;
    virtual void update(double dt) = 0;
};

class base_aura_t {
public:
    static constexpr int anchor_gone = 0;
    static constexpr int anchor_found = 1;
    static constexpr int anchor_too_faint = -1;

    base_aura_t(const std::shared_ptr<actor_t>& actor, float size, float lift);

    // The point and size to show the aura at, pulled toward the camera; too faint writes only the
    // opacity, gone writes nothing.
    int anchor(D3DXVECTOR3& position, float& size, double& opacity) const;
    // A world stop freezes the actor now (its last live stop carries the freeze).
    bool is_stopped() const;

    std::weak_ptr<actor_t> actor;
    float size;
    float lift;
    bool world_stop;
};

// The size and lift of an aura sized by a btSingly row (the unit's own size without one).
struct aura_size_t {
    float size;
    float lift;
};

class aura_t : public base_aura_t {
public:
    aura_t(const std::shared_ptr<actor_t>& actor, aura_size_t sized, float param);
    virtual ~aura_t() = default;
    virtual void set_param(float value) { param = value; }

    float param;
};

aura_size_t aura_size_of(const std::shared_ptr<actor_t>& actor, const singlyinf_t* row);

class pulse_aura_t : public aura_t, public aura_i, public advancer::node_t {
public:
    pulse_aura_t(core::core_t& core, const std::shared_ptr<actor_t>& actor, float param, std::int32_t row,
                 double period);
    virtual void emit(const D3DXVECTOR3& position, float size) = 0;
    void update(double dt) override;
    void advance(const advancer::state_t& state) override;

    double period;
    double countdown = 0.0;

protected:
    // The spawn runs with the overlay switch off for actors that take part in world stops.
    template <class Spawn>
    void spawn(Spawn&& call);
};

class smoke_aura_t : public pulse_aura_t {
public:
    smoke_aura_t(std::weak_ptr<smoke_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor, float param);
    void emit(const D3DXVECTOR3& position, float size) override;
};

class watery_aura_t : public pulse_aura_t {
public:
    watery_aura_t(std::weak_ptr<watery_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                  float param);
    void emit(const D3DXVECTOR3& position, float size) override;
};

// The smoke one unit lower.
class smoke2_aura_t : public pulse_aura_t {
public:
    smoke2_aura_t(std::weak_ptr<smoke2_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                  float param);
    void emit(const D3DXVECTOR3& position, float size) override;
};

class red_aura_t : public pulse_aura_t {
public:
    red_aura_t(std::weak_ptr<red_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor, float param);
    void emit(const D3DXVECTOR3& position, float size) override;
};

template <int Colour, int Row>
class pulse2_aura_t;

// Coloured pulses; `colour` 1 to 7 names the pulse colours in their listed order.
template <>
class pulse2_aura_t<0, 0> : public pulse_aura_t {
public:
    static constexpr double pulse_period = 0.3;

    pulse2_aura_t(core::core_t& core, const std::shared_ptr<actor_t>& actor, float param, std::int32_t row,
                  std::int32_t colour);
    void emit(const D3DXVECTOR3& position, float size) override;

    std::int32_t colour;
};

template <int Colour, int Row>
class pulse2_aura_t : public pulse2_aura_t<0, 0> {
public:
    pulse2_aura_t(std::weak_ptr<pulse2_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                  float param)
        : pulse2_aura_t<0, 0>(core, actor, param, Row, Colour)
    {
    }
};

class pre_resident_aura_t : public aura_t {
public:
    using aura_t::aura_t;
};

// One effect of the btSingly row 38 kept on the actor. The aura owns the effect: the engine only
// takes a finished one out of its registry, and the aura deletes it, once.
class resident_aura_t : public pre_resident_aura_t, public aura_i, public advancer::node_t {
public:
    static constexpr std::int32_t row_id = 38;

    resident_aura_t(core::core_t& core, const std::shared_ptr<actor_t>& actor, float param);
    ~resident_aura_t() override;
    resident_aura_t(const resident_aura_t&) = delete;
    resident_aura_t& operator=(const resident_aura_t&) = delete;

    void update(double dt) override;
    void advance(const advancer::state_t& state) override;

    const singlyinf_t* row;
    CEffect* effect = nullptr;
    // The engine runs the effect (it registered itself when made); otherwise the aura runs it.
    bool registered = false;

private:
    void drop_effect();
};

class twinkle_aura_t : public resident_aura_t {
public:
    twinkle_aura_t(std::weak_ptr<twinkle_aura_t>, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                   float param)
        : resident_aura_t(core, actor, param)
    {
    }
};

// An emotion mark over the actor; its parameter is the mark's scale.
class manpu_aura_t : public aura_t, public pre_shared::enable_pre_shared_from_this<manpu_aura_t> {
public:
    manpu_aura_t(std::weak_ptr<manpu_aura_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                 float param, const std::vector<int>& images);
    void set_param(float value) override;

    std::shared_ptr<manpu_t> mark;
};

class angry_aura_t : public manpu_aura_t {
public:
    static constexpr int first_image = 1019;
    static constexpr int second_image = 1020;

    angry_aura_t(std::weak_ptr<angry_aura_t> self, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                 float param);
};

// A new aura of the kind (1 to 12), or null for any other kind.
std::shared_ptr<aura_t> make_aura(std::int32_t kind, core::core_t& core, const std::shared_ptr<actor_t>& actor,
                                  const float& param);

// The pulse and resident auras of actors that take part in world stops, in registration order;
// expired entries are dropped when one registers and when the pre-roll walks them.
extern std::vector<std::weak_ptr<aura_i>> aura_registry;
// Every live entry updated by dt, expired ones erased.
void update_aura_registry(double dt);
// Empties the registry (tests).
void reset_aura_registry();

} // namespace orvane::Interface
