#include "kit/written_model.h"

#include "foundation/files/path_table.h"
#include "meshes/box_model_source.h"
#include "meshes/mesh_source.h"
#include "platform/text/cp932.h"

#include <fstream>

namespace orvane::test {

written_model_t::written_model_t(const std::string& relativePath)
    : path(std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / relativePath)
{
}

written_model_t::written_model_t(const std::string& relativePath, const std::string& fileText)
    : written_model_t(relativePath)
{
    write(fileText);
}

written_model_t::~written_model_t()
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

void written_model_t::write(const std::string& bytes) const
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

written_box_model_t::written_box_model_t(const std::string& relativePath, const std::string& boxes)
    : written_model_t(relativePath)
{
    write(tools::box_model_from_text(boxes, path.filename().string()));
}

written_mesh_model_t::written_mesh_model_t(const std::string& relativePath, const std::string& source)
    : written_model_t(relativePath)
{
    write(tools::mesh_model_from_text(source, path.filename().string()));
}

} // namespace orvane::test
