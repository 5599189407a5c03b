// 1,000 sprite puppets advanced one engine sub-step at a time (resting motions, a played motion
// with a timed event once a second each), against advancing the same sprite holders in a plain
// loop: the cost of the animation node over its holder. One iteration is one sub-step.
// And 1,000 puppets prepared for a frame (request lists, camera pull, projection, blob-shadow
// appends) against appending the same 1,000 squares, computed beforehand, to the shadow batch.
// One iteration is one frame.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "core/has_3d.h"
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
namespace core = orvane::core;
namespace render = orvane::render;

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

render::camera_info_t frame_camera()
{
    render::camera_info_t camera;
    camera.eye = {0, 5, -20};
    camera.viewport = {0, 0, 640, 480, 0, 1};
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 eye = camera.eye, at(0, 0, 0), up(0, 1, 0);
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.8f, 4.0f / 3, 1, 100);
    D3DXMatrixMultiply(&camera.view_projection, &view, &projection);
    return camera;
}

// The drawing the scene does between frames, without a device.
void empty_batch(core::ROUND_SHADOW::shadow_t& batch)
{
    batch.vertices.clear();
    batch.indices.clear();
    ++batch.draw_count;
}

void puppet_frames(benchmark::State& state)
{
    null_device_t device;
    write_puppet_data();
    core::has_3d_t part;
    std::vector<std::shared_ptr<implement_t>> puppets;
    std::vector<std::shared_ptr<void>> requests;
    const float no_offset[3] = {0, 0, 0};
    for (int index = 0; index < puppet_count; ++index) {
        auto node = std::make_shared<implement_t>(nullptr, nullptr, part.implement.get(), 'S',
                                                  orvane::string_t("bench"), 1.0f, make_holder(), true);
        node->base_position[0] = float(index % 40) - 20;
        node->base_position[2] = float(index / 40);
        requests.push_back(node->add_shared_value(0.75));
        auto lift = std::make_shared<float>(0.5f);
        requests.push_back(lift);
        node->pull_maximum = std::make_unique<std::vector<std::weak_ptr<float>>>(1, lift);
        node->set_shadow(1.5f, 60, no_offset);
        puppets.push_back(std::move(node));
    }
    const render::camera_info_t camera = frame_camera();
    core::ROUND_SHADOW::shadow_t& batch = *puppets.front()->shadow->geometry();
    for (auto _ : state) {
        for (auto& node : puppets) {
            node->update_pull();
            node->prepare(&camera);
        }
        benchmark::DoNotOptimize(batch.vertices.data());
        empty_batch(batch);
    }
    state.SetItemsProcessed(state.iterations() * puppet_count);
}

void shadow_appends(benchmark::State& state)
{
    core::ROUND_SHADOW::shadow_t batch(nullptr);
    std::vector<std::array<core::ROUND_SHADOW::vertex_t, 4>> squares(puppet_count);
    for (int index = 0; index < puppet_count; ++index) {
        const float x = float(index % 40) - 20, z = float(index / 40);
        squares[std::size_t(index)] = {{{x - 0.75f, 0.2f, z - 0.75f, 0x80FFFFFF, 0, 0},
                                        {x - 0.75f, 0.2f, z + 0.75f, 0x80FFFFFF, 0, 1},
                                        {x + 0.75f, 0.2f, z - 0.75f, 0x80FFFFFF, 1, 0},
                                        {x + 0.75f, 0.2f, z + 0.75f, 0x80FFFFFF, 1, 1}}};
    }
    for (auto _ : state) {
        for (const auto& square : squares) {
            const core::ROUND_SHADOW::vertex_t corners[4] = {square[0], square[1], square[2], square[3]};
            batch.add_quad(corners);
        }
        benchmark::DoNotOptimize(batch.vertices.data());
        empty_batch(batch);
    }
    state.SetItemsProcessed(state.iterations() * puppet_count);
}

} // namespace

BENCHMARK(puppet_steps);
BENCHMARK(holder_steps);
BENCHMARK(puppet_frames);
BENCHMARK(shadow_appends);
