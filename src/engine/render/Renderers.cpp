// Mesh filters and renderers: their fields, own copies of meshes and
// materials, and bounds.
#include "engine/render/RenderService.h"
#include "platform/render.h"

namespace sea {

// Gives a component its own copy of a mesh or material when a caller asks for one to change, and
// leaves it shared until then. mesh() and material() put the copy in place of the shared pointer
// and return the same copy on later calls; assigning another asset means a new copy next time.
// Reading sharedMesh or sharedMaterials directly copies nothing. Renderers are listed with the
// render service from onEnable() to onDisable(), and MeshRenderer draws what its object's
// MeshFilter holds.
Mesh& MeshFilter::mesh() {
  if (!sharedMesh) throw MissingReference(Component::describe() + " has no mesh");
  if (!ownsMesh()) {
    MeshPtr own = sharedMesh->copy();
    own->name += " Instance";
    sharedMesh = own;
    ownCopy_ = own;
  }
  return *sharedMesh;
}

void MeshFilter::inspect(Value& out) const {
  out.set("mesh", sharedMesh ? Value(sharedMesh->name) : Value());
  out.set("vertices", int64_t(sharedMesh ? sharedMesh->vertexCount() : 0));
}

void MeshFilter::describe(TypeInfo<MeshFilter>& t) { t.field("mesh", &MeshFilter::sharedMesh); }

SEA_REGISTER(MeshFilter);

// ---- Renderer ----

void Renderer::setSharedMaterial(MaterialPtr m) {
  // Only the first slot changes; further slots keep their materials.
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
  else sharedMaterials.front() = std::move(m);
}

// The same control block: the copy this renderer made, and still alive
// since `m` holds it (no shared_ptr is made and dropped to find out).
bool Renderer::isOwnCopy(const MaterialPtr& m) const {
  for (const auto& own : ownCopies_)
    if (!own.owner_before(m) && !m.owner_before(own)) return true;
  return false;
}

Material& Renderer::material(size_t index) {
  if (index >= sharedMaterials.size() || !sharedMaterials[index])
    throw MissingReference(Component::describe() + " has no material " + std::to_string(index));
  MaterialPtr& slot = sharedMaterials[index];
  if (!isOwnCopy(slot)) {
    // Copies that nothing holds any more are forgotten here, so the list does not keep growing as
    // materials are swapped.
    std::erase_if(ownCopies_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
    slot = slot->copy(slot->name + " (Instance)");
    // The slot keeps the copy alive; this entry is weak. One material shared by two slots ends up
    // as two separate copies.
    ownCopies_.push_back(slot);
  }
  return *slot;
}

std::vector<MaterialPtr> Renderer::materials() {
  // Empty slots are passed over, since material() throws on them, and stay in the list so that
  // indices still match.
  for (size_t i = 0; i < sharedMaterials.size(); ++i)
    if (sharedMaterials[i]) material(i);
  return sharedMaterials;
}

void Renderer::onEnable() { renderService().add(*this); }
void Renderer::onDisable() { renderService().remove(*this); }

void Renderer::inspect(Value& out) const {
  Value::List names;
  for (const auto& m : sharedMaterials) names.push_back(m ? Value(m->name) : Value());
  out.set("materials", std::move(names));
}

void Renderer::describe(TypeInfo<Renderer>& t) {
  t.field("materials", &Renderer::sharedMaterials);
  t.field("castShadows", &Renderer::castShadows);
  t.field("receiveShadows", &Renderer::receiveShadows);
}

// ---- MeshRenderer ----

const Mesh* MeshRenderer::drawnMesh() const {
  auto* filter = getComponent<MeshFilter>();
  return filter ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = drawnMesh();
  // Without a mesh the bounds shrink to a point at the object's position.
  if (!mesh) return Bounds(transform().position(), Vec3::zero());
  return mesh->bounds().transformed(transform().localToWorldMatrix());
}

void MeshRenderer::describe(TypeInfo<MeshRenderer>& t) { t.base<Renderer>(); }

SEA_REGISTER(MeshRenderer);

}  // namespace sea
