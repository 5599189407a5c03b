// Settings texts: any bytes parse through both grammars (material texts and field settings
// texts) to an answer, with error lines formed and the parse ending for every value.
#include "scene/field/field_extend.h"
#include "scene/field/xfile_extend.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

template <class Loader>
class quiet_t : public Loader {
public:
    using Loader::Loader;
    void OutputMessage(const char* text) override
    {
        if (std::strlen(text) > 8191)
            std::abort(); // an error line outgrew its buffer
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* text = reinterpret_cast<const char*>(data);
    quiet_t<orvane::scene::CXFileExtend> material;
    material.ParseText(text, size);
    const orvane::scene::CXFileExtend copy = material;
    for (const auto& block : copy.blocks)
        if (std::size_t(block.layer) > 15 || block.zbias > 16.0f || block.zbias < 0.0f)
            std::abort();
    orvane::core::SFieldSetting setting;
    quiet_t<orvane::scene::CFieldExtend> field(setting);
    field.ParseText(text, size);
    return 0;
}
