// Typed value documents: decode, read every value every way, dump, and check that re-encoding
// the tree is stable.
#include "foundation/ovd_dump.h"
#include "foundation/ovd_value.h"
#include "foundation/ovd_writer.h"

#include <cstdlib>
#include <sstream>

namespace {

void read_everything(const ovd::value_t& value)
{
    if (const auto* elements = value.elements()) {
        for (const auto& element : *elements)
            read_everything(element);
        return;
    }
    if (const auto* members = value.members()) {
        for (const auto& member : members->members()) {
            (void)value[member.key.view()];
            read_everything(member.value);
        }
        return;
    }
    ovd::value_view_t view = value.view();
    (void)view.as_int();
    (void)view.as_number();
    (void)view.as_double(0.0);
    (void)view.as_text();
    (void)view.as_binary();
    (void)ovd::value_as_bool(view);
    (void)orvane::read_number_as_uint(view);
}

std::string dump(const ovd::value_t& value)
{
    std::ostringstream out;
    ovd::value_to_stream(value, out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (bool lower : {false, true}) {
        ovd::value_t root = ovd::decode(data, data + size, lower);
        read_everything(root);
        std::string text = dump(root);
        // Writer -> reader -> writer gives the same bytes.
        std::vector<std::uint8_t> once = ovd::encode(root);
        ovd::value_t again = ovd::decode(once.data(), once.data() + once.size(), false);
        if (ovd::encode(again) != once)
            std::abort();
    }
    return 0;
}
