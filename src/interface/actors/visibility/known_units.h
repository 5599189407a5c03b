#pragma once
// The units whose markers have been seen, kept either as an ordered set or as its saved bytes
// (the battle's marker list), whichever was touched last: the set is decoded on first need and
// the bytes encoded again only after a change.
#include <cstdint>
#include <set>
#include <span>
#include <vector>

namespace orvane::Interface {

class known_units_t {
public:
    const std::set<std::uint32_t>& read();
    void insert(std::uint32_t unit);
    void erase(std::uint32_t unit);
    void clear();
    const std::vector<std::uint8_t>& encoded();
    // Takes saved bytes and hands their units to the caller; the set is left empty.
    std::set<std::uint32_t> load(std::span<const std::uint8_t> bytes);

    bool is_decoded() const { return decoded_; }
    bool bytes_valid() const { return bytes_valid_; }

private:
    void decode();

    std::set<std::uint32_t> units_;
    std::vector<std::uint8_t> bytes_;
    bool decoded_ = true;
    bool bytes_valid_ = false;
};

} // namespace orvane::Interface
