#include "foundation/mb_text.h"
#include "foundation/ovd_format.h"
#include "foundation/ovd_value.h"

namespace orvane::ovd {

namespace {

// A decoded value waiting for its container to close; the key is empty inside arrays.
struct pending_t {
    std::string key;
    value_t value;
};

// One open container. Its values gather on the shared pending stack from `first_pending` on
// and move into an exactly sized container when it closes.
struct open_t {
    bool is_array;
    std::size_t first_pending;
    std::string key_in_parent;
    bool have_key = false;
    std::string key;
};

struct decoder_t {
    const std::uint8_t* first;
    const std::uint8_t* end;
    bool lower_case_keys;
    decode_fault_t* fault;
    const std::uint8_t* pos;
    std::shared_ptr<const key_table_t> keys;
    value_t root;
    std::vector<open_t> open;
    std::vector<pending_t> pending;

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
        auto table = std::make_shared<key_table_t>();
        ++pos;
        while (pos < end) {
            std::size_t length = *pos++;
            if (length == 0)
                break;
            if (length > std::size_t(end - pos)) {
                stop("key table entry runs past the end");
                return false;
            }
            table->emplace_back(reinterpret_cast<const char*>(pos), length);
            pos += length;
        }
        keys = std::move(table);
        return true;
    }

    // The key a value goes under in the innermost container (empty in an array).
    std::string take_key()
    {
        open_t& current = open.back();
        current.have_key = false;
        return std::move(current.key);
    }

    bool read_member_key()
    {
        value_view_t view{pos, end, keys.get()};
        const std::uint8_t* next = view.skip_value();
        if (!next) {
            stop("member key runs past the end");
            return false;
        }
        open_t& current = open.back();
        current.key = value_to_text(view).value;
        if (lower_case_keys)
            mb_to_lower(current.key.data(), current.key.size());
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
        std::string key = open.empty() ? std::string() : take_key();
        open.push_back({is_array, pending.size(), std::move(key), false, {}});
        ++pos;
        return true;
    }

    void close_container()
    {
        open_t closing = std::move(open.back());
        open.pop_back();
        const auto first_value = pending.begin() + std::ptrdiff_t(closing.first_pending);
        value_t cell;
        if (closing.is_array) {
            std::vector<value_t> elements;
            elements.reserve(std::size_t(pending.end() - first_value));
            for (auto it = first_value; it != pending.end(); ++it)
                elements.push_back(std::move(it->value));
            cell = value_t::array(std::move(elements));
        } else {
            object_t members;
            members.reserve(std::size_t(pending.end() - first_value));
            // A key already taken keeps its first member.
            for (auto it = first_value; it != pending.end(); ++it)
                members.insert(std::move(it->key), std::move(it->value));
            cell = value_t::object(std::move(members));
        }
        pending.erase(first_value, pending.end());
        if (open.empty())
            root = std::move(cell);
        else
            pending.push_back({std::move(closing.key_in_parent), std::move(cell)});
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
            const std::uint8_t* next = value_view_t{pos, end, keys.get()}.skip_value();
            if (!next) {
                stop("value runs past the end");
                return;
            }
            pending.push_back({take_key(), value_t::scalar(pos, end, keys)});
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
};

} // namespace

value_t decode(const std::uint8_t* first, const std::uint8_t* end, bool lower_case_keys,
               decode_fault_t* fault)
{
    if (!first || end <= first)
        return {};
    decoder_t decoder{first, end, lower_case_keys, fault, first, nullptr, {}, {}, {}};
    decoder.open.reserve(16);
    decoder.run();
    decoder.close_all();
    return std::move(decoder.root);
}

} // namespace orvane::ovd
