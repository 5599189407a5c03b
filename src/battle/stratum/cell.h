#pragma once
// The generated map's cell record, 25 bytes as it also lies in a saved floor layout. Its
// members sit unaligned, so they are read and written only through the accessors.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ROGUE {

#pragma pack(push, 1)
class SCell {
public:
    enum : std::int32_t { kind_rock = 1, kind_passage = 2, kind_room = 3 };
    enum : std::uint32_t { flag_lit = 1, flag_explored = 2, flag_revealed = 4 };

    // A cell the map grows by: no block, rock.
    constexpr SCell() = default;
    constexpr SCell(std::int32_t block, std::int32_t kind, std::int32_t room, std::uint8_t walkable,
                    std::uint32_t flags = 0)
        : block_(block), kind_(kind), room_(room), walkable_(walkable), flags_(flags)
    {
    }

    // The generator block the cell was carved from; -1 when none.
    std::int32_t block() const { return get<std::int32_t>(offsetof(SCell, block_)); }
    std::int32_t kind() const { return get<std::int32_t>(offsetof(SCell, kind_)); }
    // Room number from 1; 0 (rock) or -1 (passage) outside rooms.
    std::int32_t room() const { return get<std::int32_t>(offsetof(SCell, room_)); }
    std::uint8_t walkable() const { return walkable_; }
    std::uint32_t flags() const { return get<std::uint32_t>(offsetof(SCell, flags_)); }
    std::uint32_t reserved1() const { return get<std::uint32_t>(offsetof(SCell, reserved1_)); }
    std::uint32_t reserved2() const { return get<std::uint32_t>(offsetof(SCell, reserved2_)); }

    void set_block(std::int32_t value) { put(offsetof(SCell, block_), value); }
    void set_kind(std::int32_t value) { put(offsetof(SCell, kind_), value); }
    void set_room(std::int32_t value) { put(offsetof(SCell, room_), value); }
    void set_walkable(std::uint8_t value) { walkable_ = value; }
    void set_flags(std::uint32_t value) { put(offsetof(SCell, flags_), value); }

    bool is_rock() const { return kind() == kind_rock; }
    // Room number - 1, or -1 outside rooms.
    std::int32_t room_index() const { return room() >= 1 ? room() - 1 : -1; }

private:
    template <typename T>
    T get(std::size_t offset) const
    {
        T value;
        std::memcpy(&value, reinterpret_cast<const unsigned char*>(this) + offset, sizeof(T));
        return value;
    }
    template <typename T>
    void put(std::size_t offset, T value)
    {
        std::memcpy(reinterpret_cast<unsigned char*>(this) + offset, &value, sizeof(T));
    }

    std::int32_t block_ = -1;
    std::int32_t kind_ = kind_rock;
    std::int32_t room_ = 0;
    std::uint8_t walkable_ = 0;
    std::uint32_t flags_ = 0;
    std::uint32_t reserved1_ = 0;
    std::uint32_t reserved2_ = 0;

    friend struct SCellLayout;
};
#pragma pack(pop)

struct SCellLayout {
    static_assert(sizeof(SCell) == 25);
    static_assert(offsetof(SCell, block_) == 0 && offsetof(SCell, kind_) == 4 && offsetof(SCell, room_) == 8);
    static_assert(offsetof(SCell, walkable_) == 12 && offsetof(SCell, flags_) == 13);
    static_assert(offsetof(SCell, reserved1_) == 17 && offsetof(SCell, reserved2_) == 21);
};

} // namespace ROGUE

namespace orvane::stratum {

// What every lookup outside the floor reads: rock, not walkable, in no room.
inline constexpr ROGUE::SCell default_cell{-1, ROGUE::SCell::kind_rock, -1, 0};

} // namespace orvane::stratum
