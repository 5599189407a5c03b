#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_tree.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/text/mb_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace orvane::ovd {

namespace {

// Below this many members a linear search beats hashing.
constexpr std::size_t index_threshold = 8;

bool same_key(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// One of 64 buckets by a key's length and end bytes; keys in different buckets differ.
unsigned key_bucket(std::string_view key)
{
    if (key.empty())
        return 0;
    return unsigned(key.size() + 3 * static_cast<unsigned char>(key.front()) + 5 * static_cast<unsigned char>(key.back())) & 63;
}

// A stack of plain items whose push stays a compare and a store; growing is out of line.
template <typename T>
class pending_stack_t {
public:
    std::size_t size() const { return used_; }
    T& operator[](std::size_t index) { return items_[index]; }
    // Builds the item in its place from its fields: an item assembled on the stack and copied
    // in would be read back in wider loads than it was written with, which stalls.
    template <typename... Fields>
    void push(const Fields&... fields)
    {
        if (used_ == items_.size()) [[unlikely]]
            grow();
        new (&items_[used_++]) T{fields...};
    }
    void truncate(std::size_t size) { used_ = size; }

private:
    [[gnu::noinline]] void grow() { items_.resize(std::max<std::size_t>(items_.size() * 2, 64)); }

    std::vector<T> items_;
    std::size_t used_ = 0;
};

} // namespace

// Builds a tree in one pass. Values gather on a stack of their own (members with their keys on
// another) from an open container's first entry on, and move into the tree's storage, exactly
// sized, when the container closes.
struct tree_builder_t {
    // A cell still on a stack: plain words, so the stacks grow and shrink as plain memory and
    // the tree's cells are built from them with plain stores.
    struct pending_cell_t {
        value_t::form_t form;
        value_t::target_t target;
    };
    struct pending_member_t {
        std::string_view key;
        pending_cell_t cell;
    };

    // One open container.
    struct open_t {
        // Built in place field by field: a copy assembled on the stack would be read back in
        // wider loads than it was written with, which stalls.
        open_t(bool is_array, std::size_t first_pending, std::string_view key_in_parent)
            : is_array(is_array), first_pending(first_pending), key_in_parent(key_in_parent)
        {
        }

        bool is_array;
        std::size_t first_pending;
        std::string_view key_in_parent;
        bool have_key = false;
        std::string_view key;
    };

    tree_builder_t(const std::uint8_t* first, const std::uint8_t* end, bool lower_case_keys, decode_fault_t* fault)
        : first(first), end(end), lower_case_keys(lower_case_keys), fault(fault), pos(first)
    {
        open.reserve(16);
    }

    const std::uint8_t* first;
    const std::uint8_t* end;
    bool lower_case_keys;
    decode_fault_t* fault;
    const std::uint8_t* pos;
    std::unique_ptr<tree_t> tree = std::make_unique<tree_t>();
    value_t root;
    std::vector<open_t> open;
    pending_stack_t<pending_cell_t> pending_values;
    pending_stack_t<pending_member_t> pending_members;

    void stop(const char* reason)
    {
        tree->as_decoded = false;
        if (fault) {
            fault->offset = std::size_t(pos - first);
            fault->reason = reason;
        }
    }

    bool read_key_table()
    {
        if (pos >= end || *pos != key_table_mark)
            return true;
        ++pos;
        while (pos < end) {
            std::size_t length = *pos++;
            if (length == 0)
                break;
            if (length > std::size_t(end - pos)) {
                stop("key table entry runs past the end");
                return false;
            }
            tree->keys.emplace_back(reinterpret_cast<const char*>(pos), length);
            pos += length;
        }
        if (lower_case_keys) {
            tree->lowered_keys = tree->keys;
            for (std::string& key : tree->lowered_keys)
                mb_to_lower(key.data(), key.size());
        }
        return true;
    }

    // A copy of a key kept with the tree, lower-cased when decoding asks for that.
    std::string_view keep_key(std::string_view text)
    {
        if (text.empty())
            return {};
        char* copy = tree->arena.allocate<char>(text.size());
        std::memcpy(copy, text.data(), text.size());
        if (lower_case_keys)
            mb_to_lower(copy, text.size());
        return {copy, text.size()};
    }

    // The text a member key reads as: key references name the key table, other values read as
    // their text form. It takes the key's bounds and not a view: a view built by the caller
    // made its loop read `pos` back in a wider load than it was stored with, which stalls.
    [[gnu::noinline]] std::string_view member_key(const std::uint8_t* at, const std::uint8_t* next)
    {
        tree->as_decoded = false;
        const std::uint8_t type = *at;
        if (kind_of(type) == kind_key) {
            const std::uint64_t index = read_payload(at + 1, std::size_t(next - at - 1));
            if (index >= tree->keys.size())
                return {};
            return lower_case_keys ? tree->lowered_keys[index] : tree->keys[index];
        }
        if (kind_of(type) == kind_string) {
            const std::size_t width = width_of(width_code_of(type));
            const auto* text = reinterpret_cast<const char*>(at + 1 + width);
            const std::string_view key(text, std::size_t(reinterpret_cast<const char*>(next) - text));
            return lower_case_keys ? keep_key(key) : key;
        }
        return keep_key(value_to_text({at, end, &tree->keys}).value);
    }

    // The key a value goes under in the innermost container (empty in an array).
    std::string_view take_key()
    {
        open_t& current = open.back();
        current.have_key = false;
        return current.key;
    }

    value_t cell_of(pending_cell_t pending) const { return value_t(pending.form, pending.target, tree.get()); }

    // Reads the member key at `pos`; false when it runs past the end.
    [[gnu::always_inline]] bool read_key(std::string_view& key)
    {
        const std::uint8_t* next = value_end(pos, end);
        if (!next) {
            stop("member key runs past the end");
            return false;
        }
        if (kind_of(*pos) == kind_string && !lower_case_keys) {
            // The usual key, read in place.
            const auto* text = reinterpret_cast<const char*>(pos + 1 + width_of(width_code_of(*pos)));
            key = {text, std::size_t(reinterpret_cast<const char*>(next) - text)};
        } else {
            key = member_key(pos, next);
        }
        pos = next;
        return true;
    }

    bool read_member_key(open_t& current)
    {
        if (!read_key(current.key))
            return false;
        current.have_key = true;
        return true;
    }

    // A scalar's type byte, not marking an end: the usual element, and the usual member value.
    static bool is_plain_scalar(std::uint8_t type)
    {
        const int kind = kind_of(type);
        return !has_end_mark(type) && kind != kind_none && kind != kind_array && kind != kind_object;
    }

    // Scalars in a row in the open array, from the one at `pos` on; the outer loop takes what
    // follows them. False when the document is damaged.
    bool read_scalar_elements()
    {
        do {
            const std::uint8_t* next = value_end(pos, end);
            if (!next) {
                stop("value runs past the end");
                return false;
            }
            pending_values.push(value_t::form_t::scalar, value_t::target_t{.at = pos});
            pos = next;
        } while (pos < end && is_plain_scalar(*pos));
        return true;
    }

    // Members in a row in the open object whose values are scalars, from the value at `pos`
    // (its key read) on: the usual content of an object, read without going round the outer
    // loop for each key and value.
    bool read_scalar_members()
    {
        open_t& current = open.back();
        // The key stays in registers between members.
        std::string_view key = current.key;
        current.have_key = false;
        for (;;) {
            const std::uint8_t* next = value_end(pos, end);
            if (!next) {
                stop("value runs past the end");
                return false;
            }
            pending_members.push(key, pending_cell_t{value_t::form_t::scalar, {.at = pos}});
            pos = next;
            if (pos >= end || has_end_mark(*pos))
                return true;
            if (!read_key(key))
                return false;
            if (pos >= end || !is_plain_scalar(*pos)) {
                current.key = key;
                current.have_key = true;
                return true;
            }
        }
    }

    bool open_container(bool is_array)
    {
        if (open.size() >= max_nesting_depth) {
            stop("containers nested too deeply");
            return false;
        }
        if (open.empty())
            tree->root_first = pos;
        std::string_view key = open.empty() || open.back().is_array ? std::string_view() : take_key();
        open.emplace_back(is_array, is_array ? pending_values.size() : pending_members.size(), key);
        ++pos;
        return true;
    }

    const elements_t* close_array(std::size_t first_pending)
    {
        const std::size_t count = pending_values.size() - first_pending;
        value_t* cells = tree->arena.allocate<value_t>(count);
        for (std::size_t i = 0; i < count; ++i)
            new (cells + i) value_t(cell_of(pending_values[first_pending + i]));
        pending_values.truncate(first_pending);
        return new (tree->arena.allocate<elements_t>(1)) elements_t(cells, count);
    }

    // A key already taken keeps its first member.
    const object_t* close_object(std::size_t first_pending)
    {
        const std::size_t count = pending_members.size() - first_pending;
        member_t* members = tree->arena.allocate<member_t>(count);
        std::span<std::uint32_t> slots;
        if (count > index_threshold) {
            std::size_t capacity = 32;
            while (capacity < count * 4)
                capacity *= 2;
            slots = {tree->arena.allocate<std::uint32_t>(capacity), capacity};
            std::fill(slots.begin(), slots.end(), 0u);
        }
        std::size_t kept = 0;
        // The buckets of the keys kept, so a key in a bucket of its own is known new at once.
        std::uint64_t buckets = 0;
        for (std::size_t i = first_pending; i < pending_members.size(); ++i) {
            const pending_member_t& member = pending_members[i];
            if (slots.empty()) {
                const std::uint64_t bucket = std::uint64_t(1) << key_bucket(member.key);
                bool taken = false;
                for (std::size_t j = 0; j < kept && !taken && (buckets & bucket); ++j)
                    taken = same_key(members[j].key, member.key);
                if (taken) {
                    tree->as_decoded = false;
                    continue;
                }
                buckets |= bucket;
            } else {
                const std::size_t mask = slots.size() - 1;
                std::size_t slot = std::hash<std::string_view>{}(member.key) & mask;
                bool taken = false;
                for (; slots[slot] != 0 && !taken; slot = (slot + 1) & mask)
                    taken = same_key(members[slots[slot] - 1].key, member.key);
                if (taken) {
                    tree->as_decoded = false;
                    continue;
                }
                slots[slot] = std::uint32_t(kept + 1);
            }
            new (members + kept) member_t{member.key, cell_of(member.cell)};
            ++kept;
        }
        pending_members.truncate(first_pending);
        object_t* object = new (tree->arena.allocate<object_t>(1)) object_t;
        object->members_ = {members, kept};
        object->slots_ = slots;
        return object;
    }

    void close_container()
    {
        const open_t closing = open.back();
        open.pop_back();
        const pending_cell_t cell = closing.is_array
                                        ? pending_cell_t{value_t::form_t::array, {.array = close_array(closing.first_pending)}}
                                        : pending_cell_t{value_t::form_t::object, {.object = close_object(closing.first_pending)}};
        if (open.empty())
            root = cell_of(cell);
        else if (open.back().is_array)
            pending_values.push(cell.form, cell.target);
        else
            pending_members.push(closing.key_in_parent, cell);
    }

    void run()
    {
        if (!read_key_table())
            return;
        while (pos < end) {
            const std::uint8_t type = *pos;
            if (has_end_mark(type)) {
                if (open.empty())
                    return;
                close_container();
                if (open.empty())
                    return;
                // A bare end mark is consumed; otherwise the same byte is the enclosing
                // container's next element.
                if (kind_of(type) == kind_none) {
                    ++pos;
                    continue;
                }
            }
            const int kind = kind_of(type);
            if (open.empty()) {
                // Only a container can be the root.
                if ((kind != kind_array && kind != kind_object) || !open_container(kind == kind_array))
                    return;
                continue;
            }
            open_t& current = open.back();
            if (!current.is_array && !current.have_key) {
                if (!read_member_key(current))
                    return;
                continue;
            }
            if (kind == kind_array || kind == kind_object) {
                if (!open_container(kind == kind_array))
                    return;
                continue;
            }
            // A kind-0 byte only makes sense as the bare end mark: kept as a value it could not
            // be written back apart from one.
            if (kind == kind_none) {
                stop("value of no kind");
                return;
            }
            if (!(current.is_array ? read_scalar_elements() : read_scalar_members()))
                return;
        }
        // The root may end with the data; a nested container may not, nor a member whose key
        // came without its value.
        if (open.size() > 1)
            stop("document ends inside a container");
        else if (open.size() == 1 && open.back().have_key)
            stop("document ends after a member key");
    }

    // Containers still open when decoding stopped keep what they hold.
    void close_all()
    {
        while (!open.empty())
            close_container();
    }

    // The root takes the hold on the tree; a tree without a root goes.
    value_t finish()
    {
        if (root.is_empty())
            return {};
        tree->first = first;
        tree->end = end;
        tree->root_container = root.is_array() ? static_cast<const void*>(root.target_.array) : root.target_.object;
        tree_t* kept = tree.release();
        kept->holders.store(1, std::memory_order_relaxed);
        root.tree_bits_ |= value_t::holds_bit;
        return std::move(root);
    }
};

value_t decode(const std::uint8_t* first, const std::uint8_t* end, bool lower_case_keys,
               decode_fault_t* fault)
{
    if (!first || end <= first)
        return {};
    tree_builder_t builder(first, end, lower_case_keys, fault);
    builder.run();
    builder.close_all();
    return builder.finish();
}

} // namespace orvane::ovd
