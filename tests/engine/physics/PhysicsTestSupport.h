// Small building blocks for the physics tests: objects with colliders and
// bodies, a script that writes down every contact call it gets, and running
// whole physics steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/script.h"
#include "support/TestEngine.h"

namespace sea::testing {

// Counts and lists the contact calls of its object.
class ContactProbe : public Script {
 public:
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  std::vector<std::string> calls;  // "TriggerEnter Ball", ...
  // When set, every call is also written here as "Own: TriggerEnter Other"
  // (it outlives the probe when its object is destroyed).
  std::vector<std::string>* journal = nullptr;
  std::vector<Collision> collisions;  // every collision call's data, in order
  // Runs inside onTriggerEnter, after counting.
  std::function<void(Collider&)> whenTriggerEntered;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& c) override;
  void onCollisionStay(const Collision& c) override;
  void onCollisionExit(const Collision& c) override;
  static void describe(TypeInfo<ContactProbe>& t);

 private:
  void note(const std::string& call);
};

// How many entries of a journal are exactly `line`.
int countOf(const std::vector<std::string>& journal, const std::string& line);

SceneObject& objectAt(const std::string& name, Vec3 position, SceneObject* parent = nullptr);
BoxCollider& addBox(SceneObject& obj, Vec3 size, bool trigger = false);
SphereCollider& addSphere(SceneObject& obj, float radius, bool trigger = false);
Rigidbody& addBody(SceneObject& obj, bool gravity = true);
// A static box whose top face is at height `top`.
SceneObject& ground(float top = 0, Vec3 size = {40, 1, 40});

// Frames of exactly one physics step each.
void steps(TestEngine& engine, int count);

}  // namespace sea::testing
