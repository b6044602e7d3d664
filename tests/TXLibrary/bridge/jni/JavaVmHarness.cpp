/*
 * Creates the Java VM that the tests share and watches it for misuse. JavaVmEnvironment starts it
 * with JNI checking on and sends its console output to a string through the "vfprintf" hook. Each
 * JavaVmTest notes the length of that string at its start and fails at its end if the text has
 * grown. Live local references are counted separately, through JVMTI.
 */
#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"

#include <jvmti.h>

#include <cstdarg>
#include <cstdio>

#include "TXLibrary/bridge/TXJavaVM.h"
#include "engine/platform/TextFormat.h"

// The JVM's own signal handlers must keep SIGSEGV (it uses faults for null checks and
// safepoints), and the VM is never torn down, so its memory is not a leak.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:handle_segv=0:allow_user_segv_handler=1";
}

namespace tumbleroo::test {
namespace {

JavaVM* vm = nullptr;
JNIEnv* env = nullptr;
jvmtiEnv* tools = nullptr;

std::string& vmOutput() {
  static std::string output;
  return output;
}

// Receives everything the VM would print to its console.
__attribute__((format(printf, 2, 0))) jint JNICALL collectOutput(FILE*, const char* format, va_list args) {
  const std::string text = eng::formatTextV(format, args);
  vmOutput() += text;
  // The hook stands in for vfprintf, so it returns the number of characters written.
  return static_cast<jint>(text.size());
}

jint JNICALL countLocalReference(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                 jlong, jlong*, jlong*, jint, void* count) {
  if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<std::size_t*>(count);
  return 0;  // roots only: objects are not followed further
}

}  // namespace

void JavaVmEnvironment::SetUp() {
  // This string must outlive JNI_CreateJavaVM, since the option holds only a pointer into it.
  const std::string classPathOption = "-Djava.class.path=" + classPath_;
  JavaVMOption options[] = {
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>(classPathOption.c_str()), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collectOutput)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  void* created = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&vm, &created, &args), JNI_OK) << vmOutput();
  env = static_cast<JNIEnv*>(created);
  ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2), JNI_OK);
  jvmtiCapabilities capabilities{};
  // JVMTI requires this capability for FollowReferences, which liveLocalReferences uses.
  capabilities.can_tag_objects = 1;
  ASSERT_EQ(tools->AddCapabilities(&capabilities), JVMTI_ERROR_NONE);
  setConnectorJavaVM(vm);
}

::testing::Environment* addJavaVmEnvironment(const char* classPath) {
  return ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment(classPath));
}

JavaVM* testJavaVM() {
  return vm;
}

JNIEnv* testJNIEnv() {
  return env;
}

const std::string& javaVmOutput() {
  return vmOutput();
}

std::size_t liveLocalReferences() {
  jvmtiHeapCallbacks callbacks{};
  callbacks.heap_reference_callback = countLocalReference;
  std::size_t count = 0;
  // With no initial object the walk starts at the heap roots, JNI local references among them.
  EXPECT_EQ(tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
  return count;
}

void JavaVmTest::SetUp() {
  ASSERT_NE(env, nullptr) << "the Java VM was not created";
  outputSeen_ = vmOutput().size();
}

void JavaVmTest::TearDown() {
  // GoogleTest runs TearDown even after a fatal failure in SetUp, so env can still be null here.
  if (env == nullptr) return;
  EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
  // Keeps one test's leftover exception from spoiling the next.
  env->ExceptionClear();
  EXPECT_EQ(vmOutput().substr(outputSeen_), "") << "the VM reported a JNI misuse";
}

}  // namespace tumbleroo::test
