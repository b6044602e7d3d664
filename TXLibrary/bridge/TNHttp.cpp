/*
 * Runs one HTTP transfer through libcurl, either stepped by the scheduler or blocking. The setters
 * store options on the easy handle, so they must come before sending. httpSend puts that handle
 * into the multi handle and schedules loopUpdate, which drives it until runningCount_ drops to 0
 * and then, one step later, hands responseBody_ to the delegate. httpSend_Sync performs the same
 * easy handle directly and returns the body instead. Both ways writeData fills responseBody_, and
 * a failure is logged rather than passed along with the body.
 */
#include "TXLibrary/bridge/TNHttp.h"

#include <cstdio>

#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr const char* kLogTag = "TNHttp";
// Local files, mail, LDAP and the rest are no business of a game's web request.
constexpr const char* kAllowedProtocols = "http,https";

// The static's initialiser runs a single time per process, before the first handle is made; a
// failure is logged and not tried again.
void initLibcurlOnce() {
  static const bool initialised = [] {
    const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) eng::logMessage(eng::LogPriority::Error, kLogTag, curl_easy_strerror(code));
    return code == CURLE_OK;
  }();
  (void)initialised;
}

std::string escaped(CURL* easy, const char* text) {
  // Length 0 makes libcurl measure the text with strlen, so a null value is swapped for "" first.
  char* escapedText = curl_easy_escape(easy, text ? text : "", 0);
  if (!escapedText) {
    eng::logMessage(eng::LogPriority::Error, kLogTag, "URL escaping failed; the field is sent empty");
    return {};
  }
  std::string result = escapedText;
  curl_free(escapedText);
  return result;
}

eng::Scheduler* scheduler() { return eng::Director::shared()->getScheduler(); }

}  // namespace

TNHttp::TNHttp() {
  initLibcurlOnce();
  easyHandle_ = curl_easy_init();
  if (!easyHandle_) eng::logMessage(eng::LogPriority::Error, kLogTag, "cURL returned NULL!? We're boned.");
  multiHandle_ = curl_multi_init();
  curl_easy_setopt(easyHandle_, CURLOPT_ERRORBUFFER, errorBuffer_);
  // An HTTP status of 400 or above counts as a failure, so the server's error page is not taken
  // for a body.
  curl_easy_setopt(easyHandle_, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easyHandle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easyHandle_, CURLOPT_MAXREDIRS, kMaxRedirections);
  curl_easy_setopt(easyHandle_, CURLOPT_WRITEFUNCTION, &TNHttp::writeData);
  curl_easy_setopt(easyHandle_, CURLOPT_WRITEDATA, &responseBody_);
  curl_easy_setopt(easyHandle_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easyHandle_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easyHandle_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easyHandle_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easyHandle_, CURLOPT_SSL_VERIFYHOST, 2L);
}

TNHttp::~TNHttp() {
  unscheduleAllSelectors();  // no step may reach the handles once they are gone
  if (easyHandle_) {
    // libcurl wants the easy handle out of the multi handle before either is cleaned up.
    if (multiHandle_) curl_multi_remove_handle(multiHandle_, easyHandle_);
    curl_easy_cleanup(easyHandle_);
  }
  if (multiHandle_) curl_multi_cleanup(multiHandle_);
}

void TNHttp::setUrl(const char* url) { curl_easy_setopt(easyHandle_, CURLOPT_URL, url); }

void TNHttp::setPostParams(const TNHttpParam* pairs) {
  if (!pairs) {
    curl_easy_setopt(easyHandle_, CURLOPT_HTTPGET, 1L);
    return;
  }
  std::string body;
  // The pairs a => "x y" and b => nullptr give a=x%20y&b=&, with the trailing & kept. A list
  // holding just the end pair gives an empty POST, not a GET.
  for (const TNHttpParam* pair = pairs; pair->name; ++pair) {
    const std::string name = escaped(easyHandle_, pair->name);
    const std::string value = escaped(easyHandle_, pair->value);
    std::printf("Setting POST param: \"%s\" => \"%s\"\n", name.c_str(), value.c_str());
    body += name + "=" + value + "&";
  }
  setPostData(body.data(), body.size());
}

void TNHttp::setPostData(const char* bytes, std::size_t length) {
  if (!bytes) {
    curl_easy_setopt(easyHandle_, CURLOPT_HTTPGET, 1L);
    return;
  }
  // The size first: libcurl copies exactly that many bytes, NUL bytes included.
  curl_easy_setopt(easyHandle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(length));
  curl_easy_setopt(easyHandle_, CURLOPT_COPYPOSTFIELDS, bytes);
  curl_easy_setopt(easyHandle_, CURLOPT_POST, 1L);
}

bool TNHttp::httpSend() {
  responseBody_.clear();
  const bool accepted = curl_multi_add_handle(multiHandle_, easyHandle_) == CURLM_OK;
  if (!accepted) eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl refused the transfer");
  // Scheduled even after a refusal: stepping with no transfer reports 0 running, so the delegate
  // still gets its call, with an empty body.
  scheduler()->schedule(this, eng::selector(&TNHttp::loopUpdate), kStepInterval, false);
  return accepted;
}

TXString* TNHttp::httpSend_Sync() {
  responseBody_.clear();
  const CURLcode code = curl_easy_perform(easyHandle_);
  if (code != CURLE_OK) logFailure(code);
  return new TXString(responseBody_);
}

void TNHttp::loopUpdate(float) {
  // Tested before stepping, so a transfer that ends in the step at 1.5 s is delivered by the one
  // at 2.0 s. Unscheduling comes first, so the body is delivered just once.
  if (runningCount_ == 0) {
    scheduler()->unschedule(this, eng::selector(&TNHttp::loopUpdate));
    if (delegate_) {
      const eng::Ref<TXString> body = eng::Ref<TXString>::adopt(new TXString(responseBody_));
      // The delegate may release this request, so nothing touches it afterwards.
      delegate_->http_didReceiveData(this, body.get());
    }
    return;
  }
  if (curl_multi_perform(multiHandle_, &runningCount_) != CURLM_OK) {
    // Without this the request would wait for ever and never tell its delegate.
    eng::logMessage(eng::LogPriority::Error, kLogTag, "libcurl cannot step the transfer; ending it");
    runningCount_ = 0;
  }
  if (runningCount_ == 0) logFinishedTransfers();
}

void TNHttp::logFinishedTransfers() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multiHandle_, &left)) {
    if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK) {
      logFailure(message->data.result);
    }
  }
}

void TNHttp::logFailure(CURLcode code) const {
  // errorBuffer_ holds the more specific text, but libcurl may leave it empty for some failures.
  const char* reason = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
  eng::logMessage(eng::LogPriority::Warn, kLogTag, std::string("transfer failed: ") + reason);
}

std::size_t TNHttp::writeData(char* data, std::size_t size, std::size_t count, void* userp) {
  auto* body = static_cast<std::string*>(userp);
  const std::size_t bytes = size * count;
  std::printf("\nwrite_data called with non 0 data with userp %p", userp);
  std::fflush(stdout);
  // The stored body never exceeds the limit, so the subtraction cannot wrap. With 16,777,000 bytes
  // stored, 216 still fit and a chunk of 300 ends the transfer.
  if (bytes > kMaxBodyBytes - body->size()) {
    // Returning less than given aborts the transfer; a cut-off body is of no use to anybody.
    eng::logMessage(eng::LogPriority::Warn, kLogTag, "response body too large; delivering it empty");
    body->clear();
    body->shrink_to_fit();
    return 0;
  }
  body->append(data, bytes);
  return bytes;
}
