#pragma once
// Little-endian fields of the scenario's files and save sections, written and read in order.
#include "foundation/pak/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvane::adv {

class block_writer {
public:
    template <typename T>
    void number(T value)
    {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof(T));
        store_le(bytes.data() + at, value);
    }
    // A u32 byte count, then the bytes.
    void text(const std::string& value)
    {
        number(std::uint32_t(value.size()));
        bytes.insert(bytes.end(), value.begin(), value.end());
    }
    // The bytes, then a NUL.
    void c_text(const std::string& value)
    {
        bytes.insert(bytes.end(), value.begin(), value.end());
        bytes.push_back(0);
    }
    void raw(std::span<const std::uint8_t> value) { bytes.insert(bytes.end(), value.begin(), value.end()); }
    std::vector<std::uint8_t> bytes;
};

// Reads fields in order; once a field runs past the end every later read fails too.
class block_reader {
public:
    explicit block_reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <typename T>
    bool number(T& out)
    {
        if (!take(sizeof(T)))
            return false;
        out = load_le<T>(bytes_.data() + at_ - sizeof(T));
        return true;
    }
    bool text(std::string& out)
    {
        std::uint32_t size = 0;
        if (!number(size) || !take(size))
            return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data()) + at_ - size, size);
        return true;
    }
    // Bytes up to a NUL, which is passed over; none before the end fails.
    bool c_text(std::string& out)
    {
        const auto rest = bytes_.subspan(at_);
        const auto end = std::find(rest.begin(), rest.end(), std::uint8_t(0));
        if (end == rest.end())
            return false;
        out.assign(rest.begin(), end);
        at_ += out.size() + 1;
        return true;
    }
    bool raw(std::vector<std::uint8_t>& out, std::size_t size)
    {
        if (!take(size))
            return false;
        out.assign(bytes_.begin() + std::ptrdiff_t(at_ - size), bytes_.begin() + std::ptrdiff_t(at_));
        return true;
    }
    // A count of items of at least `item_size` bytes each that the rest of the block can hold.
    bool count(std::uint32_t& out, std::size_t item_size)
    {
        return number(out) && out <= (bytes_.size() - at_) / item_size;
    }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    bool take(std::size_t size)
    {
        if (size > bytes_.size() - at_)
            return false;
        at_ += size;
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace orvane::adv
