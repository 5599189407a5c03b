#pragma once
// Everything that stands on a dungeon floor. The battle holds objects by shared pointer; the
// objects refer to each other only weakly (unit_ref_t), and to the battle and their race rows by
// plain pointer, since both outlive them.
#include "battle/stratum/grid.h"
#include "battle/unit/object_init.h"
#include "battle/unit/unit_ref.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::unit {

// A request to speak or react, made for a race that answers events.
struct event_request_t {
    std::int32_t race_id = 0;
    std::int32_t reserved = 0;
    std::int32_t kind = 0;
    bool operator==(const event_request_t&) const = default;
};
using event_requests_t = std::vector<event_request_t>;

// Generic code reads a floor object's cell as left and top.
class has_lt_t {
public:
    has_lt_t(std::int32_t& left, std::int32_t& top) : left(left), top(top) {}
    has_lt_t(const has_lt_t&) = delete;
    has_lt_t& operator=(const has_lt_t&) = delete;

    std::int32_t& left;
    std::int32_t& top;
};

// The class an object was made as, set by each class's constructor before anything else runs
// (so it answers as a cast would, even during construction): the turn step tells the sides
// apart on every pass without casting.
enum class object_kind : std::uint8_t { floor_object, unit, npc, enemy, valet, player };

class object_t : public std::enable_shared_from_this<object_t> {
public:
    explicit object_t(const object_init_t& init);
    object_t(const object_t&) = delete;
    object_t& operator=(const object_t&) = delete;

    // The operations in their slot order.
    virtual ~object_t();
    // Writes the object's keys into an open object.
    virtual void save(ovd::value_writer_t& writer) const;
    // Translates references after a floor has been loaded.
    virtual void relink(const serial_map_t& serials);
    // Leaves the floor: the presentation keeps the attachment alive with the object's actor.
    virtual void hand_over_to_actor();
    virtual string_t name() const;
    virtual string_t display_name() const;
    // The name, or "R(<base race id>)" when the race has no name.
    virtual string_t label() const;
    virtual event_requests_t event_requests(std::int32_t kind) const;
    virtual void append_event_requests(event_requests_t& out, std::int32_t kind) const;
    virtual bool accepts_event(std::int32_t kind) const;
    virtual stratum::cell_box place() const = 0;
    virtual bool is_visible() const;

    // Hands a shared object to the object's presentation actor, which keeps it while the actor
    // lives; nothing when the object has no actor (any more) or the pointer is empty.
    void keep_with_actor(std::shared_ptr<void> kept) const;

    // The centre of the object's cells.
    stratum::grid_point center() const;

    system_t* const system;
    const std::int32_t unit_id;
    std::shared_ptr<void> attachment;
    // Held while the object is not displayed; the presentation hides the object until it goes.
    std::shared_ptr<void> hide_handle;
    const info::unitinf_t* const base_race;
    const info::unitinf_t* race;

    object_kind kind() const { return kind_; }
    bool is_unit() const { return kind_ != object_kind::floor_object; }
    // An enemy, a valet or another computer-driven unit.
    bool is_npc() const
    {
        return kind_ == object_kind::npc || kind_ == object_kind::enemy || kind_ == object_kind::valet;
    }

protected:
    object_kind kind_ = object_kind::floor_object;
};

} // namespace orvane::battle::unit
