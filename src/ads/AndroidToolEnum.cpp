// Names of the rewarded-video type codes.
#include "ads/AndroidToolEnum.h"

namespace sea {

std::string androidToolEnumName(int code) {
  switch (AndroidToolEnum(code)) {
    case AndroidToolEnum::None: return "None";
    case AndroidToolEnum::VideoClick: return "VideoClick";
  }
  return std::to_string(code);
}

}  // namespace sea
