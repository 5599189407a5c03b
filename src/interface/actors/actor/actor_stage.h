#pragma once
// What an actor asks of the presentation that owns it: the scene its puppet lives in, the core
// its timed nodes run in, its markers' shared state, and the displays that later work builds
// (the world stop, the companion panels, the cockpit's darkness); and what the radar
// reads of it. Until then each answers as if its display showed nothing.
#include <cstdint>
#include <memory>
#include <vector>

namespace ROGUE {
class CRogueMap;
}

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::Interface {

class actor_t;
class camera_focus_t;
struct marker_book_t;

class world_stop_seam_t {
public:
    virtual ~world_stop_seam_t() = default;
    // While the world stands still, a new actor that takes part is inverted too.
    virtual void attach_world_stop(actor_t& /*actor*/) {}
};

class valet_panel_seam_t {
public:
    virtual ~valet_panel_seam_t() = default;
    virtual void remove_valet_panel(std::int32_t /*unit*/, std::int32_t /*value*/) {}
};

// The dark overlay's state: while lit, models are drawn without its light and in its ambient.
struct dark_state_t {
    bool lit = false;
    std::int32_t light_slot = -1;
    std::uint32_t ambient = 0;
};

class cockpit_seam_t {
public:
    virtual ~cockpit_seam_t() = default;
    virtual dark_state_t dark_state() const { return {}; }
    // The camera's follow of its focus actor, which the scope's hole goes after; null without one.
    virtual camera_focus_t* camera_focus() { return nullptr; }
};

class marker_seam_t {
public:
    virtual ~marker_seam_t() = default;
    // The room number of a cell, -1 outside every room.
    virtual std::int32_t room_at(std::int32_t x, std::int32_t y) const = 0;
    virtual marker_book_t& marker_book() = 0;
};

class radar_seam_t {
public:
    virtual ~radar_seam_t() = default;
    // A count that moves whenever the actor table gains an actor.
    virtual std::int32_t radar_actors_version() const { return 0; }
    // Every actor of the floor, in table order.
    virtual std::vector<std::weak_ptr<actor_t>> radar_actors() const { return {}; }
    // The floor whose map the radar draws; null without one.
    virtual ROGUE::CRogueMap* radar_floor() const { return nullptr; }
};

class actor_stage_t : public world_stop_seam_t,
                      public valet_panel_seam_t,
                      public cockpit_seam_t,
                      public marker_seam_t,
                      public radar_seam_t {
public:
    // Null without a 3D layer.
    virtual core::has_3d_implement_t* scene() const = 0;
    virtual core::core_t& node_core() const = 0;
};

} // namespace orvane::Interface
