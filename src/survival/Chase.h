// The hunt of an AI agent: run after a detected target, scream now and
// then, turn in place once the agent has come to a stop, and be done when
// the target is within the agent's stopping distance.
// Precondition "Player in sight"; effect "Can Attack Player".
#pragma once

#include "platform/audio.h"
#include "kits/survival/AI.h"

namespace sea {

class Chase : public AIAction {
 public:
  SoundSet m_InitialScreamAudio;
  SoundSet m_ScreamingAudio;
  Vec2 m_ScreamInterval{0.7f, 1.2f};
  Ref<Transform> m_Target;
  float m_NextScreamTime = 0;

  void OnStart(AIBrain& brain) override;
  void ResetValues() override;
  bool CanActivate(AIBrain& brain) override;
  void Activate(AIBrain& brain) override;
  void OnUpdate(AIBrain& brain) override;
  bool StillValid(AIBrain& brain) override;
  bool IsDone(AIBrain& brain) override;
  static void RotateTowards(Transform& transform, const Transform& target, float rotationSpeed);

  static void describe(TypeInfo<Chase>& t);

 private:
  static void play(AIBrain& brain, SoundSet& sounds);
};

}  // namespace sea
