#include "device/d3d/font/glyph_slot_index.h"

#include <bit>
#include <utility>

namespace orvane::d3d {

void glyph_slot_index_t::assign(std::uint32_t code, int slot)
{
    if ((used_ + 1) * 2 > table_.size())
        grow();
    std::size_t at = home(code);
    while (table_[at].slot >= 0 && table_[at].code != code)
        at = next(at);
    if (table_[at].slot < 0)
        ++used_;
    table_[at] = {code, slot};
}

void glyph_slot_index_t::erase_if_in(std::uint32_t code, int slot)
{
    if (table_.empty())
        return;
    std::size_t hole = home(code);
    while (table_[hole].slot >= 0 && table_[hole].code != code)
        hole = next(hole);
    if (table_[hole].slot < 0 || table_[hole].slot != slot)
        return;
    // Entries after the hole move into it unless their home lies between the hole and them,
    // so no probe meets an empty entry before its code.
    for (std::size_t at = next(hole); table_[at].slot >= 0; at = next(at)) {
        const std::size_t wanted = home(table_[at].code);
        const bool stays = hole <= at ? hole < wanted && wanted <= at : hole < wanted || wanted <= at;
        if (!stays) {
            table_[hole] = table_[at];
            hole = at;
        }
    }
    table_[hole] = {};
    --used_;
}

void glyph_slot_index_t::grow()
{
    const std::size_t size = table_.empty() ? 16 : table_.size() * 2;
    std::vector<entry_t> old = std::exchange(table_, std::vector<entry_t>(size));
    shift_ = 32 - std::countr_zero(size);
    used_ = 0;
    for (const entry_t& entry : old)
        if (entry.slot >= 0)
            assign(entry.code, entry.slot);
}

} // namespace orvane::d3d
