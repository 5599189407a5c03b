// Typed value documents: decode, read every value every way, dump, and check that re-encoding
// the tree is stable.
#include "foundation/ovd/ovd_dump.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

void read_everything(const orvane::ovd::value_t& value)
{
    if (const auto* elements = value.elements()) {
        for (const auto& element : *elements)
            read_everything(element);
        return;
    }
    if (const auto* members = value.members()) {
        for (const auto& member : members->members()) {
            (void)value[member.key];
            read_everything(member.value);
        }
        return;
    }
    orvane::ovd::value_view_t view = value.view();
    (void)view.as_int();
    (void)view.as_number();
    (void)view.as_double(0.0);
    (void)view.as_text();
    (void)view.as_binary();
    (void)orvane::ovd::value_as_bool(view);
    (void)orvane::read_number_as_uint(view);
}

std::string dump(const orvane::ovd::value_t& value)
{
    std::ostringstream out;
    orvane::ovd::value_to_stream(value, out);
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (bool lower : {false, true}) {
        orvane::ovd::value_t root = orvane::ovd::decode(data, data + size, lower);
        read_everything(root);
        std::string text = dump(root);
        // Writer -> reader -> writer gives the same bytes.
        std::vector<std::uint8_t> once = orvane::ovd::encode(root);
        orvane::ovd::value_t again = orvane::ovd::decode(once.data(), once.data() + once.size(), false);
        if (orvane::ovd::encode(again) != once)
            std::abort();
        // Re-encoding copies a document the tree holds unchanged; written value by value (here
        // inside an array) it reads the same.
        if (!once.empty()) {
            orvane::ovd::value_writer_t wrapper;
            orvane::ovd::write_value(wrapper, root);
            std::vector<std::uint8_t> written;
            wrapper.append_encoded(written);
            if (written.size() != once.size() + 2 || !std::equal(once.begin(), once.end(), written.begin() + 1))
                std::abort();
        }
    }
    return 0;
}
