// The seven weapons the shop sells, each a handful of coloured boxes: wood,
// steel and string, barrel or point along +Z, grip at the origin; one
// sub-mesh, coloured by vertex. Scene files name them "procedural:bow",
// "procedural:rifle", "procedural:shotgun", "procedural:huntingRifle",
// "procedural:woodenSpear", "procedural:ironSpear" and "procedural:revolver".
#include <vector>

#include "platform/mesh.h"
#include "platform/mesh_builder.h"

namespace sea {

namespace {

constexpr Color kWood{0.55f, 0.35f, 0.18f, 1};
constexpr Color kDarkWood{0.36f, 0.22f, 0.11f, 1};
constexpr Color kSteel{0.32f, 0.34f, 0.37f, 1};
constexpr Color kBright{0.72f, 0.74f, 0.76f, 1};
constexpr Color kString{0.9f, 0.88f, 0.8f, 1};

// The values serve only as switch cases and template arguments, so their order carries no meaning
// here.
enum class WeaponModel { Bow, Rifle, Shotgun, HuntingRifle, WoodenSpear, IronSpear, Revolver };

// The tilt comes last and has a default, so rows for upright boxes leave it out.
struct WeaponPart {
  Vec3 center;
  Vec3 size;
  Color color;
  float tiltDeg = 0;  // about X: limbs of the bow, the revolver's grip
};

std::vector<WeaponPart> weaponParts(WeaponModel model) {
  switch (model) {
    case WeaponModel::Bow:
      // The limbs mirror each other above and below the grip. Tilted by 12 degrees, a 0.56 m limb
      // centred at 0.33 reaches about 0.6 m, which is half the 1.2 m string, so a change to one
      // calls for a change to the other.
      return {{{0, 0, 0}, {0.05f, 0.12f, 0.05f}, kDarkWood},
              {{0, 0.33f, 0.06f}, {0.04f, 0.56f, 0.04f}, kWood, -12},
              {{0, -0.33f, 0.06f}, {0.04f, 0.56f, 0.04f}, kWood, 12},
              {{0, 0, 0.13f}, {0.01f, 1.2f, 0.01f}, kString}};
    case WeaponModel::Rifle:
      // Neighbouring boxes overlap along z so that no gap shows: the rear box ends at -0.15 where
      // the body starts at -0.175, and the barrel starts at 0.25 inside a body that ends at 0.275.
      return {{{0, 0, -0.3f}, {0.06f, 0.14f, 0.3f}, kSteel},
              {{0, 0.02f, 0.05f}, {0.07f, 0.12f, 0.45f}, kSteel},
              {{0, 0.04f, 0.5f}, {0.03f, 0.03f, 0.5f}, kSteel},
              {{0, -0.12f, 0.12f}, {0.05f, 0.18f, 0.07f}, kDarkWood},
              {{0, -0.1f, -0.1f}, {0.05f, 0.14f, 0.05f}, kSteel, 15}};
    case WeaponModel::Shotgun:
      return {{{0, -0.03f, -0.35f}, {0.06f, 0.12f, 0.35f}, kWood},
              {{0, 0.01f, 0.0f}, {0.07f, 0.09f, 0.3f}, kSteel},
              {{0, 0.03f, 0.5f}, {0.05f, 0.05f, 0.75f}, kSteel},
              {{0, -0.03f, 0.35f}, {0.06f, 0.05f, 0.3f}, kWood}};
    case WeaponModel::HuntingRifle:
      return {{{0, -0.02f, -0.35f}, {0.05f, 0.13f, 0.4f}, kWood},
              {{0, 0.01f, 0.15f}, {0.05f, 0.07f, 0.6f}, kWood},
              {{0, 0.04f, 0.6f}, {0.025f, 0.025f, 0.7f}, kSteel},
              {{0, 0.1f, 0.1f}, {0.035f, 0.035f, 0.3f}, kSteel}};
    case WeaponModel::WoodenSpear:
      // The shaft is centred on the origin and ends at z = 0.9, exactly where the point begins
      // (0.98 - 0.08).
      return {{{0, 0, 0}, {0.035f, 0.035f, 1.8f}, kWood},
              {{0, 0, 0.98f}, {0.02f, 0.02f, 0.16f}, kDarkWood}};
    case WeaponModel::IronSpear:
      // The head starts at 0.88, inside the shaft, and its narrower tip carries on from 1.02 to
      // 1.1.
      return {{{0, 0, 0}, {0.035f, 0.035f, 1.8f}, kDarkWood},
              {{0, 0, 0.95f}, {0.06f, 0.015f, 0.14f}, kBright},
              {{0, 0, 1.06f}, {0.025f, 0.01f, 0.08f}, kBright}};
    case WeaponModel::Revolver:
      return {{{0, 0, 0.02f}, {0.05f, 0.06f, 0.1f}, kSteel},
              {{0, 0.01f, 0.14f}, {0.025f, 0.025f, 0.18f}, kSteel},
              {{0, -0.09f, -0.04f}, {0.04f, 0.14f, 0.05f}, kDarkWood, -20}};
  }
  // Reached only by a value outside the enum; the empty list then adds no boxes to the mesh.
  return {};
}

MeshPtr makeWeapon(WeaponModel model) {
  MeshBuilder b;
  b.setSubMesh(0);
  for (const WeaponPart& part : weaponParts(model)) {
    // Set before the box, because the builder's colour applies to what is added after it.
    b.setColor(part.color);
    b.box(part.center, part.size, Quat::euler(part.tiltDeg, 0, 0));
  }
  // All seven meshes are built under this one name; the registrations below tell them apart.
  return b.build("weapon");
}

template <WeaponModel Model>
MeshPtr weapon() {
  return makeWeapon(Model);
}

}  // namespace

// These names are the ones scene files use after "procedural:", so renaming one means changing the
// scenes too.
SEA_REGISTER_MESH(bow, weapon<WeaponModel::Bow>);
SEA_REGISTER_MESH(rifle, weapon<WeaponModel::Rifle>);
SEA_REGISTER_MESH(shotgun, weapon<WeaponModel::Shotgun>);
SEA_REGISTER_MESH(huntingRifle, weapon<WeaponModel::HuntingRifle>);
SEA_REGISTER_MESH(woodenSpear, weapon<WeaponModel::WoodenSpear>);
SEA_REGISTER_MESH(ironSpear, weapon<WeaponModel::IronSpear>);
SEA_REGISTER_MESH(revolver, weapon<WeaponModel::Revolver>);

}  // namespace sea
