#include "platform/d3d9/gl_screen_mapping.h"

#include "platform/d3d9/gl_pipeline.h"
#include "platform/d3d9/shader_program.h"

#include <epoxy/gl.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace orvane::platform::d3d9 {

namespace {

std::atomic<bool> fill_rule_allowed{true};

constexpr int probe_width = 16;
constexpr int probe_height = 8;

// Two triangles in Direct3D screen pixels whose edges run through pixel centres: the left one
// has a top, a left and a bottom-right edge, the right one a left diagonal, a right and a
// bottom edge.
constexpr float probe_vertices[6][3] = {{0, 0, 0}, {6, 0, 0}, {0, 6, 0}, {14, 0, 0}, {14, 6, 0}, {8, 6, 0}};

// The pixels the top-left rule gives them, row by row.
constexpr std::array<const char*, probe_height> probe_expected = {
    "######..........", "#####........#..", "####........##..", "###........###..",
    "##........####..", "#........#####..", "................", "................",
};

// Screen pixels to clip space as the fixed pipeline maps them, without any nudge.
const char* const probe_vertex_source = R"(
void main()
{
    vec2 screen = in_position.xy + vec2(0.5);
    gl_Position = to_gl_clip(vec4(screen.x / 8.0 - 1.0, 1.0 - screen.y / 4.0, 0.0, 1.0));
}
)";

const char* const probe_fragment_source = "void main() { out_colour = vec4(1.0); }\n";

bool follows_top_left_rule(clip_mapping_t mapping)
{
    apply_clip_mapping(mapping);
    shader_program_t source;
    source.vertex_source = probe_vertex_source;
    source.fragment_source = probe_fragment_source;
    const GLuint program = compile_shader_program(mapping, source, false);
    if (!program)
        return false;

    GLuint target = 0, framebuffer = 0, vertex_array = 0, buffer = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, probe_width, probe_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glViewport(0, 0, probe_width, probe_height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof probe_vertices, probe_vertices, GL_STATIC_DRAW);
    glVertexAttribPointer(attribute_position, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(attribute_position);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 6);

    std::array<std::uint32_t, probe_width * probe_height> pixels{};
    glReadPixels(0, 0, probe_width, probe_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    bool follows = true;
    for (int y = 0; y < probe_height; ++y)
        for (int x = 0; x < probe_width; ++x)
            follows = follows && (pixels[y * probe_width + x] != 0) == (probe_expected[y][x] == '#');

    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertex_array);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
    glDeleteProgram(program);
    return follows;
}

} // namespace

std::string to_gl_clip_source(clip_mapping_t mapping)
{
    switch (mapping) {
    case clip_mapping_t::as_is:
        return "vec4 to_gl_clip(vec4 p) { return p; }\n";
    case clip_mapping_t::flip_rows:
        return "vec4 to_gl_clip(vec4 p) { return vec4(p.x, -p.y, p.z, p.w); }\n";
    default:
        return "vec4 to_gl_clip(vec4 p) { return vec4(p.x, -p.y, 2.0 * p.z - p.w, p.w); }\n";
    }
}

void apply_clip_mapping(clip_mapping_t mapping)
{
    if (mapping == clip_mapping_t::as_is)
        glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
    else if (mapping == clip_mapping_t::flip_rows)
        glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
}

void allow_rasteriser_fill_rule(bool allowed) { fill_rule_allowed = allowed; }

screen_mapping_t choose_screen_mapping(bool clip_control)
{
    if (!clip_control)
        return {clip_mapping_t::flip_rows_and_depth, !(fill_rule_allowed && follows_top_left_rule(clip_mapping_t::flip_rows_and_depth))};
    if (fill_rule_allowed)
        for (const clip_mapping_t mapping : {clip_mapping_t::as_is, clip_mapping_t::flip_rows})
            if (follows_top_left_rule(mapping))
                return {mapping, false};
    return {clip_mapping_t::as_is, true};
}

} // namespace orvane::platform::d3d9
