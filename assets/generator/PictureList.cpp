/*
 * Gathers every group's pictures into one list, in the order the groups are named.
 */
#include "Picture.h"

namespace assetgen {

std::vector<Picture> allPictures() {
  std::vector<Picture> all;
  for (auto group : {heroPictures, groundPictures, particlePictures, lanePictures, raceBarPictures,
                     pausePictures, mainMenuPictures, settingsPictures, resultPictures, helpPictures,
                     friendsPictures, shopPictures, moreGamesPictures, scoreboardPictures, dialogPictures}) {
    // The loop keeps the returned vector alive, so its pictures can be moved out.
    for (Picture& p : group()) all.push_back(std::move(p));
  }
  return all;
}

}  // namespace assetgen
