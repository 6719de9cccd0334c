// The driver's command lines, run against the start menu loaded afresh for
// every input, one command a line. Lines that only cost time (long steps
// and runs the driver would take, loading the large gameplay scene) or
// leave files behind (screenshots) are passed over; steps and runs past
// what the driver takes are run, to be refused.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "FuzzSupport.h"
#include "app/Driver.h"
#include "app/DriverArgs.h"
#include "app/Tokenizer.h"
#include "engine/core/scene/SceneManager.h"

namespace {

bool worthRunning(const std::string& line) {
  sea::Tokens t = sea::tokenize(line);
  if (t.words.empty()) return true;
  std::string command = t.words[0];
  if (command == "screenshot") return false;
  if ((command == "step" || command == "run") && t.words.size() > 1) {
    const double frames = std::strtod(t.words[1].c_str(), nullptr) * (command == "run" ? 60 : 1);
    return !(frames > 20 && frames <= double(sea::kMostFramesACommand));
  }
  if (command == "load" && t.words.size() > 1) {
    std::string name = t.words[1];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name != "gameplay" && name != "6" && name != "loading" && name != "5";
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sea::Engine& engine = sea::fuzz::engine();
  engine.scenes().loadNow("startMenu");
  std::istringstream lines(sea::fuzz::text(data, size));
  std::istringstream none;
  std::ostringstream answers;
  sea::Driver driver(engine, none, answers);
  int commands = 0;
  for (std::string line; std::getline(lines, line) && !driver.ended() && commands < 64;) {
    if (!worthRunning(line)) continue;
    driver.answer(line);
    ++commands;
  }
  return 0;
}
