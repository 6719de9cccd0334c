// The cannibal group's reset.
#include "enemies/CannibalResetter.h"

#include "platform/input.h"
#include "platform/scenes.h"

namespace sea {

void CannibalResetter::onStart() { ResetCannibals(); }

void CannibalResetter::onFrame() {
  if (Input::keyDown(KeyCode::O)) ResetCannibals();
}

void CannibalResetter::ResetCannibals() {
  // Destroys take effect at the end of the frame: the walk over the
  // children sees them all, and the new cannibals stay.
  Transform& container = *m_Container;
  for (size_t i = 0; i < container.childCount(); ++i) destroy(container.child(i)->object());
  for (const Ref<Transform>& point : m_SpawnPoints)
    instantiate(*m_CannibalTemplate, point->position(), point->rotation(), &container.object());
}

void CannibalResetter::describe(TypeInfo<CannibalResetter>& t) {
  t.field("m_CannibalTemplate", &CannibalResetter::m_CannibalTemplate);
  t.field("m_SpawnPoints", &CannibalResetter::m_SpawnPoints);
  t.field("m_Container", &CannibalResetter::m_Container);
  t.op("ResetCannibals", &CannibalResetter::ResetCannibals);
}

SEA_REGISTER(CannibalResetter);

}  // namespace sea
