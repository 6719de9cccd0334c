// Reading and writing the window's settings file.
#include "engine/window/WindowSettings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace sea {

namespace {
// Turns the window settings into JSON and back. A file is taken whole or not at all: one bad size
// also discards the other size and the fullscreen state. Writing goes through a .part file beside
// the target, so the old settings stay in place until the new text is written.
constexpr int kSmallest = 320, kLargest = 16384;

// The type is tested first because get would throw on a string; 1280.0 is a float and is refused.
// The range is checked as long long, before the caller narrows to int.
bool sensibleSize(const nlohmann::json& v) {
  return v.is_number_integer() && v.get<long long>() >= kSmallest && v.get<long long>() <= kLargest;
}
}  // namespace

std::filesystem::path defaultWindowSettingsFile() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".config";
  else base = std::filesystem::temp_directory_path();
  return base / "sharksea" / "window.json";
}

WindowSettings readWindowSettings(const std::filesystem::path& file, std::string& problem) {
  WindowSettings s;
  problem.clear();
  std::ifstream in(file);
  if (!in) return s;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  // Malformed text parses to a discarded value, which is no object either, so it ends here too.
  if (!doc.is_object()) {
    problem = file.string() + ": not a JSON object; using the default window";
    return s;
  }
  WindowSettings read = s;
  if (auto w = doc.find("width"); w != doc.end() && sensibleSize(*w)) read.width = w->get<int>();
  else problem = file.string() + ": width missing or outside " + std::to_string(kSmallest) + " … " + std::to_string(kLargest);
  if (auto h = doc.find("height"); h != doc.end() && sensibleSize(*h)) read.height = h->get<int>();
  else problem = file.string() + ": height missing or outside " + std::to_string(kSmallest) + " … " + std::to_string(kLargest);
  // A missing or non-boolean fullscreen is no problem: it stays false.
  if (auto f = doc.find("fullscreen"); f != doc.end() && f->is_boolean()) read.fullscreen = f->get<bool>();
  return problem.empty() ? read : s;
}

bool writeWindowSettings(const std::filesystem::path& file, const WindowSettings& s, std::string& problem) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path part = file;
  part += ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(part, std::ios::trunc);
    out << nlohmann::json{{"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}}.dump(1) << '\n';
    if (!out) {
      problem = "cannot write " + part.string();
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    problem = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace sea
