// Starting the engine for `play` and `drive` from the command line: the
// engine's configuration and the first scene.
#pragma once

#include <filesystem>
#include <string>

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace sea {

EngineConfig engineConfig(const Options& options, bool echoLog);

// The user's cache folder for the game: $XDG_CACHE_HOME/sharksea, else
// $HOME/.cache/sharksea; empty when no home is known (nothing is kept then).
// It is shared by every profile: what it holds is keyed by what it was made
// from, so a fresh profile (the bot's) does not bake again.
std::filesystem::path defaultCacheDir();

struct StartedScene {
  bool ok = false;
  std::string report;  // "loaded scene splash (build index 0, 12 objects)", or why nothing loaded
};

// Loads `scene`: a scene file when it ends in ".json" or holds a '/', else a
// build-list name; empty loads build index 0. On failure the world stays empty.
StartedScene loadStartScene(Engine& engine, const std::string& scene);

// What `play` and `drive` start with: with --level N, level N as the level
// selection starts it (whether or not the profile has it open), else the
// scene of loadStartScene.
StartedScene startGame(Engine& engine, const Options& options);

}  // namespace sea
