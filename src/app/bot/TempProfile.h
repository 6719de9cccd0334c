// A fresh, empty profile folder for one bot run, so that every run starts
// from the same empty store and the player's own progress is left alone.
// Removed with everything in it when the run ends.
#pragma once

#include <filesystem>

namespace sea {

class TempProfile {
 public:
  TempProfile();
  ~TempProfile();
  TempProfile(const TempProfile&) = delete;
  TempProfile& operator=(const TempProfile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sea
