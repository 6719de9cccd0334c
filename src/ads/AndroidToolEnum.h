// Type codes of rewarded-video requests, as sent to the host (int on the wire).
#pragma once

#include <string>

namespace sea {

enum class AndroidToolEnum { None = 0, VideoClick = 1 };

inline constexpr AndroidToolEnum kAndroidToolEnumValues[] = {AndroidToolEnum::None, AndroidToolEnum::VideoClick};

// "None", "VideoClick", or the number for a value that has no name.
std::string androidToolEnumName(int code);

}  // namespace sea
