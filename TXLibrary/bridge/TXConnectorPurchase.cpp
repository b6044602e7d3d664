// The shop's purchases: the waiting message while the store is asked, and the way it ends.
#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {
eng::Scheduler* scheduler() {
  return eng::Director::shared()->getScheduler();
}
}  // namespace

void TXConnector::purchaseToType(int type) {
  TXNotificationCenter::shared()->showMessage("Wating for ...");
  platform().purchaseToType(type);
  purchaseWaited = 0;
  scheduler()->schedule(this, eng::selector(&TXConnector::checkPurchase), kPurchasePollSeconds, false);
}

void TXConnector::checkPurchase(float) {
  // The timer fires once per poll interval and hands over only the frame's step.
  purchaseWaited += kPurchasePollSeconds;
  if (platform().isPurchaseFinished()) {
    purchaseDidComplete();
    return;
  }
  if (purchaseWaited >= kPurchaseAnswerSeconds) {
    eng::logTagged(eng::LogPriority::Warn, "TXConnector",
                   "no answer from the store in %.0f s: the waiting message is taken away",
                   static_cast<double>(kPurchaseAnswerSeconds));
    purchaseDidComplete();
  }
}

void TXConnector::purchaseDidComplete() {
  scheduler()->unschedule(this, eng::selector(&TXConnector::checkPurchase));
  TXNotificationCenter::shared()->dismissMessage();
}
