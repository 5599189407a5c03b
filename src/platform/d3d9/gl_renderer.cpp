#include "platform/d3d9/gl_renderer.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/formats.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/gl_screen_mapping.h"
#include "platform/d3d9/gl_state_cache.h"
#include "platform/d3d9/gl_formats.h"
#include "platform/d3d9/gl_pipeline.h"
#include "platform/d3d9/present_overlay.h"
#include "platform/d3d9/shader_program.h"
#include "platform/d3d9/surface_ops.h"
#include "platform/d3d9/vertex_format.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane::platform::d3d9 {

namespace {

// GL storage of a texture (all levels and faces) or of a surface of its own.
struct gl_texture_t final : backend_object_t {
    explicit gl_texture_t(std::shared_ptr<gl_state_cache_t> cache) : cache(std::move(cache)) {}
    GLuint name = 0;
    GLenum target = GL_TEXTURE_2D;
    std::vector<std::uint64_t> uploaded; // version per face and level
    std::uint64_t newest_uploaded = 0;
    std::shared_ptr<gl_state_cache_t> cache;
    ~gl_texture_t() override
    {
        cache->forget_texture(name);
        glDeleteTextures(1, &name);
    }
};

struct gl_depth_t final : backend_object_t {
    GLuint renderbuffer = 0;
    ~gl_depth_t() override { glDeleteRenderbuffers(1, &renderbuffer); }
};

struct gl_buffer_t final : backend_object_t {
    explicit gl_buffer_t(std::shared_ptr<gl_state_cache_t> cache) : cache(std::move(cache)) {}
    GLuint name = 0;
    std::uint64_t uploaded = 0;
    std::shared_ptr<gl_state_cache_t> cache;
    ~gl_buffer_t() override
    {
        cache->forget_buffer(name);
        glDeleteBuffers(1, &name);
    }
};

// Where the texels of a colour surface live in GL.
struct surface_storage_t {
    gl_texture_t* texture = nullptr;
    GLenum face_target = GL_TEXTURE_2D;
    GLint level = 0;
    std::size_t slot = 0; // index into `uploaded`
};

// One of the areas spans the whole surface.
bool covers_whole_surface(const std::vector<RECT>& areas, IDirect3DSurface9& surface)
{
    const D3DSURFACE_DESC& desc = surface.desc();
    return std::any_of(areas.begin(), areas.end(), [&](const RECT& area) {
        return area.left <= 0 && area.top <= 0 && area.right >= static_cast<LONG>(desc.Width) &&
               area.bottom >= static_cast<LONG>(desc.Height);
    });
}

GLenum primitive_mode(D3DPRIMITIVETYPE type)
{
    switch (type) {
    case D3DPT_POINTLIST:
        return GL_POINTS;
    case D3DPT_LINELIST:
        return GL_LINES;
    case D3DPT_LINESTRIP:
        return GL_LINE_STRIP;
    case D3DPT_TRIANGLESTRIP:
        return GL_TRIANGLE_STRIP;
    case D3DPT_TRIANGLEFAN:
        return GL_TRIANGLE_FAN;
    default:
        return GL_TRIANGLES;
    }
}

GLenum blend_factor(DWORD blend)
{
    switch (blend) {
    case D3DBLEND_ZERO:
        return GL_ZERO;
    case D3DBLEND_SRCCOLOR:
        return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR:
        return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
        return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
        return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA:
        return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA:
        return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR:
        return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR:
        return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT:
        return GL_SRC_ALPHA_SATURATE;
    case D3DBLEND_BLENDFACTOR:
        return GL_CONSTANT_COLOR;
    case D3DBLEND_INVBLENDFACTOR:
        return GL_ONE_MINUS_CONSTANT_COLOR;
    default:
        return GL_ONE;
    }
}

GLenum blend_equation(DWORD op)
{
    switch (op) {
    case D3DBLENDOP_SUBTRACT:
        return GL_FUNC_SUBTRACT;
    case D3DBLENDOP_REVSUBTRACT:
        return GL_FUNC_REVERSE_SUBTRACT;
    case D3DBLENDOP_MIN:
        return GL_MIN;
    case D3DBLENDOP_MAX:
        return GL_MAX;
    default:
        return GL_FUNC_ADD;
    }
}

// Direct3D's comparison functions are GL's in the same order.
GLenum compare_function(DWORD function)
{
    return function >= D3DCMP_NEVER && function <= D3DCMP_ALWAYS ? GL_NEVER + (function - D3DCMP_NEVER) : GL_ALWAYS;
}

GLenum stencil_operation(DWORD op)
{
    switch (op) {
    case D3DSTENCILOP_ZERO:
        return GL_ZERO;
    case D3DSTENCILOP_REPLACE:
        return GL_REPLACE;
    case D3DSTENCILOP_INCRSAT:
        return GL_INCR;
    case D3DSTENCILOP_DECRSAT:
        return GL_DECR;
    case D3DSTENCILOP_INVERT:
        return GL_INVERT;
    case D3DSTENCILOP_INCR:
        return GL_INCR_WRAP;
    case D3DSTENCILOP_DECR:
        return GL_DECR_WRAP;
    default:
        return GL_KEEP;
    }
}

GLenum address_mode(DWORD mode)
{
    switch (mode) {
    case D3DTADDRESS_MIRROR:
        return GL_MIRRORED_REPEAT;
    case D3DTADDRESS_CLAMP:
        return GL_CLAMP_TO_EDGE;
    case D3DTADDRESS_BORDER:
        return GL_CLAMP_TO_BORDER;
    case D3DTADDRESS_MIRRORONCE:
        return GL_MIRROR_CLAMP_TO_EDGE;
    default:
        return GL_REPEAT;
    }
}

GLenum min_filter(DWORD filter, DWORD mip)
{
    const bool linear = filter >= D3DTEXF_LINEAR;
    if (mip == D3DTEXF_NONE)
        return linear ? GL_LINEAR : GL_NEAREST;
    if (mip == D3DTEXF_POINT)
        return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

struct attribute_format_t {
    GLint size;
    GLenum type;
    GLboolean normalized;
};

attribute_format_t attribute_format(BYTE type)
{
    switch (type) {
    case D3DDECLTYPE_FLOAT1:
        return {1, GL_FLOAT, GL_FALSE};
    case D3DDECLTYPE_FLOAT2:
        return {2, GL_FLOAT, GL_FALSE};
    case D3DDECLTYPE_FLOAT3:
        return {3, GL_FLOAT, GL_FALSE};
    case D3DDECLTYPE_D3DCOLOR:
        return {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE};
    case D3DDECLTYPE_UBYTE4:
        return {4, GL_UNSIGNED_BYTE, GL_FALSE};
    case D3DDECLTYPE_UBYTE4N:
        return {4, GL_UNSIGNED_BYTE, GL_TRUE};
    case D3DDECLTYPE_SHORT2:
        return {2, GL_SHORT, GL_FALSE};
    case D3DDECLTYPE_SHORT4:
        return {4, GL_SHORT, GL_FALSE};
    case D3DDECLTYPE_SHORT2N:
        return {2, GL_SHORT, GL_TRUE};
    case D3DDECLTYPE_SHORT4N:
        return {4, GL_SHORT, GL_TRUE};
    case D3DDECLTYPE_USHORT2N:
        return {2, GL_UNSIGNED_SHORT, GL_TRUE};
    case D3DDECLTYPE_USHORT4N:
        return {4, GL_UNSIGNED_SHORT, GL_TRUE};
    case D3DDECLTYPE_FLOAT16_2:
        return {2, GL_HALF_FLOAT, GL_FALSE};
    case D3DDECLTYPE_FLOAT16_4:
        return {4, GL_HALF_FLOAT, GL_FALSE};
    default:
        return {4, GL_FLOAT, GL_FALSE};
    }
}

// The attribute an element feeds, or -1 for one the fixed pipeline does not read.
int attribute_of(const D3DVERTEXELEMENT9& e)
{
    switch (e.Usage) {
    case D3DDECLUSAGE_POSITION:
    case D3DDECLUSAGE_POSITIONT:
        return e.UsageIndex == 0 ? static_cast<int>(attribute_position) : -1;
    case D3DDECLUSAGE_NORMAL:
        return e.UsageIndex == 0 ? static_cast<int>(attribute_normal) : -1;
    case D3DDECLUSAGE_COLOR:
        return e.UsageIndex == 0 ? static_cast<int>(attribute_diffuse)
                                 : (e.UsageIndex == 1 ? static_cast<int>(attribute_specular) : -1);
    case D3DDECLUSAGE_TEXCOORD:
        return e.UsageIndex < texcoord_attribute_count ? static_cast<int>(attribute_texcoord0 + e.UsageIndex) : -1;
    // Only programs of the caller's own read these.
    case D3DDECLUSAGE_TANGENT:
        return e.UsageIndex == 0 ? static_cast<int>(attribute_tangent) : -1;
    case D3DDECLUSAGE_BINORMAL:
        return e.UsageIndex == 0 ? static_cast<int>(attribute_binormal) : -1;
    default:
        return -1;
    }
}

// A buffer for draws from the caller's memory, written front to back and orphaned when full.
// glBufferSubData lets the driver copy without waiting where the buffer is still read, and costs
// no more than a copy on a renderer that takes vertices in when it draws.
class stream_buffer_t {
public:
    // Made before the cache knows any binding: the first bind goes through directly.
    stream_buffer_t(gl_state_cache_t& cache, GLenum target, std::size_t capacity)
        : cache_(cache), target_(target), capacity_(capacity)
    {
        glGenBuffers(1, &name_);
        glBindBuffer(target_, name_);
        glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    ~stream_buffer_t()
    {
        cache_.forget_buffer(name_);
        glDeleteBuffers(1, &name_);
    }
    stream_buffer_t(const stream_buffer_t&) = delete;
    stream_buffer_t& operator=(const stream_buffer_t&) = delete;

    GLuint name() const { return name_; }

    // Copies `size` bytes at an offset that is a multiple of `alignment`; answers the offset.
    std::size_t write(const void* data, std::size_t size, std::size_t alignment)
    {
        cache_.bind_buffer(target_, name_);
        std::size_t offset = (position_ + alignment - 1) / alignment * alignment;
        if (offset + size > capacity_) {
            capacity_ = std::max(capacity_, size);
            glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
            offset = 0;
        }
        glBufferSubData(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
        position_ = offset + size;
        last_written_.clear();
        return offset;
    }

    // As `write`, but bytes equal to the last ones written are not sent again: batches of quads
    // draw with one index list over and over.
    std::size_t write_unless_repeated(const void* data, std::size_t size, std::size_t alignment)
    {
        const auto* bytes = static_cast<const std::byte*>(data);
        if (last_written_.size() == size && last_offset_ % alignment == 0 &&
            std::equal(last_written_.begin(), last_written_.end(), bytes)) {
            // A draw from a mesh's own index buffer may have bound that one since.
            cache_.bind_buffer(target_, name_);
            return last_offset_;
        }
        last_offset_ = write(data, size, alignment);
        last_written_.assign(bytes, bytes + size);
        return last_offset_;
    }

private:
    gl_state_cache_t& cache_;
    GLenum target_;
    std::size_t capacity_;
    std::size_t position_ = 0;
    GLuint name_ = 0;
    std::vector<std::byte> last_written_;
    std::size_t last_offset_ = 0;
};

class gl_renderer_t final : public renderer_t {
public:
    explicit gl_renderer_t(std::unique_ptr<gl_context_t> context);
    ~gl_renderer_t() override;

    void draw(const draw_call_t& call, const device_state_t& state, std::uint32_t& dirty) override;
    void clear(const clear_call_t& call, const device_state_t& state, std::uint32_t& dirty) override;
    void present(IDirect3DSurface9& back_buffer) override;
    void set_swap_interval(int interval) override { context_->set_swap_interval(interval); }
    void resize(UINT width, UINT height) override { context_->resize(width, height); }
    void read_back(IDirect3DSurface9& surface) override;
    void color_fill(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour) override;
    void stretch_rect(IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                      const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter) override;

private:
    gl_texture_t& texture_storage(IDirect3DBaseTexture9& texture);
    surface_storage_t colour_storage(IDirect3DSurface9& surface);
    void upload_texture(IDirect3DBaseTexture9& texture, gl_texture_t& storage);
    void upload_surface(IDirect3DSurface9& surface, const surface_storage_t& storage);
    GLuint buffer_object(orvane::platform::d3d9::buffer_t& buffer, GLenum target);
    void attach(GLenum framebuffer, IDirect3DSurface9& colour);
    void bind_targets(const device_state_t& state);
    void bind_textures(const device_state_t& state);
    void apply_render_states(const device_state_t& state);
    void apply_samplers(const device_state_t& state);
    void apply_viewport(const device_state_t& state);
    // False when the program of the state's key cannot be made.
    bool apply_uniforms(const device_state_t& state, const vertex_inputs_t& inputs);
    // The caller's program in place of the fixed pipeline; false when it does not build.
    bool apply_program(shader_program_t& program, const device_state_t& state);
    void set_attributes(const std::vector<D3DVERTEXELEMENT9>& elements, GLuint buffer, std::size_t base,
                        UINT stride);
    void fill_rect(IDirect3DSurface9& target, const RECT& rect, D3DCOLOR colour);

    std::unique_ptr<gl_context_t> context_;
    // Shared with the textures and buffers, which tell it when they are deleted.
    std::shared_ptr<gl_state_cache_t> gl_ = std::make_shared<gl_state_cache_t>();
    screen_mapping_t mapping_;
    std::map<std::string, GLuint, std::less<>> programs_; // by the bytes of their key
    pipeline_key_t key_{};
    GLuint program_ = 0;
    GLuint uniform_buffer_ = 0;
    GLuint vertex_array_ = 0;
    GLuint draw_framebuffer_ = 0;
    GLuint read_framebuffer_ = 0;
    GLuint samplers_[drawn_stage_count] = {};
    stream_buffer_t vertex_stream_;
    stream_buffer_t index_stream_;
    fixed_uniforms_t uniforms_{};
    std::vector<GLint> integer_words_; // an integer array's words on their way to GL
    bool uniforms_valid_ = false;
    texture_kind_t texture_kinds_[drawn_stage_count] = {};
    // What the uniforms and the key in force were built from, beside the device's dirty bits.
    vertex_inputs_t inputs_{};
    texture_kind_t uniform_texture_kinds_[drawn_stage_count] = {};
    std::uint32_t uniform_dirty_ = 0;
    IDirect3DSurface9* bound_colour_ = nullptr;
    // The attribute layout in force, to skip setting it again.
    const std::vector<D3DVERTEXELEMENT9>* attribute_elements_ = nullptr;
    GLuint attribute_buffer_ = 0;
    std::size_t attribute_base_ = 0;
    UINT attribute_stride_ = 0;
    // GL state that fills, copies and presents changed behind the device's back.
    std::uint32_t pending_dirty_ = 0;
};

gl_renderer_t::gl_renderer_t(std::unique_ptr<gl_context_t> context)
    // Streams of a few dozen draws: a renderer that gives an orphaned buffer new memory (Mesa's
    // software one) then reuses what the old one freed instead of touching fresh pages.
    : context_(std::move(context)), vertex_stream_(*gl_, GL_ARRAY_BUFFER, 1u << 20),
      index_stream_(*gl_, GL_ELEMENT_ARRAY_BUFFER, 256u << 10)
{
    mapping_ = choose_screen_mapping(context_->has_clip_control());
    apply_clip_mapping(mapping_.clip);
    // Flat shading takes a triangle's colours from its first vertex, as Direct3D does.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glGenVertexArrays(1, &vertex_array_);
    glBindVertexArray(vertex_array_);
    glGenBuffers(1, &uniform_buffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, uniform_buffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(fixed_uniforms_t), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniform_buffer_);
    glGenFramebuffers(1, &draw_framebuffer_);
    glGenFramebuffers(1, &read_framebuffer_);
    glGenSamplers(drawn_stage_count, samplers_);
    for (GLuint s = 0; s < drawn_stage_count; ++s) {
        glBindSampler(s, samplers_[s]);
        glBindSampler(cube_unit_base + s, samplers_[s]);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

gl_renderer_t::~gl_renderer_t()
{
    glDeleteSamplers(drawn_stage_count, samplers_);
    glDeleteFramebuffers(1, &draw_framebuffer_);
    glDeleteFramebuffers(1, &read_framebuffer_);
    glDeleteBuffers(1, &uniform_buffer_);
    glDeleteVertexArrays(1, &vertex_array_);
    for (const auto& [key, program] : programs_)
        glDeleteProgram(program);
}

// --- resources ---------------------------------------------------------------------------

gl_texture_t& gl_renderer_t::texture_storage(IDirect3DBaseTexture9& texture)
{
    if (auto* existing = static_cast<gl_texture_t*>(texture.backend.get()))
        return *existing;
    auto storage = std::make_unique<gl_texture_t>(gl_);
    const bool cube = texture.GetType() == D3DRTYPE_CUBETEXTURE;
    const bool render_target = (texture.usage() & D3DUSAGE_RENDERTARGET) != 0;
    storage->target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    const gl_format_t format = texture_format(texture.format());
    const GLenum internal = render_target ? render_target_storage(texture.format()) : format.internal_format;
    glGenTextures(1, &storage->name);
    gl_->bind_texture(storage->target, storage->name);
    for (UINT face = 0; face < texture.face_count(); ++face) {
        for (UINT level = 0; level < texture.GetLevelCount(); ++level) {
            const D3DSURFACE_DESC& desc = texture.surface(face, level)->desc();
            const GLenum target = cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
            glTexImage2D(target, static_cast<GLint>(level), static_cast<GLint>(internal),
                         static_cast<GLsizei>(desc.Width), static_cast<GLsizei>(desc.Height), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
    }
    glTexParameteri(storage->target, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(texture.GetLevelCount() - 1));
    glTexParameteriv(storage->target, GL_TEXTURE_SWIZZLE_RGBA, format.swizzle);
    // Memory starts as zeroes, as the GL storage does not: upload everything once.
    storage->uploaded.assign(static_cast<std::size_t>(texture.face_count()) * texture.GetLevelCount(), 0);
    texture.backend = std::move(storage);
    return static_cast<gl_texture_t&>(*texture.backend);
}

surface_storage_t gl_renderer_t::colour_storage(IDirect3DSurface9& surface)
{
    if (IDirect3DBaseTexture9* container = surface.container()) {
        gl_texture_t& storage = texture_storage(*container);
        for (UINT face = 0; face < container->face_count(); ++face)
            for (UINT level = 0; level < container->GetLevelCount(); ++level)
                if (container->surface(face, level) == &surface)
                    return {&storage,
                            storage.target == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face
                                                                  : GL_TEXTURE_2D,
                            static_cast<GLint>(level), face * container->GetLevelCount() + level};
    }
    if (!surface.backend) {
        auto storage = std::make_unique<gl_texture_t>(gl_);
        glGenTextures(1, &storage->name);
        gl_->bind_texture(GL_TEXTURE_2D, storage->name);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(render_target_storage(surface.desc().Format)),
                     static_cast<GLsizei>(surface.desc().Width), static_cast<GLsizei>(surface.desc().Height), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        storage->uploaded.assign(1, 0);
        surface.backend = std::move(storage);
    }
    return {static_cast<gl_texture_t*>(surface.backend.get()), GL_TEXTURE_2D, 0, 0};
}

void gl_renderer_t::upload_surface(IDirect3DSurface9& surface, const surface_storage_t& storage)
{
    const D3DSURFACE_DESC& desc = surface.desc();
    const auto width = static_cast<GLsizei>(desc.Width), height = static_cast<GLsizei>(desc.Height);
    gl_->bind_texture(storage.texture->target, storage.texture->name);
    if (surface.is_render_target() && (desc.Format == D3DFMT_A8R8G8B8 || desc.Format == D3DFMT_X8R8G8B8)) {
        // Eight-bit channels go over as they are stored (the float form would give the same
        // bytes), X8R8G8B8's unused byte made opaque.
        const void* data = surface.bits();
        std::unique_ptr<std::uint32_t[]> opaque;
        if (desc.Format == D3DFMT_X8R8G8B8) {
            opaque = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height);
            for (UINT y = 0; y < desc.Height; ++y)
                read_opaque_row(surface.texel(0, y), desc.Width, &opaque[std::size_t{y} * desc.Width]);
            data = opaque.get();
        }
        glPixelStorei(GL_UNPACK_ROW_LENGTH, opaque ? 0 : static_cast<GLint>(surface.pitch() / 4));
        glTexSubImage2D(storage.face_target, storage.level, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                        data);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    } else if (surface.is_render_target()) {
        // Render targets keep a renderable storage: their texels go over as float RGBA.
        // Every float is written below: the buffer is left unfilled.
        const std::size_t row_floats = static_cast<std::size_t>(desc.Width) * 4;
        const auto texels = std::make_unique_for_overwrite<float[]>(row_floats * desc.Height);
        for (UINT y = 0; y < desc.Height; ++y)
            read_texel_row(desc.Format, surface.texel(0, y), desc.Width, &texels[y * row_floats]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexSubImage2D(storage.face_target, storage.level, 0, 0, width, height, GL_RGBA, GL_FLOAT, texels.get());
    } else {
        const gl_format_t format = texture_format(desc.Format);
        std::vector<std::uint8_t> converted;
        const void* data = surface.bits();
        GLint row_length = static_cast<GLint>(surface.pitch() / std::max(1u, format_info(desc.Format).bytes));
        if (format.conversion == upload_conversion_t::dxt_to_bgra) {
            converted.resize(static_cast<std::size_t>(width) * height * 4);
            decode_dxt(desc.Format, surface.bits(), desc.Width, desc.Height, converted.data());
            data = converted.data();
            row_length = 0;
        } else if (format.conversion == upload_conversion_t::a4l4_to_rg) {
            converted.resize(static_cast<std::size_t>(width) * height * 2);
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
                const auto v = std::to_integer<std::uint8_t>(surface.bits()[i]);
                converted[i * 2] = static_cast<std::uint8_t>((v & 15) * 17);
                converted[i * 2 + 1] = static_cast<std::uint8_t>((v >> 4) * 17);
            }
            data = converted.data();
            row_length = 0;
        }
        glPixelStorei(GL_UNPACK_ROW_LENGTH, row_length);
        glTexSubImage2D(storage.face_target, storage.level, 0, 0, width, height, format.format, format.type, data);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    storage.texture->uploaded[storage.slot] = surface.version();
}

void gl_renderer_t::upload_texture(IDirect3DBaseTexture9& texture, gl_texture_t& storage)
{
    const std::uint64_t newest = texture.version();
    if (newest == storage.newest_uploaded)
        return;
    for (UINT face = 0; face < texture.face_count(); ++face)
        for (UINT level = 0; level < texture.GetLevelCount(); ++level) {
            IDirect3DSurface9& surface = *texture.surface(face, level);
            const std::size_t slot = face * texture.GetLevelCount() + level;
            if (storage.uploaded[slot] != surface.version() && !surface.memory_stale)
                upload_surface(surface, colour_storage(surface));
        }
    if ((texture.usage() & D3DUSAGE_AUTOGENMIPMAP) && texture.GetLevelCount() > 1) {
        gl_->bind_texture(storage.target, storage.name);
        glGenerateMipmap(storage.target);
    }
    storage.newest_uploaded = newest;
}

GLuint gl_renderer_t::buffer_object(orvane::platform::d3d9::buffer_t& buffer, GLenum target)
{
    if (!buffer.backend) {
        auto storage = std::make_unique<gl_buffer_t>(gl_);
        glGenBuffers(1, &storage->name);
        buffer.backend = std::move(storage);
    }
    auto& storage = static_cast<gl_buffer_t&>(*buffer.backend);
    gl_->bind_buffer(target, storage.name);
    if (storage.uploaded != buffer.version()) {
        glBufferData(target, buffer.size(), buffer.data(),
                     (buffer.usage() & D3DUSAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        storage.uploaded = buffer.version();
    }
    return storage.name;
}

// --- targets -----------------------------------------------------------------------------

void gl_renderer_t::attach(GLenum framebuffer, IDirect3DSurface9& colour)
{
    const surface_storage_t storage = colour_storage(colour);
    if (storage.texture->uploaded[storage.slot] != colour.version() && !colour.memory_stale)
        upload_surface(colour, storage);
    glFramebufferTexture2D(framebuffer, GL_COLOR_ATTACHMENT0, storage.face_target, storage.texture->name,
                           storage.level);
}

void gl_renderer_t::bind_targets(const device_state_t& state)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_framebuffer_);
    bound_colour_ = state.render_targets[0];
    attach(GL_DRAW_FRAMEBUFFER, *bound_colour_);
    GLuint depth = 0;
    bool stencil = false;
    if (IDirect3DSurface9* surface = state.depth_stencil) {
        if (!surface->backend) {
            auto storage = std::make_unique<gl_depth_t>();
            glGenRenderbuffers(1, &storage->renderbuffer);
            glBindRenderbuffer(GL_RENDERBUFFER, storage->renderbuffer);
            glRenderbufferStorage(GL_RENDERBUFFER,
                                  surface->desc().Format == D3DFMT_D16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8,
                                  static_cast<GLsizei>(surface->desc().Width),
                                  static_cast<GLsizei>(surface->desc().Height));
            surface->backend = std::move(storage);
        }
        depth = static_cast<gl_depth_t&>(*surface->backend).renderbuffer;
        stencil = surface->desc().Format != D3DFMT_D16;
    }
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, stencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, depth);
}

// --- state -------------------------------------------------------------------------------

void gl_renderer_t::bind_textures(const device_state_t& state)
{
    // Uploads bind on the active unit: all of them go before the stages are bound, so none
    // takes the unit of a stage bound already.
    gl_texture_t* storages[drawn_stage_count] = {};
    for (DWORD s = 0; s < drawn_stage_count; ++s) {
        if (IDirect3DBaseTexture9* texture = state.textures[s]) {
            storages[s] = &texture_storage(*texture);
            upload_texture(*texture, *storages[s]);
        }
    }
    for (DWORD s = 0; s < drawn_stage_count; ++s) {
        texture_kind_t kind = texture_kind_t::none;
        if (const gl_texture_t* storage = storages[s]) {
            kind = storage->target == GL_TEXTURE_CUBE_MAP ? texture_kind_t::cube : texture_kind_t::plain;
            gl_->active_texture(GL_TEXTURE0 + (kind == texture_kind_t::cube ? cube_unit_base + s : s));
            gl_->bind_texture(storage->target, storage->name);
        }
        texture_kinds_[s] = kind;
    }
    gl_->active_texture(GL_TEXTURE0);
}

void gl_renderer_t::apply_render_states(const device_state_t& state)
{
    const auto& rs = state.render;
    const bool has_depth = state.depth_stencil != nullptr;
    gl_state_cache_t& gl = *gl_;
    auto enable = [&gl](GLenum cap, bool on) { gl.enable(cap, on); };

    enable(GL_DEPTH_TEST, has_depth && rs[D3DRS_ZENABLE] != D3DZB_FALSE);
    gl.depth_mask(rs[D3DRS_ZWRITEENABLE] != 0);
    gl.depth_func(compare_function(rs[D3DRS_ZFUNC]));
    const float bias = std::bit_cast<float>(rs[D3DRS_DEPTHBIAS]);
    const float slope = std::bit_cast<float>(rs[D3DRS_SLOPESCALEDEPTHBIAS]);
    enable(GL_POLYGON_OFFSET_FILL, bias != 0.0f || slope != 0.0f);
    const bool d16 = has_depth && state.depth_stencil->desc().Format == D3DFMT_D16;
    gl.polygon_offset(slope, bias * (d16 ? 65535.0f : 16777215.0f));

    // Direct3D's front faces are clockwise on screen. With an upper-left origin GL sees the
    // screen as we do; with rows flipped in the vertex stage it sees them mirrored.
    const DWORD cull = rs[D3DRS_CULLMODE];
    enable(GL_CULL_FACE, cull == D3DCULL_CW || cull == D3DCULL_CCW);
    gl.front_face(mapping_.clip == clip_mapping_t::as_is ? GL_CW : GL_CCW);
    gl.cull_face(cull == D3DCULL_CW ? GL_FRONT : GL_BACK);
    gl.polygon_mode(rs[D3DRS_FILLMODE] == D3DFILL_WIREFRAME
                                         ? GL_LINE
                                         : (rs[D3DRS_FILLMODE] == D3DFILL_POINT ? GL_POINT : GL_FILL));

    enable(GL_BLEND, rs[D3DRS_ALPHABLENDENABLE] != 0);
    const bool separate = rs[D3DRS_SEPARATEALPHABLENDENABLE] != 0;
    gl.blend_func(blend_factor(rs[D3DRS_SRCBLEND]), blend_factor(rs[D3DRS_DESTBLEND]),
                        blend_factor(separate ? rs[D3DRS_SRCBLENDALPHA] : rs[D3DRS_SRCBLEND]),
                        blend_factor(separate ? rs[D3DRS_DESTBLENDALPHA] : rs[D3DRS_DESTBLEND]));
    gl.blend_equation(blend_equation(rs[D3DRS_BLENDOP]),
                            blend_equation(separate ? rs[D3DRS_BLENDOPALPHA] : rs[D3DRS_BLENDOP]));
    const rgba_t factor = colour_to_rgba(rs[D3DRS_BLENDFACTOR]);
    gl.blend_color(factor[0], factor[1], factor[2], factor[3]);

    // An X8 target has no alpha to write: it reads back as one.
    const DWORD mask = rs[D3DRS_COLORWRITEENABLE];
    const bool target_alpha = bound_colour_ && bound_colour_->desc().Format != D3DFMT_X8R8G8B8;
    gl.color_mask((mask & D3DCOLORWRITEENABLE_RED) != 0, (mask & D3DCOLORWRITEENABLE_GREEN) != 0,
                (mask & D3DCOLORWRITEENABLE_BLUE) != 0, target_alpha && (mask & D3DCOLORWRITEENABLE_ALPHA) != 0);

    // The buffer always has 8 bits; a format with fewer sees only its own.
    const DWORD stencil_bits = has_depth ? stencil_value_mask(state.depth_stencil->desc().Format) : 0;
    enable(GL_STENCIL_TEST, rs[D3DRS_STENCILENABLE] != 0);
    gl.stencil_func(compare_function(rs[D3DRS_STENCILFUNC]),
                    static_cast<GLint>(rs[D3DRS_STENCILREF] & stencil_bits), rs[D3DRS_STENCILMASK] & stencil_bits);
    gl.stencil_op(stencil_operation(rs[D3DRS_STENCILFAIL]), stencil_operation(rs[D3DRS_STENCILZFAIL]),
                stencil_operation(rs[D3DRS_STENCILPASS]));
    gl.stencil_mask(rs[D3DRS_STENCILWRITEMASK] & stencil_bits);

    for (GLenum i = 0; i < clip_plane_count; ++i)
        enable(GL_CLIP_DISTANCE0 + i, (rs[D3DRS_CLIPPLANEENABLE] >> i) & 1);
    enable(GL_SCISSOR_TEST, rs[D3DRS_SCISSORTESTENABLE] != 0);
    gl.point_size(std::max(1.0f, std::bit_cast<float>(rs[D3DRS_POINTSIZE])));
}

void gl_renderer_t::apply_samplers(const device_state_t& state)
{
    for (DWORD s = 0; s < drawn_stage_count; ++s) {
        const auto& sampler = state.sampler[s];
        const GLuint name = samplers_[s];
        auto set = [&](GLenum parameter, auto value) { gl_->sampler_parameter(s, name, parameter, value); };
        set(GL_TEXTURE_WRAP_S, static_cast<GLint>(address_mode(sampler[D3DSAMP_ADDRESSU])));
        set(GL_TEXTURE_WRAP_T, static_cast<GLint>(address_mode(sampler[D3DSAMP_ADDRESSV])));
        set(GL_TEXTURE_WRAP_R, static_cast<GLint>(address_mode(sampler[D3DSAMP_ADDRESSW])));
        set(GL_TEXTURE_MAG_FILTER, GLint(sampler[D3DSAMP_MAGFILTER] >= D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST));
        set(GL_TEXTURE_MIN_FILTER,
            static_cast<GLint>(min_filter(sampler[D3DSAMP_MINFILTER], sampler[D3DSAMP_MIPFILTER])));
        gl_->sampler_border(s, name, colour_to_rgba(sampler[D3DSAMP_BORDERCOLOR]));
        set(GL_TEXTURE_LOD_BIAS, std::bit_cast<float>(sampler[D3DSAMP_MIPMAPLODBIAS]));
        set(GL_TEXTURE_MIN_LOD, static_cast<float>(sampler[D3DSAMP_MAXMIPLEVEL]));
        if (context_->has_anisotropy()) {
            const bool anisotropic = sampler[D3DSAMP_MINFILTER] == D3DTEXF_ANISOTROPIC ||
                                     sampler[D3DSAMP_MAGFILTER] == D3DTEXF_ANISOTROPIC;
            const float degree = anisotropic ? static_cast<float>(std::clamp<DWORD>(sampler[D3DSAMP_MAXANISOTROPY], 1, 16))
                                             : 1.0f;
            set(GL_TEXTURE_MAX_ANISOTROPY_EXT, degree);
        }
    }
}

void gl_renderer_t::apply_viewport(const device_state_t& state)
{
    const D3DVIEWPORT9& vp = state.viewport;
    gl_->viewport(static_cast<GLint>(vp.X), static_cast<GLint>(vp.Y), static_cast<GLsizei>(vp.Width),
                  static_cast<GLsizei>(vp.Height));
    gl_->depth_range(vp.MinZ, vp.MaxZ);
    const RECT& s = state.scissor;
    gl_->scissor(s.left, s.top, std::max(0, s.right - s.left), std::max(0, s.bottom - s.top));
}

bool gl_renderer_t::apply_uniforms(const device_state_t& state, const vertex_inputs_t& inputs)
{
    // The uniforms and the key follow from these states alone: while none changed, the ones in
    // force stand and are not built again.
    constexpr std::uint32_t uniform_sources = dirty_render_states | dirty_stages | dirty_transforms | dirty_lighting |
                                              dirty_viewport | dirty_clip_planes;
    const bool same_inputs = inputs.pretransformed == inputs_.pretransformed && inputs.normal == inputs_.normal &&
                             inputs.diffuse == inputs_.diffuse && inputs.specular == inputs_.specular &&
                             inputs.texcoord_sets == inputs_.texcoord_sets;
    if (program_ && uniforms_valid_ && !(uniform_dirty_ & uniform_sources) && same_inputs &&
        std::equal(std::begin(texture_kinds_), std::end(texture_kinds_), std::begin(uniform_texture_kinds_)))
        return true;

    fixed_uniforms_t next;
    pipeline_key_t key;
    build_uniforms(state, inputs, texture_kinds_, next, key);
    if (!program_ || std::memcmp(&key, &key_, sizeof key) != 0) {
        const std::string_view name(reinterpret_cast<const char*>(&key), sizeof key);
        auto found = programs_.find(name);
        if (found == programs_.end())
            found = programs_.emplace(std::string(name), compile_fixed_program(mapping_, key)).first;
        if (!found->second)
            return false;
        program_ = found->second;
        key_ = key;
        glUseProgram(program_);
    }
    if (!uniforms_valid_ || std::memcmp(&next, &uniforms_, sizeof next) != 0) {
        uniforms_ = next;
        uniforms_valid_ = true;
        gl_->bind_buffer(GL_UNIFORM_BUFFER, uniform_buffer_);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof uniforms_, &uniforms_);
    }
    uniform_dirty_ = 0;
    inputs_ = inputs;
    std::copy(std::begin(texture_kinds_), std::end(texture_kinds_), std::begin(uniform_texture_kinds_));
    return true;
}

namespace {

// A caller's program as GL built it: a GL program without the alpha test and one with it, each
// made at the first draw that needs it (a program that can discard a pixel is shaded before its
// depth test, so one that never does is kept apart: the renderer then skips hidden pixels). Each
// keeps the uniform locations in the program's order.
struct gl_program_t final : backend_object_t {
    struct built_t {
        bool made = false;
        GLuint name = 0;
        std::vector<GLint> locations;
        GLint alpha_function_at = -1;
        GLint alpha_reference_at = -1;
        // The alpha test last sent: function and reference (none sent yet: -1).
        std::array<GLint, 2> alpha_sent{-1, -1};
    };
    ~gl_program_t() override
    {
        for (const built_t& built : variants)
            glDeleteProgram(built.name);
    }
    built_t variants[2]; // [alpha tested]
    int last_drawn = -1; // the variant that holds the uniform values sent last
};

void build_program_variant(gl_program_t::built_t& built, clip_mapping_t clip_mapping,
                           const shader_program_t& program, bool alpha_tested)
{
    built.made = true;
    built.name = compile_shader_program(clip_mapping, program, alpha_tested);
    if (!built.name)
        return;
    for (const shader_uniform_t& uniform : program.uniforms)
        built.locations.push_back(glGetUniformLocation(built.name, uniform.name.c_str()));
    if (alpha_tested) {
        built.alpha_function_at = glGetUniformLocation(built.name, "d3d_alpha_function");
        built.alpha_reference_at = glGetUniformLocation(built.name, "d3d_alpha_reference");
    }
}

} // namespace

bool gl_renderer_t::apply_program(shader_program_t& program, const device_state_t& state)
{
    if (!program.backend)
        program.backend = std::make_unique<gl_program_t>();
    auto& programs = static_cast<gl_program_t&>(*program.backend);
    // The device's alpha test holds for the program's output as for the fixed pipeline's.
    const auto& rs = state.render;
    const bool alpha_tested = rs[D3DRS_ALPHATESTENABLE] != 0;
    gl_program_t::built_t& built = programs.variants[alpha_tested];
    if (!built.made)
        build_program_variant(built, mapping_.clip, program, alpha_tested);
    if (!built.name || built.locations.size() != program.uniforms.size())
        return false;
    glUseProgram(built.name);
    program_ = 0; // the fixed pipeline binds its program again on its next draw
    if (alpha_tested) {
        const std::array<GLint, 2> alpha{static_cast<GLint>(rs[D3DRS_ALPHAFUNC]), static_cast<GLint>(rs[D3DRS_ALPHAREF] & 0xFF)};
        if (alpha != built.alpha_sent) {
            glUniform1i(built.alpha_function_at, alpha[0]);
            glUniform1f(built.alpha_reference_at, static_cast<float>(alpha[1]));
            built.alpha_sent = alpha;
        }
    }
    // The other variant drew last: this one holds none of the values sent since.
    const bool send_all = std::exchange(programs.last_drawn, alpha_tested) != alpha_tested;
    // A program keeps its uniform values: only those changed since its last draw are sent.
    for (std::size_t i = 0; i < program.uniforms.size(); ++i) {
        shader_uniform_t& uniform = program.uniforms[i];
        if (!std::exchange(uniform.changed, false) && !send_all)
            continue;
        const GLint at = built.locations[i];
        const float* v = uniform.value.data();
        const GLsizei n = static_cast<GLsizei>(std::max(uniform.elements, 1u));
        switch (uniform.kind) {
        case uniform_kind_t::float1: glUniform1fv(at, n, v); break;
        case uniform_kind_t::float2: glUniform2fv(at, 1, v); break;
        case uniform_kind_t::float3: glUniform3fv(at, 1, v); break;
        case uniform_kind_t::float4: glUniform4fv(at, n, v); break;
        // Rows as Direct3D keeps them, so shaders multiply row vectors on the left: v * M.
        case uniform_kind_t::matrix: glUniformMatrix4fv(at, 1, GL_TRUE, v); break;
        case uniform_kind_t::integer:
            if (uniform.elements == 0) {
                glUniform1i(at, static_cast<GLint>(v[0]));
            } else {
                integer_words_.resize(uniform.value.size());
                std::memcpy(integer_words_.data(), v, uniform.value.size() * sizeof(GLint));
                glUniform1iv(at, n, integer_words_.data());
            }
            break;
        case uniform_kind_t::sampler: glUniform1i(at, uniform.stage); break;
        case uniform_kind_t::sampler_cube: glUniform1i(at, static_cast<GLint>(cube_unit_base) + uniform.stage); break;
        }
    }
    return true;
}

void gl_renderer_t::set_attributes(const std::vector<D3DVERTEXELEMENT9>& elements, GLuint buffer, std::size_t base,
                                   UINT stride)
{
    if (&elements == attribute_elements_ && buffer == attribute_buffer_ && base == attribute_base_ &&
        stride == attribute_stride_)
        return;
    gl_->bind_buffer(GL_ARRAY_BUFFER, buffer);
    bool used[attribute_binormal + 1] = {};
    for (const D3DVERTEXELEMENT9& e : elements) {
        const int location = attribute_of(e);
        if (e.Stream != 0 || location < 0)
            continue;
        const attribute_format_t format = attribute_format(e.Type);
        glVertexAttribPointer(static_cast<GLuint>(location), format.size, format.type, format.normalized,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(base + e.Offset));
        used[location] = true;
    }
    for (GLuint location = 0; location < std::size(used); ++location)
        used[location] ? glEnableVertexAttribArray(location) : glDisableVertexAttribArray(location);
    // A vertex without a colour reads white with alpha -1 in programs of the caller's own: the
    // sign tells them the colour was not given, as the fixed pipeline knows from the layout.
    if (!used[attribute_diffuse])
        glVertexAttrib4f(attribute_diffuse, 1.0f, 1.0f, 1.0f, -1.0f);
    attribute_elements_ = &elements;
    attribute_buffer_ = buffer;
    attribute_base_ = base;
    attribute_stride_ = stride;
}

// --- drawing -----------------------------------------------------------------------------

void gl_renderer_t::draw(const draw_call_t& call, const device_state_t& state, std::uint32_t& dirty)
{
    dirty |= std::exchange(pending_dirty_, 0);
    if (dirty & dirty_targets)
        bind_targets(state);
    if (dirty & (dirty_render_states | dirty_targets))
        apply_render_states(state);
    if (dirty & (dirty_viewport | dirty_targets))
        apply_viewport(state);
    if (dirty & dirty_samplers)
        apply_samplers(state);
    // Textures are looked at on every draw: a Lock and Unlock changes them without a Set.
    bind_textures(state);

    vertex_inputs_t inputs;
    for (const D3DVERTEXELEMENT9& e : *call.elements) {
        if (e.Stream != 0)
            continue;
        inputs.pretransformed |= e.Usage == D3DDECLUSAGE_POSITIONT;
        inputs.normal |= e.Usage == D3DDECLUSAGE_NORMAL;
        inputs.diffuse |= e.Usage == D3DDECLUSAGE_COLOR && e.UsageIndex == 0;
        inputs.specular |= e.Usage == D3DDECLUSAGE_COLOR && e.UsageIndex == 1;
        if (e.Usage == D3DDECLUSAGE_TEXCOORD)
            inputs.texcoord_sets = std::max(inputs.texcoord_sets, e.UsageIndex + 1);
    }
    uniform_dirty_ |= dirty;
    dirty = 0;
    if (!(state.program ? apply_program(*state.program, state) : apply_uniforms(state, inputs)))
        return; // the shader could not be built: told on the debug output when it failed

    const GLenum mode = primitive_mode(call.type);
    const auto count = static_cast<GLsizei>(call.vertex_count);
    const UINT index_size = call.index_format == D3DFMT_INDEX32 ? 4 : 2;
    const GLenum index_type = index_size == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    switch (call.kind) {
    case draw_kind_t::primitive: {
        set_attributes(*call.elements, buffer_object(*call.vertex_buffer, GL_ARRAY_BUFFER), call.vertex_offset,
                       call.stride);
        glDrawArrays(mode, static_cast<GLint>(call.first_vertex), count);
        break;
    }
    case draw_kind_t::indexed: {
        set_attributes(*call.elements, buffer_object(*call.vertex_buffer, GL_ARRAY_BUFFER), call.vertex_offset,
                       call.stride);
        buffer_object(*call.index_buffer, GL_ELEMENT_ARRAY_BUFFER);
        glDrawElementsBaseVertex(mode, count, index_type,
                                 reinterpret_cast<const void*>(std::size_t{call.first_index} * index_size),
                                 call.base_vertex);
        break;
    }
    case draw_kind_t::primitive_up: {
        const std::size_t offset =
            vertex_stream_.write(call.vertex_memory, std::size_t{call.vertex_count} * call.stride, call.stride);
        set_attributes(*call.elements, vertex_stream_.name(), 0, call.stride);
        glDrawArrays(mode, static_cast<GLint>(offset / call.stride), count);
        break;
    }
    case draw_kind_t::indexed_up: {
        const std::size_t offset =
            vertex_stream_.write(call.vertex_memory + std::size_t{call.min_index} * call.stride,
                                 std::size_t{call.vertex_range} * call.stride, call.stride);
        set_attributes(*call.elements, vertex_stream_.name(), 0, call.stride);
        const std::size_t index_offset = index_stream_.write_unless_repeated(
            call.index_memory, std::size_t{call.vertex_count} * index_size, index_size);
        // Only the given range of vertices was copied: the range spares GL a pass over the indices.
        glDrawRangeElementsBaseVertex(mode, call.min_index, call.min_index + call.vertex_range - 1, count, index_type,
                                      reinterpret_cast<const void*>(index_offset),
                                      static_cast<GLint>(offset / call.stride) - static_cast<GLint>(call.min_index));
        break;
    }
    }
    bound_colour_->memory_stale = true;
}

void gl_renderer_t::clear(const clear_call_t& call, const device_state_t& state, std::uint32_t& dirty)
{
    dirty |= std::exchange(pending_dirty_, 0);
    if ((call.flags & D3DCLEAR_TARGET) && covers_whole_surface(call.areas, *state.render_targets[0])) {
        // Every texel the memory holds is cleared over: it need not go over first.
        IDirect3DSurface9& target = *state.render_targets[0];
        const surface_storage_t storage = colour_storage(target);
        storage.texture->uploaded[storage.slot] = target.version();
    }
    if (dirty & dirty_targets) {
        bind_targets(state);
        dirty = (dirty & ~dirty_targets) | dirty_render_states | dirty_viewport;
    }
    // Clears ignore the write masks of drawing.
    const bool target_alpha = bound_colour_->desc().Format != D3DFMT_X8R8G8B8;
    gl_->color_mask(true, true, true, true);
    gl_->depth_mask(true);
    gl_->stencil_mask(0xFF);
    gl_->enable(GL_SCISSOR_TEST, true);
    const rgba_t colour = colour_to_rgba(call.colour);
    glClearColor(colour[0], colour[1], colour[2], target_alpha ? colour[3] : 1.0f);
    glClearDepth(call.z);
    const D3DFORMAT depth_format = state.depth_stencil ? state.depth_stencil->desc().Format : D3DFMT_UNKNOWN;
    glClearStencil(static_cast<GLint>(call.stencil & stencil_value_mask(depth_format)));
    GLbitfield bits = 0;
    if (call.flags & D3DCLEAR_TARGET)
        bits |= GL_COLOR_BUFFER_BIT;
    if (call.flags & D3DCLEAR_ZBUFFER)
        bits |= GL_DEPTH_BUFFER_BIT;
    if (call.flags & D3DCLEAR_STENCIL)
        bits |= GL_STENCIL_BUFFER_BIT;
    for (const RECT& area : call.areas) {
        gl_->scissor(area.left, area.top, area.right - area.left, area.bottom - area.top);
        glClear(bits);
    }
    if (call.flags & D3DCLEAR_TARGET)
        bound_colour_->memory_stale = true;
    dirty |= dirty_render_states | dirty_viewport; // masks and scissor were changed
}

void gl_renderer_t::fill_rect(IDirect3DSurface9& target, const RECT& rect, D3DCOLOR colour)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, read_framebuffer_);
    attach(GL_DRAW_FRAMEBUFFER, target);
    gl_->color_mask(true, true, true, true);
    gl_->enable(GL_SCISSOR_TEST, true);
    gl_->scissor(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    const rgba_t c = colour_to_rgba(colour);
    glClearColor(c[0], c[1], c[2], target.desc().Format == D3DFMT_X8R8G8B8 ? 1.0f : c[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_framebuffer_);
    target.memory_stale = true;
    pending_dirty_ |= dirty_render_states | dirty_viewport; // masks and scissor were changed
}

void gl_renderer_t::color_fill(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour)
{
    fill_rect(surface, rect, colour);
}

void gl_renderer_t::stretch_rect(IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                                 const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter)
{
    if (source.is_render_target()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
        attach(GL_READ_FRAMEBUFFER, source);
        GLuint scratch = 0;
        glGenFramebuffers(1, &scratch);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scratch);
        attach(GL_DRAW_FRAMEBUFFER, dest);
        gl_->enable(GL_SCISSOR_TEST, false);
        gl_->color_mask(true, true, true, true);
        glBlitFramebuffer(source_rect.left, source_rect.top, source_rect.right, source_rect.bottom, dest_rect.left,
                          dest_rect.top, dest_rect.right, dest_rect.bottom, GL_COLOR_BUFFER_BIT,
                          filter == D3DTEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        glDeleteFramebuffers(1, &scratch);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_framebuffer_);
        dest.memory_stale = true;
        pending_dirty_ |= dirty_render_states | dirty_viewport;
        return;
    }
    // The source's texels are in memory: scale there and let the target take them up.
    read_back(dest);
    dest.memory_stale = false;
    stretch_memory(source, source_rect, dest, dest_rect, filter);
}

void gl_renderer_t::read_back(IDirect3DSurface9& surface)
{
    if (!surface.backend && !surface.container())
        return; // never reached GL: memory is all there is
    const surface_storage_t storage = colour_storage(surface);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, storage.face_target, storage.texture->name,
                           storage.level);
    const D3DSURFACE_DESC& desc = surface.desc();
    const auto width = static_cast<GLsizei>(desc.Width), height = static_cast<GLsizei>(desc.Height);
    if (desc.Format == D3DFMT_A8R8G8B8 || desc.Format == D3DFMT_X8R8G8B8) {
        glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, surface.bits());
        if (desc.Format == D3DFMT_X8R8G8B8)
            for (UINT i = 0; i < desc.Width * desc.Height; ++i)
                surface.bits()[i * 4 + 3] = std::byte{0xFF};
    } else {
        std::vector<float> texels(static_cast<std::size_t>(width) * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_FLOAT, texels.data());
        for (UINT y = 0; y < desc.Height; ++y)
            for (UINT x = 0; x < desc.Width; ++x) {
                const float* t = &texels[(static_cast<std::size_t>(y) * desc.Width + x) * 4];
                write_texel(desc.Format, {t[0], t[1], t[2], t[3]}, surface.texel(x, y));
            }
    }
    storage.texture->uploaded[storage.slot] = surface.version();
}

void gl_renderer_t::present(IDirect3DSurface9& back_buffer)
{
    const surface_storage_t storage = colour_storage(back_buffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read_framebuffer_);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.texture->name, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_->enable(GL_SCISSOR_TEST, false);
    const auto width = static_cast<GLint>(back_buffer.desc().Width);
    const auto height = static_cast<GLint>(back_buffer.desc().Height);
    // Our rows run top-down; the window's run bottom-up.
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    draw_present_overlay();
    context_->swap();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_framebuffer_);
    pending_dirty_ |= dirty_render_states | dirty_viewport;
}

} // namespace

std::unique_ptr<renderer_t> make_gl_renderer(HWND window, const D3DPRESENT_PARAMETERS& params)
{
    auto context = gl_context_t::create(window, std::max(1u, params.BackBufferWidth),
                                        std::max(1u, params.BackBufferHeight));
    if (!context)
        return nullptr;
    return std::make_unique<gl_renderer_t>(std::move(context));
}

} // namespace orvane::platform::d3d9
