/*
 * Checks that log messages reach the current sink complete, with their tag and priority, and that
 * the default sink prints them to standard error. LogCapture replaces the sink while it lives, and
 * captures may be nested.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using tumbleroo::test::LogCapture;

TEST(Log, FormattedLinesOfAnyLengthArriveWhole) {
  LogCapture log;
  // The text is far longer than a usual fixed buffer, and "after 42" follows it, so any truncation
  // would lose the ending.
  const std::string longText(100000, 'x');
  eng::logf("before %s after %d", longText.c_str(), 42);
  eng::logTagged(eng::LogPriority::Error, "libTXConnector", "%s", "tagged");

  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].tag, eng::kEngineLogTag);
  EXPECT_EQ(log.lines()[0].priority, eng::LogPriority::Info);
  EXPECT_EQ(log.lines()[0].message, "before " + longText + " after 42");
  EXPECT_EQ(log.lines()[1].tag, "libTXConnector");
  EXPECT_EQ(log.lines()[1].priority, eng::LogPriority::Error);
  EXPECT_EQ(log.lines()[1].message, "tagged");
}

TEST(Log, OutsideTextIsNeverUsedAsAFormat) {
  LogCapture log;
  // Treated as a format, this would read arguments that were never passed, and %n would write to
  // memory.
  const std::string hostile = "%s%n%x %% %999999999d";
  eng::logMessage(eng::LogPriority::Warn, "tag", hostile);
  eng::logf("%s", hostile.c_str());

  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].message, hostile);
  EXPECT_EQ(log.lines()[1].message, hostile);
}

TEST(Log, DefaultSinkWritesTagColonMessageToStandardError) {
  // The default sink has to be in place before stderr is captured and the line is logged.
  eng::resetLogSink();
  testing::internal::CaptureStderr();
  eng::logTagged(eng::LogPriority::Debug, "audio", "%s %d", "volume", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "audio: volume 3\n");
}

TEST(LogCapture, NestedCapturesRestoreThePreviousSink) {
  LogCapture outer;
  {
    LogCapture inner;
    eng::logf("first");
    EXPECT_TRUE(inner.contains("engine: first"));
  }
  eng::logf("second");

  EXPECT_EQ(outer.count("first"), 0u) << outer.dump();
  EXPECT_EQ(outer.count("engine: second"), 1u) << outer.dump();
}

}  // namespace
