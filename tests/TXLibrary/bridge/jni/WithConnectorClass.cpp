// The JVM of this test executable sees the compiled Java stand-in.
#include "tests/TXLibrary/bridge/jni/JavaVmHarness.h"

namespace {
[[maybe_unused]] ::testing::Environment* const javaVm =
    tumbleroo::test::addJavaVmEnvironment(TXGAMEKIT_TEST_CLASS_PATH);
}
