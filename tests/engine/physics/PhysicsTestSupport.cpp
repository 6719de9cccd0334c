// Building blocks for the physics tests.
#include "PhysicsTestSupport.h"

#include <algorithm>

#include "platform/scenes.h"

namespace sea::testing {

// Records contact calls and builds the small scenes the physics tests share. Each contact callback
// raises its counter and passes a line naming the other object to note(), which also copies it to
// the journal when one is set; collision callbacks then store the Collision too. The builders add
// components to objects and return references for further setup, and steps() drives the engine so
// that the callbacks arrive.
void ContactProbe::note(const std::string& call) {
  calls.push_back(call);
  if (journal) journal->push_back(object().name() + ": " + call);
}

int countOf(const std::vector<std::string>& journal, const std::string& line) {
  return int(std::count(journal.begin(), journal.end(), line));
}

void ContactProbe::onTriggerEnter(Collider& other) {
  ++triggerEnter;
  note("TriggerEnter " + other.object().name());
  // Runs last, so anything the hook sets off is recorded after this entry.
  if (whenTriggerEntered) whenTriggerEntered(other);
}
void ContactProbe::onTriggerStay(Collider& other) {
  ++triggerStay;
  note("TriggerStay " + other.object().name());
}
void ContactProbe::onTriggerExit(Collider& other) {
  ++triggerExit;
  note("TriggerExit " + other.object().name());
}
void ContactProbe::onCollisionEnter(const Collision& c) {
  ++collisionEnter;
  note("CollisionEnter " + c.object().name());
  // Holds collision calls only, so its indices do not match those of calls once triggers are noted
  // too.
  collisions.push_back(c);
}
void ContactProbe::onCollisionStay(const Collision& c) {
  ++collisionStay;
  note("CollisionStay " + c.object().name());
  collisions.push_back(c);
}
void ContactProbe::onCollisionExit(const Collision& c) {
  ++collisionExit;
  note("CollisionExit " + c.object().name());
  collisions.push_back(c);
}
void ContactProbe::describe(TypeInfo<ContactProbe>&) {}
SEA_REGISTER(ContactProbe);

SceneObject& objectAt(const std::string& name, Vec3 position, SceneObject* parent) {
  SceneObject& obj = createObject(name, parent);
  // Set after parenting, as a world position, so a parent's own placement does not shift it.
  obj.transform().setPosition(position);
  return obj;
}

BoxCollider& addBox(SceneObject& obj, Vec3 size, bool trigger) {
  auto& box = obj.addComponent<BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

SphereCollider& addSphere(SceneObject& obj, float radius, bool trigger) {
  auto& sphere = obj.addComponent<SphereCollider>();
  sphere.radius = radius;
  sphere.isTrigger = trigger;
  return sphere;
}

Rigidbody& addBody(SceneObject& obj, bool gravity) {
  auto& body = obj.addComponent<Rigidbody>();
  body.useGravity = gravity;
  return body;
}

SceneObject& ground(float top, Vec3 size) {
  // The centre lies half the thickness below the top: top 0 with height 1 gives y = -0.5. No
  // Rigidbody is added, which keeps it static.
  SceneObject& g = objectAt("Ground", {0, top - size.y / 2, 0});
  addBox(g, size);
  return g;
}

void steps(TestEngine& engine, int count) {
  // One frame is 0.02 s, so 50 steps make one simulated second.
  for (int i = 0; i < count; ++i) engine->frame(0.02);
}

}  // namespace sea::testing
