// The four boats, each a lofted hull (sub-mesh 0, painted) with a deck and
// a cabin of its own shape (sub-mesh 1); 6 to 9 m long, facing +Z with Y
// up. Scene files name them "procedural:boat1" … "procedural:boat4".
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/mesh.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

// ---- boats ----

struct BoatPart {
  // The centre's y counts from the hull's own zero, not from the deck, so a box rests at deck
  // height when its centre is freeboard plus half its height. For the cruiser's cabin that is 0.7
  // + 0.6 = 1.3.
  Vec3 center;
  Vec3 size;
  float tiltDeg = 0;  // about X, for windscreens
};

struct BoatDesign {
  // Depth reaches down from y = 0 to the keel, freeboard up from it to the deck edge at the stern.
  float length, beam, depth, freeboard;
  // A higher power holds the full beam further forward: halfway along the narrowing part the
  // patrol boat (1.5) has lost about 35 % of its width, the skiff (2.5) about 18 %.
  float bowPower;  // how sharply the bow narrows
  std::vector<BoatPart> parts;
  Color hull, deck, cabin;
};

// The values fill BoatDesign by position, so reordering its fields means reordering every row
// here.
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
  float narrow = t < 0.55f ? 0.0f : std::pow((t - 0.55f) / 0.45f, d.bowPower);
  // At the stern the hull is 8 % narrower; 0.92 + t reaches 1 at t = 0.08, so the side has no step
  // there.
  float half = d.beam * 0.5f * (1 - narrow) * (t < 0.08f ? 0.92f + t : 1.0f);
  // Level up to t = 0.8, then rising to 30 % of the depth at the bow: 0.21 m for the speedboat's
  // 0.7.
  float keel = d.depth * (t < 0.8f ? 1.0f : 1.0f - 0.7f * (t - 0.8f) / 0.2f);
  float deckY = d.freeboard + 0.2f * t * t;
  return {Vec3{-half, deckY, z}, Vec3{-half * 0.85f, -keel * 0.35f, z}, Vec3{0, -keel, z},
          Vec3{half * 0.85f, -keel * 0.35f, z}, Vec3{half, deckY, z}};
}

// Variant 1 … 4; others give variant 1.
MeshPtr makeBoat(int variant) {
  const BoatDesign d = boatDesign(variant < 1 || variant > 4 ? 1 : variant);
  constexpr int kStations = 12;
  std::vector<std::array<Vec3, 5>> sections;
  for (int i = 0; i <= kStations; ++i) sections.push_back(hullSection(d, float(i) / kStations));
  float middleY = (d.freeboard - d.depth) * 0.5f;

  MeshBuilder b;
  b.setSubMesh(0);
  b.setColor(d.hull);
  for (int i = 0; i < kStations; ++i)
    for (int k = 0; k < 4; ++k) {
      const Vec3 &p0 = sections[size_t(i)][size_t(k)], &p1 = sections[size_t(i)][size_t(k + 1)];
      const Vec3 &q0 = sections[size_t(i + 1)][size_t(k)], &q1 = sections[size_t(i + 1)][size_t(k + 1)];
      // Seen from middleY, halfway between keel and stern deck, the quad's centre gives the
      // outward direction for both the sides and the bottom.
      Vec3 mid = (p0 + p1 + q0 + q1) * 0.25f;
      b.flatQuad(p0, q0, q1, p1, {mid.x, mid.y - middleY, 0});
    }
  // Only this end needs closing, since the width shrinks to nothing at the bow.
  const auto& stern = sections.front();
  for (int k = 0; k < 4; ++k)
    if (k != 2) b.flatTriangle(stern[2], stern[size_t(k)], stern[size_t(k + 1)], {0, 0, -1});
  b.flatTriangle(stern[2], stern[0], stern[4], {0, 0, -1});

  b.setSubMesh(1);
  b.setColor(d.deck);
  for (int i = 0; i < kStations; ++i)
    b.flatQuad(sections[size_t(i)][0], sections[size_t(i + 1)][0], sections[size_t(i + 1)][4], sections[size_t(i)][4],
               {0, 1, 0});
  b.setColor(d.cabin);
  for (const BoatPart& part : d.parts) b.box(part.center, part.size, Quat::euler(part.tiltDeg, 0, 0));
  return b.build("boat" + std::to_string(variant));
}

// Turns the variant into a function without parameters, the form the registrations below are
// given.
template <int Variant>
MeshPtr boat() {
  return makeBoat(Variant);
}

}  // namespace

SEA_REGISTER_MESH(boat1, boat<1>);
SEA_REGISTER_MESH(boat2, boat<2>);
SEA_REGISTER_MESH(boat3, boat<3>);
SEA_REGISTER_MESH(boat4, boat<4>);

}  // namespace sea

