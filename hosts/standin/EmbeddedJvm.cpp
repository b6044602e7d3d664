#include "hosts/standin/EmbeddedJvm.h"

#include <dlfcn.h>

#include <iterator>

#include "engine/platform/Log.h"
#include "hosts/core/InstalledData.h"

namespace {

constexpr const char* kLogTag = "EmbeddedJvm";
using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

JavaVM* noJavaVM(const std::string& reason) {
  eng::logMessage(eng::LogPriority::Warn, kLogTag,
                  "no Java VM (" + reason + "): the connector gives its fallbacks");
  return nullptr;
}

char* optionText(const std::string& text) {
  return const_cast<char*>(text.c_str());
}

}  // namespace

// Under AddressSanitizer, for every process that may start the VM: the VM installs its own
// SIGSEGV handler (it faults on purpose for null checks and safepoints), and the leak check at
// exit can neither stop the VM's threads nor see its never-freed memory as anything but leaks.
// ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0:allow_user_segv_handler=1";
}

namespace tumbleroo::standin {

JavaVM* startEmbeddedJvm(const EmbeddedJvmSettings& settings) {
  const std::string libjvm = settings.libjvm.empty() ? TUMBLEROO_LIBJVM : settings.libjvm;
  // Loaded at run time, so hosts start on machines without a JDK; never closed, as the VM
  // lives until the process ends.
  void* library = dlopen(libjvm.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library) {
    const char* error = dlerror();
    return noJavaVM(error ? error : "cannot load " + libjvm);
  }
  const auto create = reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM"));
  if (!create) return noJavaVM(libjvm + " has no JNI_CreateJavaVM");

  const std::string classPath =
      "-Djava.class.path=" + (settings.classPath.empty()
                                  ? core::installedPathOr(TXGAMEKIT_JAR_FROM_BIN, TXGAMEKIT_CLASS_DIR)
                                  : settings.classPath);
  const std::string dataDir = "-Dtxgamekit.dataDir=" + settings.writableDir;
  const std::string mode = "-Dtxgamekit.mode=desktop";
  // The host keeps its own handling of interrupt and termination signals.
  const std::string ownSignals = "-Xrs";
  JavaVMOption options[] = {
      {optionText(classPath), nullptr},
      {optionText(mode), nullptr},
      {optionText(dataDir), nullptr},
      {optionText(ownSignals), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  const jint status = create(&vm, &env, &args);
  if (status != JNI_OK) return noJavaVM("JNI_CreateJavaVM answered " + std::to_string(status));

  JNI_OnLoad(vm, nullptr);
  eng::logMessage(eng::LogPriority::Info, kLogTag, "Java VM started, connector stand-in in desktop mode");
  return vm;
}

}  // namespace tumbleroo::standin
