#pragma once
// The process-wide Java VM that every call into the app's Java part goes through. JNI_OnLoad
// stores it; a process that creates its own VM (tests, the desktop host) stores that one.
#include <jni.h>

void setConnectorJavaVM(JavaVM* vm);
// nullptr until a VM has been stored.
JavaVM* connectorJavaVM();
