// Hashing the scene state.
#include "app/bot/StateHash.h"

#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/scene/World.h"
#include "engine/prefs/PrefStore.h"

namespace sea {

namespace {

// A running hash: each add continues from the value the previous one left, so the same fields fed
// in another order give another result.
class Hasher {
 public:
  void add(std::string_view bytes) { h_ = fnv1a(bytes, h_); }
  template <class T>
  void addBits(const T& v) {
    // Hashes the value's raw bytes, so 0.0f and -0.0f count as different. Padding would be hashed
    // too; feeding vectors and quaternions by component keeps it out.
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    add(std::string_view(raw, sizeof(T)));
  }
  void add(Vec3 v) {
    addBits(v.x);
    addBits(v.y);
    addBits(v.z);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace

uint64_t fnv1a(std::string_view bytes, uint64_t h) {
  // Unsigned matters: a signed char holding 0x80 or more would sign-extend and change the upper
  // bits of h as well.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

uint64_t sceneStateHash(Engine& engine) {
  Hasher h;
  for (const SceneObject* obj : engine.world().allObjects(/*includeInactive=*/true)) {
    h.add(obj->name());
    h.addBits(char(obj->activeSelf()));
    h.addBits(char(obj->activeInHierarchy()));
    const Transform& t = obj->transform();
    h.add(t.localPosition());
    Quat q = t.localRotation();
    h.addBits(q.x);
    h.addBits(q.y);
    h.addBits(q.z);
    h.addBits(q.w);
    h.add(t.localScale());
  }
  for (const PrefStore::Entry& e : engine.prefs().list()) {
    h.add(e.key);
    if (e.isInt) h.addBits(e.intValue);
    else h.add(e.text);
  }
  return h.value();
}

}  // namespace sea
