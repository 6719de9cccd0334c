// Interactable objects, sleeping, building pieces and the time of day
// (see kits/survival/World.h).
#include <algorithm>
#include <cmath>

#include "kits/survival/PlayerSleep.h"
#include "kits/survival/EntityEventHandler.h"
#include "kits/survival/HudMessage.h"
#include "kits/survival/Items.h"
#include "platform/scenes.h"
#include "kits/survival/StabilityPoint.h"

namespace sea {

// Runs the objects a player uses on foot, the sleep cycle, the support check of building pieces
// and the clock behind the sun. OnInteract is the way in for pick-ups, doors, campfires and
// sleeping bags. A sleeping bag only asks the player's hub; PlayerSleep answers, and if it is
// night when the sleep ends, it moves the hour that TimeOfDay reads on its next frame. Burning,
// sleeping and support checks run on timers or routines, not on frame updates.
void Interactable::describe(TypeInfo<Interactable>& t) {
  t.field("m_InteractionText", &Interactable::m_InteractionText);
  t.field("m_InteractionSound", &Interactable::m_InteractionSound);
}

// ---- pick-ups ----

void PickupItem::OnInteract(PlayerEventHandler&) {
  auto* inventory = findFirst<InventoryController>(true);
  if (!inventory || m_Amount <= 0) return;
  const ItemDatabase* db = inventory->Database();
  if (!db || !db->FindItemByName(m_ItemName)) {
    // A pick-up the item table does not know stays where it lies.
    logError(Component::describe() + ": no item '" + m_ItemName + "' in the item database; it stays");
    HudMessage::Show("拿不起来：不认识的物品");
    return;
  }
  // What one container takes is subtracted before the next is asked: of 5 lying here, with room
  // for 3 in the inventory, 2 go on to the hotbar.
  for (const char* container : {"Inventory", "Hotbar"}) {
    if (m_Amount <= 0) break;
    if (!inventory->GetContainerWithName(container)) continue;
    int added = 0;
    inventory->AddItemToCollection(m_ItemName, m_Amount, container, added);
    m_Amount -= added;
  }
  if (m_Amount <= 0) destroy(object());
  else HudMessage::Show("背包已满，" + m_InteractionText + " 留在原地");
}

void PickupItem::describe(TypeInfo<PickupItem>& t) {
  t.base<Interactable>();
  t.field("m_ItemName", &PickupItem::m_ItemName);
  t.field("m_Amount", &PickupItem::m_Amount);
}

// ---- doors ----

void Door::onCreate() {
  // The rotation set in the scene counts as shut, even for a door that starts open.
  closed_ = transform().localRotation();
  angle_ = m_Open ? m_OpenAngle : 0;
}

void Door::onFrame() {
  // A toggle in mid-swing turns back from the current angle. At 180 degrees a second, a 90 degree
  // swing takes half a second.
  angle_ = moveTowards(angle_, m_Open ? m_OpenAngle : 0, m_Speed * Time::deltaTime());
  transform().setLocalRotation(closed_ * Quat::euler({0, angle_, 0}));
}

void Door::OnInteract(PlayerEventHandler&) { ToggleOpen(); }

void Door::describe(TypeInfo<Door>& t) {
  t.base<Interactable>();
  t.field("m_OpenAngle", &Door::m_OpenAngle);
  t.field("m_Speed", &Door::m_Speed);
  t.field("m_Open", &Door::m_Open);
  t.op("ToggleOpen", &Door::ToggleOpen);
}

// ---- campfires ----

void Campfire::onStart() {
  if (m_Flames) m_Flames->setActive(false);
  if (m_StartLit) setBurning(true);
}

void Campfire::setBurning(bool on) {
  burning_ = on;
  if (m_Flames) m_Flames->setActive(on);
  if (m_Light) m_Light->sendMessage("Toggle", Value(on));
  // Drops a pending PutOut before a new one is set, so an earlier lighting cannot end a later fire
  // too soon.
  cancelCalls("PutOut");
  if (on) callLater("PutOut", m_BurnTime);
}

void Campfire::OnInteract(PlayerEventHandler&) {
  // Using a burning fire takes no wood and does not extend its time.
  if (burning_) return;
  if (m_NeedsWood) {
    auto* inventory = findFirst<InventoryController>(true);
    if (!inventory || inventory->RemoveItems("Wood", 1) < 1) return;
  }
  Ignite();
}

void Campfire::Ignite() {
  if (!burning_) setBurning(true);
}

void Campfire::PutOut() { setBurning(false); }

void Campfire::describe(TypeInfo<Campfire>& t) {
  t.base<Interactable>();
  t.field("m_Light", &Campfire::m_Light);
  t.field("m_Flames", &Campfire::m_Flames);
  t.field("m_BurnTime", &Campfire::m_BurnTime);
  t.field("m_NeedsWood", &Campfire::m_NeedsWood);
  t.field("m_StartLit", &Campfire::m_StartLit);
  t.op("Ignite", &Campfire::Ignite);
  t.op("PutOut", &Campfire::PutOut);
}

void FireDamage::onTriggerStay(Collider& other) {
  auto* entity = other.object().getComponentInParent<EntityEventHandler>();
  if (!entity) return;
  HealthEventData burn;
  // This is the share of one physics step: 30 a second at a step of 0.02 seconds gives -0.6.
  burn.Delta = -m_DamagePerSecond * Time::fixedDeltaTime();
  burn.HitPoint = transform().position();
  burn.AffectedCollider = &other;
  entity->ChangeHealth.Try(burn);
}

void FireDamage::describe(TypeInfo<FireDamage>& t) {
  t.field("m_DamagePerSecond", &FireDamage::m_DamagePerSecond);
}

// ---- sleeping ----

Vec3 SleepingBag::WakePosition() const {
  return m_SpawnPoint ? m_SpawnPoint->transform().position() : transform().position() + Vec3::up();
}

void SleepingBag::OnInteract(PlayerEventHandler& player) { player.StartSleeping.Try(Ref<SleepingBag>(this)); }

void SleepingBag::describe(TypeInfo<SleepingBag>& t) {
  t.base<Interactable>();
  t.field("m_SpawnPoint", &SleepingBag::m_SpawnPoint);
  t.field("m_SleepDuration", &SleepingBag::m_SleepDuration);
}

void PlayerSleep::onStart() {
  player_ = object().getComponentInParent<PlayerEventHandler>();
  player_.setLabel("player hub");
  // The hub holds this callback and may outlive the script, so the token is tested before anything
  // is reached through `this`.
  player_->StartSleeping.SetTryer([this, token = lifeToken()](Ref<SleepingBag> bag) {
    return !token.expired() && Try_StartSleeping(bag);
  });
  player_->Sleep.AddStartTryer([this, token = lifeToken()] {
    return !token.expired() && player_->IsGrounded.Get() && player_->Health.Get() > 0;
  });
}

bool PlayerSleep::Try_StartSleeping(Ref<SleepingBag> bag) {
  // TryStart comes last because it begins the sleep; the grounded and alive condition added in
  // onStart applies to it.
  if (!bag || player_->Sleep.Active() || !player_->Sleep.TryStart()) return false;
  player_->LastSleepPosition.Set(bag->WakePosition());
  player_->ViewLocked.Set(true);
  // The duration is passed by value, so the routine does not need the bag to last until the player
  // wakes.
  startRoutine(C_Sleep(bag->m_SleepDuration));
  return true;
}

Routine PlayerSleep::C_Sleep(float duration) {
  co_await waitSeconds(duration);
  // A nap that ends by day leaves the clock alone.
  if (auto* day = findFirst<TimeOfDay>(); day && day->IsNight()) day->m_Hour = m_WakeHour;
  player_->Stamina.Set(100);
  player_->ViewLocked.Set(false);
  player_->Sleep.TryStop();
}

void PlayerSleep::describe(TypeInfo<PlayerSleep>& t) { t.field("m_WakeHour", &PlayerSleep::m_WakeHour); }

// ---- building pieces ----

BuildingPiece::BuildingPiece() = default;
// Defined here because World.h only forward-declares StabilityPoint, and destroying the vector
// needs the complete type.
BuildingPiece::~BuildingPiece() = default;

// One stable point is enough. With no points the answer is false, so a piece that needs support
// but lists none falls at its first check, one m_CheckInterval after the start.
bool BuildingPiece::HasSupport() const {
  return std::any_of(m_StabilityPoints.begin(), m_StabilityPoints.end(),
                     [this](const StabilityPoint& p) { return p.IsStable(*this, m_StabilityMask); });
}

void BuildingPiece::onStart() {
  if (m_NeedsSupport) callRepeating("CheckStability", m_CheckInterval, m_CheckInterval);
}

void BuildingPiece::CheckStability() {
  if (HasSupport()) return;
  log("BuildingPiece: " + object().name() + " lost its support and falls apart");
  destroy(object());
}

void BuildingPiece::describe(TypeInfo<BuildingPiece>& t) {
  t.field("m_StabilityPoints", &BuildingPiece::m_StabilityPoints);
  t.field("m_StabilityMask", &BuildingPiece::m_StabilityMask);
  t.field("m_NeedsSupport", &BuildingPiece::m_NeedsSupport);
  t.field("m_CheckInterval", &BuildingPiece::m_CheckInterval);
  t.op("CheckStability", &BuildingPiece::CheckStability);
}

// ---- time of day ----

float TimeOfDay::SunElevation() const { return std::sin((m_Hour - 6) / 24 * 2 * kPi); }

void TimeOfDay::place() {
  if (!m_Sun) return;
  // Rises in the east at 6, stands highest at noon, sets in the west at 18.
  m_Sun->transform().setRotation(Quat::euler({(m_Hour - 6) / 24 * 360, -90, 0}));
  // The factor 3 gives full daylight once the elevation reaches one third. At 9 it is about 0.71,
  // so day is 1; at 20 it is -0.5, so day is 0 and the ambient light rests at 0.15.
  const float day = std::clamp(SunElevation() * 3, 0.0f, 1.0f);
  m_Sun->intensity = day;
  RenderSettings::setAmbientIntensity(0.15f + 0.85f * day);
}

void TimeOfDay::onStart() { place(); }

void TimeOfDay::onFrame() {
  // With 600 seconds to a day, an hour takes 25 seconds, and fmod wraps the hour at 24 back to 0.
  // A duration of zero or less stops the clock, but place still follows changes to m_Hour.
  if (m_DayDuration > 0) m_Hour = std::fmod(m_Hour + Time::deltaTime() / m_DayDuration * 24, 24.0f);
  place();
}

void TimeOfDay::describe(TypeInfo<TimeOfDay>& t) {
  t.field("m_Sun", &TimeOfDay::m_Sun);
  t.field("m_DayDuration", &TimeOfDay::m_DayDuration);
  t.field("m_Hour", &TimeOfDay::m_Hour);
  t.field("m_NightStart", &TimeOfDay::m_NightStart);
  t.field("m_NightEnd", &TimeOfDay::m_NightEnd);
}

SEA_REGISTER(Interactable);
SEA_REGISTER(PickupItem);
SEA_REGISTER(Door);
SEA_REGISTER(Campfire);
SEA_REGISTER(FireDamage);
SEA_REGISTER(SleepingBag);
SEA_REGISTER(PlayerSleep);
SEA_REGISTER(BuildingPiece);
SEA_REGISTER(TimeOfDay);

}  // namespace sea
