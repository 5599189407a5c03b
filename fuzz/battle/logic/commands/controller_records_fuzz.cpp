// Saved controller arrays: any typed-value tree as a unit record, and any root array as both
// the "pc" and the "ai" array, loads with defaults and saves again.
#include "battle/logic/commands/controller_records.h"
#include "battle/logic/commands/controllers.h"

#include <vector>

namespace {

using namespace orvane;

void load_and_save(const ovd::value_t& record)
{
    const battle::logic::loaded_controllers_t loaded = battle::logic::load_controllers(record);
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    if (loaded.pc) {
        writer.put_key("pc");
        battle::logic::write_pc(*loaded.pc, writer);
    }
    if (loaded.ai) {
        writer.put_key("ai");
        battle::logic::write_ai(*loaded.ai, writer);
    }
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ovd::value_t tree = ovd::decode(data, data + size, false);
    load_and_save(tree);
    // The same tree under both keys.
    ovd::value_writer_t wrapper(ovd::value_writer_t::container_t::object);
    for (const char* key : {"pc", "ai"}) {
        wrapper.put_key(key);
        ovd::write_value(wrapper, tree);
    }
    std::vector<std::uint8_t> wrapped;
    wrapper.append_encoded(wrapped);
    load_and_save(ovd::decode(wrapped.data(), wrapped.data() + wrapped.size(), false));
    return 0;
}
