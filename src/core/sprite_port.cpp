#include "core/sprite_port.h"

#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/types/installed_part.h"

#include <algorithm>

namespace orvane::core {
namespace {

constexpr int sprite_category = 6;

port_slot<sprite_port_t> sprites;

std::vector<sprite_t*>& sprite_list()
{
    static std::vector<sprite_t*> list;
    return list;
}

std::uint32_t next_sprite_serial()
{
    static std::uint32_t serial = 0;
    return ++serial;
}

} // namespace

sprite_t::sprite_t() : serial(next_sprite_serial()) { sprite_list().push_back(this); }

sprite_t::sprite_t(const sprite_t& other)
    : x(other.x), y(other.y), filter(other.filter), flags(other.flags), color(other.color), blend(other.blend),
      serial(next_sprite_serial()), on_frame(other.on_frame), on_motion_end(other.on_motion_end),
      on_event(other.on_event)
{
    std::copy(std::begin(other.scale), std::end(other.scale), scale);
    sprite_list().push_back(this);
}

sprite_t::~sprite_t() { std::erase(sprite_list(), this); }

const std::vector<sprite_t*>& sprite_t::live() { return sprite_list(); }

bool sprite_t::is_live(const sprite_t* sprite, std::uint32_t serial)
{
    const auto& list = sprite_list();
    return std::find(list.begin(), list.end(), sprite) != list.end() && sprite->serial == serial;
}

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
