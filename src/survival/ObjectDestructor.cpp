// The timed self-destructor.
#include "survival/ObjectDestructor.h"

#include <vector>

namespace sea {

// Schedules DestroyNow by name at creation and tags the object at start; DestroyNow can also be
// called earlier as a registered operation.
void ObjectDestructor::onCreate() { callLater("DestroyNow", m_TimeOut); }

void ObjectDestructor::onStart() { object().setTag("fire"); }

void ObjectDestructor::DestroyNow() {
  if (m_DetachChildren) {
    // The children are copied first because unparenting changes the child list, and a direct loop
    // would skip some.
    std::vector<Transform*> children;
    for (size_t i = 0; i < transform().childCount(); ++i) children.push_back(transform().child(i));
    for (Transform* child : children) child->setParent(nullptr);
  }
  destroy(object());
}

void ObjectDestructor::describe(TypeInfo<ObjectDestructor>& t) {
  t.field("m_TimeOut", &ObjectDestructor::m_TimeOut);
  t.field("m_DetachChildren", &ObjectDestructor::m_DetachChildren);
  t.op("DestroyNow", &ObjectDestructor::DestroyNow);
}

SEA_REGISTER(ObjectDestructor);

}  // namespace sea
