#pragma once
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace orvane {

template <typename Char>
class basic_string_t;

// The engine's immutable narrow string: one pointer to a shared, reference-counted block
// {count, length, cached hash, characters, NUL}. Null is the empty string, and a non-empty
// string never has length 0. Copies share the block; blocks are never written after they are
// built except for the count and the cached hash.
template <>
class basic_string_t<char> {
public:
    struct block_t {
        std::atomic<std::int32_t> count;
        std::uint32_t length;
        std::atomic<std::uint32_t> hash;

        char* characters() { return reinterpret_cast<char*>(this + 1); }
        const char* characters() const { return reinterpret_cast<const char*>(this + 1); }
    };
    static_assert(sizeof(block_t) == 12);

    // The hash of the empty string, and the FNV-1 start value.
    static constexpr std::uint32_t empty_hash = 2166136261u;

    basic_string_t() noexcept = default;
    basic_string_t(const char* text) { assign(text, -1); }
    basic_string_t(const char* text, std::ptrdiff_t length) { assign(text, length); }
    explicit basic_string_t(std::string_view text) { assign(text.data(), std::ptrdiff_t(text.size())); }
    basic_string_t(const basic_string_t& other) noexcept : block_(other.block_) { add_ref(); }
    basic_string_t(basic_string_t&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    ~basic_string_t() { release(); }

    basic_string_t& operator=(const basic_string_t& other) noexcept;
    basic_string_t& operator=(basic_string_t&& other) noexcept;

    // A block for `length` characters with count 1 and hash 0; the caller fills the characters
    // and the NUL. Length 0 gives null. Throws std::bad_alloc.
    static block_t* allocate(std::size_t length);

    // From characters that need not be NUL-terminated; -1 measures up to the first NUL.
    void assign(const char* text, std::ptrdiff_t length);
    void release() noexcept;

    bool empty() const noexcept { return block_ == nullptr; }
    std::size_t length() const noexcept { return block_ ? block_->length : 0; }
    // Never null; the empty string answers a static empty text.
    const char* chars() const noexcept { return block_ ? block_->characters() : ""; }
    std::string_view view() const noexcept { return {chars(), length()}; }
    // A copy of the text that stays valid after this string goes (see keep_c_str).
    const char* c_str() const;

    // Replaces the block by an upper-cased copy; other holders keep their text.
    void to_upper();
    // A sampled FNV-1 over at most ten characters, cached in the block; never 0 once computed.
    std::uint32_t hash() const noexcept;

    // Text order of the C run time's multibyte comparison in code page 932.
    friend bool operator==(const basic_string_t& a, const basic_string_t& b) noexcept;
    friend std::strong_ordering operator<=>(const basic_string_t& a, const basic_string_t& b) noexcept;

private:
    void add_ref() const noexcept
    {
        if (block_)
            block_->count.fetch_add(1, std::memory_order_relaxed);
    }

    block_t* block_ = nullptr;
};

using string_t = basic_string_t<char>;

// True when the texts differ.
bool rc_string_differs(const string_t& a, const string_t& b) noexcept;

} // namespace orvane

template <>
struct std::hash<orvane::string_t> {
    std::size_t operator()(const orvane::string_t& text) const noexcept { return text.hash(); }
};
