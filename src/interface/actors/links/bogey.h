#pragma once
// A bogey connection: the bogey actor stands at a spot behind its target, swings round with it
// along the shorter arc, and mirrors its resting motion, scale, facing, tilt, mirror and colours.
// The bogey keeps its own opacity requests (its fader's) beside the copied ones, so following
// never undoes a fade of the bogey. The bogey's `bogey_link` owns the connection; pauses stop
// the copying while their handles live.
#include "core/advancer.h"
#include "interface/actors/links/bogey_spot.h"
#include "scene/puppet/implement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class actor_t;

class connect_bogey_t : public advancer::node_t {
public:
    static constexpr std::int32_t advance_order = 0x7ffffffc;
    // How much taller the bogey's puppet reads while it follows.
    static constexpr float height_bonus_value = 0.1f;
    static constexpr std::int32_t pause_motion = 1;
    static constexpr std::int32_t pause_colour = 2;

    // Puts the bogey at its spot behind the target with the target's look; advanced by the core.
    static std::shared_ptr<connect_bogey_t> make(core::core_t& core, actor_t& target, actor_t& bogey);
    connect_bogey_t(actor_t& target, actor_t& bogey);

    void advance(const advancer::state_t& frame) override;
    void pause(const std::weak_ptr<void>& handle, std::int32_t flags);

    struct mirrored_t {
        std::weak_ptr<puppet::implement_t::passive_t> owner;
        std::shared_ptr<puppet::implement_t::passive_t> handle;
    };

    std::weak_ptr<actor_t> target;
    std::weak_ptr<actor_t> bogey;
    std::vector<std::weak_ptr<void>> motion_pauses;
    std::vector<std::weak_ptr<void>> colour_pauses;
    std::vector<mirrored_t> mirrored_motions;
    std::shared_ptr<float> height_bonus;
    spot_t desired_spot;
    spot_t current_spot;
    bool following = true;
    D3DXVECTOR3 current_offset;
    D3DXVECTOR3 seen_position;
    float seen_scale;
    float seen_facing;
    float seen_tilt;
    bool seen_flip;
    // The change keys of the target puppet's colour, brightness and opacity lists (0: none).
    std::array<std::int32_t, 3> seen_colour_keys{};
    // The target's opacity requests as last copied.
    std::vector<std::weak_ptr<double>> copied_opacity;

private:
    void mirror_passive(const actor_t& from, actor_t& to);
    // Copies what changed; true when the target's place moved.
    bool copy_motion(const actor_t& from, actor_t& to);
    void copy_colours(const actor_t& from, actor_t& to);
    // The target's opacity requests and the bogey's own.
    void copy_opacity(const puppet::implement_t& source, puppet::implement_t& copy);
    bool copied_from_target(const std::weak_ptr<double>& value) const;
};

// The newest connection still alive: the bogey's row and unit, the target's unit (0 for a side
// that is gone; all 0 without one).
struct bogey_connection_t {
    std::int32_t bogey_row = 0;
    std::int32_t bogey_unit = 0;
    std::int32_t target_unit = 0;
};
bogey_connection_t last_bogey_connection();
// Forgets every connection made (tests).
void reset_bogey_connections();

} // namespace orvane::Interface
