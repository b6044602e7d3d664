// The library's load hook: the JVM calls it once when the app loads the library, before any
// other entry point, so the connector can reach Java from then on.
#include <jni.h>

#include "TXLibrary/bridge/TXJavaVM.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  setConnectorJavaVM(vm);
  return JNI_VERSION_1_4;
}
