// Starting the process's Java VM, the natives of the player class, and
// small helpers for Java text and exceptions.
#include "engine/host/jvm/JavaVm.h"

#include <stdexcept>

#include "engine/host/HostInbox.h"
#include "engine/host/jvm/JvmLibrary.h"

namespace sea {

namespace {

// Creates the process's single VM and ties the player class's native methods to C++ functions. A
// Java call to sendMessage arrives on whichever thread made it, has its text copied to C++
// strings, and is posted to the current receiver's inbox, where it waits for the main thread. Two
// locks divide the work: g_startMutex covers creation and its recorded failure, while each
// JavaVm's receiverMutex_ covers the inbox pointer.
std::mutex g_startMutex;
// The natives are plain functions that JNI gives only an environment and a class, so they reach
// the receiver through this pointer.
JavaVm* g_vm = nullptr;        // lives until the process ends
std::string g_startFailure;    // why the one VM of this process is no good

void JNICALL sendMessageNative(JNIEnv* env, jclass, jstring object, jstring op, jstring arg) {
  // Copies the text before withReceiver takes its lock, so the lock is held only for the post
  // itself.
  HostMessage m{fromJava(*env, object), fromJava(*env, op), fromJava(*env, arg)};
  g_vm->withReceiver([&](HostInbox& inbox) { inbox.post(std::move(m)); });
}

void JNICALL quitNative(JNIEnv*, jclass) {
  g_vm->withReceiver([](HostInbox& inbox) { inbox.postQuit(); });
}

JavaVM* createVm(const std::filesystem::path& classPath) {
  std::string classPathOption = "-Djava.class.path=" + classPath.string();
  std::string noSignals = "-Xrs";                 // leave the game's signals alone
  std::string smallGc = "-XX:+UseSerialGC";       // the host allocates next to nothing
  // When the process crashes while the VM runs, the VM's report (and its
  // compiler's, should the compiler crash) goes to the temporary folder
  // rather than to whatever folder the game was started in.
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  // The VM replaces %p with the process id, so reports of different processes get different names.
  std::string crashReport = "-XX:ErrorFile=" + (temp / "sharksea-hs_err_pid%p.log").string();
  std::string compilerReport = "-XX:ReplayDataFile=" + (temp / "sharksea-replay_pid%p.log").string();
  // The options point into the strings above, which therefore have to stay alive and unchanged
  // until the VM has been created.
  JavaVMOption options[] = {{noSignals.data(), nullptr},   {classPathOption.data(), nullptr},
                            {smallGc.data(), nullptr},     {crashReport.data(), nullptr},
                            {compilerReport.data(), nullptr}};
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_10;
  args.nOptions = jint(std::size(options));
  args.options = options;
  // An option the VM does not know makes creation fail rather than being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  CreateJavaVmFunction createJavaVm = loadCreateJavaVm();
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint rc = createJavaVm(&vm, reinterpret_cast<void**>(&env), &args);
  if (rc != JNI_OK) throw std::runtime_error("the JVM did not start (JNI_CreateJavaVM returned " + std::to_string(rc) + ")");
  return vm;
}

}  // namespace

JavaVm& JavaVm::start(const std::filesystem::path& classPath) {
  std::lock_guard lock(g_startMutex);
  if (!g_startFailure.empty()) throw std::runtime_error(g_startFailure);
  if (g_vm) {
    // Paths are compared as written, not as files: "host.jar" and "./host.jar" count as different
    // class paths.
    if (g_vm->classPath_ != classPath)
      throw std::runtime_error("the JVM of this process already runs with class path " + g_vm->classPath_.string() +
                               ", not " + classPath.string() + " (a process has one JVM)");
    return *g_vm;
  }
  // Stays outside the try: when no VM came up, no failure is recorded and a later call tries
  // again. Only a VM that started but could not be set up blocks later calls.
  JavaVM* vm = createVm(classPath);
  try {
    g_vm = new JavaVm(vm, classPath);
  } catch (const std::exception& e) {
    // A second JVM cannot be created in this process, so this one stays broken.
    g_startFailure = e.what();
    throw;
  }
  return *g_vm;
}

JavaVm::JavaVm(JavaVM* vm, std::filesystem::path classPath) : vm_(vm), classPath_(std::move(classPath)) {
  JNIEnv& e = env();
  LocalFrame frame(e);
  jclass player = e.FindClass(kPlayerClass);
  if (!player)
    throw std::runtime_error("the JVM host finds no class " + std::string(kPlayerClass) + " in " + classPath_.string() +
                             ": " + takeJavaException(e));
  // Names and signatures must match the native declarations in the Java class: sendMessage takes
  // three strings, quit takes nothing, and both return void.
  const JNINativeMethod natives[] = {
      {const_cast<char*>("sendMessage"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&sendMessageNative)},
      {const_cast<char*>("quit"), const_cast<char*>("()V"), reinterpret_cast<void*>(&quitNative)},
  };
  if (e.RegisterNatives(player, natives, jint(std::size(natives))) != JNI_OK)
    throw std::runtime_error("the JVM host cannot register the natives of " + std::string(kPlayerClass) + ": " +
                             takeJavaException(e));
  // The local reference dies with the frame above; a global one outlives it and is valid on every
  // thread.
  playerClass_ = static_cast<jclass>(e.NewGlobalRef(player));
}

JNIEnv& JavaVm::env() {
  JNIEnv* env = nullptr;
  jint rc = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10);
  // Attached as a daemon, a thread does not hold up the VM's shutdown. The environment belongs to
  // the calling thread, so fetch it anew on each thread rather than storing it.
  if (rc == JNI_EDETACHED) rc = vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
  if (rc != JNI_OK) throw std::runtime_error("this thread cannot reach the JVM (error " + std::to_string(rc) + ")");
  return *env;
}

void JavaVm::setReceiver(HostInbox& inbox) {
  std::lock_guard lock(receiverMutex_);
  receiver_ = &inbox;
}

void JavaVm::dropReceiver(HostInbox& inbox) {
  std::lock_guard lock(receiverMutex_);
  // A newer host may have taken over already: if A is made, then B, and then A goes, B's inbox
  // must stay. Taking the lock also waits for a post in progress, so the caller may destroy its
  // inbox afterwards.
  if (receiver_ == &inbox) receiver_ = nullptr;
}

std::string takeJavaException(JNIEnv& env) {
  jthrowable thrown = env.ExceptionOccurred();
  if (!thrown) return {};
  // Cleared before the lookups below, because most JNI functions must not be called while an
  // exception is pending.
  env.ExceptionClear();
  std::string text = "a Java exception";
  {
    LocalFrame frame(env);
    jclass throwable = env.FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? env.GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    auto described = toString ? static_cast<jstring>(env.CallObjectMethod(thrown, toString)) : nullptr;
    // toString can itself throw. That second exception is dropped and the general text stands.
    if (env.ExceptionCheck()) env.ExceptionClear();
    else if (described) text = fromJava(env, described);
  }
  // This reference was made before the inner frame, so the frame does not free it.
  env.DeleteLocalRef(thrown);
  return text;
}

std::string fromJava(JNIEnv& env, jstring text) {
  if (!text) return {};
  const char* chars = env.GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env.ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace sea
