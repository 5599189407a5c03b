#include "battle/kit/recording_field_loader.h"

#include "foundation/files/file_find.h"

#include <cstdio>

namespace orvane::test {

namespace {

class recorded_model_t : public core::field_model_t {
public:
    void clear_draw_hook() override {}
    void hook_to_layer(core::has_3d_implement_t&) override {}
    bool has_animation() const override { return false; }
    HRESULT set_animation(int, double) override { return 0; }
    const char* object_name() const override { return nullptr; }
};

std::string below_map_folder(const std::string& path)
{
    static constexpr std::string_view folder = "mesh\\map\\";
    const std::size_t at = path.find(folder);
    return at == std::string::npos ? path : path.substr(at + folder.size());
}

bool exists(const std::string& path)
{
    return find_first_file_any(std::string_view(path), nullptr, nullptr);
}

} // namespace

recording_field_loader_t::recording_field_loader_t()
{
    stratum::install_field_loader_port(this);
}

recording_field_loader_t::~recording_field_loader_t()
{
    stratum::install_field_loader_port(nullptr);
}

bool recording_field_loader_t::load_environment(core::SFieldSetting&, const std::string& path)
{
    calls.push_back("environment " + below_map_folder(path));
    return exists(path);
}

core::field_model_ptr recording_field_loader_t::load_model(core::field_work_t&, const std::string& path,
                                                           const D3DXVECTOR3& translation,
                                                           const std::string& side_file)
{
    char place[96];
    std::snprintf(place, sizeof place, " %g %g %g", double(translation.x), double(translation.y),
                  double(translation.z));
    std::string line = "model " + below_map_folder(path) + place;
    if (!side_file.empty())
        line += " side " + below_map_folder(side_file);
    calls.push_back(std::move(line));
    return exists(path) ? std::make_shared<recorded_model_t>() : nullptr;
}

} // namespace orvane::test
