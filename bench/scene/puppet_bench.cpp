// 1,000 sprite puppets advanced one engine sub-step at a time (resting motions, a played motion
// with a timed event once a second each), against advancing the same sprite holders in a plain
// loop: the cost of the animation node over its holder. One iteration is one sub-step.
#include "device/d3d/d3d_app.h"
#include "device/d3d/d3d_texture.h"
#include "documents/json_document.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/fs/folders.h"
#include "scene/puppet/implement.h"
#include "scene/puppet/sprite_holder.h"
#include "scene/sprite/sprite_file.h"
#include "sprite_file_builder.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using orvane::puppet::implement_t;

constexpr int puppet_count = 1000;
constexpr double step_seconds = 1.0 / 60;
constexpr int steps_a_second = 60;

// Sprites are made with textures of the null device, which draws nothing.
struct null_device_t {
    null_device_t()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
        D3DApp::CreateDirect3D(false);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters({.width = 64, .height = 64});
        D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL);
    }
    ~null_device_t() { D3DApp::Release(); }
};

std::unique_ptr<orvane::puppet::sprite_t> make_holder()
{
    static const std::string bytes = [] {
        orvane::test::sprite_file_builder file;
        for (std::uint16_t id = 1; id <= 4; ++id)
            file.cells.push_back({0, id, std::int16_t(id * 8), 0, 16, 16, 0, 0});
        file.animes = {{"STAND", "s30p1-4"}, {"ATTACK0", "s20p1-4"}};
        return file.bytes();
    }();
    auto* data = new orvane::scene::sprite_data_t();
    const orvane::scene::sprite_loaders_t loaders{[](const std::string&) {
                                                      D3DTexture* texture = nullptr;
                                                      D3D_CreateTexture(&texture, 64, 64, 0, D3DFMT_A8R8G8B8,
                                                                        D3DPOOL_MANAGED);
                                                      return texture;
                                                  },
                                                  nullptr};
    orvane::scene::read_sprite_file(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                                    "bench.spr", loaders, *data);
    auto sprite = std::make_unique<orvane::scene::ISprite>();
    sprite->Bind(data);
    --data->refcount; // made with one reference, which the binding took over
    return std::make_unique<orvane::puppet::sprite_t>(0, std::move(sprite));
}

// The attack with a callback event halfway, in the data folder beside the program.
void write_puppet_data()
{
    const auto bytes = orvane::tools::document_from_json(
        R"({"s": {"bench": {"ATTACK0": {"_A": [[10, 1, "ATTACK0"]], "_E": [[1, 0.1, 1]]}}}})", "btPuppet.json");
    const std::filesystem::path path = orvane::platform::fs::module_path().parent_path() / "data" / "btPuppet.dat";
    std::filesystem::create_directories(path.parent_path());
    orvane::test::write_file_bytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void puppet_steps(benchmark::State& state)
{
    null_device_t device;
    write_puppet_data();
    std::vector<std::shared_ptr<implement_t>> puppets;
    for (int index = 0; index < puppet_count; ++index)
        puppets.push_back(std::make_shared<implement_t>(nullptr, nullptr, nullptr, 'S',
                                                        orvane::string_t("bench"), 1.0f, make_holder(), true));
    orvane::advancer::state_t step;
    step.running = true;
    step.dt = step.advance_dt = step_seconds;
    const orvane::string_t attack("ATTACK0");
    int tick = 0;
    for (auto _ : state) {
        for (int index = 0; index < puppet_count; ++index) {
            if ((tick + index) % steps_a_second == 0)
                puppets[std::size_t(index)]->play(attack, false, 0);
            puppets[std::size_t(index)]->advance(step);
        }
        ++tick;
    }
    state.SetItemsProcessed(state.iterations() * puppet_count);
}

void holder_steps(benchmark::State& state)
{
    null_device_t device;
    std::vector<std::unique_ptr<orvane::puppet::sprite_t>> holders;
    for (int index = 0; index < puppet_count; ++index) {
        holders.push_back(make_holder());
        holders.back()->play("STAND", true);
    }
    for (auto _ : state)
        for (auto& holder : holders)
            holder->advance(step_seconds);
    state.SetItemsProcessed(state.iterations() * puppet_count);
}

} // namespace

BENCHMARK(puppet_steps);
BENCHMARK(holder_steps);
