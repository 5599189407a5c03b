#pragma once
// A plain GL render target for the baselines of the GL benchmarks: an RGBA8 texture of the
// frame's size behind a framebuffer, bound for drawing with the viewport over it.
#include <epoxy/gl.h>

class gl_texture_target {
public:
    gl_texture_target(GLsizei width, GLsizei height)
    {
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        glViewport(0, 0, width, height);
    }
    ~gl_texture_target()
    {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }
    gl_texture_target(const gl_texture_target&) = delete;
    gl_texture_target& operator=(const gl_texture_target&) = delete;

private:
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};
