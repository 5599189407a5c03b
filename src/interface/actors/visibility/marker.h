#pragma once
// The radar marker an actor carries: whether the unit's dot may be shown. Units in sight become
// known and stay shown; hidden or concealed units stay off the radar unless a detection bit
// shows their kind.
#include "core/advancer.h"
#include "core/suicider.h"
#include "interface/actors/visibility/known_units.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::Interface {

class actor_t;
class actor_stage_t;

// What the markers of one presentation share.
struct marker_book_t {
    known_units_t known;
    // The detection option word: its bits show units by display kind whatever the sight.
    std::int32_t detection = 0;
};

struct marker_t {
    static constexpr std::int32_t unset = std::int32_t(0x80000000u);
    static constexpr std::int32_t never_shown = 0;
    static constexpr std::int32_t always_shown = 13;

    class watcher_t;

    // Recomputes `visible`; a unit of display kind 1 to 6 seen in sight becomes known.
    void update(actor_stage_t& presentation);
    // Forgets the unit (display kind 13 stays known).
    void reset(actor_stage_t& presentation);
    bool remembered_kind() const { return display_kind >= 1 && display_kind <= 6; }

    std::int32_t kind = 0;
    std::int32_t display_kind = 0;
    bool visible = false;
    bool marked = false; // in the player's sight
    bool known = false;
    // While one lives, sight does not show the marker.
    std::vector<std::weak_ptr<void>> holds;
    // While one lives, the radar leaves the unit's dot out.
    std::vector<std::weak_ptr<void>> linked;
    std::array<std::int32_t, 2> cell{unset, unset};
    std::int32_t room = -2; // -2: not yet known, -1: no room
    std::int32_t unit_id = 0;
    std::weak_ptr<actor_t> actor;
    std::weak_ptr<watcher_t> watcher;
    bool party_mark = false;
};

// Waits until a marker held back by blindness or holds may show, then updates it once.
class marker_t::watcher_t : public suicider::node_t, public advancer::node_t {
public:
    watcher_t(std::weak_ptr<actor_t> actor, marker_t* marker, actor_stage_t& presentation);
    void advance(const advancer::state_t& state) override;

private:
    std::weak_ptr<actor_t> actor_;
    marker_t* marker_;
    actor_stage_t& presentation_;
};

// The marker-blind flag of the whole program: while set, sight alone does not show a marker.
bool marker_blind();
// Also the tests' reset.
void set_marker_blind(bool blind);

// Keeps the actor's marker from showing by sight while the handle's object lives.
void hold_marker(actor_t& actor, const std::weak_ptr<void>& handle);

} // namespace orvane::Interface
