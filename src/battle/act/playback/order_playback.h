#pragma once
// Pieces the playback of a turn's orders builds on. Orders are made while the rules run and
// played afterwards, when the units already stand where the turn left them: these carry values
// of the moment an order was made into the playback, and hand playback results to other parts.
// They are written against the order types' members, so each order type uses them as it lands.
#include "platform/d3dx/d3dx_math.h"
#include "script/script_variables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle::act {

// A live unit's place: its cell box (near corner x0, y0; far corner x1, y1, near + size) and
// facing.
template <typename Unit>
concept placed_unit = requires(Unit& unit) {
    { unit.area.x0 } -> std::convertible_to<std::int32_t>;
    { unit.area.y0 } -> std::convertible_to<std::int32_t>;
    { unit.area.x1 } -> std::convertible_to<std::int32_t>;
    { unit.area.y1 } -> std::convertible_to<std::int32_t>;
    { unit.dir } -> std::convertible_to<std::int32_t>;
    { unit.size } -> std::convertible_to<std::int32_t>;
};

// The record part of the orders that add a unit's actor: the unit and its cell and facing when
// the order was made (all 0 without a unit).
template <placed_unit Unit>
struct base_add_unit_actor_t {
    std::weak_ptr<Unit> unit;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t dir = 0;

    base_add_unit_actor_t() = default;
    explicit base_add_unit_actor_t(const std::shared_ptr<Unit>& made_for)
        : unit(made_for), x(made_for ? made_for->area.x0 : 0), y(made_for ? made_for->area.y0 : 0),
          dir(made_for ? made_for->dir : 0)
    {
    }

    // Calls `body` with the unit standing at the recorded cell and facing, then gives it back
    // its own box and facing; nothing happens once the unit is gone. Whatever the body throws
    // ends there.
    template <typename Body>
    void with_recorded_place(Body&& body) const
    {
        const std::shared_ptr<Unit> live = unit.lock();
        if (!live)
            return;
        const auto own_area = live->area;
        const std::int32_t own_dir = live->dir;
        live->area = {x, y, x + live->size, y + live->size};
        live->dir = dir;
        try {
            body(live.get());
        } catch (...) {
        }
        live->area = own_area;
        live->dir = own_dir;
    }
};

// x, z, far x, far z.
using area_t = std::array<std::int32_t, 4>;

// One unit whose fate an action shows. Made from a subject view, a crash record of the
// knock-back rules, or the acting unit's view; only the last shares an attachment.
struct doa_entry_t {
    const void* source = nullptr; // the view it was made from; none for a crash record
    std::int32_t serial = 0;
    std::int32_t race = 0;
    const info::unitinf_t* row = nullptr;
    area_t area{};
    std::uint32_t flags = 0;
    std::int32_t doa = 0;
    std::int32_t dead_reason = 0;
    std::int32_t seize = 0; // 0 or less: not seized
    std::uint8_t involved = 0; // takes part in a knock-back link
    std::shared_ptr<void> attachment;

    // `linked` is set when the subject's serial is that of a crash record linked from the
    // action's subjects.
    template <typename Subject>
    static doa_entry_t from_subject(const Subject& subject, bool linked)
    {
        doa_entry_t entry = from_view(subject);
        entry.source = &subject;
        entry.involved = linked || subject.link || subject.chain ? 1 : 0;
        return entry;
    }

    template <typename Crash>
    static doa_entry_t from_crash_record(const Crash& record)
    {
        doa_entry_t entry = common(record);
        entry.involved = 1;
        return entry;
    }

    template <typename User>
    static doa_entry_t from_user(const User& user)
    {
        doa_entry_t entry = from_view(user);
        entry.source = &user;
        entry.attachment = user.attachment;
        return entry;
    }

private:
    template <typename Record>
    static doa_entry_t common(const Record& record)
    {
        doa_entry_t entry;
        entry.serial = record.serial;
        entry.race = record.race;
        entry.row = record.row;
        entry.area = record.second_area;
        entry.flags = record.flags;
        entry.doa = record.doa;
        entry.dead_reason = record.dead_reason;
        return entry;
    }

    template <typename View>
    static doa_entry_t from_view(const View& view)
    {
        doa_entry_t entry = common(view);
        entry.seize = view.seize;
        return entry;
    }
};

// Moves a shared handle into the battle system's held-handle slot, releasing what it held. An
// empty handle, or a system without the slot, changes nothing and leaves the handle with the
// caller.
template <typename System>
struct store_kept_handle_t {
    System* system = nullptr;

    void operator()(std::shared_ptr<const void>&& handle) const
    {
        if (!handle || !system)
            return;
        if (auto* slot = system->held_handle_slot())
            slot->handle = std::move(handle);
    }
};

// Sets the script variables of a defeat or a capture shown by the presentation.
struct set_battle_result_vars_t {
    std::int32_t value = 0;
    std::uint8_t flag = 0;

    // For an entry: its race, and bit 2 of its second flags byte when it was not seized, else
    // whether its seize kind is 1 or 4.
    static set_battle_result_vars_t for_entry(const doa_entry_t& entry)
    {
        const bool seized = entry.seize > 0;
        const bool flag = seized ? entry.seize == 1 || entry.seize == 4 : (entry.flags >> 8) & 0x04;
        return {entry.race, std::uint8_t(flag)};
    }
    // The text posted with it.
    static const char* text_for(const doa_entry_t& entry) { return entry.seize > 0 ? "seize" : "kill"; }

    void operator()() const
    {
        script::SetScriptVar("BtlParam", value);
        script::SetScriptVar("BtlResult", flag != 0 ? 1 : 0);
    }
};

// Gives a locater's current position to whoever asks for one; shares the locater.
template <typename Locater>
struct locater_position_t {
    std::shared_ptr<Locater> locater;

    void operator()(D3DXVECTOR3& out) const { out = as_vector(locater->position()); }

private:
    // Locaters answer three floats or a vector by value; a vector is copied, never pointed into.
    static D3DXVECTOR3 as_vector(const float* position) { return {position[0], position[1], position[2]}; }
    static D3DXVECTOR3 as_vector(const D3DXVECTOR3& position) { return position; }
};

} // namespace orvane::battle::act
