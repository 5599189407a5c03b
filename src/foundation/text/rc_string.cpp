#include "foundation/text/rc_string.h"

#include "foundation/text/keep_c_str.h"
#include "foundation/text/mb_text.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace orvane {

namespace {

// Header, characters, NUL and four spare bytes.
constexpr std::size_t block_overhead = sizeof(string_t::block_t) + 5;

constexpr std::uint32_t fnv_prime = 16777619u;

} // namespace

string_t& string_t::operator=(const basic_string_t& other) noexcept
{
    if (block_ != other.block_) {
        other.add_ref();
        release();
        block_ = other.block_;
    }
    return *this;
}

string_t& string_t::operator=(basic_string_t&& other) noexcept
{
    if (this != &other) {
        release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

string_t::block_t* string_t::allocate(std::size_t length)
{
    if (length == 0)
        return nullptr;
    void* memory = std::malloc(length + block_overhead);
    if (!memory)
        throw std::bad_alloc();
    auto* block = new (memory) block_t;
    block->count.store(1, std::memory_order_relaxed);
    block->length = std::uint32_t(length);
    block->hash.store(0, std::memory_order_relaxed);
    return block;
}

void string_t::assign(const char* text, std::ptrdiff_t length)
{
    if (text && length < 0)
        length = std::ptrdiff_t(std::strlen(text));
    block_t* block = text ? allocate(std::size_t(length)) : nullptr;
    if (block) {
        std::memcpy(block->characters(), text, std::size_t(length));
        block->characters()[length] = '\0';
    }
    release();
    block_ = block;
}

void string_t::release() noexcept
{
    if (!block_)
        return;
    if (block_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~block_t();
        std::free(block_);
    }
    block_ = nullptr;
}

const char* string_t::c_str() const
{
    if (!block_)
        return "";
    return keep_c_str(std::string(chars(), length()));
}

void string_t::to_upper()
{
    if (!block_)
        return;
    block_t* copy = allocate(block_->length);
    std::memcpy(copy->characters(), block_->characters(), block_->length + 1);
    mb_to_upper(copy->characters(), copy->length);
    release();
    block_ = copy;
}

std::uint32_t string_t::hash() const noexcept
{
    if (!block_)
        return empty_hash;
    std::uint32_t cached = block_->hash.load(std::memory_order_relaxed);
    if (cached != 0)
        return cached;
    const std::uint32_t length = block_->length;
    const std::uint32_t step = length / 10 + 1;
    const char* text = block_->characters();
    std::uint32_t h = empty_hash;
    for (std::uint32_t i = 0; i < length; i += step)
        h = (h * fnv_prime) ^ std::uint32_t(std::int32_t(static_cast<signed char>(text[i])));
    if (h == 0)
        h = 1;
    block_->hash.store(h, std::memory_order_relaxed);
    return h;
}

bool operator==(const string_t& a, const string_t& b) noexcept
{
    return a.block_ == b.block_ || std::strcmp(a.chars(), b.chars()) == 0;
}

std::strong_ordering operator<=>(const string_t& a, const string_t& b) noexcept
{
    if (a.block_ == b.block_)
        return std::strong_ordering::equal;
    // The run time's comparison stops at the first NUL.
    int order = mb_compare(std::string_view(a.chars()), std::string_view(b.chars()));
    return order <=> 0;
}

bool rc_string_differs(const string_t& a, const string_t& b) noexcept
{
    return !(a == b);
}

} // namespace orvane
