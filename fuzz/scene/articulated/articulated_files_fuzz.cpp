// Parts-animation files: whatever bytes the project, pack and cell-map readers get (one input
// serves as every file the project names), the project is indexed, and every animation's part
// list is built and evaluated at a few frames without leaving the loaded data.
#include "foundation/log/log.h"
#include "scene/articulated/part_list.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/project_files.h"

#include <cstring>

namespace {

const std::uint8_t* input_data = nullptr;
std::size_t input_size = 0;

orvane::file_bytes input_file(std::string_view, std::uint32_t* size)
{
    orvane::file_bytes bytes(new char[input_size + 4]());
    if (input_size)
        std::memcpy(bytes.get(), input_data, input_size);
    *size = std::uint32_t(input_size);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::articulated;
    orvane::log_enabled = 0;
    input_data = data;
    input_size = size;
    shared::SetFileSource(input_file);
    shared::LoadAnimePackFile("pack.ssae");
    shared::LoadCellMapFile("map.ssce");
    if (auto project = shared::GetProject("/FUZZ/PROJECT.SSPJ")) {
        detail::CPartList list;
        for (const auto& pack : project->packs)
            for (const SsAnimation& animation : pack->animations) {
                list.Build({pack.get(), &animation}, "fuzz");
                for (const std::int32_t frame : {-1, 0, 3, 1000})
                    list.Evaluate({{pack.get(), &animation}, frame});
            }
    }
    shared::PurgeCaches();
    return 0;
}
