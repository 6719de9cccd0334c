// What the bot holds, frame by frame.
#include "app/bot/LevelPilot.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/ui_layout.h"

namespace sea {

namespace {

constexpr float kRoutePointReached = 12;  // metres
constexpr float kStopCoastFrom = 10;      // metres from a stop: engine off, the boat coasts in
constexpr float kHuntRadius = 25;         // metres round the hunting ground
constexpr float kHuntLead = 35;           // degrees ahead on the circle
constexpr float kFireReach = 15;          // metres outside the circle where fire is still worth dropping
constexpr float kPostFar = 35;            // metres outside a loop where the way in starts
constexpr float kPostGate = 14;           // metres outside a loop where the boat waits for a clear crossing
constexpr float kPostInside = 4.5f;       // metres inside a loop: fire falls 4 m behind the boat
constexpr float kSharksComingFrom = 22;   // metres: a shark coming nearer than this closes the crossing
constexpr float kSharksLeavingFrom = 6;   // metres: and one still this near though swimming away
constexpr float kBrakingGain = 4;         // the way in slows as sqrt(kBrakingGain × metres left)
constexpr float kPostSpeed = 6;           // top speed on the way in, metres per second
constexpr float kTeleported = 30;         // metres in one frame: the boat was put somewhere
constexpr float kLandingReach = 60;       // metres from an ashore point where the boat may run aground
constexpr float kAgroundSpeed = 0.7f;     // metres per second: under this at full throttle the boat is aground
constexpr int kAgroundFrames = 20;        // frames that slow before the player leaves the boat
constexpr int64_t kTapEveryFrames = 15;   // frames between two taps on a button that has not answered
constexpr float kFootPointReached = 1.5f; // metres: a route point walked to is reached
constexpr float kBoardFrom = 2.5f;        // metres from where the boat was left: near enough to board
constexpr float kBackOff = 12;            // metres the boat backs off the beach after boarding
constexpr int kBackOffFrames = 240;       // and the frames it tries for at most
constexpr float kPickSearch = 3;          // metres round a pick point where the thing is looked for
constexpr float kPickFrom = 0.6f;         // metres from the thing: near enough to reach it
constexpr float kAimedWithin = 4;         // degrees off the thing: it is looked at
constexpr int kStepGiveUpFrames = 600;    // frames a pick or a craft may take before the bot goes on
constexpr int kWindowFrames = 10;         // frames the crafting window is given to come up

float flatDistance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  d.y = 0;
  return d.length();
}

}  // namespace

LevelPilot::LevelPilot(LevelScene& scene, LevelPlan plan) : scene_(scene), plan_(std::move(plan)) {
  for (const RoutePoint& p : plan_.route) goesAshore_ = goesAshore_ || p.ashore;
}

PilotOrder LevelPilot::hold(float throttle, float steer, bool fire) const {
  PilotOrder order({{kThrottleAxis, throttle}, {kSteerAxis, steer}});
  if (!scene_.fireInput().empty()) order.held.emplace_back(scene_.fireInput(), fire ? 1.0f : 0.0f);
  if (goesAshore_)
    for (KeyCode k : kFootKeys) order.keys.emplace_back(k, false);
  return order;
}

PilotOrder LevelPilot::onFoot(const FootOrder& o) const {
  // The boat's axes let go: on foot the keys drive them.
  PilotOrder order({{kThrottleAxis, 0.0f}, {kSteerAxis, 0.0f}});
  order.keys = {{kWalkKey, o.stride.forward > 0},
                {kRunKey, o.stride.run},
                {kUseKey, o.use},
                {kInventoryKey, o.inventory},
                {kBoardKey, o.board}};
  order.mouse = Vec2{o.stride.look, o.pitch} * kMousePixelsPerLook;
  return order;
}

LevelPilot::FootOrder LevelPilot::striding(const StrideOrder& order) const {
  const Transform* view = scene_.walkerView();
  return {order, view ? Stride::pitchTowards(*view, 0) : 0.0f};
}

void LevelPilot::nextPoint() {
  ++routeIndex_;
  stepFrames_ = 0;
}

PilotOrder LevelPilot::pickUp(const Transform& player, const RoutePoint& point) {
  SceneObject* thing = scene_.pickupNear(point.at, kPickSearch);
  const Transform* view = scene_.walkerView();
  if (!thing || !view || ++stepFrames_ > kStepGiveUpFrames) {
    nextPoint();  // taken (it is gone), or not to be had
    return onFoot(striding({}));
  }
  Vec3 at = thing->transform().position();
  if (flatDistance(player.position(), at) > kPickFrom)
    return onFoot(striding(stride_.walkTowards(player, at, scene_.threats(), kPickFrom)));
  FootOrder o;
  o.stride.look = Stride::turnTowards(player, at);
  float down = Stride::degreesDown(*view, at);
  o.pitch = Stride::pitchTowards(*view, down);
  float yawOff = std::abs(Stride::degreesOff(player, at));
  float pitchOff = std::abs(Stride::degreesDown(*view, view->position() + view->forward()) - down);
  o.use = yawOff < kAimedWithin && pitchOff < kAimedWithin && stepFrames_ % 2 == 0;
  return onFoot(o);
}

PilotOrder LevelPilot::craft(const RoutePoint& point, int64_t frame) {
  // Tab opens the window (the pointer comes free); the item's recipe is
  // clicked once it shows, and Tab closes the window again.
  ++stepFrames_;
  SceneObject* recipe = scene_.recipeButton(point.craft);
  FootOrder o = striding({});
  if (stepFrames_ == 1) {
    o.inventory = !recipe;
    return onFoot(o);
  }
  if (!recipe) {
    if (stepFrames_ > kWindowFrames) nextPoint();  // no such recipe in the window
    return onFoot(o);
  }
  PilotOrder tapped = tap(recipe, onFoot(o), frame);
  if (tapped.click) return tapped;
  o.inventory = true;  // clicked: close the window
  nextPoint();
  return onFoot(o);
}

PilotOrder LevelPilot::land(const Transform& hull, Vec3 point, int64_t frame) {
  Vec3 at = hull.position();
  Vec3 flatVelocity{velocity_.x, 0, velocity_.z};
  bool near = flatDistance(at, point) < kLandingReach;
  aground_ = near && flatVelocity.length() < kAgroundSpeed ? aground_ + 1 : 0;
  if (flatDistance(at, point) >= kRoutePointReached && aground_ < kAgroundFrames) {
    HelmOrder o = helm_.steerTowards(hull, point, frame);
    return hold(o.throttle, o.steer, false);
  }
  boatLeftAt_ = at;
  return tap(scene_.leaveBoatButton(), hold(0, 0, false), frame);
}

PilotOrder LevelPilot::tap(SceneObject* button, PilotOrder order, int64_t frame) {
  if (button && (lastTap_ < 0 || frame - lastTap_ >= kTapEveryFrames))
    if (std::optional<Rect> r = ui::screenRect(*button)) {
      order.click = Vec2{r->x + r->width / 2, r->y + r->height / 2};
      lastTap_ = frame;
    }
  return order;
}

PilotOrder LevelPilot::walk(const Transform& player, const Goal& goal, int64_t frame) {
  Vec3 at = player.position();
  // The landing is behind the player once on foot.
  auto walkedPast = [&](const RoutePoint& p) {
    bool plain = !p.aboard && !p.pick && p.craft.empty();
    return p.ashore || (plain && flatDistance(at, p.at) < kFootPointReached);
  };
  while (routeIndex_ < plan_.route.size() && walkedPast(plan_.route[routeIndex_])) nextPoint();
  if (routeIndex_ < plan_.route.size()) {
    const RoutePoint& p = plan_.route[routeIndex_];
    if (p.pick) return pickUp(player, p);
    if (!p.craft.empty()) return craft(p, frame);
    if (p.aboard && flatDistance(at, boatLeftAt_) < kBoardFrom) {
      // B presses the return button; a press now and then until it answers.
      FootOrder o = striding({});
      o.board = lastTap_ < 0 || frame - lastTap_ >= kTapEveryFrames;
      if (o.board) lastTap_ = frame;
      return onFoot(o);
    }
    Vec3 target = p.aboard ? boatLeftAt_ : p.at;
    return onFoot(striding(stride_.walkTowards(player, target, scene_.threats())));
  }
  if (goal.kind != Goal::Kind::Drive && goal.kind != Goal::Kind::Stop) return onFoot(striding({}));
  return onFoot(striding(stride_.walkTowards(player, goal.at, scene_.threats())));
}

Vec3 LevelPilot::huntingCircle(Vec3 centre, Vec3 boat) {
  Vec3 out = boat - centre;
  out.y = 0;
  float angle = (out.length() < 1 ? 180.0f : headingOf(out)) + kHuntLead;
  float rad = angle * 3.14159265f / 180.0f;
  return centre + Vec3{std::sin(rad), 0, std::cos(rad)} * kHuntRadius;
}

PilotOrder LevelPilot::huntFromPost(const Transform& hull, const std::vector<Vec3>& loop, int64_t frame) {
  Vec3 at = hull.position();
  if (!post_.set) {
    Vec3 centre;
    for (Vec3 p : loop) centre = centre + p;
    centre = centre * (1.0f / float(loop.size()));
    centre.y = 0;
    Vec3 nearest = loop.front();
    for (Vec3 p : loop)
      if (flatDistance(at, p) < flatDistance(at, nearest)) nearest = p;
    nearest.y = 0;
    Vec3 out = nearest - centre;
    out = out.length() > 0.1f ? out * (1.0f / out.length()) : Vec3{0, 0, -1};
    post_ = {true, Post::Leg::Out, nearest + out * kPostFar, nearest + out * kPostGate, nearest,
             nearest - out * kPostInside, out * -1.0f};
  }
  float speedIn = velocity_.x * post_.inward.x + velocity_.z * post_.inward.z;
  Vec3 toPost = post_.post - at;
  float left = toPost.x * post_.inward.x + toPost.z * post_.inward.z;  // metres still to go inwards
  switch (post_.leg) {
    case Post::Leg::Out: {
      if (flatDistance(at, post_.far) < 8) post_.leg = Post::Leg::Gate;
      HelmOrder o = helm_.steerTowards(hull, post_.far, frame);
      return hold(o.throttle, o.steer, false);
    }
    case Post::Leg::Gate: {
      bool atGate = flatDistance(at, post_.gate) < 4 || left < kPostGate + kPostInside - 2;
      bool clear = scene_.crossingClear(post_.crossing, kSharksComingFrom, kSharksLeavingFrom);
      if (atGate && clear) post_.leg = Post::Leg::In;
      if (!atGate) {
        HelmOrder o = helm_.steerTowards(hull, post_.gate, frame);
        return hold(std::min(o.throttle, 0.6f), o.steer, false);
      }
      return hold(std::clamp(-speedIn, -1.0f, 1.0f), 0, false);  // hold at the gate
    }
    case Post::Leg::In: break;
  }
  float wanted = std::clamp(std::sqrt(kBrakingGain * std::max(left, 0.0f)), 0.0f, kPostSpeed);
  float throttle = std::clamp((wanted - speedIn) * 0.6f, -1.0f, 1.0f);
  HelmOrder o = helm_.steerTowards(hull, post_.post, frame);
  bool steering = left > 3 && throttle > 0;
  return hold(throttle, steering ? o.steer : 0, left < 2 && frame % 2 == 0);
}

PilotOrder LevelPilot::decide(int64_t frame, double deltaTime) {
  SceneObject* boat = scene_.boat();
  Goal goal = scene_.goal();
  if (!boat) {
    hasLastAt_ = false;
    if (SceneObject* player = goesAshore_ ? scene_.walker() : nullptr)
      return goal.kind == Goal::Kind::Wait ? onFoot(striding({})) : walk(player->transform(), goal, frame);
    return hold(0, 0, false);
  }
  const Transform& hull = boat->transform();
  Vec3 at = hull.position();
  // A jump is the level placing the boat at its start: plans made before it are void.
  if (hasLastAt_ && flatDistance(at, lastAt_) > kTeleported) post_ = {};
  else if (hasLastAt_ && deltaTime > 0) velocity_ = (at - lastAt_) * float(1.0 / deltaTime);
  lastAt_ = at;
  hasLastAt_ = true;
  if (goal.kind == Goal::Kind::Wait) return hold(0, 0, false);

  if (routeIndex_ < plan_.route.size() && plan_.route[routeIndex_].aboard) {
    // Back aboard: astern off the beach first.
    nextPoint();
    boardedAt_ = at;
    backingOff_ = kBackOffFrames;
  }
  if (backingOff_ > 0) {
    --backingOff_;
    if (flatDistance(at, boardedAt_) < kBackOff) return hold(-1, 0, false);
    backingOff_ = 0;
  }

  while (routeIndex_ < plan_.route.size() && !plan_.route[routeIndex_].ashore &&
         flatDistance(at, plan_.route[routeIndex_].at) < kRoutePointReached)
    ++routeIndex_;
  if (routeIndex_ < plan_.route.size()) {
    if (plan_.route[routeIndex_].ashore) return land(hull, plan_.route[routeIndex_].at, frame);
    HelmOrder o = helm_.steerTowards(hull, plan_.route[routeIndex_].at, frame);
    return hold(o.throttle, o.steer, false);
  }

  switch (goal.kind) {
    case Goal::Kind::Stop: {
      HelmOrder o = helm_.steerTowards(hull, goal.at, frame);
      bool coast = flatDistance(at, goal.at) < kStopCoastFrom;
      return hold(coast ? 0 : o.throttle, coast ? 0 : o.steer, false);
    }
    case Goal::Kind::Hunt: {
      if (goal.sharkPath && !goal.sharkPath->empty()) return huntFromPost(hull, *goal.sharkPath, frame);
      HelmOrder o = helm_.steerTowards(hull, huntingCircle(goal.at, at), frame);
      // A press every other frame: fire drops as soon as the button has cooled down.
      bool near = flatDistance(at, goal.at) < kHuntRadius + kFireReach;
      return hold(o.throttle, o.steer, near && frame % 2 == 0);
    }
    case Goal::Kind::Drive: {
      HelmOrder o = helm_.steerTowards(hull, goal.at, frame);
      return hold(o.throttle, o.steer, false);
    }
    case Goal::Kind::Wait: break;
  }
  return hold(0, 0, false);
}

}  // namespace sea
