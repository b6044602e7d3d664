#pragma once
// The test process's one Java VM (CheckJNI on), created before the first test, and the means
// to watch it: everything the VM prints, and the number of live JNI local references.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstddef>
#include <string>

#include "tests/support/LogCapture.h"

namespace tumbleroo::test {

class JavaVmEnvironment : public ::testing::Environment {
 public:
  // classPath: the directory the VM loads application classes from.
  explicit JavaVmEnvironment(std::string classPath) : classPath_(std::move(classPath)) {}
  // Creates the VM and stores it as the connector's VM.
  void SetUp() override;

 private:
  std::string classPath_;
};

// Registers the environment; call once per test executable from a namespace-scope initialiser.
::testing::Environment* addJavaVmEnvironment(const char* classPath);

JavaVM* testJavaVM();
JNIEnv* testJNIEnv();
// Everything the VM has printed (CheckJNI warnings among it) since it was created.
const std::string& javaVmOutput();
// JNI local references alive in the process now, counted from the VM's own roots.
std::size_t liveLocalReferences();

// Fails the test when the VM printed anything (a CheckJNI warning) or a Java exception was
// left pending; captures the engine log meanwhile.
class JavaVmTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  LogCapture log;

 private:
  std::size_t outputSeen_ = 0;
};

}  // namespace tumbleroo::test
