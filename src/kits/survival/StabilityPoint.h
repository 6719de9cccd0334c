// A support probe of a building piece: a short ray from a point of the piece
// that tells whether something other than the piece itself lies there.
#pragma once

#include <string>

#include "kits/survival/World.h"
#include "platform/member_codec.h"

namespace sea {

struct StabilityPoint {
  std::string m_Name;
  Vec3 m_Position;               // the probe's origin, in the piece's space
  Vec3 m_Direction{0, -1, 0};    // in the piece's space
  float m_Distance = 0.2f;

  StabilityPoint GetClone() const { return *this; }
  bool IsStable(const BuildingPiece& piece, uint32_t mask) const;
};

template <>
struct FieldCodec<StabilityPoint> : MemberCodec<StabilityPoint, FieldCodec<StabilityPoint>> {
  static constexpr const char* kName = "stability point";
  static auto members() {
    return std::tuple{member("m_Name", &StabilityPoint::m_Name), member("m_Position", &StabilityPoint::m_Position),
                      member("m_Direction", &StabilityPoint::m_Direction),
                      member("m_Distance", &StabilityPoint::m_Distance)};
  }
};

}  // namespace sea
