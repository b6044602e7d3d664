/*
 * Runs TNHttp requests against the local test server, and against addresses that must be refused,
 * and checks what the delegate receives. httpSend() only starts a request: its steps run from the
 * scheduler, so a test has to run frames before anything is delivered. Most tests leave that to
 * deliveredBody(), which also checks that the delivery happens once and the stepping ends.
 * httpSend_Sync() needs no frames and returns the body directly. The recording delegate is shared
 * by all cases of a test, so loops clear it before each request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TXLibrary/bridge/TNHttp.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/TXLibrary/bridge/HttpServerTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// Frames in one step of the request (0.5 s at 60 frames a second).
constexpr int kFramesPerStep = 30;

// The body's text is copied during the call, so nothing here relies on the TXString afterwards.
// The request pointers are kept only to be compared.
struct RecordingDelegate : TNHttpDelegate {
  void http_didReceiveData(TNHttp* request, TXString* body) override {
    requests.push_back(request);
    bodies.push_back(body->text);
  }
  std::vector<TNHttp*> requests;
  std::vector<std::string> bodies;
};

// The request is set up but not sent, which leaves the test free to add a body or limits first.
// The delegate may be null.
eng::Ref<TNHttp> newRequest(TNHttpDelegate* delegate, const std::string& url) {
  auto request = eng::Ref<TNHttp>::adopt(new TNHttp);
  request->setDelegate(delegate);
  request->setUrl(url.c_str());
  return request;
}

// A request counts as running for as long as its loopUpdate is scheduled; this is the only sign of
// its end when there is no delegate.
bool isStepping(TNHttp* request) {
  return eng::Director::shared()->getScheduler()->isScheduled(request, eng::selector(&TNHttp::loopUpdate));
}

class TNHttpTest : public HttpServerTest {
 protected:
  // Sends the request, runs frames until the delegate heard of it, then a few more steps to see
  // that it hears nothing more. Returns the one delivered body.
  std::string deliveredBody(TNHttp* request) {
    request->httpSend();
    EXPECT_TRUE(runFramesUntil([&] { return !delegate.bodies.empty(); })) << "nothing delivered";
    // These 90 further frames give a second delivery the time to show up.
    step(3 * kFramesPerStep);
    EXPECT_EQ(delegate.bodies.size(), 1u) << "delivered more than once";
    EXPECT_FALSE(isStepping(request));
    // Guards the front() calls below, and keeps "nothing delivered" apart from the empty body of a
    // failed transfer.
    if (delegate.bodies.empty()) return "<none>";
    EXPECT_EQ(delegate.requests.front(), request);
    return delegate.bodies.front();
  }

  // Belongs to the fixture and so outlives the requests, which are locals of the test bodies.
  RecordingDelegate delegate;
};

TEST_F(TNHttpTest, PostsTheFormBodyWithEveryPairEscapedAndFollowedByAmpersand) {
  struct Case {
    std::vector<TNHttpParam> pairs;
    std::string body;
    std::string trace;
  };
  // Names and values are escaped, the = and & between them are not: the pairs "a b"/"1" and
  // "x"/"=" become a%20b=1&x=%3D&. The trace shows the escaped forms too.
  const std::vector<Case> cases = {
      {{{"os", "android"}}, "os=android&", "Setting POST param: \"os\" => \"android\"\n"},
      {{{"name", "a b&c"}}, "name=a%20b%26c&", "Setting POST param: \"name\" => \"a%20b%26c\"\n"},
      {{{"a b", "1"}, {"x", "="}},
       "a%20b=1&x=%3D&",
       "Setting POST param: \"a%20b\" => \"1\"\nSetting POST param: \"x\" => \"%3D\"\n"},
  };
  // Taken by value because the closing pair is appended to it.
  for (Case c : cases) {
    SCOPED_TRACE(c.body);
    delegate = {};
    // The list is passed as a bare pointer without a count, so a pair of nulls marks its end.
    c.pairs.push_back({nullptr, nullptr});
    auto request = newRequest(&delegate, server->url("/form"));
    // The capture ends before the request is sent, since received chunks are traced on standard
    // output as well.
    testing::internal::CaptureStdout();
    request->setPostParams(c.pairs.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.trace);
    EXPECT_EQ(deliveredBody(request.get()), "POST application/x-www-form-urlencoded\n" + c.body);
  }
}

TEST_F(TNHttpTest, RawPostDataIsSentWithItsLengthNulBytesIncluded) {
  auto request = newRequest(&delegate, server->url("/form"));
  // The length is given because strlen would stop at the NUL and send only "a".
  request->setPostData("a\0b", 3);
  EXPECT_EQ(deliveredBody(request.get()),
            "POST application/x-www-form-urlencoded\n" + std::string("a\0b", 3));
}

TEST_F(TNHttpTest, NoPairListTurnsTheRequestBackIntoAGet) {
  auto request = newRequest(&delegate, server->url("/form"));
  const TNHttpParam pairs[] = {{"os", "android"}, {nullptr, nullptr}};
  testing::internal::CaptureStdout();
  request->setPostParams(pairs);
  // The null list must drop the pairs set just before: the server then reports a GET with no
  // content type and no body.
  request->setPostParams(nullptr);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(deliveredBody(request.get()), "GET -\n");
}

TEST_F(TNHttpTest, EveryReceivedChunkIsTracedOnStandardOutput) {
  auto request = newRequest(&delegate, server->url("/redirect/0"));
  testing::internal::CaptureStdout();
  const std::string body = deliveredBody(request.get());
  const std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(body, "arrived");
  // rfind with position 0 tests for a prefix. What follows 0x is a pointer and differs between
  // runs.
  EXPECT_EQ(trace.rfind("\nwrite_data called with non 0 data with userp 0x", 0), 0u) << trace;
}

// Part of an answer never passes for the whole of it, and no server holds a request for ever.
TEST_F(TNHttpTest, FailedTransfersDeliverAnEmptyBodyAndKeepTheReason) {
  // libcurl averages the speed over some seconds: a stall is noticed about 6 s after it began.
  HttpLimits stallFirst;
  // The total of 10 s lies beyond the 6 s or so at which a stall is noticed, so the stall is what
  // ends the transfer. With a total of 2 s the time limit comes first.
  stallFirst.totalSeconds = 10;
  stallFirst.stallSeconds = 1;
  HttpLimits totalFirst = stallFirst;
  totalFirst.totalSeconds = 2;
  struct Case {
    std::string path;
    std::string body;
    std::string reason;  // part of the error message; empty when the transfer succeeds
    HttpLimits limits = {};
  };
  // Ten redirects are followed and the eleventh is refused. A redirect must not lead to a file or
  // ftp address either, although the first address was http.
  const std::vector<Case> cases = {
      {"/missing", "", "404"},
      {"/redirect/10", "arrived", ""},
      {"/redirect/11", "", "redirect"},
      {"/to-file", "", "not supported"},
      {"/to-ftp", "", "not supported"},
      {"/cut-after-body", "", "bytes remaining"},
      {"/stall", "", "too slow", stallFirst},
      {"/drip", "", "timed out", totalFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    delegate = {};
    auto request = newRequest(&delegate, server->url(c.path));
    // Cases without limits of their own pass a default HttpLimits.
    request->setLimits(c.limits);
    LogCapture log;
    EXPECT_EQ(deliveredBody(request.get()), c.body);
    EXPECT_EQ(request->hasFailed(), !c.reason.empty());
    if (c.reason.empty()) {
      EXPECT_STREQ(request->getErrorMessage(), "");
    } else {
      // Only a part of the message is compared, as the rest of the wording is not the point here.
      EXPECT_NE(std::string(request->getErrorMessage()).find(c.reason), std::string::npos)
          << request->getErrorMessage();
      EXPECT_EQ(log.count("transfer failed: "), 1u) << log.dump();
    }
  }
}

TEST_F(TNHttpTest, OnlyHttpAndHttpsAreFetched) {
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1:1/x", "dict://127.0.0.1:1/x"}) {
    SCOPED_TRACE(url);
    delegate = {};
    auto request = newRequest(&delegate, url);
    // A refused address is still reported through the delegate, with an empty body, so a caller
    // waiting for an answer gets one.
    EXPECT_EQ(deliveredBody(request.get()), "");
    EXPECT_NE(std::string(request->getErrorMessage()), "");
  }
}

TEST_F(TNHttpTest, TheFirstStepNeverDeliversAndTheResultComesOnTheStepAfterTheEnd) {
  // A refused address ends within the first step, so the second one delivers.
  auto request = newRequest(&delegate, "file:///etc/hostname");
  request->httpSend();
  // 40 frames include the first step at 30 but not the second at 60; the next 30 frames reach 70
  // and so pass it.
  step(kFramesPerStep + 10);
  EXPECT_TRUE(delegate.bodies.empty());
  step(kFramesPerStep);
  EXPECT_EQ(delegate.bodies.size(), 1u);
}

TEST_F(TNHttpTest, FramesKeepRunningWhileTheServerHoldsTheAnswer) {
  auto request = newRequest(&delegate, server->url("/hold"));
  request->httpSend();
  auto probe = newRequest(nullptr, server->url("/holding"));
  // The probe asks the server over a second request whether the first has arrived, running one
  // step of that first request before each question.
  const auto serverIsHolding = [&] {
    step(kFramesPerStep);
    return eng::Ref<TXString>::adopt(probe->httpSend_Sync())->text == "yes";
  };
  ASSERT_TRUE(runFramesUntil(serverIsHolding));
  // More steps of the transfer while the server still holds the answer.
  step(4 * kFramesPerStep);
  // The 120 frames above ran while the answer was held back, so an empty list means that they
  // neither delivered nor waited for it.
  EXPECT_TRUE(delegate.bodies.empty());

  // A step that blocked on the transfer would only have come back once the server gave up.
  auto release = newRequest(nullptr, server->url("/release"));
  EXPECT_EQ(eng::Ref<TXString>::adopt(release->httpSend_Sync())->text, "ok");
  ASSERT_TRUE(runFramesUntil([&] { return !delegate.bodies.empty(); }));
  EXPECT_EQ(delegate.bodies, std::vector<std::string>{"released"});
}

TEST_F(TNHttpTest, ABodyPastTheCapAbortsTheTransferAndArrivesEmpty) {
  LogCapture log;
  testing::internal::CaptureStdout();
  auto request = newRequest(&delegate, server->url("/big"));
  const std::string body = deliveredBody(request.get());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(body, "");
  EXPECT_TRUE(request->hasFailed());
  // The cap is 16 * 1024 * 1024 bytes. What had arrived before it was passed is not delivered.
  EXPECT_TRUE(log.contains("response body larger than 16777216 bytes")) << log.dump();
}

TEST_F(TNHttpTest, ARequestWithoutDelegateStillRunsToItsEnd) {
  auto request = newRequest(nullptr, server->url("/redirect/0"));
  EXPECT_TRUE(request->httpSend());
  // With nobody to tell, the end shows only in the schedule; the body stays readable through
  // getData().
  EXPECT_TRUE(runFramesUntil([&] { return !isStepping(request.get()); }));
  EXPECT_EQ(request->getData(), "arrived");
}

TEST_F(TNHttpTest, ARequestDestroyedInFlightStopsStepping) {
  auto request = newRequest(&delegate, server->url("/hold"));
  request->httpSend();
  step(2 * kFramesPerStep);
  // Gives up the test's reference in the middle of a transfer. The 120 frames after it would step
  // a destroyed request if its schedule outlived it.
  request.reset();
  step(4 * kFramesPerStep);
  EXPECT_TRUE(delegate.bodies.empty());
}

// The delegate drops its reference while the request is still inside the call that told it, so the
// request must survive until that call has returned. The text is copied first, before the release
// can affect the body.
TEST_F(TNHttpTest, TheDelegateMayReleaseTheRequestWhenTold) {
  struct ReleasingDelegate : TNHttpDelegate {
    void http_didReceiveData(TNHttp*, TXString* body) override {
      received = body->text;
      owned.reset();
    }
    eng::Ref<TNHttp> owned;
    std::string received = "<none>";
  } releasing;
  releasing.owned = newRequest(&releasing, server->url("/redirect/0"));
  releasing.owned->httpSend();
  EXPECT_TRUE(runFramesUntil([&] { return !releasing.owned; }));
  // Two more steps would reveal a schedule left behind by the released request.
  step(2 * kFramesPerStep);
  EXPECT_EQ(releasing.received, "arrived");
}

TEST_F(TNHttpTest, SyncSendReturnsANewStringWithTheBody) {
  auto request = newRequest(nullptr, server->url("/redirect/3"));
  // adopt() adds no reference, so the count of 1 below shows that the caller holds the only one.
  const auto body = eng::Ref<TXString>::adopt(request->httpSend_Sync());
  EXPECT_EQ(body->text, "arrived");
  EXPECT_EQ(body->retainCount(), 1u);
}

}  // namespace
}  // namespace tumbleroo::test
