/*
 * Keeps one VM pointer for the process; storing another replaces it.
 */
#include "TXLibrary/bridge/TXJavaVM.h"

namespace {
JavaVM* storedVM = nullptr;
}

void setConnectorJavaVM(JavaVM* vm) {
  storedVM = vm;
}

JavaVM* connectorJavaVM() {
  return storedVM;
}
