#pragma once
// The result panel laid over the main scene after a game: the score counts up and lands with a
// bounce, a new personal best is stamped at a random spot and shakes the panel, and five
// buttons lead back to the menu, to the shop, to a new game, and to sharing the score. Building
// the panel submits the score to the leaderboard.
#include <string>

#include "engine/base/Containers.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

class TXMainScene;

class TXResultLayer : public eng::Layer {
 public:
  static constexpr int kLabelZ = 2147483644;
  static constexpr int kStampZ = 2147483647;
  static constexpr int kCountUpLabels = 18;
  static constexpr float kLabelStep = 0.05f;  // seconds of scheduler time between two labels
  static constexpr float kStampDelay = 1.2f;  // seconds of scheduler time
  static constexpr float kShakeDelay = 1.4f;  // seconds of scheduler time

  TXResultLayer() = default;
  // Reads "your_score" and "personal_score" (decimal text; an absent one counts as 0), submits
  // the score, builds the panel and starts its animations. False only when the layer's own
  // initialisation fails. The dictionary is not kept.
  bool initWithScoreDic(eng::Dictionary* scoreDic);
  // The main scene that gets the shop and retry requests; not retained.
  void setDelegate(TXMainScene* scene) { delegate = scene; }
  // Seeds the random generator from the stamp clock, places the stamp and starts it and the
  // shake.
  void effectStampPersonal();

  void onMain(eng::Object* sender);
  void onShop(eng::Object* sender);
  void onRetry(eng::Object* sender);
  void onFacebook();
  void onTwitter();
  void onTouchBrake();

  // "[Tumbleroo] My Score : " and the score: the dialogs' title and the post's name and text.
  static std::string scoreLine(int score);

  // Read access for tests and hosts' keys.
  eng::Layer* getPanelLayer() const { return panelLayer; }
  int getYourScore() const { return yourScore; }
  eng::MenuItem* getMainButton() const { return mainButton; }
  eng::MenuItem* getRetryButton() const { return retryButton; }

 private:
  void addTouchCatcher();
  void addCountUp();
  eng::MenuItem* addButton(const char* file, eng::Point centre, eng::MenuItem::Callback callback);
  // Asks the delegate to act on a menu tag, then leaves the scene.
  void sendToDelegateAndClose(int tag);

  TXMainScene* delegate = nullptr;
  eng::Layer* panelLayer = nullptr;
  eng::MenuItem* mainButton = nullptr;
  eng::MenuItem* retryButton = nullptr;
  int yourScore = 0;
};
