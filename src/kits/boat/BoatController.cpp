// The boat's controller: buoyancy at the hull points, the engine, the rudder
// and the water's drag, applied every physics step (see kits/boat/BoatController.h).
#include "kits/boat/BoatController.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"

namespace sea {

namespace {

// Backwards the boat reaches this share of its top speed.
constexpr float kReverseShare = 0.3f;
// The engine's push fades out over this last share of the top speed.
constexpr float kPushFade = 0.1f;
// Per second: how quickly the turning follows the rudder.
constexpr float kTurnResponse = 4;
// A hull point deeper than this many drafts pushes no harder (the hull is under).
constexpr float kMaxDrafts = 3;
// Below this the draft is taken as this (a zero draft would push without end).
constexpr float kMinDraft = 0.01f;

// The hull's heading flattened onto the sea, or zero when it points straight up or down.
Vec3 flatHeading(const Transform& t) {
  Vec3 f = t.forward();
  return Vec3{f.x, 0, f.z}.normalized();
}

// Registers one of the kit's settings as a process-lifetime global.
void registerSetting(const char* name, bool* variable) {
  GlobalDesc g;
  g.name = std::string("BoatKitSettings.") + name;
  g.get = [variable] { return FieldCodec<bool>::write(*variable); };
  g.set = [variable](const Value& v, std::string& why) {
    NoReferences none;
    return FieldCodec<bool>::read(v, *variable, none, why);
  };
  registerGlobal(std::move(g));
}

[[maybe_unused]] const bool g_settingsRegistered = [] {
  registerSetting("steerByAccelerometer", &BoatKitSettings::steerByAccelerometer);
  registerSetting("steerByWheel", &BoatKitSettings::steerByWheel);
  return true;
}();

}  // namespace

void BoatController::setThrottle(float value) { throttleOverride_ = clamp(value, -1.0f, 1.0f); }
void BoatController::setSteer(float value) { steerOverride_ = clamp(value, -1.0f, 1.0f); }

void BoatController::powerUp(float extraTorque, float extraRPM) {
  poweredUp_ = true;
  extraTorque_ = extraTorque;
  extraRPM_ = extraRPM;
}

void BoatController::clearPowerUp() {
  poweredUp_ = false;
  extraTorque_ = extraRPM_ = 0;
}

float BoatController::speed() const {
  auto* rb = body_.get();
  return rb ? dot(rb->velocity(), flatHeading(transform())) : 0.0f;
}

float BoatController::currentTopSpeed() const {
  if (engineRPM <= 0) return topSpeed;
  return topSpeed * std::max(0.0f, engineRPM + extraRPM_) / engineRPM;
}

// Two crossing swells; each travels at the speed deep water gives its length.
float BoatController::surfaceHeight(Vec3 at, double t) const {
  if (waveHeight == 0 || waveLength <= 0) return seaLevel;
  struct Swell {
    double share, lengthFactor, dirX, dirZ, phase;
  };
  constexpr Swell kSwells[] = {{0.6, 1.0, 0.8, 0.6, 0.0}, {0.4, 0.6, -0.5, 0.866, 1.3}};
  double g = Physics::gravity().length();
  double h = 0;
  for (const Swell& s : kSwells) {
    double k = 2 * double(kPi) / (double(waveLength) * s.lengthFactor);
    double omega = std::sqrt(g * k);
    h += s.share * std::sin(k * (s.dirX * at.x + s.dirZ * at.z) - omega * t + s.phase);
  }
  return seaLevel + waveHeight * float(h);
}

Rigidbody* BoatController::body() {
  if (!body_) body_ = getComponent<Rigidbody>();
  if (!body_ && !missingBodyReported_) {
    logError(Component::describe() + ": the boat has no Rigidbody on its object and does not move");
    missingBodyReported_ = true;
  }
  return body_.get();
}

float BoatController::throttleInput() const {
  if (stopped_) return 0;
  return throttleOverride_ ? *throttleOverride_ : clamp(Input::axis("Vertical"), -1.0f, 1.0f);
}

// The desktop has no accelerometer: the steering axis stands in for the tilt.
float BoatController::steeringInput() const {
  if (steerOverride_ && !BoatKitSettings::steerByAccelerometer) return *steerOverride_;
  return clamp(Input::axis("Horizontal"), -1.0f, 1.0f);
}

void BoatController::onPhysicsStep() {
  Rigidbody* rb = body();
  if (!rb) return;
  float dt = Time::fixedDeltaTime();
  throttle_ = throttleInput();
  float wanted = steeringInput();
  bool direct = BoatKitSettings::steerByAccelerometer || BoatKitSettings::steerByWheel;
  rudder_ = direct ? wanted : moveTowards(rudder_, wanted, steerSpeed * dt);
  applyBuoyancy(*rb, Time::timeAsDouble());
  applyEngineAndWater(*rb, dt);
}

// The sea carries the boat's weight: a body without gravity has none to carry.
void BoatController::applyBuoyancy(Rigidbody& rb, double t) {
  if (hullPoints.empty() || !rb.useGravity) return;
  float share = rb.mass / float(hullPoints.size());
  float draftNow = std::max(draft, kMinDraft);
  float weight = share * Physics::gravity().length();
  Mat4 toWorld = transform().localToWorldMatrix();
  for (Vec3 local : hullPoints) {
    Vec3 p = toWorld.transformPoint(local);
    float depth = surfaceHeight(p, t) - p.y;
    if (depth <= 0) continue;
    float lift = weight * std::min(depth / draftNow, kMaxDrafts);
    float damping = -rb.pointVelocity(p).y * waterDamping * share;
    rb.addForceAtPosition({0, lift + damping, 0}, p);
  }
}

void BoatController::applyEngineAndWater(Rigidbody& rb, float dt) {
  Vec3 heading = flatHeading(transform());
  Vec3 side = cross(Vec3::up(), heading);
  Vec3 v = rb.velocity();
  float forward = dot(v, heading), sideways = dot(v, side);
  float top = currentTopSpeed();
  float yawRate = dot(rb.angularVelocity(), Vec3::up());

  if (stopped_) {
    Vec3 flat{v.x, 0, v.z};
    rb.addForce(moveTowards(flat, Vec3::zero(), brakeStrength * dt) - flat, ForceMode::VelocityChange);
    rb.addTorque(Vec3::up() * -yawRate * kTurnResponse, ForceMode::Acceleration);
    return;
  }

  if (top > 0 && throttle_ != 0) {
    float limit = throttle_ > 0 ? top : top * kReverseShare;
    float headroom = throttle_ > 0 ? limit - forward : limit + forward;
    float fade = clamp01(headroom / (kPushFade * limit));
    float push = throttle_ * std::max(0.0f, engineTorque + extraTorque_) * fade;
    rb.addForce(heading * push);
  }
  rb.addForce(heading * (-forward * drag) + side * (-sideways * sideDrag), ForceMode::Acceleration);

  float along = top > 0 ? clamp(forward / top, -1.0f, 1.0f) : 0.0f;
  float wantedYaw = rudder_ * rudderStrength * kDeg2Rad * along;
  rb.addTorque(Vec3::up() * ((wantedYaw - yawRate) * kTurnResponse), ForceMode::Acceleration);
}

void BoatController::inspect(Value& out) const {
  Value boat;
  boat.set("speed", speed());
  boat.set("throttle", throttle_);
  boat.set("rudder", rudder_);
  boat.set("stopped", stopped_);
  boat.set("poweredUp", poweredUp_);
  out.set("boat", std::move(boat));
}

void BoatController::describe(TypeInfo<BoatController>& t) {
  t.field("hullPoints", &BoatController::hullPoints);
  t.field("seaLevel", &BoatController::seaLevel);
  t.field("waveHeight", &BoatController::waveHeight);
  t.field("waveLength", &BoatController::waveLength);
  t.field("draft", &BoatController::draft);
  t.field("waterDamping", &BoatController::waterDamping);
  t.field("engineTorque", &BoatController::engineTorque);
  t.field("engineRPM", &BoatController::engineRPM);
  t.field("topSpeed", &BoatController::topSpeed);
  t.field("drag", &BoatController::drag);
  t.field("sideDrag", &BoatController::sideDrag);
  t.field("rudderStrength", &BoatController::rudderStrength);
  t.field("steerSpeed", &BoatController::steerSpeed);
  t.field("brakeStrength", &BoatController::brakeStrength);
  t.op("setThrottle", &BoatController::setThrottle);
  t.op("setSteer", &BoatController::setSteer);
  t.op("clearThrottle", &BoatController::clearThrottle);
  t.op("clearSteer", &BoatController::clearSteer);
  t.op("stop", &BoatController::stop);
  t.op("release", &BoatController::release);
  t.op("powerUp", &BoatController::powerUp);
  t.op("clearPowerUp", &BoatController::clearPowerUp);
}

SEA_REGISTER(BoatController);

}  // namespace sea
