// 20,000 textured screen quads a frame in 200 texture and state batches: through the layer,
// and with plain GL calls doing the same work in a context of their own (the renderer's limit),
// with the layer's upload scheme: vertices copied into a stream buffer with glBufferSubData and
// orphaned when full, one index list, a base vertex per draw. Both report the GL calls of a
// draw, which a software renderer's wall time hides.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3dx/d3dx_quad_batch.h"

#include "common/gl_call_counter.h"
#include "common/gl_texture_target.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr UINT frame_width = 640;
constexpr UINT frame_height = 480;
constexpr int batches = 200;
constexpr int quads_per_batch = 100;
constexpr int texture_count = 8;
constexpr int texture_size = 64;
constexpr float quad_size = 8.0f;

struct quad_place {
    float x, y;
    std::uint32_t colour;
};

// The same scattered quads for both runs (a fixed linear congruential sequence).
std::vector<quad_place> make_places()
{
    std::vector<quad_place> places(batches * quads_per_batch);
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (quad_place& p : places) {
        p.x = static_cast<float>(next() % (frame_width - 8));
        p.y = static_cast<float>(next() % (frame_height - 8));
        p.colour = 0xC0000000u | (next() & 0xFFFFFF);
    }
    return places;
}

std::vector<std::uint32_t> texture_texels(int index)
{
    std::vector<std::uint32_t> texels(texture_size * texture_size);
    for (int y = 0; y < texture_size; ++y)
        for (int x = 0; x < texture_size; ++x)
            texels[y * texture_size + x] = 0xFF000000u | static_cast<std::uint32_t>((x * 4) << 16 | (y * 4) << 8 | index * 30);
    return texels;
}

// GL calls of one frame, a draw.
template <class Frame>
void report_gl_calls(benchmark::State& state, Frame& frame)
{
    state.counters["gl_calls_a_draw"] = static_cast<double>(gl_call_counter::count(frame)) / batches;
}

void layer_quads(benchmark::State& state)
{
    orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
    IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
        {.width = frame_width, .height = frame_height, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
    IDirect3DDevice9* device = nullptr;
    if (direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device) != S_OK) {
        state.SkipWithError("no GL device");
        direct3d->Release();
        return;
    }
    std::array<IDirect3DTexture9*, texture_count> textures{};
    for (int i = 0; i < texture_count; ++i) {
        device->CreateTexture(texture_size, texture_size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &textures[i], nullptr);
        D3DLOCKED_RECT locked{};
        textures[i]->LockRect(0, &locked, nullptr, 0);
        const auto texels = texture_texels(i);
        std::memcpy(locked.pBits, texels.data(), texels.size() * 4);
        textures[i]->UnlockRect(0);
    }
    const auto places = make_places();
    orvane::platform::d3dx::quad_batch_t batch(device);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    auto frame = [&] {
        device->BeginScene();
        for (int b = 0; b < batches; ++b) {
            device->SetRenderState(D3DRS_SRCBLEND, b % 2 ? D3DBLEND_ONE : D3DBLEND_SRCALPHA);
            for (int q = 0; q < quads_per_batch; ++q) {
                const quad_place& p = places[b * quads_per_batch + q];
                batch.add(textures[b % texture_count],
                          {p.x - 0.5f, p.y - 0.5f, p.x + quad_size - 0.5f, p.y + quad_size - 0.5f, 0, 0, 1, 1, p.colour});
            }
            batch.flush();
        }
        device->EndScene();
        glFinish();
    };
    frame(); // shaders are built and textures uploaded on first use
    report_gl_calls(state, frame);
    for (auto _ : state)
        frame();
    state.SetItemsProcessed(state.iterations() * batches * quads_per_batch);
    for (IDirect3DTexture9* texture : textures)
        texture->Release();
    device->Release();
    direct3d->Release();
}

const char* const direct_vertex_shader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texcoord;
out vec4 v_colour;
out vec2 v_texcoord;
void main()
{
    gl_Position = vec4(position.x / 320.0 - 1.0, 1.0 - position.y / 240.0, 0.0, 1.0);
    v_colour = colour;
    v_texcoord = texcoord;
}
)";

const char* const direct_fragment_shader = R"(#version 330 core
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D image;
out vec4 colour;
void main() { colour = texture(image, v_texcoord) * v_colour; }
)";

GLuint compile_direct_program()
{
    auto stage = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint program = glCreateProgram();
    const GLuint vertex = stage(GL_VERTEX_SHADER, direct_vertex_shader);
    const GLuint fragment = stage(GL_FRAGMENT_SHADER, direct_fragment_shader);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

void direct_gl_quads(benchmark::State& state)
{
    auto context = orvane::platform::d3d9::gl_context_t::create(nullptr, frame_width, frame_height);
    if (!context) {
        state.SkipWithError("no GL context");
        return;
    }
    const GLuint program = compile_direct_program();
    glUseProgram(program);
    const gl_texture_target target(frame_width, frame_height);
    GLuint vertex_array = 0, vertices = 0, indices = 0;
    std::array<GLuint, texture_count> textures{};
    glGenTextures(texture_count, textures.data());
    for (int i = 0; i < texture_count; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        const auto texels = texture_texels(i);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture_size, texture_size, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    struct vertex {
        float x, y;
        std::uint32_t colour;
        float u, v;
    };
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    std::vector<std::uint16_t> quad_indices;
    for (int q = 0; q < quads_per_batch; ++q)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            quad_indices.push_back(static_cast<std::uint16_t>(q * 4 + corner));
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, quad_indices.size() * 2, quad_indices.data(), GL_STATIC_DRAW);
    const std::size_t batch_bytes = sizeof(vertex) * 4 * quads_per_batch;
    const std::size_t stream_bytes = std::size_t{1} << 20;
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_bytes), nullptr, GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(vertex), nullptr);
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex), reinterpret_cast<const void*>(8));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(vertex), reinterpret_cast<const void*>(12));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnable(GL_BLEND);
    const auto places = make_places();
    std::vector<vertex> staging(4 * quads_per_batch);
    std::size_t stream_position = 0;
    auto frame = [&] {
        for (int b = 0; b < batches; ++b) {
            glBindTexture(GL_TEXTURE_2D, textures[b % texture_count]);
            glBlendFunc(b % 2 ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            for (int q = 0; q < quads_per_batch; ++q) {
                const quad_place& p = places[b * quads_per_batch + q];
                staging[q * 4 + 0] = {p.x, p.y, p.colour, 0, 0};
                staging[q * 4 + 1] = {p.x + quad_size, p.y, p.colour, 1, 0};
                staging[q * 4 + 2] = {p.x, p.y + quad_size, p.colour, 0, 1};
                staging[q * 4 + 3] = {p.x + quad_size, p.y + quad_size, p.colour, 1, 1};
            }
            if (stream_position + batch_bytes > stream_bytes) {
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream_bytes), nullptr, GL_STREAM_DRAW);
                stream_position = 0;
            }
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(stream_position),
                            static_cast<GLsizeiptr>(batch_bytes), staging.data());
            glDrawElementsBaseVertex(GL_TRIANGLES, quads_per_batch * 6, GL_UNSIGNED_SHORT, nullptr,
                                     static_cast<GLint>(stream_position / sizeof(vertex)));
            stream_position += batch_bytes;
        }
        glFinish();
    };
    frame();
    report_gl_calls(state, frame);
    for (auto _ : state)
        frame();
    state.SetItemsProcessed(state.iterations() * batches * quads_per_batch);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
    glDeleteVertexArrays(1, &vertex_array);
    glDeleteTextures(texture_count, textures.data());
    glDeleteProgram(program);
}

} // namespace

BENCHMARK(layer_quads)->Unit(benchmark::kMillisecond);
BENCHMARK(direct_gl_quads)->Unit(benchmark::kMillisecond);
