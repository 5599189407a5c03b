#include "foundation/mb_text.h"
#include "foundation/ovd_format.h"
#include "foundation/ovd_value.h"

namespace orvane::ovd {

namespace {

// One open container while decoding.
struct open_t {
    explicit open_t(value_t* cell) : cell(cell) {}

    value_t* cell;
    bool have_key = false;
    string_t key;
    // A container member whose key is already taken is decoded into this and dropped.
    std::unique_ptr<value_t> dropped;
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

    // Adds a cell to the innermost container; null when it was dropped as a duplicate member.
    value_t* add(value_t cell)
    {
        open_t& current = open.back();
        if (current.cell->is_array()) {
            current.cell->elements()->push_back(std::move(cell));
            return &current.cell->elements()->back();
        }
        current.have_key = false;
        return current.cell->members()->insert(std::move(current.key), std::move(cell));
    }

    bool read_member_key()
    {
        value_view_t view{pos, end, keys.get()};
        const std::uint8_t* next = view.skip_value();
        if (!next) {
            stop("member key runs past the end");
            return false;
        }
        std::string text = value_to_text(view).value;
        if (lower_case_keys)
            mb_to_lower(text.data(), text.size());
        open.back().key = string_t(text);
        open.back().have_key = true;
        pos = next;
        return true;
    }

    bool open_container(bool is_array)
    {
        if (open.size() >= max_nesting_depth) {
            stop("containers nested too deeply");
            return false;
        }
        value_t cell = is_array ? value_t::array() : value_t::object();
        if (open.empty()) {
            root = std::move(cell);
            open.emplace_back(&root);
        } else if (value_t* added = add(std::move(cell))) {
            open.emplace_back(added);
        } else {
            auto dropped = std::make_unique<value_t>(is_array ? value_t::array() : value_t::object());
            value_t* target = dropped.get();
            open.emplace_back(target);
            open.back().dropped = std::move(dropped);
        }
        ++pos;
        return true;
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
                open.pop_back();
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
                if (kind != kind_array && kind != kind_object)
                    return;
                if (!open_container(kind == kind_array))
                    return;
                continue;
            }
            if (open.back().cell->is_object() && !open.back().have_key) {
                if (!read_member_key())
                    return;
                continue;
            }
            if (kind == kind_array || kind == kind_object) {
                if (!open_container(kind == kind_array))
                    return;
                continue;
            }
            const std::uint8_t* next = value_view_t{pos, end, keys.get()}.skip_value();
            if (!next) {
                stop("value runs past the end");
                return;
            }
            add(value_t::scalar(pos, end, keys));
            pos = next;
        }
    }
};

} // namespace

value_t decode(const std::uint8_t* first, const std::uint8_t* end, bool lower_case_keys,
               decode_fault_t* fault)
{
    if (!first || end <= first)
        return {};
    decoder_t decoder{first, end, lower_case_keys, fault, first, nullptr, {}, {}};
    decoder.open.reserve(16);
    decoder.run();
    return std::move(decoder.root);
}

} // namespace orvane::ovd
