// Starts the game as the app's renderer would, at the 480 x 320 design size, runs five seconds of
// frames without a window (the intro, then the home menu) and says how many quads the last frame
// drew; it fails when that frame drew nothing.
//   headless-frames [ASSET_DIR]   (an installed game's pictures: PREFIX/share/tumbleroo/assets;
//                                  without them the library draws its placeholders)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/NativeInit.h"
#include "app/Version.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

int main(int argc, char** argv) {
  // The game keeps its settings in a writable directory: a fresh one, removed at the end.
  std::string folder = (std::filesystem::temp_directory_path() / "tumbleroo-example.XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::perror("headless-frames: mkdtemp");
    return 1;
  }
  eng::FileUtils::shared()->setWritablePath(folder);
  if (argc > 1) eng::FileUtils::shared()->addSearchPath(argv[1]);

  tumblerooNativeInit(480, 320);
  constexpr int kFrames = 300;  // five seconds at the game's fixed 60 frames per second
  for (int frame = 0; frame < kFrames; ++frame) eng::Director::shared()->drawScene();
  const std::size_t quads = eng::Director::shared()->getDrawList().quads().size();
  std::printf("tumbleroo %s: %d frames, %zu quads in the last one\n", tumblerooVersion(), kFrames, quads);

  std::filesystem::remove_all(folder);
  return quads > 0 ? 0 : 1;
}
