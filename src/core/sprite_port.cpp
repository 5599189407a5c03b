#include "core/sprite_port.h"

#include "foundation/file_find.h"
#include "foundation/installed_part.h"
#include "foundation/path_table.h"

namespace orvane::core {
namespace {

constexpr int sprite_category = 6;

port_slot<sprite_port_t> sprites;

} // namespace

sprite_ptr sprite_port_t::create(const std::string&)
{
    return nullptr;
}

bool sprite_port_t::file_exists(const std::string& name) const
{
    const char* path = resolve_resource_path(data_path_table, sprite_category, name.c_str());
    return path && find_first_file_any(std::string_view(path), nullptr, nullptr);
}

sprite_port_t& sprite_port() { return sprites.get(); }
void install_sprite_port(sprite_port_t* port) { sprites.install(port); }

} // namespace orvane::core
