// OpenGL for the window runner: the core-profile prototypes, exported by the system's libGL, and
// small helpers to build shader programs. Shaders are written in the OpenGL ES 3.0 subset and get
// their version line from here, so the same sources can later run on WebGL 2.
#pragma once
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

namespace frontend {

// Compiles and links a program from vertex and fragment sources written without a version line.
// Returns 0 and writes the compiler's message to stderr when either fails.
GLuint buildProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace frontend
