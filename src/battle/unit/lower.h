#pragma once
// Floor objects: traps, items lying on the floor and plain markers such as stops.
#include "battle/unit/object.h"
#include "data/items/item_slot.h"

namespace orvane::battle::unit {

class lower_t : public object_t, public has_lt_t {
public:
    explicit lower_t(const object_init_t& init);

    void save(ovd::value_writer_t& writer) const override;
    stratum::cell_box place() const override;

    std::int32_t x;
    std::int32_t z;
};

class ltrap_t : public lower_t {
public:
    explicit ltrap_t(const object_init_t& init);

    void save(ovd::value_writer_t& writer) const override;
    // "<name>(<remaining>)" unless the uses are unlimited.
    string_t display_name() const override;

    bool ext;
    std::int32_t remaining;
    std::int32_t trap_no;
};

class litem_t : public lower_t {
public:
    litem_t(const object_init_t& init, const data::item_t& item);

    void save(ovd::value_writer_t& writer) const override;
    string_t name() const override;
    string_t display_name() const override;
    string_t label() const override;
    // The short name without its plus value and appends, as a newly dropped item's footer shows.
    string_t floor_label() const;

    data::item_t item;
};

} // namespace orvane::battle::unit
