// Compiled ahead of every game file (see src/CMakeLists.txt): the game sees
// the engine only through platform/, so the names that the libraries the
// engine wraps declare in their headers are poisoned here, and a game file
// that includes one of those headers fails to compile at the declaration.
#pragma once

#pragma GCC poison nlohmann simdjson sqlite3 SDL_Init GLuint epoxy_has_gl_extension
#pragma GCC poison btScalar dtStatus rcContext alGetError alcOpenDevice FT_Library
#pragma GCC poison JNIEnv stbi_load FcConfig
