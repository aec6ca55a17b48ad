// The OpenGL 3.3 core entry points the front end calls: the system's core-profile header with its
// prototypes, resolved by the GL library at link time (GLVND dispatches them to the context's
// driver).
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
