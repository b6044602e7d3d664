// The shop's purchases: nothing is bought. The waiting message goes when purchaseDidComplete is
// called, and nothing calls it: after kPurchaseWaitSeconds it goes by itself, with one log line,
// so a Buy button cannot lock the game for good.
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
  // A purchase while one waits waits afresh.
  scheduler()->unschedule(this, eng::selector(&TXConnector::endPurchaseWait));
  scheduler()->schedule(this, eng::selector(&TXConnector::endPurchaseWait), 0, 0, kPurchaseWaitSeconds,
                        false);
}

void TXConnector::endPurchaseWait(float) {
  eng::logTagged(eng::LogPriority::Warn, "TXConnector",
                 "nothing completed the purchase in %.0f s: the waiting message is taken away",
                 static_cast<double>(kPurchaseWaitSeconds));
  purchaseDidComplete();
}

void TXConnector::purchaseDidComplete() {
  scheduler()->unschedule(this, eng::selector(&TXConnector::endPurchaseWait));
  TXNotificationCenter::shared()->dismissMessage();
}
