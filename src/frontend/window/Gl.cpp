#include "frontend/window/Gl.h"

#include <cstdio>

namespace frontend {
namespace {

// Desktop 3.3 core accepts the ES 3.0 language only through an extension that Mesa lacks on some
// drivers, so desktop builds compile as 330 core; the sources use nothing beyond ES 3.0, and the
// browser compiles them as ES 3.0 with full float precision.
#ifdef __EMSCRIPTEN__
constexpr const char* kVersion = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

GLuint compile(const char* name, GLenum kind, const std::string& source) {
    const std::string full = std::string(kVersion) + source;
    const char* text = full.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048];
        glGetShaderInfoLog(s, sizeof message, nullptr, message);
        std::fprintf(stderr, "fuseclash: %s %s shader: %s\n", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                     message);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}   // namespace

GLuint buildProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048];
        glGetProgramInfoLog(p, sizeof message, nullptr, message);
        std::fprintf(stderr, "fuseclash: %s program: %s\n", name, message);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

LazyProgram::~LazyProgram() {
    if (id_) glDeleteProgram(id_);
}

GLuint LazyProgram::get() {
    if (!tried_) {
        tried_ = true;
        id_ = buildProgram(name_.c_str(), vertex_, fragment_);
    }
    return id_;
}

}   // namespace frontend
