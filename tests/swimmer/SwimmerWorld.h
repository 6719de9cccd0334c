// Small worlds for the swimmer's tests, built in code in a headless engine
// with the game's content (the swimmer's controller and the input names):
// the swimmer with its rig, body and camera, blocks, water and swords.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputService.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "support/TestEngine.h"
#include "swimmer/Character3rdPerson.h"

namespace sea::testing {

class SwimmerWorld {
 public:
  TestEngine engine{SEA_CONTENT_DIR};

  // The swimmer standing with its origin at `at`, facing +Z, its camera
  // looking the same way, animated with root motion as in the game.
  Character3rdPerson& swimmer(Vec3 at);
  SceneObject& block(const std::string& name, Vec3 center, Vec3 size);
  // A water body: a closed box of triangles as a trigger, tagged "Water".
  SceneObject& water(Vec3 center, Vec3 size);
  SceneObject& sword(Vec3 at);

  void hold(const std::string& name, float value) { engine->input().set(name, value); }
  void frame() { engine->frame(); }
  void frames(int n) { engine->frames(n); }

  Character3rdPerson* script = nullptr;
  SceneObject* camera = nullptr;
  Rigidbody& body() { return *script->getComponent<Rigidbody>(); }
  Animator& animator() { return *script->getComponent<Animator>(); }
  Transform& self() { return script->transform(); }
};

}  // namespace sea::testing
