// The bone layouts of our procedural models.
#include "engine/anim/ProceduralRigs.h"

#include "platform/scenes.h"

namespace sea {

namespace {

// Turns short tables of parent, name and offset into bone layouts, and a layout into child objects
// of a model. The tables name a parent by its bare bone name; makeLayout expands that into a
// slash-separated path, and buildRig splits the path again to find the parent object. Both go
// through the bones once from front to back, so a parent has to stand before its children.
// findRigLayout builds both layouts on its first call and afterwards hands out pointers to the
// same two objects.
struct BoneDef {
  std::string parent;  // name of the parent bone; empty for the model itself
  std::string name;
  Vec3 position;
};

// "Hips" under "Bip01" becomes "Bip01/Hips"; "Spine" under "Hips" then matches the ending "/Hips"
// and becomes "Bip01/Hips/Spine". A parent not found among the bones added so far leaves the bone
// at the top level under its bare name.
RigLayout makeLayout(std::string name, const std::vector<BoneDef>& defs) {
  RigLayout layout;
  layout.name = std::move(name);
  for (const BoneDef& s : defs) {
    std::string path = s.name;
    if (!s.parent.empty())
      for (const RigBone& b : layout.bones)
        if (b.path == s.parent || b.path.ends_with("/" + s.parent)) path = b.path + "/" + s.name;
    layout.bones.push_back({path, s.position});
  }
  return layout;
}

// Both sides of a limb chain hung from `parent`: left at -x, right at +x.
void addLimbs(std::vector<BoneDef>& defs, const std::string& parent,
              std::initializer_list<std::pair<const char*, Vec3>> chain) {
  for (const std::string side : {"Left", "Right"}) {
    const float sx = side == "Left" ? -1.0f : 1.0f;
    std::string up = parent;
    for (const auto& [bone, offset] : chain) {
      defs.push_back({up, side + bone, {offset.x * sx, offset.y, offset.z}});
      // The next bone hangs from this one, so the chain's offsets are from joint to joint.
      up = side + bone;
    }
  }
}

RigLayout humanoid() {
  std::vector<BoneDef> defs = {
      {"", "Bip01", {0, 0, 0}},         {"Bip01", "Hips", {0, 0.95f, 0}}, {"Hips", "Spine", {0, 0.12f, 0}},
      {"Spine", "Chest", {0, 0.2f, 0}}, {"Chest", "Neck", {0, 0.22f, 0}}, {"Neck", "Head", {0, 0.1f, 0}},
  };
  addLimbs(defs, "Chest",
           {{"Shoulder", {0.06f, 0.18f, 0}},
            {"UpperArm", {0.12f, 0, 0}},
            {"LowerArm", {0, -0.28f, 0}},
            {"Hand", {0, -0.26f, 0}}});
  // The heights down a leg add up to 0.95 - 0.05 - 0.42 - 0.42 - 0.06 = 0, which puts the toes at
  // ground level; a changed length here needs the hips moved to match.
  addLimbs(defs, "Hips",
           {{"UpperLeg", {0.1f, -0.05f, 0}},
            {"LowerLeg", {0, -0.42f, 0}},
            {"Foot", {0, -0.42f, 0}},
            {"Toes", {0, -0.06f, 0.12f}}});
  RigLayout layout = makeLayout("humanoid", defs);
  auto rig = std::make_shared<HumanRig>();
  rig->name = "humanoid";
  for (size_t i = 0; i < size_t(HumanBone::Count); ++i) {
    const std::string role = humanBoneName(HumanBone(i));
    for (const RigBone& b : layout.bones)
      if (b.path.ends_with("/" + role)) rig->bones[i] = b.path;
  }
  layout.human = std::move(rig);
  return layout;
}

RigLayout shark() {
  return makeLayout("shark", {
                                 {"", "Body", {0, 0, 0}},
                                 {"Body", "Head", {0, 0, 0.7f}},
                                 {"Head", "Jaw", {0, -0.1f, 0.25f}},
                                 {"Body", "Tail1", {0, 0, -0.6f}},
                                 {"Tail1", "Tail2", {0, 0, -0.5f}},
                                 {"Tail2", "TailFin", {0, 0, -0.4f}},
                                 {"Body", "LeftFin", {-0.3f, -0.1f, 0.2f}},
                                 {"Body", "RightFin", {0.3f, -0.1f, 0.2f}},
                                 {"Body", "DorsalFin", {0, 0.35f, 0}},
                             });
}

}  // namespace

const RigLayout* findRigLayout(std::string_view name) {
  static const RigLayout kHumanoid = humanoid();
  static const RigLayout kShark = shark();
  if (name == kHumanoid.name) return &kHumanoid;
  if (name == kShark.name) return &kShark;
  return nullptr;
}

std::vector<RigBone> rigLayoutBones(std::string_view layout) {
  const RigLayout* found = findRigLayout(layout);
  return found ? found->bones : std::vector<RigBone>{};
}

void buildRig(const RigLayout& layout, SceneObject& model) {
  for (const RigBone& b : layout.bones) {
    const size_t slash = b.path.rfind('/');
    // A path without a slash hangs from the model itself. Otherwise the lookup relies on the
    // parent's object having been created earlier in this loop.
    SceneObject* parent = slash == std::string::npos ? &model : model.findChild(b.path.substr(0, slash));
    SceneObject& bone = createObject(b.path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    bone.transform().setLocalPosition(b.position);
  }
}

}  // namespace sea
