// The generated clips: sine waves and keyed poses on the bones of the
// procedural rig layouts. Rotations are Euler degrees; positions are given
// as offsets from the bone's rest position.
#include "engine/anim/ProceduralClips.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/anim/ProceduralRigs.h"

namespace sea {

namespace {

using Keys = std::vector<std::pair<float, Vec3>>;
// Builds animation clips in code from sine waves and hand-set keys. A clip function makes a
// ClipMaker for one rig layout, adds curves by short bone names and returns finish(). The maker
// resolves a name to its rig path, adds the rest position to position keys and hands the curve to
// its ClipBuilder. The generators table ties public names to these functions, and generatedClip()
// runs the matching one on request.
constexpr auto kPos = CurveProperty::Position;
constexpr auto kRot = CurveProperty::Rotation;

class ClipMaker {
 public:
  ClipMaker(const char* layout, std::string_view clip, float length, bool loop)
      : rig_(*findRigLayout(layout)),
        builder_(std::string(layout) + "/" + std::string(clip), length, loop),
        length_(length) {}

  // base + amplitude · sin(2π (cycles · t / length + phase)), sampled 12 times a cycle.
  void wave(std::string_view bone, CurveProperty p, Vec3 base, Vec3 amplitude, float phase = 0, int cycles = 1) {
    // Both ends get a key, so one cycle has 13 keys and two have 25. With whole cycles the last
    // value matches the first, and a looping clip closes without a jump. Phase is a fraction of a
    // cycle: 0.25 starts at base + amplitude.
    const int count = 12 * cycles;
    Keys keys;
    for (int i = 0; i <= count; ++i) {
      const float t = length_ * float(i) / float(count);
      const float s = std::sin(2 * kPi * (float(cycles) * t / length_ + phase));
      keys.emplace_back(t, base + amplitude * s);
    }
    curve(bone, p, std::move(keys), Interpolation::Cubic);
  }

  // Keyed poses, smooth between keys.
  void keys(std::string_view bone, CurveProperty p, Keys keys) {
    curve(bone, p, std::move(keys), Interpolation::Cubic);
  }

  // Root motion: straight ahead, at an even speed.
  void forward(float distance) {
    // Goes to the builder directly: the empty path is the animated object itself, so there is no
    // rig bone to find and no rest position to add.
    builder_.curve("", kPos, Interpolation::Linear, {{0.0f, Vec3{}}, {length_, Vec3{0, 0, distance}}});
  }

  // Both sides of a limb: the right side mirrors rotations about Y and Z.
  void mirroredWave(std::string_view bone, Vec3 base, Vec3 amplitude, float phase, float rightPhase) {
    wave("Left" + std::string(bone), kRot, base, amplitude, phase);
    // Base and amplitude are both mirrored, so equal phases move the sides symmetrically, and
    // phases 0.5 apart make them alternate.
    wave("Right" + std::string(bone), kRot, mirror(base), mirror(amplitude), rightPhase);
  }
  void mirroredKeys(std::string_view bone, const Keys& left) {
    Keys right;
    for (const auto& [t, v] : left) right.emplace_back(t, mirror(v));
    keys("Left" + std::string(bone), kRot, left);
    keys("Right" + std::string(bone), kRot, right);
  }

  Clip finish() { return builder_.finish(); }

 private:
  static Vec3 mirror(Vec3 euler) { return {euler.x, -euler.y, -euler.z}; }

  const RigBone& find(std::string_view name) const {
    // A short name matches only whole trailing path parts: "Spine" finds "Hips/Spine", but
    // "UpperArm" does not find "LeftUpperArm". The size test comes first to keep the index from
    // wrapping below zero.
    for (const RigBone& b : rig_.bones)
      if (b.path == name ||
          (b.path.size() > name.size() && b.path.ends_with(name) && b.path[b.path.size() - name.size() - 1] == '/'))
        return b;
    throw std::logic_error("generated clip names an unknown bone: " + std::string(name));
  }

  void curve(std::string_view bone, CurveProperty p, Keys keys, Interpolation interpolation) {
    const RigBone& b = find(bone);
    if (p == kPos)
      for (auto& key : keys) key.second += b.position;
    builder_.curve(b.path, p, interpolation, keys);
  }

  const RigLayout& rig_;
  ClipBuilder builder_;
  float length_;
};

// ---- humanoid ----

Clip humanoidIdle() {
  ClipMaker m("humanoid", "idle", 2.0f, true);
  m.wave("Chest", kRot, {}, {2, 0, 0});
  m.wave("Hips", kPos, {}, {0, 0.005f, 0});
  m.mirroredWave("UpperArm", {0, 0, 4}, {0, 0, 2}, 0.25f, 0.25f);
  m.wave("Head", kRot, {}, {0, 3, 0}, 0.1f);
  return m.finish();
}

// Walking and running share one gait, with wider swings for running.
Clip gait(std::string_view name, float length, float distance, float legSwing, float knee, float armSwing, float elbow,
          float lean, float bob) {
  ClipMaker m("humanoid", name, length, true);
  m.forward(distance);
  // The legs are half a cycle apart. The arms below take the same phases the other way round, so
  // each swings against the leg on its own side.
  m.mirroredWave("UpperLeg", {}, {legSwing, 0, 0}, 0, 0.5f);
  // Base equals amplitude, so the angle runs from 0 to twice `knee` (0 to 30 degrees walking) and
  // the knee never bends backwards.
  m.mirroredWave("LowerLeg", {knee, 0, 0}, {knee, 0, 0}, 0.25f, 0.75f);
  m.mirroredWave("UpperArm", {}, {armSwing, 0, 0}, 0.5f, 0);
  m.mirroredWave("LowerArm", {-elbow, 0, 0}, {-elbow * 0.3f, 0, 0}, 0.5f, 0);
  m.keys("Spine", kRot, {{0, {lean, 0, 0}}});
  m.wave("Chest", kRot, {}, {0, 4, 0});
  // Two bobs a stride, one for each step. The offset starts at 0 and falls to -2 * bob (-0.04
  // walking) a quarter of the way through, when the legs are widest apart.
  m.wave("Hips", kPos, {0, -bob, 0}, {0, bob, 0}, 0.25f, 2);
  return m.finish();
}

Clip humanoidJump() {
  ClipMaker m("humanoid", "jump", 0.8f, false);
  m.keys("Hips", kPos, {{0, {}}, {0.15f, {0, -0.15f, 0}}, {0.4f, {0, 0.05f, 0}}, {0.8f, {}}});
  m.mirroredKeys("UpperLeg", {{0, {}}, {0.15f, {-30, 0, 0}}, {0.4f, {-40, 0, 0}}, {0.8f, {}}});
  m.mirroredKeys("LowerLeg", {{0, {}}, {0.15f, {50, 0, 0}}, {0.4f, {70, 0, 0}}, {0.8f, {}}});
  m.mirroredKeys("UpperArm", {{0, {}}, {0.15f, {30, 0, 0}}, {0.4f, {-150, 0, 0}}, {0.8f, {-20, 0, 0}}});
  return m.finish();
}

Clip humanoidHang() {
  ClipMaker m("humanoid", "hang", 1.5f, true);
  m.mirroredWave("UpperArm", {-170, 0, 0}, {3, 0, 0}, 0, 0);
  m.mirroredWave("UpperLeg", {}, {8, 0, 0}, 0, 0.5f);
  m.mirroredWave("LowerLeg", {10, 0, 0}, {5, 0, 0}, 0.25f, 0.75f);
  m.keys("Head", kRot, {{0, {-15, 0, 0}}});
  return m.finish();
}

Clip humanoidClimb() {
  ClipMaker m("humanoid", "climb", 1.8f, false);
  m.keys("Hips", kPos, {{0, {}}, {0.72f, {0, -0.35f, 0.1f}}, {1.8f, {}}});
  // Starts at -170, the middle of the arm swing in humanoidHang, so a climb out of a hang begins
  // with the arms nearly in place.
  m.mirroredKeys("UpperArm", {{0, {-170, 0, 0}}, {0.72f, {-60, 0, 0}}, {1.8f, {}}});
  m.mirroredKeys("UpperLeg", {{0, {}}, {0.9f, {-80, 0, 0}}, {1.8f, {}}});
  m.mirroredKeys("LowerLeg", {{0, {}}, {0.9f, {90, 0, 0}}, {1.8f, {}}});
  m.keys("Spine", kRot, {{0, {}}, {0.72f, {30, 0, 0}}, {1.8f, {}}});
  return m.finish();
}

Clip humanoidDie() {
  ClipMaker m("humanoid", "die", 1.2f, false);
  // The keys at 1.0 and 1.2 are equal, so the hips lie still at the end while the lower legs
  // settle.
  m.keys("Hips", kPos, {{0, {}}, {1.0f, {0, -0.8f, -0.3f}}, {1.2f, {0, -0.8f, -0.3f}}});
  m.keys("Hips", kRot, {{0, {}}, {0.5f, {-30, 0, 0}}, {1.0f, {-90, 0, 0}}, {1.2f, {-90, 0, 0}}});
  m.mirroredKeys("UpperArm", {{0, {}}, {1.0f, {0, 0, -60}}, {1.2f, {0, 0, -60}}});
  m.mirroredKeys("LowerLeg", {{0, {}}, {0.6f, {40, 0, 0}}, {1.2f, {10, 0, 0}}});
  return m.finish();
}

Clip humanoidSwim() {
  ClipMaker m("humanoid", "swim", 1.2f, true);
  m.forward(1.2f);
  m.wave("Hips", kRot, {70, 0, 0}, {3, 0, 0}, 0, 2);
  m.wave("Head", kRot, {-50, 0, 0}, {5, 0, 0});
  m.mirroredWave("UpperArm", {-120, 0, 0}, {40, 0, 40}, 0, 0);
  m.mirroredWave("LowerArm", {-30, 0, 0}, {30, 0, 0}, 0.25f, 0.25f);
  m.mirroredWave("UpperLeg", {-10, 0, 0}, {20, 0, 15}, 0.5f, 0.5f);
  m.mirroredWave("LowerLeg", {40, 0, 0}, {35, 0, 0}, 0.75f, 0.75f);
  return m.finish();
}

// ---- shark ----

Clip sharkSwim() {
  ClipMaker m("shark", "swim", 1.0f, true);
  // Down the tail each bone lags the one before by 0.15 of a cycle and swings wider, so the bend
  // travels towards the fin.
  m.wave("Tail1", kRot, {}, {0, 12, 0});
  m.wave("Tail2", kRot, {}, {0, 20, 0}, -0.15f);
  m.wave("TailFin", kRot, {}, {0, 28, 0}, -0.3f);
  m.wave("Head", kRot, {}, {0, 5, 0}, 0.5f);
  m.wave("LeftFin", kRot, {}, {0, 0, 6}, 0.25f);
  m.wave("RightFin", kRot, {}, {0, 0, -6}, 0.25f);
  return m.finish();
}

Clip sharkBite() {
  ClipMaker m("shark", "bite", 0.6f, false);
  m.keys("Jaw", kRot, {{0, {}}, {0.25f, {35, 0, 0}}, {0.35f, {35, 0, 0}}, {0.5f, {}}, {0.6f, {}}});
  m.keys("Head", kRot, {{0, {}}, {0.25f, {-10, 0, 0}}, {0.5f, {}}, {0.6f, {}}});
  return m.finish();
}

Clip sharkDie() {
  ClipMaker m("shark", "die", 2.0f, false);
  // The 90 degree key fixes the direction of the roll: straight from 0 to 180, neither way round
  // is shorter.
  m.keys("Body", kRot, {{0, {}}, {0.75f, {0, 0, 90}}, {1.5f, {0, 0, 180}}, {2.0f, {0, 0, 180}}});
  m.keys("Tail1", kRot, {{0, {}}, {0.5f, {0, 20, 0}}, {1.0f, {0, -10, 0}}, {2.0f, {}}});
  m.keys("Jaw", kRot, {{0, {}}, {1.0f, {20, 0, 0}}, {2.0f, {15, 0, 0}}});
  return m.finish();
}

struct Generator {
  const char* name;
  std::function<Clip()> make;
};

const std::vector<Generator>& generators() {
  // Built once, on first use. Each name has to match the layout and clip name its function gives
  // ClipMaker, since lookup goes by this one and the builder gets the other.
  static const std::vector<Generator> kAll = {
      {"humanoid/idle", humanoidIdle},
      {"humanoid/walk", [] { return gait("walk", 1.0f, 1.4f, 25, 15, 15, 10, 0, 0.02f); }},
      {"humanoid/run", [] { return gait("run", 0.7f, 2.8f, 45, 30, 35, 70, 10, 0.04f); }},
      {"humanoid/jump", humanoidJump},
      {"humanoid/hang", humanoidHang},
      {"humanoid/climb", humanoidClimb},
      {"humanoid/die", humanoidDie},
      {"humanoid/swim", humanoidSwim},
      {"shark/swim", sharkSwim},
      {"shark/bite", sharkBite},
      {"shark/die", sharkDie},
  };
  return kAll;
}

}  // namespace

std::shared_ptr<const Clip> generatedClip(std::string_view name) {
  // A match is generated anew on each call, so a caller that needs the clip again should keep the
  // pointer. An unknown name gives null.
  for (const Generator& g : generators())
    if (name == g.name) return std::make_shared<const Clip>(g.make());
  return nullptr;
}

std::vector<std::string> generatedClipNames() {
  std::vector<std::string> names;
  for (const Generator& g : generators()) names.emplace_back(g.name);
  return names;
}

}  // namespace sea
