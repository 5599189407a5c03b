#pragma once
// Suborders that play at a named moment of an action (a timing mark: 0 at once, 1-7 the
// action's marks, 8 a frame after mark 7), and the single-effect order outside an action.
#include "battle/act/playback/order.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle::act {

// The base of the suborders that carry their timing mark; a template argument N of the classes
// below is the mark they store.
class timing_suborder_t : public suborder_t {
public:
    explicit timing_suborder_t(std::int32_t mark) : mark(mark) {}

    // Plays at the scene's node of the mark's time; a mark outside -1..9 plays at once, logged.
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) final;
    // Pushes the commands after the node of the mark.
    virtual void play_at(presentation_t& presentation, const command_chain_ptr& node) = 0;

    std::int32_t mark;
};

// Actors faded in or out while the watched objects live.
class show_hide_so : public timing_suborder_t {
public:
    using entry_t = std::pair<std::int32_t, std::weak_ptr<void>>; // unit serial, watched object

    // Takes the entries over.
    show_hide_so(std::int32_t mark, std::vector<entry_t>&& entries, std::uint8_t option_a, std::uint8_t option_b,
                 std::int32_t fade)
        : timing_suborder_t(mark), entries(std::move(entries)), option_a(option_a), option_b(option_b), fade(fade)
    {
    }

    std::vector<entry_t> entries;
    std::uint8_t option_a;
    std::uint8_t option_b;
    std::int32_t fade; // -1: the fader's own time

protected:
    // Pushes the fade of every entry whose watched object lives, handing its reference over;
    // `show` fades in.
    void push_fades(presentation_t& presentation, const command_chain_ptr& node, bool show);
};

template <std::int32_t N>
class shows_so : public show_hide_so {
public:
    shows_so(std::vector<entry_t>&& entries, std::uint8_t option_a, std::uint8_t option_b, std::int32_t fade)
        : show_hide_so(N, std::move(entries), option_a, option_b, fade)
    {
    }

    void play_at(presentation_t& presentation, const command_chain_ptr& node) override
    {
        push_fades(presentation, node, true);
    }
};

template <std::int32_t N>
class hides_so : public show_hide_so {
public:
    hides_so(std::vector<entry_t>&& entries, std::uint8_t option_a, std::uint8_t option_b, std::int32_t fade)
        : show_hide_so(N, std::move(entries), option_a, option_b, fade)
    {
    }

    void play_at(presentation_t& presentation, const command_chain_ptr& node) override
    {
        push_fades(presentation, node, false);
    }
};

// Releases a floor object's presentation holder at the mark.
template <std::int32_t N>
class discard_object_t : public timing_suborder_t {
public:
    explicit discard_object_t(std::shared_ptr<void>&& object) : timing_suborder_t(N), object(std::move(object)) {}

    // The release command holds the last reference: the object dies when it runs.
    void play_at(presentation_t& presentation, const command_chain_ptr& node) override
    {
        node->push(presentation.release(std::move(object)));
    }

    std::shared_ptr<void> object;
};

// Releases several presentation holders at the mark; the list is taken over.
template <std::int32_t N>
class discard_objects_t : public timing_suborder_t {
public:
    explicit discard_objects_t(std::vector<std::shared_ptr<void>>&& objects)
        : timing_suborder_t(N), objects(std::move(objects))
    {
    }

    // The release command holds the objects from then on.
    void play_at(presentation_t& presentation, const command_chain_ptr& node) override
    {
        node->push(presentation.release_all(std::move(objects)));
        objects.clear();
    }

    std::vector<std::shared_ptr<void>> objects;
};

// A shake of the field camera, starting `lead` of its duration before its mark.
class shake_so : public suborder_t {
public:
    shake_so(double amplitude, double duration, bool late, double lead)
        : amplitude(amplitude), duration(duration), late(late), lead(lead)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    double amplitude;
    double duration;
    bool late;
    double lead;
};

// The fields of a single effect on a unit: its row, the unit and its box, twice.
struct singly_fields_t {
    std::int32_t row_id = 0;
    std::int32_t serial = 0;
    cell_area_t area{};
    std::int32_t serial_again = 0;
    cell_area_t area_again{};
};

class singly_so : public suborder_t {
public:
    singly_so(const singly_fields_t& fields, double offset, bool late) : fields(fields), offset(offset), late(late) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    singly_fields_t fields;
    double offset; // seconds after its mark
    bool late;
};

// An effect of the effect table at a unit, facing its way.
class effect_so : public suborder_t {
public:
    effect_so(std::int32_t effect_id, std::int32_t serial, const cell_area_t& area, std::int32_t facing, double offset)
        : effect_id(effect_id), serial(serial), area(area), facing(facing), offset(offset)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t effect_id;
    std::int32_t serial;
    cell_area_t area;
    std::int32_t facing;
    double offset; // seconds after its mark
    bool late = false; // after mark 7 rather than mark 3
};

// A sound at a volume, at the first strike or, late, at the hit.
class sound_so : public suborder_t {
public:
    sound_so(string_t name, float volume, bool late) : name(std::move(name)), volume(volume), late(late) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    string_t name;
    float volume;
    bool late;
};

class flash_unit_so : public singly_so {
public:
    using singly_so::singly_so;
};

// A single effect on a unit outside an action.
class singly_od : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    singly_fields_t fields;
    double delay = 0.0;
};

// A floor object's label replaced (an item's name once it is identified).
class footer_so : public suborder_t {
public:
    footer_so(std::int32_t unit, string_t text) : unit(unit), text(std::move(text)) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    string_t text; // code page 932
};

} // namespace orvane::battle::act
