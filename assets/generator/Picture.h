#pragma once
// One named picture of the pack: its size and how it is drawn.
#include <functional>
#include <string>
#include <vector>

#include "Font.h"
#include "Surface.h"

namespace assetgen {

struct Fonts {
  const Font& bold;
  const Font& regular;
};

struct Picture {
  std::string name;
  int width = 0, height = 0;
  std::function<void(Surface&, const Fonts&)> draw;
};

// Each screen's pictures.
std::vector<Picture> heroPictures();
std::vector<Picture> groundPictures();
std::vector<Picture> particlePictures();
std::vector<Picture> lanePictures();
std::vector<Picture> raceBarPictures();
std::vector<Picture> pausePictures();
std::vector<Picture> mainMenuPictures();
std::vector<Picture> settingsPictures();
std::vector<Picture> resultPictures();
std::vector<Picture> helpPictures();
std::vector<Picture> friendsPictures();
std::vector<Picture> shopPictures();
std::vector<Picture> moreGamesPictures();
std::vector<Picture> scoreboardPictures();
std::vector<Picture> dialogPictures();

// All of the above.
std::vector<Picture> allPictures();

}  // namespace assetgen
