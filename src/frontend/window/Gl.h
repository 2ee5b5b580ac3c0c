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

}   // namespace frontend
