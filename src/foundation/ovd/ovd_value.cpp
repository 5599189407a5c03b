#include "foundation/ovd/ovd_value.h"

#include "foundation/ovd/ovd_tree.h"

#include <algorithm>
#include <functional>

namespace orvane::ovd {

namespace {

const value_t& empty_value()
{
    static const value_t empty;
    return empty;
}

} // namespace

void* tree_arena_t::allocate_in_new_block(std::size_t size)
{
    // Blocks grow with the tree, so small documents stay small and big ones take few blocks.
    constexpr std::size_t largest_block = std::size_t(16) << 20;
    const std::size_t block = std::max(size, block_size_);
    block_size_ = std::min(block_size_ * 2, largest_block);
    blocks_.emplace_back(new std::byte[block]);
    next_ = blocks_.back().get() + size;
    left_ = block - size;
    return blocks_.back().get();
}

const value_t* object_t::find(std::string_view key) const
{
    if (slots_.empty()) {
        for (const member_t& member : members_)
            if (member.key == key)
                return &member.value;
        return nullptr;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(key) & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const member_t& member = members_[slots_[i] - 1];
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

value_t::value_t(const value_t& other) noexcept : target_(other.target_), tree_bits_(other.tree_bits_)
{
    if (tree()) {
        tree_bits_ |= holds_bit;
        tree()->holders.fetch_add(1, std::memory_order_relaxed);
    }
}

value_t::value_t(value_t&& other) noexcept
{
    take(other);
}

value_t& value_t::operator=(const value_t& other) noexcept
{
    if (this != &other)
        *this = value_t(other);
    return *this;
}

value_t& value_t::operator=(value_t&& other) noexcept
{
    if (this != &other) {
        if (holds_tree())
            release();
        take(other);
    }
    return *this;
}

void value_t::take(value_t& other) noexcept
{
    target_ = other.target_;
    tree_bits_ = other.tree_bits_;
    // A cell that held its tree hands the hold over; one inside a tree stays a cell of it.
    if (other.holds_tree()) {
        other.target_ = {nullptr};
        other.tree_bits_ = 0;
    }
}

void value_t::release() noexcept
{
    if (tree()->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete tree();
    tree_bits_ &= ~holds_bit;
}

std::size_t value_t::size() const
{
    return is_array() ? target_.array->size() : is_object() ? target_.object->size() : 0;
}

const value_t& value_t::operator[](std::size_t index) const
{
    return is_array() && index < target_.array->size() ? (*target_.array)[index] : empty_value();
}

const value_t& value_t::operator[](std::string_view key) const
{
    const value_t* found = is_object() ? target_.object->find(key) : nullptr;
    return found ? *found : empty_value();
}

std::span<const std::uint8_t> value_t::document() const
{
    if (!tree())
        return {};
    return {tree()->first, tree()->end};
}

std::span<const std::uint8_t> value_t::root_bytes_as_decoded() const
{
    const tree_t* owner = tree();
    if (!owner || !owner->as_decoded)
        return {};
    const void* container = is_array() ? static_cast<const void*>(target_.array)
                            : is_object() ? static_cast<const void*>(target_.object)
                                          : nullptr;
    if (!container || container != owner->root_container)
        return {};
    return {owner->root_first, owner->end};
}

value_view_t value_t::view() const
{
    if (!is_scalar())
        return {};
    return {target_.at, tree()->end, &tree()->keys};
}

} // namespace orvane::ovd
