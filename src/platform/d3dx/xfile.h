#pragma once
// X files (text, binary, MSZIP-compressed text or binary): templates and data objects. Each data
// object keeps its members packed in template order, little-endian (WORD 2 bytes, DWORD and FLOAT
// 4, DOUBLE 8, CHAR/UCHAR 1; strings inline and NUL-terminated), its children and references.
// Damaged files are refused with one log line.
#include "platform/sys/guid.h"
#include "platform/sys/hresult.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform::d3dx::xfile {

enum class primitive_t : std::uint8_t { none, word, dword, float32, float64, char8, uchar8, sword, sdword, string };

struct template_t;

struct dimension_t {
    std::uint32_t constant = 0;
    std::string member; // when set, the value of that earlier member of the same template
};

struct member_t {
    primitive_t primitive = primitive_t::none;
    std::shared_ptr<const template_t> nested; // for members whose type is a template
    std::string name;
    std::vector<dimension_t> dimensions;      // empty for a single value
};

struct template_t {
    std::string name;
    GUID id{};
    std::vector<member_t> members;
    int depth = 1; // templates nested inside this one, itself included
};

// Templates known to a parse: the standard ones and whatever files registered.
class template_registry_t {
public:
    // Registers the templates of an X file (its data objects are not allowed).
    HRESULT register_templates(std::span<const std::uint8_t> bytes, std::string_view name);
    void add(std::shared_ptr<const template_t> added);
    std::shared_ptr<const template_t> find(std::string_view name) const;

    // The standard mesh, frame, material, skin and animation templates.
    static const template_registry_t& standard();

private:
    std::vector<std::shared_ptr<const template_t>> templates_;
};

struct data_object_t {
    std::shared_ptr<const template_t> type; // empty for a reference
    std::string name;
    GUID id{};
    bool reference = false;                 // a `{ Name }` reference to another object
    std::vector<std::uint8_t> data;
    std::vector<data_object_t> children;

    bool is(std::string_view type_name) const;
    bool is(const GUID& type_id) const { return type && type->id == type_id; }
};

struct document_t {
    std::vector<data_object_t> objects; // top-level data objects in file order
};

// Parses a whole file; templates it declares are added to a copy of `templates` for the parse.
// `name` only labels the log line.
HRESULT parse(std::span<const std::uint8_t> bytes, const template_registry_t& templates, document_t& out,
              std::string_view name);

// Reads packed member data front to back; every read is checked against the end.
class data_reader_t {
public:
    explicit data_reader_t(std::span<const std::uint8_t> data) : data_(data) {}
    bool u16(std::uint16_t& value);
    bool u32(std::uint32_t& value);
    bool f32(float& value);
    bool floats(float* values, std::size_t count);
    bool string(std::string& value);
    std::size_t left() const { return data_.size() - at_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

} // namespace orvane::platform::d3dx::xfile
