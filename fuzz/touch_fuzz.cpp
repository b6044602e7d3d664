// Plays the whole app from the input bytes: the intro, the menus and their panels, games, the
// pause scene and the result panel, driven by taps, drags, bursts of touches, the buttons on
// screen and the app's trips to the background. Each input starts the app afresh from a fresh
// install and is played twice; the second play must leave no more alive than the first.
//
// Input: a list of operations, one leading byte each (high three bits: the operation, low five:
// its argument n), some followed by a point of two bytes (x, y; -40 to 520 and -40 to 360
// design points, so some land outside the window):
//   0 run n + 1 frames           1 tap at a point          2 finger n % 4 down at a point
//   3 finger n % 4 moves to it   4 finger n % 4 up at it   5 tap the n-th button on screen
//   6 3n + 1 fingers down in one frame, all up in the next
//   7 n % 4: the app goes to the background, comes back, gets a new surface, or starts a game
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/bridge/TXPlatformAnswers.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "app/NativeInit.h"
#include "app/TXManagerAudio.h"
#include "engine/base/Object.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/MenuItem.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SoundEngine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/core/FrameDriver.h"

namespace {

// Long enough for a game, its result panel and a second game; short enough to stay quick.
constexpr long kMaxFramesPerInput = 2400;
constexpr int kFingers = 4;

// Bests and friends as the platform would give them, so the race bar and the friends panel
// have something to show.
class Platform : public TXPlatformAnswers {
 public:
  int personalHighScore() override { return 300; }
  int allTimeHighScore() override { return 5000; }
  std::optional<std::string> friendsJson() override {
    return std::string(R"([{"id":"11","name":"Ann","online":"1","highScore":"120","rank":"3"},)"
                       R"({"id":"12","name":"Bo","highScore":"900","rank":"1","lastPlayedGame":"Hop"}])");
  }
};

std::string makeDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "touch_fuzz.XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern + "/";
}

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
  static Platform platform;
  TXConnector::setPlatformAnswers(&platform);
  eng::FileUtils::shared()->setWritablePath(makeDataDir());
  // The more-games request fails at once and the same way every time: no network, no timing.
  setenv("TUMBLEROO_MOREGAMES_URL", "file:///nonexistent", 1);
  if (const char* assets = std::getenv("TUMBLEROO_ASSET_DIR"))
    eng::FileUtils::shared()->addSearchPath(assets);
}

// Every store and service back to a fresh install, so an input plays the same way whatever ran
// before it.
void freshInstall() {
  TXConnector::resetForTesting();
  TXDBManager::purgeForTesting();
  TXXMLDatabase::purgeForTesting();
  TXManagerAudio::resetForTesting();
  eng::SettingsStore::shared()->purge();
  std::error_code ignored;
  for (const auto& entry :
       std::filesystem::directory_iterator(eng::FileUtils::shared()->getWritablePath(), ignored)) {
    std::filesystem::remove_all(entry.path(), ignored);
  }
  eng::SoundEngine::install(nullptr);
  srand48(0);
}

void collectButtons(eng::Node* node, std::vector<eng::MenuItem*>& buttons) {
  if (!node->isVisible()) return;
  if (auto* item = dynamic_cast<eng::MenuItem*>(node); item && item->isEnabled()) buttons.push_back(item);
  for (const auto& child : node->getChildren()) collectButtons(child.get(), buttons);
}

class Player {
 public:
  Player(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void play() {
    while (pos_ < size_ && frames_ < kMaxFramesPerInput) {
      const std::uint8_t op = data_[pos_++];
      const int n = op & 31;
      switch (op >> 5) {
        case 0:
          step(n + 1);
          break;
        case 1:
          host_.tap(point());
          break;
        case 2:
          host_.touchDown(n % kFingers, point());
          break;
        case 3:
          host_.touchMove(n % kFingers, point());
          break;
        case 4:
          host_.touchUp(n % kFingers, point());
          break;
        case 5:
          tapButton(n);
          break;
        case 6:
          burst(3 * n + 1);
          break;
        default:
          lifecycle(n % 4);
          break;
      }
    }
    // The last touches arrive and the last scene change takes effect.
    step(2);
  }

 private:
  std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
  eng::Point point() {
    const float x = -40 + next() * (560.0f / 255);
    return {x, -40 + next() * (400.0f / 255)};
  }

  void step(int frames) {
    host_.step(frames);
    frames_ += frames;
  }

  void tapButton(int n) {
    std::vector<eng::MenuItem*> buttons;
    if (eng::Scene* scene = eng::Director::shared()->getRunningScene()) collectButtons(scene, buttons);
    if (buttons.empty()) return;
    const eng::MenuItem* button = buttons[static_cast<std::size_t>(n) % buttons.size()];
    const eng::Size size = button->getContentSize();
    host_.tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
  }

  void burst(int fingers) {
    std::vector<eng::Point> points;
    for (int i = 0; i < fingers; ++i) points.push_back(point());
    for (int i = 0; i < fingers; ++i) host_.touchDown(100 + i, points[i]);
    step(1);
    for (int i = 0; i < fingers; ++i) host_.touchUp(100 + i, points[i]);
  }

  void lifecycle(int event) {
    eng::Application* app = eng::Application::shared();
    if (event == 0) app->applicationDidEnterBackground();
    if (event == 1) app->applicationWillEnterForeground();
    if (event == 2) tumblerooNativeInit(480, 320);
    if (event == 3) eng::Director::shared()->replaceScene(StartScene::scene());
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  long frames_ = 0;
  tumbleroo::core::FrameDriver host_;
};

struct LiveCounts {
  std::size_t nodes;
  std::size_t objects;
  bool operator==(const LiveCounts&) const = default;
};

// One input from a fresh install to a torn-down app; what is still alive afterwards.
LiveCounts playFromStartUp(const std::uint8_t* data, std::size_t size) {
  freshInstall();
  {
    // A new start-up, as the renderer makes it: the intro first.
    tumblerooNativeInit(480, 320);
    Player player(data, size);
    player.play();
  }
  eng::Director::shared()->reset();
  // The center holds the last scene it showed on (so late messages find live nodes): let go.
  TXNotificationCenter::shared()->setActivitySceneDelegate(nullptr);
  eng::AutoreleasePool::drain();
  freshInstall();
  eng::TextureCache::shared()->removeAllTextures();
  return {eng::Node::liveNodeCount(), eng::Object::liveCount()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setUpOnce();
  // Services made on first use stay for the process, so the first play may leave more behind
  // than it found; a second play of the same input must not leave more than the first.
  const LiveCounts first = playFromStartUp(data, size);
  const LiveCounts second = playFromStartUp(data, size);
  if (second == first) return 0;
  std::fprintf(stderr,
               "touch_fuzz: a second play left %zu nodes and %zu objects alive, the first %zu and %zu\n",
               second.nodes, second.objects, first.nodes, first.objects);
  __builtin_trap();
}
