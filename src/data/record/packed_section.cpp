#include "data/record/packed_section.h"

namespace orvane::data {

const ovd::value_t& section_value(const char* key, const std::vector<std::uint8_t>& bytes, ovd::value_t& root)
{
    const codec::reader_t reader{key};
    ovd::decode_fault_t fault;
    root = ovd::decode(bytes.data(), bytes.data() + bytes.size(), false, &fault);
    if (fault.reason)
        reader.fail(std::string("damaged at byte ") + std::to_string(fault.offset) + ": " + fault.reason);
    const auto& elements = codec::elements_of(reader, root);
    if (elements.size() != 1)
        reader.fail("a section of " + std::to_string(elements.size()) + " values");
    return elements[0];
}

} // namespace orvane::data
