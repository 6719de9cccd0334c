// The process's one Java VM, for the JVM host, from the libjvm.so that
// engine/host/jvm/JvmLibrary.h finds. A VM can be created only
// once per process, so it starts on first use and lives until the process
// ends; engines that come later (tests) share it. It runs with -Xrs, so the
// game's signals stay the game's, and writes its crash reports to the
// temporary folder. It holds the game's player class and
// routes the natives registered on it (sendMessage, quit) to the inbox of
// the current JVM host.
#pragma once

#include <jni.h>

#include <filesystem>
#include <mutex>
#include <string>

namespace sea {

class HostInbox;

class JavaVm {
 public:
  static constexpr const char* kPlayerClass = "sharksea/GamePlayer";

  // The VM, started with `classPath` if it is not running yet. Throws
  // std::runtime_error when it cannot start, or when it runs with another
  // class path.
  static JavaVm& start(const std::filesystem::path& classPath);

  // The calling thread's environment, attaching the thread if needed.
  JNIEnv& env();
  // The game's player class (a global reference).
  jclass playerClass() const { return playerClass_; }

  // Where messages from the Java side go from now on (the latest host's
  // inbox); without a receiver they are dropped.
  void setReceiver(HostInbox& inbox);
  // Stops sending to `inbox`, if it is still the receiver.
  void dropReceiver(HostInbox& inbox);
  // Runs `post` on the receiver while it cannot go away (any thread).
  template <class F>
  void withReceiver(F&& post) {
    std::lock_guard lock(receiverMutex_);
    if (receiver_) post(*receiver_);
  }

 private:
  JavaVm(JavaVM* vm, std::filesystem::path classPath);

  JavaVM* vm_;
  std::filesystem::path classPath_;
  jclass playerClass_ = nullptr;
  std::mutex receiverMutex_;
  HostInbox* receiver_ = nullptr;
};

// A pending Java exception as text ("java.lang.NoSuchMethodError: ..."),
// cleared; empty when there is none.
std::string takeJavaException(JNIEnv& env);

// Java text as UTF-8; a null reference reads as empty.
std::string fromJava(JNIEnv& env, jstring text);

// Local references made while it lives are freed when it ends (the main
// thread never returns to Java, which would free them otherwise).
class LocalFrame {
 public:
  explicit LocalFrame(JNIEnv& env, jint capacity = 16) : env_(env) { env_.PushLocalFrame(capacity); }
  ~LocalFrame() { env_.PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv& env_;
};

}  // namespace sea
