// The host as the phone build has it: a real Java host activity, reached
// through JNI. When it starts, the game's player class makes a fresh
// activity for the channel, and the host reads it from the class's static
// field "currentActivity". Every call of the game becomes a call of the
// activity's void method of that name, with a Java string per argument.
// The activity answers from its own threads through the player class's
// natives, which post into this host's inbox.
#pragma once

#include <jni.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/host/Host.h"

namespace sea {

class JavaVm;

class JvmHost : public Host {
 public:
  JvmHost(const std::filesystem::path& classPath, const std::string& channel, std::string bridgeObject);
  ~JvmHost() override;
  JvmHost(const JvmHost&) = delete;
  JvmHost& operator=(const JvmHost&) = delete;

 protected:
  void deliver(const HostCall& call) override;

 private:
  // The activity's method of that name taking `argCount` strings; null when it has none.
  jmethodID method(JNIEnv& env, const std::string& name, size_t argCount);

  JavaVm& vm_;
  jobject activity_ = nullptr;       // a global reference
  jclass activityClass_ = nullptr;   // a global reference
  std::map<std::pair<std::string, size_t>, jmethodID> methods_;
};

}  // namespace sea
