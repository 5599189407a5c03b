#pragma once
// Character codes of a glyph cache to their slots. Every drawn or measured glyph asks here, so
// it is an open-addressed table kept at most half full: a hit is a multiply and a probe or two.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orvane::d3d {

class glyph_slot_index_t {
public:
    // The code's slot, or -1.
    int find(std::uint32_t code) const
    {
        if (table_.empty())
            return -1;
        for (std::size_t at = home(code);; at = next(at)) {
            const entry_t& entry = table_[at];
            if (entry.slot < 0 || entry.code == code)
                return entry.slot;
        }
    }
    int at(std::uint32_t code) const
    {
        const int slot = find(code);
        if (slot < 0)
            throw std::out_of_range("glyph_slot_index_t::at");
        return slot;
    }
    std::size_t count(std::uint32_t code) const { return find(code) >= 0 ? 1 : 0; }

    void assign(std::uint32_t code, int slot);
    // Forgets the code when it names that slot.
    void erase_if_in(std::uint32_t code, int slot);

private:
    struct entry_t {
        std::uint32_t code = 0;
        std::int32_t slot = -1; // -1: empty
    };

    // Fibonacci hashing: the top bits of the product spread neighbouring codes.
    std::size_t home(std::uint32_t code) const { return static_cast<std::uint32_t>(code * 0x9E3779B1u) >> shift_; }
    std::size_t next(std::size_t at) const { return (at + 1) & (table_.size() - 1); }
    void grow();

    std::vector<entry_t> table_;
    std::size_t used_ = 0;
    int shift_ = 32;
};

} // namespace orvane::d3d
