#pragma once
// Every JNI wrapper with sample arguments, and what the Java stand-in records for that call.
#include <functional>
#include <string>
#include <vector>

namespace tumbleroo::test {

struct WrapperCall {
  const char* name;
  std::function<void()> call;  // results, if any, are dropped
  std::u16string recorded;
};

const std::vector<WrapperCall>& everyWrapper();

}  // namespace tumbleroo::test
