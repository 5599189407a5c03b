#include "foundation/mb_text.h"
#include "foundation/ovd_format.h"
#include "foundation/ovd_tree.h"
#include "foundation/ovd_value.h"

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

} // namespace

// Builds a tree in one pass. Values gather on a stack of their own (members with their keys on
// another) from an open container's first entry on, and move into the tree's storage, exactly
// sized, when the container closes.
struct tree_builder_t {
    // One open container.
    struct open_t {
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
    std::vector<value_t> pending_values;
    std::vector<member_t> pending_members;

    void stop(const char* reason)
    {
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
    // their text form.
    std::string_view member_key(const value_view_t& view, const std::uint8_t* next)
    {
        const std::uint8_t type = *view.at;
        if (kind_of(type) == kind_key) {
            const std::uint64_t index = read_payload(view.at + 1, std::size_t(next - view.at - 1));
            if (index >= tree->keys.size())
                return {};
            return lower_case_keys ? tree->lowered_keys[index] : tree->keys[index];
        }
        if (kind_of(type) == kind_string) {
            const std::size_t width = width_of(width_code_of(type));
            const auto* text = reinterpret_cast<const char*>(view.at + 1 + width);
            const std::string_view key(text, std::size_t(reinterpret_cast<const char*>(next) - text));
            return lower_case_keys ? keep_key(key) : key;
        }
        return keep_key(value_to_text(view).value);
    }

    // The key a value goes under in the innermost container (empty in an array).
    std::string_view take_key()
    {
        open_t& current = open.back();
        current.have_key = false;
        return current.key;
    }

    void add(value_t value)
    {
        if (open.back().is_array)
            pending_values.push_back(std::move(value));
        else
            pending_members.push_back({take_key(), std::move(value)});
    }

    bool read_member_key()
    {
        value_view_t view{pos, end, &tree->keys};
        const std::uint8_t* next = value_end(pos, end);
        if (!next) {
            stop("member key runs past the end");
            return false;
        }
        open_t& current = open.back();
        current.key = member_key(view, next);
        current.have_key = true;
        pos = next;
        return true;
    }

    bool open_container(bool is_array)
    {
        if (open.size() >= max_nesting_depth) {
            stop("containers nested too deeply");
            return false;
        }
        std::string_view key = open.empty() || open.back().is_array ? std::string_view() : take_key();
        open.push_back({is_array, is_array ? pending_values.size() : pending_members.size(), key, false, {}});
        ++pos;
        return true;
    }

    const elements_t* close_array(std::size_t first_pending)
    {
        const std::size_t count = pending_values.size() - first_pending;
        value_t* cells = tree->arena.allocate<value_t>(count);
        for (std::size_t i = 0; i < count; ++i)
            new (cells + i) value_t(std::move(pending_values[first_pending + i]));
        pending_values.resize(first_pending);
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
        for (std::size_t i = first_pending; i < pending_members.size(); ++i) {
            member_t& member = pending_members[i];
            if (slots.empty()) {
                bool taken = false;
                for (std::size_t j = 0; j < kept && !taken; ++j)
                    taken = same_key(members[j].key, member.key);
                if (taken)
                    continue;
            } else {
                const std::size_t mask = slots.size() - 1;
                std::size_t slot = std::hash<std::string_view>{}(member.key) & mask;
                bool taken = false;
                for (; slots[slot] != 0 && !taken; slot = (slot + 1) & mask)
                    taken = same_key(members[slots[slot] - 1].key, member.key);
                if (taken)
                    continue;
                slots[slot] = std::uint32_t(kept + 1);
            }
            new (members + kept) member_t{member.key, std::move(member.value)};
            ++kept;
        }
        pending_members.resize(first_pending);
        object_t* object = new (tree->arena.allocate<object_t>(1)) object_t;
        object->members_ = {members, kept};
        object->slots_ = slots;
        return object;
    }

    void close_container()
    {
        const open_t closing = open.back();
        open.pop_back();
        value_t cell = closing.is_array
                           ? value_t(value_t::form_t::array, {.array = close_array(closing.first_pending)}, tree.get())
                           : value_t(value_t::form_t::object, {.object = close_object(closing.first_pending)}, tree.get());
        if (open.empty())
            root = std::move(cell);
        else if (open.back().is_array)
            pending_values.push_back(std::move(cell));
        else
            pending_members.push_back({closing.key_in_parent, std::move(cell)});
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
            if (!open.back().is_array && !open.back().have_key) {
                if (!read_member_key())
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
            const std::uint8_t* next = value_end(pos, end);
            if (!next) {
                stop("value runs past the end");
                return;
            }
            add(value_t(value_t::form_t::scalar, {.at = pos}, tree.get()));
            pos = next;
        }
        // The root may end with the data; a nested container may not.
        if (open.size() > 1)
            stop("document ends inside a container");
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
