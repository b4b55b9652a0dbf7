// The exception helper and the dispatch from the toolkit into program code:
// no exception leaves a dispatch; each reaches the unhandled-exception
// handling, which reports it and asks to quit with a failure code.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/object/exceptions.h"
#include "framework/runtime/runtime.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

// Raisers of the void* signature RuntimeExceptionHelper calls: two framework exceptions and one
// standard exception.
void Returns(void*) {}
void RaisesNilObject(void*) { throw framework::NilObjectException("nil"); }
void RaisesLayoutRecord(void*) { throw framework::LayoutRecordException("record"); }
void RaisesLogicError(void*) { throw std::logic_error("not a runtime exception"); }

TEST(ExceptionHelper, ReturnsTheRuntimeExceptionThatEscaped) {
  // When nothing escapes, the helper returns a null exception_ptr.
  EXPECT_EQ(framework::RuntimeExceptionHelper(&Returns, nullptr), nullptr);
  for (auto* raiser : {&RaisesNilObject, &RaisesLayoutRecord}) {
    const std::exception_ptr escaped = framework::RuntimeExceptionHelper(raiser, nullptr);
    ASSERT_NE(escaped, nullptr);
    // Rethrowing shows that both framework exceptions are captured as RuntimeException.
    EXPECT_THROW(std::rethrow_exception(escaped), framework::RuntimeException);
  }
}

TEST(ExceptionHelper, PassesOtherExceptionsOn) {
  // Only runtime exceptions are captured; a std::logic_error leaves the helper call itself.
  EXPECT_THROW(framework::RuntimeExceptionHelper(&RaisesLogicError, nullptr), std::logic_error);
}

// `raise` throws one kind of failure; `reported` is text that the last logged message must
// contain.
struct Raised {
  const char* what;
  void (*raise)();
  const char* reported;
};

class DispatchOfAFailure : public ::testing::TestWithParam<Raised> {
 protected:
  // Clears the quit request after each case, so the exit code one case asked for cannot satisfy
  // the next case's check.
  void TearDown() override { framework::testing::ForgetQuitRequest(); }
};

TEST_P(DispatchOfAFailure, NeverLeavesTheDispatchAndIsReported) {
  // Counting first means the two dispatches below must add exactly two messages, one each.
  const auto messages = test_support::MessageLog().size();
  // Starts true, so only the fallback false passed to DispatchReturning can make the check below
  // pass.
  bool result = true;
  EXPECT_NO_THROW(result = framework::DispatchReturning(
                      [&]() -> bool {
                        GetParam().raise();
                        return true;
                      },
                      false));
  EXPECT_FALSE(result) << "the fallback answers for the failed call";
  EXPECT_NO_THROW(framework::Dispatch([&] { GetParam().raise(); }));
  ASSERT_EQ(test_support::MessageLog().size(), messages + 2);
  EXPECT_NE(test_support::MessageLog().back().find(GetParam().reported), std::string::npos)
      << test_support::MessageLog().back();
  EXPECT_EQ(framework::testing::RequestedExitCode(), 1);
}

// A framework exception is reported by its class name, a standard one by its message, and a thrown
// int, which has neither, as "unknown failure".
INSTANTIATE_TEST_SUITE_P(
    Kinds, DispatchOfAFailure,
    ::testing::Values(Raised{"RuntimeException", [] { throw framework::NilObjectException("no canvas"); },
                             "NilObjectException"},
                      Raised{"StandardException", [] { throw std::out_of_range("index 7"); }, "index 7"},
                      Raised{"AnythingElse", [] { throw 42; }, "unknown failure"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Dispatch, ReturnsTheProgramsAnswerWhenNothingFails) {
  // The fallback is the opposite of the answer each time, so a passing check shows the program's
  // own answer came back.
  EXPECT_TRUE(framework::DispatchReturning([] { return true; }, false));
  EXPECT_FALSE(framework::DispatchReturning([] { return false; }, true));
}

}  // namespace
