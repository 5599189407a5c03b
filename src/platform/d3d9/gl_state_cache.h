#pragma once
// What the GL context holds of the state the renderer sets per draw, so that a call is sent
// only when its value changes: a driver pays for every state call, changed or not. Everything
// starts unknown, so the first call of each kind is always sent.
#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <tuple>

namespace orvane::platform::d3d9 {

class gl_state_cache_t {
public:
    void enable(GLenum capability, bool on);
    void depth_mask(bool on) { send(depth_mask_, glDepthMask, GLboolean(on)); }
    void depth_func(GLenum function) { send(depth_func_, glDepthFunc, function); }
    void polygon_offset(GLfloat factor, GLfloat units) { send(polygon_offset_, glPolygonOffset, factor, units); }
    void front_face(GLenum mode) { send(front_face_, glFrontFace, mode); }
    void cull_face(GLenum mode) { send(cull_face_, glCullFace, mode); }
    void polygon_mode(GLenum mode) { send(polygon_mode_, glPolygonMode, GLenum(GL_FRONT_AND_BACK), mode); }
    void blend_func(GLenum source, GLenum dest, GLenum source_alpha, GLenum dest_alpha)
    {
        send(blend_func_, glBlendFuncSeparate, source, dest, source_alpha, dest_alpha);
    }
    void blend_equation(GLenum colour, GLenum alpha) { send(blend_equation_, glBlendEquationSeparate, colour, alpha); }
    void blend_color(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { send(blend_color_, glBlendColor, r, g, b, a); }
    void color_mask(bool r, bool g, bool b, bool a)
    {
        send(color_mask_, glColorMask, GLboolean(r), GLboolean(g), GLboolean(b), GLboolean(a));
    }
    void stencil_func(GLenum function, GLint reference, GLuint mask)
    {
        send(stencil_func_, glStencilFunc, function, reference, mask);
    }
    void stencil_op(GLenum fail, GLenum depth_fail, GLenum pass) { send(stencil_op_, glStencilOp, fail, depth_fail, pass); }
    void stencil_mask(GLuint mask) { send(stencil_mask_, glStencilMask, mask); }
    void point_size(GLfloat size) { send(point_size_, glPointSize, size); }
    void viewport(GLint x, GLint y, GLsizei width, GLsizei height) { send(viewport_, glViewport, x, y, width, height); }
    void depth_range(GLdouble near, GLdouble far) { send(depth_range_, glDepthRange, near, far); }
    void scissor(GLint x, GLint y, GLsizei width, GLsizei height) { send(scissor_, glScissor, x, y, width, height); }

    // Texture units and the texture bound to each target of the active one.
    void active_texture(GLenum unit);
    void bind_texture(GLenum target, GLuint name);
    // A deleted texture or buffer leaves every binding of it at zero, and its name may return.
    void forget_texture(GLuint name);
    void bind_buffer(GLenum target, GLuint name);
    void forget_buffer(GLuint name);

    void sampler_parameter(GLuint sampler_index, GLuint sampler, GLenum name, GLint value);
    void sampler_parameter(GLuint sampler_index, GLuint sampler, GLenum name, GLfloat value);
    void sampler_border(GLuint sampler_index, GLuint sampler, const std::array<GLfloat, 4>& colour);

private:
    // Sends the call when its arguments differ from the ones last sent through the slot.
    template <class... Values, class Function, class... Arguments>
    static void send(std::optional<std::tuple<Values...>>& slot, Function function, Arguments... arguments)
    {
        const std::tuple<Values...> next{arguments...};
        if (slot && *slot == next)
            return;
        slot = next;
        function(arguments...);
    }

    static constexpr std::size_t unit_count = 32;
    static constexpr std::size_t sampler_slots = 8;
    // Integer parameters (wrap S, T, R, filters) and float ones (LOD bias, minimum LOD, anisotropy).
    static constexpr std::size_t int_parameters = 5;
    static constexpr std::size_t float_parameters = 3;

    std::array<std::optional<bool>, 12> enabled_{};
    std::optional<std::tuple<GLboolean>> depth_mask_;
    std::optional<std::tuple<GLenum>> depth_func_;
    std::optional<std::tuple<GLfloat, GLfloat>> polygon_offset_;
    std::optional<std::tuple<GLenum>> front_face_;
    std::optional<std::tuple<GLenum>> cull_face_;
    std::optional<std::tuple<GLenum, GLenum>> polygon_mode_;
    std::optional<std::tuple<GLenum, GLenum, GLenum, GLenum>> blend_func_;
    std::optional<std::tuple<GLenum, GLenum>> blend_equation_;
    std::optional<std::tuple<GLfloat, GLfloat, GLfloat, GLfloat>> blend_color_;
    std::optional<std::tuple<GLboolean, GLboolean, GLboolean, GLboolean>> color_mask_;
    std::optional<std::tuple<GLenum, GLint, GLuint>> stencil_func_;
    std::optional<std::tuple<GLenum, GLenum, GLenum>> stencil_op_;
    std::optional<std::tuple<GLuint>> stencil_mask_;
    std::optional<std::tuple<GLfloat>> point_size_;
    std::optional<std::tuple<GLint, GLint, GLsizei, GLsizei>> viewport_;
    std::optional<std::tuple<GLdouble, GLdouble>> depth_range_;
    std::optional<std::tuple<GLint, GLint, GLsizei, GLsizei>> scissor_;

    std::optional<GLenum> active_unit_;
    // Per unit: the 2D texture and the cube map bound.
    std::array<std::array<std::optional<GLuint>, 2>, unit_count> textures_{};
    // Array, element array and uniform buffer.
    std::array<std::optional<GLuint>, 3> buffers_{};

    struct sampler_values_t {
        std::array<std::optional<GLint>, int_parameters> ints{};
        std::array<std::optional<GLfloat>, float_parameters> floats{};
        std::optional<std::array<GLfloat, 4>> border;
    };
    std::array<sampler_values_t, sampler_slots> samplers_{};
};

} // namespace orvane::platform::d3d9
