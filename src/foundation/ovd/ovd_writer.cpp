#include "foundation/ovd/ovd_writer.h"

#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_scalar.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_written_form.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

namespace orvane::ovd {

namespace {

constexpr std::size_t key_table_reserve = 4096;
constexpr std::size_t max_interned_length = 255;

} // namespace

struct value_writer_t::output_t {
    struct interner_t {
        std::unordered_map<std::string, std::uint32_t> index;
        std::vector<std::uint8_t> table;
    };
    std::unique_ptr<interner_t> interner;
    // The document so far is the first `used` bytes; the rest is room written into next, so
    // a value costs plain stores rather than a resize of its own.
    std::vector<std::uint8_t> bytes;
    std::size_t used = 0;
    bool pending_end = false;

    std::uint8_t* room(std::size_t size)
    {
        if (bytes.size() - used < size)
            bytes.resize(std::max({used + size, bytes.size() * 2, std::size_t(256)}));
        return bytes.data() + used;
    }

    void put(const void* data, std::size_t size)
    {
        std::uint8_t* at = room(size);
        const auto* from = static_cast<const std::uint8_t*>(data);
        // Keys and short texts are copied in place, cheaper than a copy call.
        if (size <= 16)
            std::copy(from, from + size, at);
        else
            std::memcpy(at, from, size);
        used += size;
    }

    // Writes a type byte, which the end mark of a container just closed absorbs, and makes
    // room for `payload` bytes after it.
    std::uint8_t* put_type(std::uint8_t type, std::size_t payload)
    {
        std::uint8_t* at = room(1 + payload);
        if (pending_end) {
            at[-1] = std::uint8_t(end_mark | type);
            pending_end = false;
            return at;
        }
        *at = type;
        ++used;
        return at + 1;
    }

    void put_byte(std::uint8_t byte)
    {
        *room(1) = byte;
        ++used;
    }

    // The bytes written, taken out; the output is left empty.
    std::vector<std::uint8_t> take()
    {
        bytes.resize(used);
        used = 0;
        return std::exchange(bytes, {});
    }

    // Numbers the text, adding it to the key table when new.
    std::uint32_t intern(std::string_view text)
    {
        auto [found, added] = interner->index.try_emplace(std::string(text), std::uint32_t(interner->index.size()));
        if (added) {
            if (interner->table.empty()) {
                interner->table.reserve(key_table_reserve);
                interner->table.push_back(key_table_mark);
            }
            interner->table.push_back(std::uint8_t(text.size()));
            interner->table.insert(interner->table.end(), text.begin(), text.end());
        }
        return found->second;
    }
};

value_writer_t::value_writer_t(container_t root, bool intern_keys)
    : owned_(std::make_unique<output_t>()), out_(owned_.get())
{
    if (intern_keys)
        out_->interner = std::make_unique<output_t::interner_t>();
    put_fixed(root == container_t::array ? kind_array : kind_object);
    open_ = true;
}

value_writer_t::value_writer_t(output_t* output, container_t kind) : out_(output)
{
    put_fixed(kind == container_t::array ? kind_array : kind_object);
    open_ = true;
}

value_writer_t::value_writer_t(value_writer_t&& other) noexcept
    : owned_(std::move(other.owned_)), out_(other.out_), open_(other.open_)
{
    other.open_ = false;
}

value_writer_t::~value_writer_t()
{
    close();
}

value_writer_t value_writer_t::begin_nested()
{
    return value_writer_t(out_, container_t::array);
}

value_writer_t value_writer_t::begin_nested_object()
{
    return value_writer_t(out_, container_t::object);
}

void value_writer_t::close()
{
    if (!open_)
        return;
    // Always a new end mark, so containers that end together give one each.
    out_->put_byte(end_mark);
    out_->pending_end = true;
    open_ = false;
}

void value_writer_t::reserve(std::size_t size)
{
    out_->room(size);
}

void value_writer_t::put_tag(int kind, int width_code)
{
    put_fixed(type_byte(kind, width_code));
}

// The end mark of a container just closed is absorbed into the next type byte.
void value_writer_t::put_fixed(std::uint8_t type)
{
    out_->put_type(type, 0);
}

void value_writer_t::put_number(int kind, std::uint64_t payload, int width_code)
{
    // All eight bytes are stored (one store where the machine is little-endian) and only the
    // field's width is kept.
    std::uint8_t* field = out_->put_type(type_byte(kind, width_code), 8);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(field, &payload, 8);
    } else {
        for (std::size_t i = 0; i < 8; ++i)
            field[i] = std::uint8_t(payload >> (8 * i));
    }
    out_->used += width_of(width_code);
}

void value_writer_t::put_length(int kind, std::size_t length)
{
    put_number(kind, length, width_code_for(length));
}

void value_writer_t::put_null()
{
    put_fixed(kind_null);
}

void value_writer_t::put_bool(bool value)
{
    put_fixed(value ? kind_true : kind_false);
}

void value_writer_t::put_int32(std::int32_t value)
{
    put_int64(value);
}

void value_writer_t::put_uint32(std::uint32_t value)
{
    put_number(kind_uint, value, width_code_for(value));
}

void value_writer_t::put_int64(std::int64_t value)
{
    put_number(kind_int, std::uint64_t(value), width_code_for_signed(value));
}

void value_writer_t::put_uint64(std::uint64_t value)
{
    put_number(kind_uint, value, width_code_for(value));
}

void value_writer_t::put_float(float value)
{
    if (is_whole_int32(value)) {
        put_int32(std::int32_t(value));
        return;
    }
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    put_number(kind_real, bits, 3);
}

void value_writer_t::put_double(double value)
{
    if (is_whole_int64(value)) {
        put_int64(std::int64_t(value));
        return;
    }
    if (fits_single(value)) {
        float narrow = float(value);
        std::uint32_t bits;
        std::memcpy(&bits, &narrow, sizeof bits);
        put_number(kind_real, bits, 3);
        return;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    put_number(kind_real, bits, 4);
}

void value_writer_t::put_key(const char* text)
{
    put_key(text, text ? std::strlen(text) : 0);
}

void value_writer_t::put_key(const char* text, std::size_t length)
{
    if (!text)
        length = 0;
    if (out_->interner && length >= 1 && length <= max_interned_length) {
        std::uint32_t index = out_->intern({text, length});
        put_number(kind_key, index, width_code_for(index));
        return;
    }
    put_length(kind_string, length);
    out_->put(text, length);
}

void value_writer_t::put_encoded(const std::uint8_t* first, const std::uint8_t* last)
{
    // The first type byte may carry the end mark of a container before it in the document;
    // this writer's own end mark takes its place.
    out_->put_type(std::uint8_t(*first & ~end_mark), 0);
    out_->put(first + 1, std::size_t(last - first - 1));
}

void value_writer_t::put_bytes(const void* data, std::size_t size)
{
    put_length(kind_binary, size);
    out_->put(data, size);
}

void value_writer_t::finish()
{
    close();
    if (out_->interner && !out_->interner->table.empty()) {
        std::vector<std::uint8_t> document = std::move(out_->interner->table);
        document.push_back(key_table_mark);
        document.insert(document.end(), out_->bytes.begin(), out_->bytes.begin() + std::ptrdiff_t(out_->used));
        out_->bytes = std::move(document);
        out_->used = out_->bytes.size();
        out_->interner->index.clear();
        out_->interner->table.clear();
    }
    out_->pending_end = false;
}

void value_writer_t::append_encoded(std::vector<std::uint8_t>& out)
{
    finish();
    out = out_->take();
}

void value_writer_t::append_to(std::vector<std::uint8_t>& out)
{
    finish();
    out.insert(out.end(), out_->bytes.begin(), out_->bytes.begin() + std::ptrdiff_t(out_->used));
    out_->bytes.clear();
    out_->used = 0;
}

namespace {

// A decoded tree holds only scalars that read whole.
void write_scalar(value_writer_t& writer, const value_view_t& view)
{
    const std::optional<scalar_t> s = read_scalar(view);
    if (!s)
        return;
    switch (s->kind) {
    case kind_null: writer.put_null(); break;
    case kind_false: writer.put_bool(false); break;
    case kind_true: writer.put_bool(true); break;
    case kind_int: writer.put_int64(signed_payload(*s)); break;
    case kind_uint: writer.put_uint64(s->payload); break;
    case kind_real:
        if (s->code == 3)
            writer.put_float(view.as_float(0.0f));
        else
            writer.put_double(view.as_double(0.0));
        break;
    case kind_string:
    case kind_key: writer.put_key(text_of(*s, view.keys).value_or(std::string_view())); break;
    case kind_binary: writer.put_bytes(s->data, s->length); break;
    default:
        // Kinds without a meaning here are kept as they were, so the structure stays.
        writer.put_tag(s->kind, s->code);
        break;
    }
}

// A stretch of the document that writes as it stands.
struct held_t {
    const std::uint8_t* first;
    const std::uint8_t* last;
};

std::optional<held_t> held_scalar(const value_t& value)
{
    if (!value.is_scalar())
        return std::nullopt;
    const value_view_t view = value.view();
    const std::uint8_t* last = held_end(view.at, view.end);
    if (!last)
        return std::nullopt;
    return held_t{view.at, last};
}

// A member whose key is in the document, as the writer writes a key, right before its value.
std::optional<held_t> held_member(const member_t& member, std::span<const std::uint8_t> document)
{
    const std::optional<held_t> value = held_scalar(member.value);
    if (!value)
        return std::nullopt;
    const auto* key_end = reinterpret_cast<const std::uint8_t*>(member.key.data() + member.key.size());
    const std::size_t width = width_of(width_code_for(member.key.size()));
    const auto offset = std::size_t(value->first - document.data());
    if (key_end != value->first || offset < 1 + width + member.key.size())
        return std::nullopt;
    const std::uint8_t* head = value->first - member.key.size() - width - 1;
    if ((*head & ~end_mark) != type_byte(kind_string, width_code_for(member.key.size()))
        || read_payload(head + 1, width) != member.key.size())
        return std::nullopt;
    return held_t{head, value->last};
}

// Runs of members that write as the document holds them are copied whole.
template <typename Item, typename Held, typename Write>
void write_items(value_writer_t& writer, std::span<const Item> items, Held held, Write write)
{
    for (std::size_t i = 0; i < items.size();) {
        const std::optional<held_t> run = held(items[i]);
        if (!run) {
            write(items[i]);
            ++i;
            continue;
        }
        const std::uint8_t* last = run->last;
        for (++i; i < items.size(); ++i) {
            const std::optional<held_t> next = held(items[i]);
            if (!next || next->first != last)
                break;
            last = next->last;
        }
        writer.put_encoded(run->first, last);
    }
}

void write_members(value_writer_t& writer, const value_t& container)
{
    if (const auto* elements = container.elements()) {
        write_items(writer, *elements, held_scalar, [&](const value_t& element) { write_value(writer, element); });
    } else if (const auto* object = container.members()) {
        const std::span<const std::uint8_t> document = container.document();
        write_items(
            writer, object->members(), [&](const member_t& member) { return held_member(member, document); },
            [&](const member_t& member) {
                writer.put_key(member.key);
                write_value(writer, member.value);
            });
    }
}

} // namespace

void write_value(value_writer_t& writer, const value_t& value)
{
    if (value.is_array()) {
        value_writer_t nested = writer.begin_nested();
        write_members(nested, value);
    } else if (value.is_object()) {
        value_writer_t nested = writer.begin_nested_object();
        write_members(nested, value);
    } else if (value.is_scalar()) {
        write_scalar(writer, value.view());
    }
}

std::vector<std::uint8_t> encode(const value_t& root)
{
    std::vector<std::uint8_t> bytes;
    if (!root.is_array() && !root.is_object())
        return bytes;
    // A tree that holds its document's root as the writer would write it re-encodes to a copy.
    const std::span<const std::uint8_t> held = root.root_bytes_as_decoded();
    if (const std::uint8_t* close = held.empty() ? nullptr : written_root_end(held.data(), held.data() + held.size())) {
        bytes.reserve(std::size_t(close - held.data()) + 1);
        bytes.assign(held.data(), close);
        bytes.push_back(end_mark);
        return bytes;
    }
    value_writer_t writer(root.is_array() ? value_writer_t::container_t::array : value_writer_t::container_t::object);
    writer.reserve(root.document().size());
    write_members(writer, root);
    writer.append_encoded(bytes);
    return bytes;
}

} // namespace orvane::ovd
