#include "kit/written_model.h"

#include "foundation/path_table.h"
#include "meshes/box_model_source.h"
#include "platform/text/cp932.h"

#include <fstream>

namespace orvane::test {

written_box_model_t::written_box_model_t(const std::string& relativePath, const std::string& boxes)
    : path(std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / relativePath)
{
    std::filesystem::create_directories(path.parent_path());
    const std::string bytes = tools::box_model_from_text(boxes, path.filename().string());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

written_box_model_t::~written_box_model_t()
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace orvane::test
