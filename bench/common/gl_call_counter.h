#pragma once
// Counts the GL calls a run makes, by putting a counting function in front of libepoxy's entry
// points: on a software renderer wall time hides what a hardware driver pays per call.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>

namespace gl_call_counter {

inline std::uint64_t calls = 0;

template <auto* Slot>
struct counted;

template <class R, class... Args, R (**Slot)(Args...)>
struct counted<Slot> {
    static inline R (*forward)(Args...) = nullptr;

    static R call(Args... args)
    {
        ++calls;
        return forward(args...);
    }
    // The function comes from the GL library itself: libepoxy's first-call stub would call back
    // through the slot, into the counter again.
    static void install(const char* name)
    {
        if (*Slot == &call)
            return;
        forward = reinterpret_cast<R (*)(Args...)>(SDL_GL_GetProcAddress(name));
        if (forward)
            *Slot = &call;
    }
};

#define ORVANE_GL_COUNTED_ENTRIES(X)                                                                                   \
    X(glActiveTexture) X(glBindBuffer) X(glBindBufferBase) X(glBindFramebuffer) X(glBindSampler) X(glBindTexture)      \
    X(glBindVertexArray) X(glBlendColor) X(glBlendEquationSeparate) X(glBlendFunc) X(glBlendFuncSeparate)              \
    X(glBlitFramebuffer) X(glBufferData) X(glBufferSubData) X(glClear) X(glClearColor) X(glClearDepth)                 \
    X(glClearStencil) X(glColorMask) X(glCullFace) X(glDepthFunc) X(glDepthMask) X(glDepthRange) X(glDisable)          \
    X(glDisableVertexAttribArray) X(glDrawArrays) X(glDrawElements) X(glDrawElementsBaseVertex)                        \
    X(glDrawRangeElementsBaseVertex) X(glEnable) X(glEnableVertexAttribArray) X(glFramebufferRenderbuffer)             \
    X(glFramebufferTexture2D) X(glFrontFace) X(glMapBufferRange) X(glPixelStorei) X(glPointSize) X(glPolygonMode)      \
    X(glPolygonOffset) X(glSamplerParameterf) X(glSamplerParameterfv) X(glSamplerParameteri) X(glScissor)              \
    X(glStencilFunc) X(glStencilMask) X(glStencilOp) X(glTexParameteri) X(glTexSubImage2D) X(glUniform1f)              \
    X(glUniform1i) X(glUniform2fv) X(glUniform3fv) X(glUniform4fv) X(glUniformMatrix4fv) X(glUnmapBuffer)              \
    X(glUseProgram) X(glVertexAttribPointer) X(glViewport)

// Puts the counter in front of every entry point a frame of drawing uses; needs a current
// context.
inline void install()
{
#define ORVANE_GL_INSTALL(name) counted<&epoxy_##name>::install(#name);
    ORVANE_GL_COUNTED_ENTRIES(ORVANE_GL_INSTALL)
#undef ORVANE_GL_INSTALL
}

// GL calls made while `work` runs.
template <class Work>
std::uint64_t count(Work&& work)
{
    install();
    const std::uint64_t before = calls;
    work();
    return calls - before;
}

} // namespace gl_call_counter
