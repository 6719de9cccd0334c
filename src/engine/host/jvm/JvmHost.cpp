// Calls of the game on the Java host activity.
#include "engine/host/jvm/JvmHost.h"

#include <stdexcept>
#include <vector>

#include "engine/host/jvm/JavaVm.h"
#include "platform/log.h"

namespace sea {

namespace {
// Carries the game's calls to a Java activity. The constructor starts the VM, has the player class
// make the activity, keeps global references to it, and finally registers the inbox for answers.
// From then on deliver turns each call into a Java call, finding its target through the cache in
// method. Java failures become exceptions during construction but only log entries afterwards, so
// a failing call does not stop the game.
constexpr const char* kActivityField = "currentActivity";
constexpr const char* kActivityType = "Lsharksea/HostActivity;";

// Two arguments give "(Ljava/lang/String;Ljava/lang/String;)V", none give "()V".
std::string signature(size_t argCount) {
  std::string s = "(";
  for (size_t i = 0; i < argCount; ++i) s += "Ljava/lang/String;";
  return s + ")V";
}
}  // namespace

JvmHost::JvmHost(const std::filesystem::path& classPath, const std::string& channel, std::string bridgeObject)
    : Host(std::move(bridgeObject)), vm_(JavaVm::start(classPath)) {
  JNIEnv& env = vm_.env();
  LocalFrame frame(env);
  jclass player = vm_.playerClass();
  jmethodID start = env.GetStaticMethodID(player, "start", "(Ljava/lang/String;)V");
  if (start) env.CallStaticVoidMethod(player, start, env.NewStringUTF(channel.c_str()));
  // The exception is taken even when the lookup failed, which both clears it and supplies the
  // reason for the message.
  if (std::string thrown = takeJavaException(env); !start || !thrown.empty())
    throw std::runtime_error("the JVM host cannot start the host activity: " + thrown);
  jfieldID field = env.GetStaticFieldID(player, kActivityField, kActivityType);
  jobject activity = field ? env.GetStaticObjectField(player, field) : nullptr;
  if (!activity)
    throw std::runtime_error(std::string("the JVM host finds no host activity in ") + JavaVm::kPlayerClass + "." +
                             kActivityField + " " + takeJavaException(env));
  activity_ = env.NewGlobalRef(activity);
  activityClass_ = static_cast<jclass>(env.NewGlobalRef(env.GetObjectClass(activity)));
  // Comes last, after everything that can throw: a constructor that fails must not leave the VM
  // pointing at an inbox that is about to be destroyed.
  vm_.setReceiver(inbox());
}

JvmHost::~JvmHost() {
  // Comes first, so that no Java thread can post any more by the time the base class destroys the
  // inbox.
  vm_.dropReceiver(inbox());
  JNIEnv& env = vm_.env();
  env.DeleteGlobalRef(activityClass_);
  env.DeleteGlobalRef(activity_);
}

jmethodID JvmHost::method(JNIEnv& env, const std::string& name, size_t argCount) {
  auto key = std::make_pair(name, argCount);
  if (auto it = methods_.find(key); it != methods_.end()) return it->second;
  jmethodID id = env.GetMethodID(activityClass_, name.c_str(), signature(argCount).c_str());
  if (!id) takeJavaException(env);  // NoSuchMethodError: reported by the caller
  // A missing method is remembered as null, so it is looked up only once. The argument count is
  // part of the key because overloads have different ids.
  methods_.emplace(key, id);
  return id;
}

void JvmHost::deliver(const HostCall& call) {
  JNIEnv& env = vm_.env();
  // Room for one string reference per argument and eight to spare: three arguments ask for 11.
  LocalFrame frame(env, jint(call.args.size() + 8));
  jmethodID id = method(env, call.method, call.args.size());
  if (!id) {
    logError("the host activity has no method void " + call.method + signature(call.args.size()));
    return;
  }
  std::vector<jvalue> args(call.args.size());
  for (size_t i = 0; i < call.args.size(); ++i) args[i].l = env.NewStringUTF(call.args[i].c_str());
  // The array form is used because the number of arguments is known only at run time.
  env.CallVoidMethodA(activity_, id, args.data());
  if (std::string thrown = takeJavaException(env); !thrown.empty())
    logError("the host activity failed in " + call.method + ": " + thrown);
}

}  // namespace sea
