// For builds with the leak checker (the asan preset): the JVM's own memory
// is reached only from the Java heap and the JVM's mapped regions, which the
// checker does not scan, so all of it would read as leaked when the process
// ends with the JVM still running (it always does: a JVM cannot be started
// twice). Allocations made inside the JVM and its jar reader are left out
// of the report; everything of the game's is still checked.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\n"
         "leak:libzip.so\n"
         "leak:libz.so\n";
}
