#include "platform/d3d9/gl_state_cache.h"

namespace orvane::platform::d3d9 {
namespace {

// Where a capability's last value is kept; -1 for one the cache does not know.
int capability_slot(GLenum capability)
{
    switch (capability) {
    case GL_DEPTH_TEST:
        return 0;
    case GL_POLYGON_OFFSET_FILL:
        return 1;
    case GL_CULL_FACE:
        return 2;
    case GL_BLEND:
        return 3;
    case GL_STENCIL_TEST:
        return 4;
    case GL_SCISSOR_TEST:
        return 5;
    default:
        return capability >= GL_CLIP_DISTANCE0 && capability < GL_CLIP_DISTANCE0 + 6
                   ? 6 + static_cast<int>(capability - GL_CLIP_DISTANCE0)
                   : -1;
    }
}

int texture_slot(GLenum target)
{
    return target == GL_TEXTURE_CUBE_MAP ? 1 : 0;
}

int buffer_slot(GLenum target)
{
    switch (target) {
    case GL_ARRAY_BUFFER:
        return 0;
    case GL_ELEMENT_ARRAY_BUFFER:
        return 1;
    case GL_UNIFORM_BUFFER:
        return 2;
    default:
        return -1;
    }
}

int int_parameter_slot(GLenum name)
{
    switch (name) {
    case GL_TEXTURE_WRAP_S:
        return 0;
    case GL_TEXTURE_WRAP_T:
        return 1;
    case GL_TEXTURE_WRAP_R:
        return 2;
    case GL_TEXTURE_MAG_FILTER:
        return 3;
    case GL_TEXTURE_MIN_FILTER:
        return 4;
    default:
        return -1;
    }
}

int float_parameter_slot(GLenum name)
{
    switch (name) {
    case GL_TEXTURE_LOD_BIAS:
        return 0;
    case GL_TEXTURE_MIN_LOD:
        return 1;
    case GL_TEXTURE_MAX_ANISOTROPY_EXT:
        return 2;
    default:
        return -1;
    }
}

// Whether the value differs from the slot's, which then holds it.
template <class Value>
bool update(std::optional<Value>& slot, const Value& value)
{
    if (slot && *slot == value)
        return false;
    slot = value;
    return true;
}

} // namespace

void gl_state_cache_t::enable(GLenum capability, bool on)
{
    const int slot = capability_slot(capability);
    if (slot >= 0 && !update(enabled_[slot], on))
        return;
    on ? glEnable(capability) : glDisable(capability);
}

void gl_state_cache_t::active_texture(GLenum unit)
{
    if (update(active_unit_, unit))
        glActiveTexture(unit);
}

void gl_state_cache_t::bind_texture(GLenum target, GLuint name)
{
    const std::size_t unit = active_unit_ ? *active_unit_ - GL_TEXTURE0 : unit_count;
    if (unit < unit_count && !update(textures_[unit][texture_slot(target)], name))
        return;
    glBindTexture(target, name);
}

void gl_state_cache_t::forget_texture(GLuint name)
{
    for (auto& unit : textures_)
        for (auto& bound : unit)
            if (bound == name)
                bound.reset();
}

void gl_state_cache_t::bind_buffer(GLenum target, GLuint name)
{
    const int slot = buffer_slot(target);
    if (slot >= 0 && !update(buffers_[slot], name))
        return;
    glBindBuffer(target, name);
}

void gl_state_cache_t::forget_buffer(GLuint name)
{
    for (auto& bound : buffers_)
        if (bound == name)
            bound.reset();
}

void gl_state_cache_t::sampler_parameter(GLuint sampler_index, GLuint sampler, GLenum name, GLint value)
{
    const int slot = int_parameter_slot(name);
    if (sampler_index < sampler_slots && slot >= 0 && !update(samplers_[sampler_index].ints[slot], value))
        return;
    glSamplerParameteri(sampler, name, value);
}

void gl_state_cache_t::sampler_parameter(GLuint sampler_index, GLuint sampler, GLenum name, GLfloat value)
{
    const int slot = float_parameter_slot(name);
    if (sampler_index < sampler_slots && slot >= 0 && !update(samplers_[sampler_index].floats[slot], value))
        return;
    glSamplerParameterf(sampler, name, value);
}

void gl_state_cache_t::sampler_border(GLuint sampler_index, GLuint sampler, const std::array<GLfloat, 4>& colour)
{
    if (sampler_index < sampler_slots && !update(samplers_[sampler_index].border, colour))
        return;
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, colour.data());
}

} // namespace orvane::platform::d3d9
