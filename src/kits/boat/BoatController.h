// The vehicle kit that drives the boat. A BoatController on an object with a
// Rigidbody (and colliders giving the hull its shape) floats the boat on the
// sea, and pushes and steers it from the throttle and the steering;
// BoatKitSettings holds the kit's two global steering switches.
//
// The controller is a script: the engine calls it in every physics step
// (0.02 s of game time), before the physics service moves the world. Each
// step it applies, in this order:
//   - buoyancy: every hull point below the sea's surface is pushed up in
//     proportion to its depth, so that the boat rests with its hull points
//     `draft` below the surface, and its up-and-down motion is damped (a
//     body without gravity has no weight for the sea to carry: no buoyancy);
//   - the engine: a push along the hull's heading, flattened onto the sea,
//     of `engineTorque` newtons at full throttle (the kit's name for the
//     propeller's push). The push fades out over the last tenth of the top
//     speed, so the boat settles just under it; backwards the top speed is
//     three tenths of it;
//   - the rudder: the boat turns about the vertical at up to `rudderStrength`
//     degrees per second at full rudder and top speed, in proportion to its
//     forward speed (backwards it turns the other way, at rest not at all);
//   - water drag: forward speed, sideways speed (the keel: much more) and
//     turning are damped.
// The sea is flat at `seaLevel` with gentle waves: a fixed sum of sines of
// position and game time, so headless runs repeat exactly.
//
// Throttle and steering, each step:
//   - throttle: the value given with setThrottle while one is set, else the
//     "Vertical" axis;
//   - steering: with BoatKitSettings::steerByAccelerometer, the tilt of the
//     device, used as it is; the desktop has no accelerometer, so there the
//     "Horizontal" axis stands in for the tilt, and on-screen steering given
//     with setSteer is ignored. Otherwise the value given with setSteer while
//     one is set, else the "Horizontal" axis: with
//     BoatKitSettings::steerByWheel it is used as it is (a wheel is turned by
//     degrees), without it the rudder moves towards it at `steerSpeed` per
//     second (buttons and keys are only on or off).
// Both are -1 … 1; positive is ahead and to the right.
//
// stop() brakes the boat to rest and holds it there, whatever the throttle,
// until release(). powerUp raises the engine's push and its top engine
// speed; the boat's top speed rises in proportion to the engine speed.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics.h"
#include "platform/script.h"

namespace sea {

// The vehicle kit's settings, for the whole process (they outlast scenes).
// Both start off. Reachable as globals "BoatKitSettings.steerByAccelerometer"
// and "BoatKitSettings.steerByWheel".
struct BoatKitSettings {
  static inline bool steerByAccelerometer = false;
  static inline bool steerByWheel = false;
};

class BoatController : public Script {
 public:
  // Hull points in the object's space: where buoyancy pushes.
  std::vector<Vec3> hullPoints = {{-1, 0, -2}, {1, 0, -2}, {-1, 0, 2}, {1, 0, 2}};
  float seaLevel = 0;
  float waveHeight = 0.1f;   // crest above the mean sea level
  float waveLength = 20;     // crest to crest, of the longer wave
  float draft = 0.3f;        // depth of the hull points when the boat rests
  float waterDamping = 4;    // per second: how quickly bobbing dies down
  float engineTorque = 4000; // newtons of push at full throttle
  float engineRPM = 6000;    // top engine speed, revolutions per minute
  float topSpeed = 12;       // units per second, at engineRPM
  float drag = 0.2f;         // per second, of the forward speed
  float sideDrag = 3;        // per second, of the sideways speed
  float rudderStrength = 45; // degrees per second at full rudder and top speed
  float steerSpeed = 3;      // rudder travel per second with buttons and keys
  float brakeStrength = 6;   // units per second squared while stopping

  // On-screen controls: override the axis while set.
  void setThrottle(float value);
  void setSteer(float value);
  void clearThrottle() { throttleOverride_.reset(); }
  void clearSteer() { steerOverride_.reset(); }

  // Brakes to rest and holds there until release().
  void stop() { stopped_ = true; }
  void release() { stopped_ = false; }
  bool isStopped() const { return stopped_; }

  // Adds to the engine's push (newtons) and its top engine speed (rpm); a
  // second call replaces the first. clearPowerUp goes back to the fields.
  void powerUp(float extraTorque, float extraRPM);
  void clearPowerUp();
  bool isPoweredUp() const { return poweredUp_; }

  // Speed along the hull's heading (negative going backwards), units/s.
  float speed() const;
  // The top speed with the power-up, if any.
  float currentTopSpeed() const;
  // What the last step applied.
  float throttle() const { return throttle_; }
  float rudder() const { return rudder_; }
  // Height of the sea's surface at a world point's x and z, at game time t.
  float surfaceHeight(Vec3 at, double t) const;

  void onPhysicsStep() override;
  void inspect(Value& out) const override;
  static void describe(TypeInfo<BoatController>& t);

 private:
  Rigidbody* body();
  float throttleInput() const;
  float steeringInput() const;
  void applyBuoyancy(Rigidbody& rb, double t);
  void applyEngineAndWater(Rigidbody& rb, float dt);

  std::optional<float> throttleOverride_, steerOverride_;
  Ref<Rigidbody> body_;
  bool missingBodyReported_ = false;
  bool stopped_ = false;
  bool poweredUp_ = false;
  float extraTorque_ = 0, extraRPM_ = 0;
  float throttle_ = 0, rudder_ = 0;
};

}  // namespace sea
