#pragma once
#include "engine/base/Geometry.h"

class TUSize {
 public:
  // The director's window size in design points (480 × 320).
  static eng::Size winSize();
};
