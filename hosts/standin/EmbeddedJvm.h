#pragma once
// The machine's Java VM inside a host process, with the connector's Java stand-in in its desktop
// mode, so the game's connector runs over real JNI as it does in the app.
#include <jni.h>

#include <string>

namespace tumbleroo::standin {

struct EmbeddedJvmSettings {
  std::string writableDir;  // the stand-in keeps its leaderboard file here
  std::string libjvm;       // empty: the libjvm.so of the JDK this build was made with
  std::string classPath;    // empty: the stand-in's jar installed with this program, else the
                            // classes of this build tree
};

// Loads libjvm, creates the VM and hands it to the game library through its JNI_OnLoad. Call it
// once per process, before the native init. Without a usable VM it logs one line and returns
// nullptr; the connector then gives its fallback answers.
JavaVM* startEmbeddedJvm(const EmbeddedJvmSettings& settings);

}  // namespace tumbleroo::standin
