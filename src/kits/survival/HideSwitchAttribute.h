// An editor mark on a field: the field is shown only while another field
// (`m_BasedOnValue`) holds the show-on value, indented by `m_IndentAmount`.
// The running game never acts on it.
#pragma once

#include <string>

#include "platform/reflect.h"

namespace sea {

class HideSwitchAttribute : public FieldAttribute {
 public:
  std::string m_BasedOnValue;
  float m_IndentAmount = 0;
  bool m_ShowOnBool = false;
  std::string m_ShowOnString = "s";
  int m_ShowOnInt = -1;
  float m_ShowOnFloat = -1;
  Vec3 m_ShowOnVector3{1, 1, 1};

  HideSwitchAttribute(std::string basedOn, bool showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)), m_IndentAmount(indentAmount), m_ShowOnBool(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, std::string showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)), m_IndentAmount(indentAmount), m_ShowOnString(std::move(showOnValue)) {}
  HideSwitchAttribute(std::string basedOn, const char* showOnValue, float indentAmount)
      : HideSwitchAttribute(std::move(basedOn), std::string(showOnValue), indentAmount) {}
  HideSwitchAttribute(std::string basedOn, int showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)), m_IndentAmount(indentAmount), m_ShowOnInt(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, float showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)), m_IndentAmount(indentAmount), m_ShowOnFloat(showOnValue) {}
  HideSwitchAttribute(std::string basedOn, Vec3 showOnValue, float indentAmount)
      : m_BasedOnValue(std::move(basedOn)), m_IndentAmount(indentAmount), m_ShowOnVector3(showOnValue) {}
};

}  // namespace sea
