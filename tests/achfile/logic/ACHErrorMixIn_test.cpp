/*
 * Checks that ACHErrorMixIn logs what it reports: error() builds the exception, logs its message
 * and hands it back without throwing, while throwError() throws. A LogCapture in each test
 * collects the lines to compare.
 */
#include "achfile/logic/ACHErrorMixIn.hpp"

#include <gtest/gtest.h>

#include "../../support/LogCapture.hpp"

namespace {

using achfile::exception::ACHException;
using achfile::logic::ACHErrorMixIn;

const std::string LOGGER = "ERROR com.velmor.ostrel.logic.ACHErrorMixIn -- ";

TEST(ACHErrorMixIn, ErrorLogsOnceAndThrowErrorTwice) {
  testsupport::LogCapture capture;
  ACHException e = ACHErrorMixIn::error("first");
  EXPECT_EQ(e.messageText(), "first");
  try {
    // One failure leaves two equal lines here, so the test ends with three in all.
    ACHErrorMixIn::throwError("second");
  } catch (const ACHException& thrown) {
    EXPECT_EQ(thrown.messageText(), "second");
  }
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{LOGGER + "first", LOGGER + "second", LOGGER + "second"}));
}

TEST(ACHErrorMixIn, ErrorWithACauseLogsBothMessagesRunTogether) {
  testsupport::LogCapture capture;
  ACHException e = ACHErrorMixIn::error("Error writing ACH document", util::IoFailure("out (No space left on device)"));
  EXPECT_EQ(e.messageText(), "Error writing ACH document");
  ASSERT_NE(e.cause(), nullptr);
  EXPECT_NE(dynamic_cast<const util::IoFailure*>(e.cause().get()), nullptr);
  // A cause without a message is logged as null, and no separator is put before it.
  ACHErrorMixIn::error("no message: ", util::MissingValueFailure());
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{LOGGER + "Error writing ACH documentout (No space left on device)",
                                                       LOGGER + "no message: null"}));
}

}  // namespace
