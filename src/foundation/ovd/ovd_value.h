#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::ovd {

// The keys a document's key table numbers from 0.
using key_table_t = std::vector<std::string>;

template <typename T>
struct read_t {
    T value{};
    bool ok = false;
};

struct binary_t {
    const std::uint8_t* first = nullptr;
    const std::uint8_t* end = nullptr;
    bool ok = false;
};

// The read operations of one scalar value inside the document bytes. Every read checks that
// the type byte and its payload lie before `end`; what does not reads as not ok.
struct value_view_t {
    const std::uint8_t* at = nullptr;
    const std::uint8_t* end = nullptr;
    const key_table_t* keys = nullptr;

    // The kind of the type byte, or -1 when there is none.
    int kind() const;
    read_t<std::int32_t> as_int() const;
    std::int64_t as_int64() const;
    std::uint64_t as_uint64() const;
    read_t<std::uint64_t> as_number() const;
    double as_double(double fallback) const;
    float as_float(float fallback) const;
    read_t<std::string> as_text() const;
    // The bytes of a string or a key reference, without a copy.
    read_t<std::string_view> text_view() const;
    bool is_text() const;
    binary_t as_binary() const;
    // The position after this value (after the start byte of a container), or null when the
    // value runs past the end or its width code is not one of 0-4.
    const std::uint8_t* skip_value() const;

    std::int32_t int_or(std::int32_t fallback) const;
    bool bool_or(bool fallback) const;
    std::string text_or(std::string fallback) const;
    std::int64_t int64_or_zero() const;
};

read_t<bool> value_as_bool(const value_view_t& view);
read_t<std::string> value_to_text(const value_view_t& view);

class value_t;
struct member_t;
class object_t;
// The storage one decoded tree's cells, containers and member keys share.
struct tree_t;

// The elements of an array, in document order.
using elements_t = std::span<const value_t>;

// One cell of a decoded tree: empty, an array, an object, or a scalar view into the document
// bytes (which must outlive the cell; member keys may point into them too). The cells of one
// tree lie together in storage of their own; a cell taken out of a tree (a copy, or the root
// decode gives) keeps that storage alive, so it stays whole after the rest of the tree is
// gone. Trees are read only.
class value_t {
public:
    enum class form_t : std::uint8_t { empty, array, object, scalar };

    value_t() = default;
    value_t(const value_t& other) noexcept;
    value_t(value_t&& other) noexcept;
    value_t& operator=(const value_t& other) noexcept;
    value_t& operator=(value_t&& other) noexcept;
    ~value_t()
    {
        if (holds_tree())
            release();
    }

    form_t form() const { return form_t(tree_bits_ & form_bits); }
    bool is_empty() const { return form() == form_t::empty; }
    bool is_array() const { return form() == form_t::array; }
    bool is_object() const { return form() == form_t::object; }
    bool is_scalar() const { return form() == form_t::scalar; }

    // Null unless this cell is of that form.
    const elements_t* elements() const { return is_array() ? target_.array : nullptr; }
    const object_t* members() const { return is_object() ? target_.object : nullptr; }

    // Elements of an array and members of an object; a missing one is the empty cell.
    std::size_t size() const;
    const value_t& operator[](std::size_t index) const;
    const value_t& operator[](std::string_view key) const;

    // The scalar reads; an empty, array or object cell reads as not ok.
    value_view_t view() const;
    // The document this cell's tree was decoded from (none for the empty cell).
    std::span<const std::uint8_t> document() const;
    // The document from this container's start byte on, when this is the root of a tree that
    // holds what the document holds in the same form (see `tree_t::as_decoded`); empty otherwise.
    std::span<const std::uint8_t> root_bytes_as_decoded() const;

private:
    friend struct tree_builder_t;
    union target_t {
        const std::uint8_t* at;
        const elements_t* array;
        const object_t* object;
    };
    // The tree's address keeps its low bits free for the form and the hold, so a cell takes
    // two words.
    static constexpr std::uintptr_t form_bits = 3;
    static constexpr std::uintptr_t holds_bit = 4;

    // A cell inside its tree's storage, which keeps no hold on it.
    value_t(form_t form, target_t target, const tree_t* tree) noexcept
        : target_(target), tree_bits_(reinterpret_cast<std::uintptr_t>(tree) | std::uintptr_t(form))
    {
    }
    const tree_t* tree() const { return reinterpret_cast<const tree_t*>(tree_bits_ & ~(form_bits | holds_bit)); }
    // Whether this cell holds a reference to its tree's storage.
    bool holds_tree() const { return (tree_bits_ & holds_bit) != 0; }
    void take(value_t& other) noexcept;
    void release() noexcept;

    target_t target_{nullptr};
    std::uintptr_t tree_bits_ = 0;
};

struct member_t {
    std::string_view key;
    value_t value;
};

// Members keep their document order; lookups go through a hash index once an object is big
// enough for one to pay.
class object_t {
public:
    std::span<const member_t> members() const { return members_; }
    std::size_t size() const { return members_.size(); }
    const value_t* find(std::string_view key) const;

private:
    friend struct tree_builder_t;

    std::span<const member_t> members_;
    // Open addressing over member positions (position + 1; 0 is a free slot); none in small
    // objects.
    std::span<const std::uint32_t> slots_;
};

// Containers nested deeper than this end decoding, so no walk over a tree can run out of stack.
inline constexpr std::size_t max_nesting_depth = 512;

// Where decoding stopped early, for the caller's report.
struct decode_fault_t {
    std::size_t offset = 0;
    const char* reason = nullptr;
};

// Decodes a document (its key table, then one root container). Damaged input never reads
// outside [first, end): decoding stops at the fault and what was built stays. A scalar root
// gives an empty root.
value_t decode(const std::uint8_t* first, const std::uint8_t* end, bool lower_case_keys,
               decode_fault_t* fault = nullptr);

} // namespace orvane::ovd

namespace orvane {

ovd::read_t<std::uint32_t> read_number_as_uint(const ovd::value_view_t& view);
std::uint32_t read_uint_or(const ovd::value_view_t& view, std::uint32_t fallback);

} // namespace orvane
