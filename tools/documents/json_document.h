#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::tools {

// A typed value document from JSON text (UTF-8): objects keep their member order, texts become
// code page 932, integers take their smallest width (signed unless only unsigned can hold them),
// reals are written as the writer chooses. The root must be an array or an object.
std::vector<std::uint8_t> document_from_json(std::string_view json, std::string_view source_path);

// The document's text dump, converted to UTF-8.
std::string document_to_text(const std::vector<std::uint8_t>& document);

} // namespace orvane::tools
