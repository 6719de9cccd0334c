// Boats, shark, humanoid and island, built from boxes, lofted sections and
// a noisy cone.
#include "engine/render/ProceduralModels.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace sea {

namespace {

// ---- boats ----

struct BoatPart {
  // In the boat's space x runs across, y up and z from stern to bow.
  Vec3 center;
  Vec3 size;
  float tiltDeg = 0;  // about X, for windscreens
};

struct BoatDesign {
  // Length runs along z and beam along x. Depth is how far the keel lies below y = 0, freeboard
  // how far the deck edge lies above it at the stern.
  float length, beam, depth, freeboard;
  // Used as an exponent: halfway along the taper, 1.5 has taken off about 35% of the width, 2.5
  // about 18%.
  float bowPower;  // how sharply the bow narrows
  std::vector<BoatPart> parts;
  Color hull, deck, cabin;
};

BoatDesign boatDesign(int variant) {
  switch (variant) {
    case 2:  // cabin cruiser
      return {7.5f, 2.6f, 0.9f, 0.7f, 1.8f,
              {{{0, 1.3f, -0.3f}, {2.0f, 1.2f, 2.6f}}, {{0, 1.95f, -0.3f}, {2.2f, 0.1f, 2.9f}}},
              {0.95f, 0.95f, 0.97f, 1}, {0.62f, 0.45f, 0.3f, 1}, {0.85f, 0.88f, 0.92f, 1}};
    case 3:  // open skiff
      return {5.0f, 2.0f, 0.5f, 0.4f, 2.5f,
              {{{0, 0.65f, -1.2f}, {0.6f, 0.5f, 0.6f}}, {{0, 0.55f, 0.5f}, {1.6f, 0.2f, 0.4f}}},
              {0.2f, 0.45f, 0.75f, 1}, {0.7f, 0.7f, 0.68f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    case 4:  // patrol boat
      return {9.0f, 3.0f, 1.1f, 0.8f, 1.5f,
              {{{0, 1.5f, -0.8f}, {2.4f, 1.4f, 3.4f}},
               {{0, 2.55f, -0.6f}, {1.8f, 0.7f, 1.8f}},
               {{0, 3.4f, -0.6f}, {0.12f, 1.0f, 0.12f}}},
              {0.35f, 0.38f, 0.4f, 1}, {0.5f, 0.52f, 0.5f, 1}, {0.8f, 0.8f, 0.78f, 1}};
    default:  // speedboat
      return {6.0f, 2.2f, 0.7f, 0.5f, 1.6f,
              {{{0, 0.85f, 0.6f}, {1.8f, 0.5f, 0.08f}, -30}, {{0, 0.75f, 0.1f}, {0.6f, 0.5f, 0.5f}}},
              {0.92f, 0.2f, 0.18f, 1}, {0.85f, 0.82f, 0.75f, 1}, {0.6f, 0.8f, 0.9f, 1}};
  }
}

// One cross-section of a hull: deck edge, chine and keel on each side.
std::array<Vec3, 5> hullSection(const BoatDesign& d, float t) {
  float z = (t - 0.5f) * d.length;
  // No narrowing up to t = 0.55, then a taper that reaches 1 at the bow, where the half width
  // shrinks to nothing and the left and right points meet.
  float narrow = t < 0.55f ? 0.0f : std::pow((t - 0.55f) / 0.45f, d.bowPower);
  // The stern is pinched to 92% and widens to the full beam at t = 0.08 without a step.
  float half = d.beam * 0.5f * (1 - narrow) * (t < 0.08f ? 0.92f + t : 1.0f);
  // The keel rises over the last fifth, to 30% of its depth at the bow.
  float keel = d.depth * (t < 0.8f ? 1.0f : 1.0f - 0.7f * (t - 0.8f) / 0.2f);
  float deckY = d.freeboard + 0.2f * t * t;
  return {Vec3{-half, deckY, z}, Vec3{-half * 0.85f, -keel * 0.35f, z}, Vec3{0, -keel, z},
          Vec3{half * 0.85f, -keel * 0.35f, z}, Vec3{half, deckY, z}};
}

}  // namespace

MeshPtr makeBoat(int variant) {
  const BoatDesign d = boatDesign(variant < 1 || variant > 4 ? 1 : variant);
  constexpr int kStations = 12;
  std::vector<std::array<Vec3, 5>> sections;
  for (int i = 0; i <= kStations; ++i) sections.push_back(hullSection(d, float(i) / kStations));
  // Halfway between keel and deck, -0.1 for the speedboat. Directions taken from this height point
  // out through the sides and down through the bottom, which flatQuad needs to choose the winding.
  float middleY = (d.freeboard - d.depth) * 0.5f;

  MeshBuilder b;
  b.setSubMesh(0);
  b.setColor(d.hull);
  for (int i = 0; i < kStations; ++i)
    for (int k = 0; k < 4; ++k) {
      const Vec3 &p0 = sections[size_t(i)][size_t(k)], &p1 = sections[size_t(i)][size_t(k + 1)];
      const Vec3 &q0 = sections[size_t(i + 1)][size_t(k)], &q1 = sections[size_t(i + 1)][size_t(k + 1)];
      Vec3 mid = (p0 + p1 + q0 + q1) * 0.25f;
      b.flatQuad(p0, q0, q1, p1, {mid.x, mid.y - middleY, 0});
    }
  const auto& stern = sections.front();
  for (int k = 0; k < 4; ++k)
    if (k != 2) b.flatTriangle(stern[2], stern[size_t(k)], stern[size_t(k + 1)], {0, 0, -1});
  // Fills the middle of the stern, between the keel and the two deck corners; the loop covers the
  // strips beyond it, out to the chines.
  b.flatTriangle(stern[2], stern[0], stern[4], {0, 0, -1});

  // Deck and cabin share sub-mesh 1 and differ by vertex colour; sub-mesh 0 is the hull alone.
  b.setSubMesh(1);
  b.setColor(d.deck);
  for (int i = 0; i < kStations; ++i)
    b.flatQuad(sections[size_t(i)][0], sections[size_t(i + 1)][0], sections[size_t(i + 1)][4], sections[size_t(i)][4],
               {0, 1, 0});
  b.setColor(d.cabin);
  for (const BoatPart& part : d.parts) b.box(part.center, part.size, Quat::euler(part.tiltDeg, 0, 0));
  return b.build("boat" + std::to_string(variant));
}

namespace {

// ---- shark ----

constexpr float kSharkBoneZ[] = {0.9f, 0.2f, -0.6f, -1.2f};

// The weight of a point of the shark at `z` along its chain of bones.
BoneWeight sharkWeight(float z) {
  // Bones stand at falling z, so the first one at or behind the point closes the segment it lies
  // in. z = -0.2 is midway between bone 1 at 0.2 and bone 2 at -0.6 and gets half of each. Points
  // ahead of the first bone or behind the last follow that bone alone.
  if (z >= kSharkBoneZ[0]) return singleBone(0);
  for (int i = 0; i < 3; ++i)
    if (z >= kSharkBoneZ[i + 1])
      return blendBones(i, i + 1, (kSharkBoneZ[i] - z) / (kSharkBoneZ[i] - kSharkBoneZ[i + 1]));
  return singleBone(3);
}

// Girth of the body from tail (0) to snout (1).
float sharkGirth(float t) {
  // Pairs of position and girth, sorted by position, with straight lines between them: t = 0.4
  // lies halfway from 0.2 to 0.32 and gives 0.26.
  static const float table[][2] = {{0, 0.03f},  {0.15f, 0.1f},  {0.3f, 0.2f}, {0.5f, 0.32f},
                                   {0.7f, 0.35f}, {0.85f, 0.28f}, {0.95f, 0.15f}, {1, 0.02f}};
  for (size_t i = 0; i + 1 < std::size(table); ++i)
    if (t <= table[i + 1][0])
      return table[i][1] + (table[i + 1][1] - table[i][1]) * (t - table[i][0]) / (table[i + 1][0] - table[i][0]);
  return table[std::size(table) - 1][1];
}

// A thin fin seen from both sides.
void fin(MeshBuilder& b, Vec3 a, Vec3 c, Vec3 d, Vec3 side) {
  // One weight for the three corners, taken at their mean z, keeps the fin stiff. The upper tail
  // lobe averages about -1.53, behind the last bone, and follows that bone alone.
  b.setWeights(sharkWeight((a.z + c.z + d.z) / 3));
  b.flatTriangle(a, c, d, side);
  b.flatTriangle(a, c, d, -side);
}

}  // namespace

// Builds a tube of 15 rings from tail to snout, adds fins and attaches a chain of four bones. The
// weights and the skeleton use the same bone positions, so moving a bone there keeps the two in
// step.
MeshPtr makeShark() {
  constexpr int kStations = 14, kAround = 10;
  const Color back{0.45f, 0.5f, 0.56f, 1}, belly{0.9f, 0.9f, 0.88f, 1};
  MeshBuilder b;
  std::vector<std::vector<int>> rings;
  for (int i = 0; i <= kStations; ++i) {
    float t = float(i) / kStations;
    float z = -1.5f + 3.0f * t;
    float girth = sharkGirth(t);
    b.setWeights(sharkWeight(z));
    std::vector<int> ring;
    for (int k = 0; k < kAround; ++k) {
      float a = 2 * kPi * float(k) / kAround;
      Vec3 p{std::cos(a) * girth * 0.85f, std::sin(a) * girth, z};
      // With ten points round the body this paints the four lowest, k = 6 to 9, as belly.
      b.setColor(std::sin(a) < -0.3f ? belly : back);
      ring.push_back(b.vertex(p, {p.x, p.y, 0}, {float(k) / kAround, t}));
    }
    rings.push_back(ring);
  }
  for (int i = 0; i < kStations; ++i)
    for (int k = 0; k < kAround; ++k) {
      int k1 = (k + 1) % kAround;
      int a = rings[size_t(i)][size_t(k)], c = rings[size_t(i)][size_t(k1)];
      int d = rings[size_t(i + 1)][size_t(k)], e = rings[size_t(i + 1)][size_t(k1)];
      Vec3 mid = (b.position(a) + b.position(e)) * 0.5f;
      Vec3 out{mid.x, mid.y, 0};
      b.triangleFacing(a, d, e, out);
      b.triangleFacing(a, e, c, out);
    }
  b.setColor(back);
  fin(b, {0, 0.3f, 0.6f}, {0, 0.75f, -0.05f}, {0, 0.3f, 0.05f}, {1, 0, 0});            // dorsal
  fin(b, {0, 0.05f, -1.3f}, {0, 0.6f, -1.8f}, {0, 0, -1.5f}, {1, 0, 0});               // tail, upper lobe
  fin(b, {0, -0.05f, -1.3f}, {0, -0.4f, -1.7f}, {0, 0, -1.5f}, {1, 0, 0});             // tail, lower lobe
  fin(b, {-0.25f, -0.12f, 0.55f}, {-0.75f, -0.32f, 0.1f}, {-0.25f, -0.12f, 0.2f}, {0, 1, 0});  // left pectoral
  fin(b, {0.25f, -0.12f, 0.55f}, {0.75f, -0.32f, 0.1f}, {0.25f, -0.12f, 0.2f}, {0, 1, 0});     // right pectoral

  MeshPtr mesh = b.build("shark");
  // Replaces the radial normals, which ignore the body's taper, with ones that follow the surface.
  // Fin faces have vertices of their own and stay flat.
  mesh->recalculateNormals();
  std::vector<MeshBone> bones;
  const char* paths[] = {"Head", "Head/Body", "Head/Body/Tail1", "Head/Body/Tail1/Tail2"};
  for (int i = 0; i < 4; ++i) {
    // Offsets are relative to the parent bone, so the four come out as 0.9, -0.7, -0.8 and -0.6.
    float parentZ = i == 0 ? 0.0f : kSharkBoneZ[i - 1];
    bones.push_back({paths[i], i - 1, {0, 0, kSharkBoneZ[i] - parentZ}, Quat::identity()});
  }
  mesh->setSkeleton(std::move(bones));
  return mesh;
}

namespace {

// ---- humanoid ----

struct HumanPart {
  // Must name an earlier row: both the bone paths and setSkeleton need the parent done first.
  int parent;          // index into kHumanoidBones, -1 for the hips
  // The part turns about this point, not the middle of its box: the left lower arm has its joint
  // at y = 1.17 and its box centre at 1.03.
  Vec3 joint;          // the bone's rest position in the model's space
  Vec3 boxCenter, boxSize;
  int look;            // 0 skin, 1 shirt, 2 trousers, 3 shoes
};

// In the order of kHumanoidBones.
const HumanPart kHumanParts[] = {
    {-1, {0, 0.95f, 0}, {0, 0.93f, 0}, {0.34f, 0.16f, 0.2f}, 2},           // Hips
    {0, {0, 1.05f, 0}, {0, 1.13f, 0}, {0.32f, 0.2f, 0.18f}, 1},            // Spine
    {1, {0, 1.25f, 0}, {0, 1.35f, 0}, {0.38f, 0.26f, 0.22f}, 1},           // Chest
    {2, {0, 1.5f, 0}, {0, 1.54f, 0}, {0.1f, 0.08f, 0.1f}, 0},              // Neck
    {3, {0, 1.6f, 0}, {0, 1.7f, 0.01f}, {0.2f, 0.22f, 0.22f}, 0},          // Head
    {2, {-0.25f, 1.45f, 0}, {-0.25f, 1.31f, 0}, {0.09f, 0.28f, 0.09f}, 1}, // LeftUpperArm
    {5, {-0.25f, 1.17f, 0}, {-0.25f, 1.03f, 0}, {0.08f, 0.27f, 0.08f}, 1}, // LeftLowerArm
    {6, {-0.25f, 0.9f, 0}, {-0.25f, 0.83f, 0}, {0.07f, 0.14f, 0.1f}, 0},   // LeftHand
    {2, {0.25f, 1.45f, 0}, {0.25f, 1.31f, 0}, {0.09f, 0.28f, 0.09f}, 1},   // RightUpperArm
    {8, {0.25f, 1.17f, 0}, {0.25f, 1.03f, 0}, {0.08f, 0.27f, 0.08f}, 1},   // RightLowerArm
    {9, {0.25f, 0.9f, 0}, {0.25f, 0.83f, 0}, {0.07f, 0.14f, 0.1f}, 0},     // RightHand
    {0, {-0.1f, 0.9f, 0}, {-0.1f, 0.7f, 0}, {0.13f, 0.4f, 0.14f}, 2},      // LeftUpperLeg
    {11, {-0.1f, 0.5f, 0}, {-0.1f, 0.3f, 0}, {0.11f, 0.4f, 0.12f}, 2},     // LeftLowerLeg
    {12, {-0.1f, 0.1f, 0}, {-0.1f, 0.04f, 0.06f}, {0.11f, 0.08f, 0.26f}, 3}, // LeftFoot
    {0, {0.1f, 0.9f, 0}, {0.1f, 0.7f, 0}, {0.13f, 0.4f, 0.14f}, 2},        // RightUpperLeg
    {14, {0.1f, 0.5f, 0}, {0.1f, 0.3f, 0}, {0.11f, 0.4f, 0.12f}, 2},       // RightLowerLeg
    {15, {0.1f, 0.1f, 0}, {0.1f, 0.04f, 0.06f}, {0.11f, 0.08f, 0.26f}, 3}, // RightFoot
};
// Rows take their bone names by index, so this catches a missing row, though not two rows swapped.
static_assert(std::size(kHumanParts) == kHumanoidBones.size());

}  // namespace

// Binds each box wholly to the bone of the same index, so the parts move rigidly and nothing
// stretches at the joints.
MeshPtr makeHumanoid() {
  const Color looks[] = {{0.87f, 0.7f, 0.56f, 1}, {0.2f, 0.4f, 0.7f, 1}, {0.25f, 0.25f, 0.3f, 1}, {0.15f, 0.1f, 0.08f, 1}};
  MeshBuilder b;
  for (size_t i = 0; i < std::size(kHumanParts); ++i) {
    b.setBone(int(i));
    b.setColor(looks[kHumanParts[i].look]);
    b.box(kHumanParts[i].boxCenter, kHumanParts[i].boxSize);
  }
  MeshPtr mesh = b.build("humanoid");
  std::vector<MeshBone> bones;
  std::vector<std::string> paths;
  for (size_t i = 0; i < std::size(kHumanParts); ++i) {
    const HumanPart& part = kHumanParts[i];
    std::string name(kHumanoidBones[i]);
    paths.push_back(part.parent < 0 ? name : paths[size_t(part.parent)] + "/" + name);
    // Rest rotations are identity, so subtracting the parent's joint gives the local offset; the
    // spine sits 0.1 above the hips.
    Vec3 parentJoint = part.parent < 0 ? Vec3::zero() : kHumanParts[size_t(part.parent)].joint;
    bones.push_back({paths.back(), part.parent, part.joint - parentJoint, Quat::identity()});
  }
  mesh->setSkeleton(std::move(bones));
  return mesh;
}

// ---- island ----

MeshPtr makeIsland() {
  // Builds a disc of flat triangles: a fan round the top, then six bands out to radius 14, with
  // rings 2 apart.
  constexpr int kRings = 7, kAround = 20;
  constexpr float kRadius = 14;
  // About 2 high in the middle, falling to -0.4 at the rim. The noise fades out with distance, so
  // the rim is level.
  auto height = [](float x, float z) {
    float r = std::min(1.0f, std::sqrt(x * x + z * z) / kRadius);
    return 2.4f * (1 - r * r) - 0.4f + 1.2f * (perlin(x * 0.21f + 3.1f, z * 0.21f + 7.3f) - 0.5f) * (1 - r);
  };
  auto point = [&](int ring, int k) {
    float r = kRadius * float(ring) / kRings;
    // k wraps, so point 20 repeats point 0 exactly and the ring closes. Odd rings turn by 9
    // degrees, half of the 18-degree step.
    float a = 2 * kPi * float(k % kAround) / kAround + (ring % 2 ? kPi / kAround : 0);
    float x = std::cos(a) * r, z = std::sin(a) * r;
    return Vec3{x, height(x, z), z};
  };
  const Color sand{0.86f, 0.8f, 0.6f, 1}, grass{0.35f, 0.6f, 0.3f, 1};
  MeshBuilder b;
  auto face = [&](Vec3 p, Vec3 q, Vec3 s) {
    // Decided per triangle by mean height, so the edge of the sand follows triangle sides.
    bool beach = (p.y + q.y + s.y) / 3 < 0.5f;
    b.setSubMesh(beach ? 0 : 1);
    b.setColor(beach ? sand : grass);
    b.flatTriangle(p, q, s, {0, 1, 0});
  };
  Vec3 top = point(0, 0);
  for (int k = 0; k < kAround; ++k) face(top, point(1, k), point(1, k + 1));
  for (int ring = 1; ring < kRings; ++ring)
    for (int k = 0; k < kAround; ++k) {
      // Odd rings sit half a step round: each point of one ring lies between two of the next.
      Vec3 in0 = point(ring, k), in1 = point(ring, k + 1), out0 = point(ring + 1, k), out1 = point(ring + 1, k + 1);
      // From an even ring, out0 lies between in0 and in1, at 9 degrees between 0 and 18; from an
      // odd one, in0 lies between out0 and out1. The diagonal is chosen to match, which avoids
      // long thin triangles.
      if (ring % 2 == 0) {
        face(in0, out0, in1);
        face(in1, out0, out1);
      } else {
        face(out0, in0, out1);
        face(in0, out1, in1);
      }
    }
  return b.build("island");
}

}  // namespace sea
