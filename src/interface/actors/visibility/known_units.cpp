#include "interface/actors/visibility/known_units.h"

#include "battle/presentation/presentation.h"

#include <utility>

namespace orvane::Interface {

void known_units_t::decode()
{
    if (decoded_)
        return;
    units_ = battle::read_marker_list(bytes_);
    decoded_ = true;
}

const std::set<std::uint32_t>& known_units_t::read()
{
    decode();
    return units_;
}

void known_units_t::insert(std::uint32_t unit)
{
    decode();
    units_.insert(unit);
    bytes_valid_ = false;
}

void known_units_t::erase(std::uint32_t unit)
{
    decode();
    units_.erase(unit);
    bytes_valid_ = false;
}

void known_units_t::clear()
{
    units_.clear();
    decoded_ = true;
    bytes_valid_ = false;
}

const std::vector<std::uint8_t>& known_units_t::encoded()
{
    if (!bytes_valid_) {
        decode();
        bytes_ = battle::encode_marker_list(units_);
        bytes_valid_ = true;
    }
    return bytes_;
}

std::set<std::uint32_t> known_units_t::load(std::span<const std::uint8_t> bytes)
{
    bytes_.assign(bytes.begin(), bytes.end());
    bytes_valid_ = true;
    decoded_ = false;
    decode();
    std::set<std::uint32_t> loaded = std::exchange(units_, {});
    bytes_valid_ = false;
    return loaded;
}

} // namespace orvane::Interface
