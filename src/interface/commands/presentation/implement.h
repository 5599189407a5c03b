#pragma once
// The presentation object of one dungeon floor: it owns the two command drivers and the cockpit
// of the head-up display and lends out the scene-light slots; it is itself an advance node of
// the dungeon core, after every other.
#include "core/advancer.h"
#include "foundation/types/pre_shared.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/actors/actor/actor_table.h"
#include "interface/actors/actor/camera_focus.h"
#include "interface/actors/visibility/marker.h"
#include "interface/actors/rows/preload_cache.h"
#include "interface/driver/container.h"
#include "interface/hud/cockpit/cockpit.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::core {
class core_t;
class has_3d_t;
} // namespace orvane::core

namespace orvane::stratum {
class floor_holder_t;
}

namespace orvane::Interface {

class interface_t;
class warp_t;
class arrow_t;

class implement_t : public advancer::node_t,
                    public actor_stage_t,
                    public pre_shared::enable_pre_shared_from_this<implement_t> {
public:
    static constexpr std::int32_t order_key = 2147483645;
    static constexpr std::int32_t main_driver_key = -2147483646;
    static constexpr std::int32_t second_driver_key = -2147483645;

    // Built by make_pre_shared; `extra` is the dungeon's world record, passed through.
    implement_t(std::weak_ptr<implement_t> self, core::core_t& core, core::has_3d_t& layer, void* extra,
                interface_t* facade);
    implement_t(const implement_t&) = delete;
    implement_t& operator=(const implement_t&) = delete;
    // Closes the drivers: copies of them handed out start nothing afterwards.
    ~implement_t() override;

    void advance(const advancer::state_t& state) override;

    // Whether posted script events wait in the dungeon's queue.
    bool script_events_pending() const;

    // The camera of the 3D layer (nothing without one). NaN coordinates leave the point; a NaN
    // damping takes the floor's.
    void look_at(float x, float y, float z, float damping);
    // Orbit components 3 to 5: a number sets a component; NaN puts a changed one back to the
    // floor's default once, and leaves an unchanged one.
    void set_camera_orbit(float a, float b, float c, float damping);
    // The same for the perspective's first two components.
    void set_camera_extra(float a, float b, float damping);
    void shake_camera(float amplitude, double duration);
    // Lights the scene while the holder lives, in the first free slot (nothing when none is).
    void light(std::weak_ptr<void> holder, const D3DLIGHT9& light, double fade_in, double fade_out);
    // The scene the puppets of this floor live in (null without a 3D layer).
    core::has_3d_implement_t* scene() const override;
    // The puppets made ahead of their rows' first actors, made on first use.
    preload_cache_t& preloads();
    core::core_t& node_core() const override { return core; }
    // The room of a cell on the floor of `floors`; -1 without a floor.
    std::int32_t room_at(std::int32_t x, std::int32_t y) const override;
    marker_book_t& marker_book() override { return markers; }
    std::int32_t radar_actors_version() const override { return actors.actors_made; }
    std::vector<std::weak_ptr<actor_t>> radar_actors() const override;
    // The map of the floor of `floors`; null without a floor.
    ROGUE::CRogueMap* radar_floor() const override;
    // A targeting arrow in opaque red, drawn in the 3D layer while the caller holds it.
    std::shared_ptr<arrow_t> make_arrow(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height);
    // The unit's companion panel slides out (at once with a non-zero value).
    void remove_valet_panel(std::int32_t unit, std::int32_t value) override { cockpit->remove_valet_panel(unit, value != 0); }
    dark_state_t dark_state() const override { return cockpit->dark_state(); }
    camera_focus_t* camera_focus() override { return &focus; }
    // A new actor that takes part in world stops stops with the current one, if any.
    void attach_world_stop(actor_t& actor) override;
    // The world-stop holder: made around the shared stop token (a new one once every holder has
    // gone), and every actor that takes part stopped with it, frozen.
    std::shared_ptr<const void> stop_world();

    core::core_t& core;
    core::has_3d_t& layer;
    void* extra;
    std::shared_ptr<driver::container_t> main_driver;
    std::shared_ptr<driver::container_t> second_driver;
    // The facade's shared wait node (`interface_t::shared_node`), made when first asked for.
    battle::presentation_command_ptr shared_wait;
    interface_t* facade;
    // The head-up display's container, made with this object.
    std::shared_ptr<cockpit_t> cockpit;
    // The camera's follow of its focus actor, run by every advance once the camera focus sets it.
    std::function<void()> follow_focus;
    // Which orbit (3 to 5) and perspective (0, 1) components a call changed.
    std::array<bool, 3> orbit_changed{};
    std::array<bool, 2> extra_changed{};
    // The actors of this floor's units.
    actor_table_t actors{*this};
    // The camera's focus actor; `follow_focus` runs its follow.
    camera_focus_t focus{actors, *this};
    // The actor the head-up display shows, which the camera's snap falls back on.
    std::weak_ptr<actor_t> current_actor;
    marker_book_t markers;
    // The map-reveal bit the radar last applied: the detect word's, and the dungeon setting's.
    bool applied_detect_reveal = false;
    bool applied_dungeon_reveal = false;
    // The floor whose rooms the markers name; set by the dungeon that makes the presentation.
    const stratum::floor_holder_t* floors = nullptr;
    // The warps made for the battle's warp records, kept while their records live.
    std::vector<std::pair<std::weak_ptr<void>, std::shared_ptr<warp_t>>> warp_batches;
    // Entries with their age in turns; the follow-up stepper ages them, and at 3 they go.
    std::map<std::int32_t, std::int32_t> timed_entries;
    // The world stop: the token every holder shares and the newest holder, both held weakly.
    std::weak_ptr<int> world_stop_token;
    std::weak_ptr<const void> world_stop_holder;

private:
    std::unique_ptr<preload_cache_t> preloads_;
};

} // namespace orvane::Interface
