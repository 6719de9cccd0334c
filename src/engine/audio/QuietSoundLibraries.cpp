// Silencing OpenAL Soft's and ALSA's messages. ALSA is reached by name at run
// time: OpenAL Soft loads it the same way, so both share the one library and
// its error handler; where it is not installed there is nothing to silence.
#include "engine/audio/QuietSoundLibraries.h"

#include <dlfcn.h>

#include <cstdlib>

namespace sea {

namespace {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void sayNothing(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietenSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept for the whole run
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(sayNothing);
}

}  // namespace sea
