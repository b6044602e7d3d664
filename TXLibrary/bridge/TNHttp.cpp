/*
 * Drives one HTTP request from the scheduler: the setters fill the transfer, httpSend starts it,
 * and loopUpdate steps it until it ends, then hands the body to the delegate. Delivery waits for
 * the step after the end, so even a refused transfer is reported later, not inside httpSend.
 * Nothing sets running_ back to true, so an object serves one send.
 */
#include "TXLibrary/bridge/TNHttp.h"

#include "TXLibrary/bridge/TNHttpTrace.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {
eng::Scheduler* scheduler() {
  return eng::Director::shared()->getScheduler();
}
}  // namespace

TNHttp::TNHttp() : transfer_(TNHttpTransfer::create()) {
  transfer_->setLimits(defaultLimits());
}

HttpLimits& TNHttp::defaultLimits() {
  static HttpLimits limits;
  return limits;
}

TNHttp::~TNHttp() {
  unscheduleAllSelectors();  // no step may reach the transfer once it is gone
}

void TNHttp::setUrl(const char* url) {
  transfer_->setUrl(url ? url : "");
}

void TNHttp::setPostParams(const TNHttpParam* pairs) {
  if (!pairs) {
    transfer_->setPostBody(std::nullopt);
    return;
  }
  std::string body;
  // A list with no pairs still makes a POST, with an empty body; the pair "a", "b c" yields
  // a=b%20c& with its trailing ampersand.
  for (const TNHttpParam* pair = pairs; pair->name; ++pair) {
    const std::string name = escapeFormField(pair->name);
    const std::string value = escapeFormField(pair->value ? pair->value : "");
    traceHttpPostParam(name, value);
    body += name + "=" + value + "&";
  }
  transfer_->setPostBody(std::move(body));
}

void TNHttp::setPostData(const char* bytes, std::size_t length) {
  transfer_->setPostBody(bytes ? std::optional<std::string>(std::string(bytes, length)) : std::nullopt);
}

bool TNHttp::httpSend() {
  const bool accepted = transfer_->start();
  scheduler()->schedule(this, eng::selector(&TNHttp::loopUpdate), kStepInterval, false);
  return accepted;
}

TXString* TNHttp::httpSend_Sync() {
  transfer_->runToEnd();
  return new TXString(transfer_->body());
}

void TNHttp::loopUpdate(float) {
  if (!running_) {
    // Unscheduling comes first: after the delegate call this object may be gone, and a timer left
    // running would deliver again.
    scheduler()->unschedule(this, eng::selector(&TNHttp::loopUpdate));
    if (delegate_) {
      const eng::Ref<TXString> body = eng::Ref<TXString>::adopt(new TXString(transfer_->body()));
      // The delegate may release this request, so nothing touches it afterwards.
      delegate_->http_didReceiveData(this, body.get());
    }
    return;
  }
  running_ = transfer_->step();
}
