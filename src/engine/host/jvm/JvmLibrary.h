// Finding and loading libjvm.so when the JVM host is chosen, and only then:
// the game links no JVM, so it starts, plays and answers --help on a
// machine without a JDK. The library is looked for in $JAVA_HOME, then in
// the places Debian installs its JDKs.
#pragma once

#include <jni.h>

#include <filesystem>
#include <vector>

namespace sea {

using CreateJavaVmFunction = jint(JNICALL*)(JavaVM** vm, void** env, void* args);

// The candidates in the order they are tried: $JAVA_HOME/lib/server/libjvm.so
// (when JAVA_HOME is set), /usr/lib/jvm/default-java/lib/server/libjvm.so,
// then the java-17-openjdk-* folders of /usr/lib/jvm, sorted.
std::vector<std::filesystem::path> jvmLibraryCandidates();

// JNI_CreateJavaVM of the first candidate that loads; the library stays
// loaded for the rest of the process. Throws std::runtime_error naming every
// place looked at (and why the ones that exist did not load) when none does.
CreateJavaVmFunction loadCreateJavaVm();

}  // namespace sea
