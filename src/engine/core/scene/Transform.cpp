// Transform: world pose from the chain of parents, hierarchy queries.
#include <algorithm>

#include "engine/core/scene/World.h"
#include "platform/scene.h"

namespace sea {

namespace {
// Divides axis by axis, giving 0 where the divisor is 0 so that a flattened parent yields no
// infinities: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
Vec3 divide(Vec3 a, Vec3 b) {
  auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

LifeToken Transform::lifeToken() const { return object_->lifeToken(); }

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

// The parent's world pose first, then this one's from it: the same sums in
// the same order, whether the parent's pose was kept or worked out now.
const Transform::WorldPose& Transform::worldPose() const {
  // The pose is worked out on demand and kept until forgetWorldPose() clears the flag. Code that
  // writes the local fields directly must call moved(), as World::clone() does.
  if (worldKnown_) return world_;
  if (!parent_) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    const WorldPose& p = parent_->transform_.worldPose();
    // The local position is scaled, turned and then shifted: with an unturned parent at (10, 0, 0)
    // of scale 2, local (1, 0, 0) lands at (12, 0, 0). Normalizing keeps rounding errors from
    // growing down a deep chain.
    world_ = {p.position + p.rotation * scale(p.scale, localPosition_), (p.rotation * localRotation_).normalized(),
              scale(p.scale, localScale_)};
  }
  worldKnown_ = true;
  return world_;
}

void Transform::forgetWorldPose() {
  worldKnown_ = false;
  // A child's kept pose was built from this one, so the children have to be told as well.
  for (SceneObject* child : children_) child->transform_.moved();
}

Vec3 Transform::position() const { return worldPose().position; }

Quat Transform::rotation() const { return worldPose().rotation; }

Vec3 Transform::lossyScale() const { return worldPose().scale; }

void Transform::setPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  const WorldPose& par = parent_->transform_.worldPose();
  // Undoes the steps of worldPose() in reverse: shift, turn, scale. For a parent at x 10 with
  // scale 2, world x 12 gives (12 - 10) / 2 = 1. On an axis where the parent's scale is 0 the
  // local value becomes 0.
  setLocalPosition(divide(par.rotation.inverse() * (p - par.position), par.scale));
}

void Transform::setRotation(Quat r) {
  if (!parent_) {
    setLocalRotation(r);
    return;
  }
  setLocalRotation(parent_->transform_.worldPose().rotation.inverse() * r);
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
  // alone.
  if (dir.lengthSquared() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::translate(Vec3 delta, Space relativeTo) {
  // In Self space the delta is turned but not scaled, so its length stays in world units even
  // under a scaled parent.
  setPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDeg, Space relativeTo) {
  Quat q = Quat::euler(eulerDeg);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the other branch multiplies the
    // world rotation on the left, which turns about the world's axes.
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float deg) {
  Quat q = Quat::angleAxis(deg, axis);
  // Turns the offset from the point, then the object itself by the same angle. At (2, 0, 0), half
  // a turn about y around (1, 0, 0) makes the offset (-1, 0, 0) and the position (0, 0, 0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

// Multiplies the full matrices up the chain rather than using the kept pose: a turned child under
// an unevenly scaled parent is sheared, which a position, rotation and scale cannot express.
Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->transform().localToWorldMatrix() * local : local;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  // The world pose is read before the parent changes, because afterwards these calls would answer
  // for the new chain.
  Vec3 pos = position();
  Quat rot = rotation();
  Vec3 lossy = lossyScale();
  object_->world_->setParent(*object_, parent ? &parent->object() : nullptr);
  if (keepWorld) {
    setPosition(pos);
    setRotation(rot);
    setLocalScale(parent ? divide(lossy, parent->lossyScale()) : lossy);
  }
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = &t->parent_->transform();
  return *t;
}

Transform* Transform::child(size_t index) const {
  return index < children_.size() ? &children_[index]->transform() : nullptr;
}

// Takes the first child of that name at each step and does not go back to try a namesake. Empty
// steps and "." are skipped, so "Arm//Hand" equals "Arm/Hand" and an empty path gives this
// transform; ".." above a root gives null.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (!at->parent_) return nullptr;
      at = &at->parent_->transform();
      continue;
    }
    auto it = std::find_if(at->children_.begin(), at->children_.end(),
                           [&](SceneObject* c) { return c->name() == step; });
    if (it == at->children_.end()) return nullptr;
    at = &(*it)->transform();
  }
  return const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
  const auto& siblings = parent_ ? parent_->transform().children_ : object_->world_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), object_);
  return it == siblings.end() ? 0 : int(it - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->transform().children_ : object_->world_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), object_);
  if (it == siblings.end()) return;
  object_->world_->hierarchyChanged();
  siblings.erase(it);
  // The object is already out of the list, so the size is the last valid slot: moving A to 2 in A,
  // B, C leaves B, C and then gives B, C, A. setAsLastSibling() leans on this clamp with its huge
  // index.
  index = std::clamp(index, 0, int(siblings.size()));
  siblings.insert(siblings.begin() + index, object_);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

// The walk starts at this transform, so a transform counts as a child of itself.
bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace sea
