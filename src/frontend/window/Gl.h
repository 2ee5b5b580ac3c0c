// OpenGL for the window runner: the core-profile prototypes, exported by the system's libGL, and
// small helpers to build shader programs. Shaders are written in the OpenGL ES 3.0 subset and get
// their version line from here, so the same sources run on WebGL 2 in the browser build.
#pragma once
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// WebGL 2 (OpenGL ES 3.0) names the float form only
inline void glClearDepth(double depth) { glClearDepthf(static_cast<float>(depth)); }
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif

#include <string>

namespace frontend {

// Compiles and links a program from vertex and fragment sources written without a version line.
// Returns 0 and writes the compiler's message to stderr when either fails.
GLuint buildProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource);

// A program built the first time it is wanted: a software GL spends milliseconds on each, and a
// launch's first frame need not wait for the ones it draws nothing with. One that fails to build
// (its message on stderr) is not tried again. Needs a current GL context from the first get().
class LazyProgram {
public:
    LazyProgram(const char* name, std::string vertexSource, std::string fragmentSource)
        : name_(name), vertex_(std::move(vertexSource)), fragment_(std::move(fragmentSource)) {}
    ~LazyProgram();
    LazyProgram(const LazyProgram&) = delete;
    LazyProgram& operator=(const LazyProgram&) = delete;

    // The program, built now if it was not yet; 0 when it cannot be built.
    GLuint get();
    // Whether it was built or tried already.
    [[nodiscard]] bool tried() const { return tried_; }
    // The program once built; 0 before, or when it cannot be.
    [[nodiscard]] GLuint id() const { return id_; }

private:
    std::string name_, vertex_, fragment_;
    GLuint id_ = 0;
    bool tried_ = false;
};

}   // namespace frontend
