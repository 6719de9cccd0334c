// Messages from the host app, as the host posts them from its own threads
// and the main thread delivers them at the start of a frame: one a line,
// "OBJECT<tab>OPERATION<tab>ARGUMENT", against the start menu with the
// bridge object "AndroidObj" kept across loads.
#include <sstream>

#include "FuzzSupport.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/host/Host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::Engine& engine = sea::fuzz::engine();
  static const bool loaded = engine.scenes().loadNow("startMenu");
  (void)loaded;
  std::istringstream lines(sea::fuzz::text(data, size));
  int posted = 0;
  for (std::string line; std::getline(lines, line) && posted < 32; ++posted) {
    size_t first = line.find('\t');
    size_t second = first == std::string::npos ? std::string::npos : line.find('\t', first + 1);
    std::string object = line.substr(0, first);
    std::string op = first == std::string::npos ? "" : line.substr(first + 1, second - first - 1);
    std::string arg = second == std::string::npos ? "" : line.substr(second + 1);
    engine.host().post(object, op, arg);
  }
  engine.frame();
  engine.host().clearCalls();
  return 0;
}
