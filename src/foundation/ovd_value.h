#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Members keep their document order; lookups go through a hash index once an object is big
// enough for one to pay.
class object_t {
public:
    void reserve(std::size_t count);
    const std::vector<member_t>& members() const { return members_; }
    // Out of line: member_t is still incomplete here, and some standard libraries need it whole.
    std::size_t size() const;
    const value_t* find(std::string_view key) const;
    // Adds a member unless the key is already there; answers the new member's value or null.
    value_t* insert(std::string key, value_t value);

private:
    void rebuild_index();
    void index_member(std::uint32_t position);

    std::vector<member_t> members_;
    // Open addressing over member positions (position + 1; 0 is a free slot).
    std::vector<std::uint32_t> slots_;
};

// One cell of a decoded tree: empty, an array, an object, or a scalar view into the document
// bytes (which must outlive the cell).
class value_t {
public:
    enum class form_t : std::uint8_t { empty, array, object, scalar };

    value_t() = default;
    value_t(const value_t& other);
    value_t(value_t&&) noexcept = default;
    value_t& operator=(const value_t& other);
    value_t& operator=(value_t&&) noexcept = default;
    ~value_t();

    static value_t array(std::vector<value_t> elements = {});
    static value_t object(object_t members);
    static value_t scalar(const std::uint8_t* at, const std::uint8_t* end,
                          std::shared_ptr<const key_table_t> keys);

    form_t form() const { return form_; }
    bool is_empty() const { return form_ == form_t::empty; }
    bool is_array() const { return form_ == form_t::array; }
    bool is_object() const { return form_ == form_t::object; }
    bool is_scalar() const { return form_ == form_t::scalar; }

    // Null unless this cell is of that form.
    const std::vector<value_t>* elements() const { return array_.get(); }
    const object_t* members() const { return object_.get(); }
    std::vector<value_t>* elements() { return array_.get(); }
    object_t* members() { return object_.get(); }

    // Elements of an array and members of an object; a missing one is the empty cell.
    std::size_t size() const;
    const value_t& operator[](std::size_t index) const;
    const value_t& operator[](std::string_view key) const;

    // The scalar reads; an empty, array or object cell reads as not ok.
    value_view_t view() const { return {at_, end_, keys_.get()}; }
    const key_table_t* keys() const { return keys_.get(); }

private:
    form_t form_ = form_t::empty;
    const std::uint8_t* at_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::shared_ptr<const key_table_t> keys_;
    std::unique_ptr<std::vector<value_t>> array_;
    std::unique_ptr<object_t> object_;
};

struct member_t {
    std::string key;
    value_t value;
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
