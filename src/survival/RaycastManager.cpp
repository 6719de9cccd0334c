// The look step and the single interaction.
#include "survival/RaycastManager.h"

namespace sea {

// Casts a ray from the view's centre each frame, publishes the result as RaycastData on the
// player's hub and calls the interactable that was hit. Try_InteractOnce casts no ray of its own:
// it is set as the tryer of InteractOnce and acts on the data last left on the hub.
PlayerEventHandler& RaycastManager::Player() { return hubOf(*this, player_); }

void RaycastManager::onStart() {
  auto alive = [token = lifeToken()] { return !token.expired(); };
  Player().InteractOnce.SetTryer([this, alive] { return alive() && Try_InteractOnce(); });
  Player().Sleep.AddStartListener([this, alive] {
    if (alive()) Player().RaycastData.Set(std::nullopt);
  });
}

void RaycastManager::onFrame() {
  PlayerEventHandler& player = Player();
  // Kept as a copy, since Set below replaces the hub's value before the comparison with the
  // previous hit.
  const MaybeRaycast prev = player.RaycastData.Get();
  m_WorldCamera.setLabel("m_WorldCamera");
  const Ray ray = m_WorldCamera->viewportPointToRay({0.5f, 0.5f});
  // The view starts inside the player's own capsule, which a ray from inside does not hit.
  RaycastHit hit;
  if (Physics::raycast(ray, hit, m_RayLength, m_LayerMask, TriggerQuery::Ignore)) {
    RaycastData next;
    next.HitObject = &hit.collider->object();
    next.HitInfo = hit;
    auto* interactable = hit.collider->getComponent<Interactable>();
    if (interactable && interactable->enabled()) {
      next.InteractableObject = interactable;
      next.IsInteractive = true;
    }
    // Published before the callbacks, so that an interactable reading the hub sees the current
    // hit.
    player.RaycastData.Set(next);
    if (next.IsInteractive) {
      if (prev && next.InteractableObject != prev->InteractableObject)
        next.InteractableObject->OnRaycastStart(player);
      else
        next.InteractableObject->OnRaycastUpdate(player);
    }
  } else {
    if (prev && prev->IsInteractive && prev->InteractableObject) prev->InteractableObject->OnRaycastEnd(player);
    player.RaycastData.Set(std::nullopt);
  }
  const MaybeRaycast& now = player.RaycastData.Get();
  // No hit counts as not close; with a threshold of 1 a hit at 0.6 is close and one at 1.2, still
  // within a ray of 1.5, is not.
  player.IsCloseToAnObject.Set(now && now->HitInfo.distance < m_TooCloseThreeshold);
}

bool RaycastManager::Try_InteractOnce() {
  const MaybeRaycast& data = Player().RaycastData.Get();
  if (data && data->IsInteractive && data->InteractableObject) {
    Interactable& used = *data->InteractableObject;
    // The sound comes first because it needs the object's position, which an OnInteract that
    // removes the object would take away.
    if (used.m_InteractionSound) AudioSource::playClipAtPoint(used.m_InteractionSound, used.transform().position());
    used.OnInteract(Player());
  }
  // Reported as done even when there was nothing to use.
  return true;
}

void RaycastManager::describe(TypeInfo<RaycastManager>& t) {
  t.field("m_WorldCamera", &RaycastManager::m_WorldCamera);
  t.field("m_RayLength", &RaycastManager::m_RayLength);
  t.field("m_TooCloseThreeshold", &RaycastManager::m_TooCloseThreeshold);
  t.field("m_LayerMask", &RaycastManager::m_LayerMask);
  t.op("Try_InteractOnce", &RaycastManager::Try_InteractOnce);
}

SEA_REGISTER(RaycastManager);

}  // namespace sea
