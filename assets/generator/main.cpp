// Draws the placeholder asset pack: every picture, the bitmap font and the sound sources; and,
// given a folder for them, the app's icons for the page and the desktop.
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "BitmapFont.h"
#include "Font.h"
#include "Picture.h"
#include "Sounds.h"
#include "Surface.h"
#include "WavWriter.h"
#include "pictures/AppIcons.h"

namespace {

// The HUD shows its score at scale 0.57 from x 350: "Score : " and seven digits of this face at
// this size end inside the 480-point screen.
constexpr int kBitmapFontSize = 26;

// Draws each picture into `dir` (a name may hold folders, which are made); false, with a line on
// standard error, when one is listed twice or cannot be written.
bool writePictures(const std::vector<assetgen::Picture>& pictures, const std::string& dir,
                   const assetgen::Fonts& fonts, std::set<std::string>& written) {
  std::string error;
  for (const assetgen::Picture& picture : pictures) {
    if (!written.insert(picture.name).second) {
      std::cerr << "assetgen: " << picture.name << " is listed twice\n";
      return false;
    }
    assetgen::Surface surface(picture.width, picture.height);
    picture.draw(surface, fonts);
    const std::filesystem::path path = std::filesystem::path(dir) / picture.name;
    std::filesystem::create_directories(path.parent_path());
    if (!surface.writePng(path.string(), error)) {
      std::cerr << "assetgen: " << picture.name << ": " << error << '\n';
      return false;
    }
  }
  return true;
}

int run(const std::string& assetDir, const std::string& soundDir, const std::string& boldPath,
        const std::string& regularPath, const std::string& bitmapPath, const std::string& iconDir) {
  using namespace assetgen;
  const Font bold(boldPath), regular(regularPath), bitmapFace(bitmapPath);
  const Fonts fonts{bold, regular};
  std::string error;
  std::set<std::string> written;
  if (!writePictures(allPictures(), assetDir, fonts, written)) return 1;
  std::set<std::string> icons;
  if (!iconDir.empty() && (!writePictures(appIconPictures(), iconDir, fonts, icons) ||
                           !writePictures(desktopIconPictures(), iconDir, fonts, icons)))
    return 1;
  if (!writeBitmapFont(
          bitmapFace, kBitmapFontSize,
          {assetDir + "/font_r.fnt", assetDir + "/font_r.png", "font_r.png", "DejaVu Sans Condensed Bold"},
          error)) {
    std::cerr << "assetgen: font_r: " << error << '\n';
    return 1;
  }
  const std::vector<Sound> sounds = allSounds();
  for (const Sound& sound : sounds) {
    const std::string path = soundDir + "/" + sound.name + ".wav";
    if (!writeWav(sound.track.pcm16(), sound.track.sampleRate(), path)) {
      std::cerr << "assetgen: cannot write " << path << '\n';
      return 1;
    }
  }
  std::cout << "assetgen: " << written.size() << " pictures, the bitmap font and " << sounds.size()
            << " sounds" << (icons.empty() ? "" : ", " + std::to_string(icons.size()) + " app icons") << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::cerr
        << "usage: tumbleroo-assetgen ASSET_DIR SOUND_DIR BOLD_TTF REGULAR_TTF BITMAP_FONT_TTF [ICON_DIR]\n";
    return 2;
  }
  try {
    return run(argv[1], argv[2], argv[3], argv[4], argv[5], argc == 7 ? argv[6] : "");
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << '\n';
    return 1;
  }
}
