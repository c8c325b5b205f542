// The release assertion: a report naming module, class and function, then the typed exception.

#include <exception>
#include <string>
#include <thread>

#include "ConvTestSupport.h"

using ReleaseAssertion = ConvTest;

// Any nonzero condition holds: 1 and -7 both answer 1, whether called statically or through an
// instance, and no report box appears.
TEST_F(ReleaseAssertion, AHoldingConditionShowsNothing) {
    EXPECT_EQ(CConversioni::MYThrow(1, "Mod", "CClass", "F()"), 1);
    EXPECT_EQ(m_conv.MYThrow(-7, "Mod", "CClass", "F()"), 1);
    ExpectNoBox();
}

// A zero condition records exactly one assertion report and then throws CReleaseAssertion. The
// exception keeps the three names apart and also puts the function name into what().
TEST_F(ReleaseAssertion, AFailedConditionReportsThenThrows) {
    try {
        CConversioni::MYThrow(0, "Kx400GestIndNvr", "CKx400GestIndNvr", "GetAddress(int _id)");
        FAIL() << "no exception";
    } catch (const CReleaseAssertion& failure) {
        EXPECT_EQ(failure.Module(), "Kx400GestIndNvr");
        EXPECT_EQ(failure.ClassName(), "CKx400GestIndNvr");
        EXPECT_EQ(failure.Function(), "GetAddress(int _id)");
        EXPECT_NE(std::string(failure.what()).find("GetAddress(int _id)"), std::string::npos);
    }
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    const auto& entry = m_prompt.Last();
    EXPECT_TRUE(entry.isAssertionReport);
    // One line each, in the order module, class, function.
    EXPECT_EQ(entry.request.text, "Kx400GestIndNvr\nCKx400GestIndNvr\nGetAddress(int _id)");
    EXPECT_EQ(entry.request.caption, "Error");
}

// ReleaseAssertionFailed reports and throws with no condition to test. EXPECT_THROW with
// std::exception shows that the thrown type can be caught as a standard exception.
TEST_F(ReleaseAssertion, TheUnconditionalFormAlwaysReportsAndIsAStandardException) {
    EXPECT_THROW(CConversioni::ReleaseAssertionFailed("M", "C", "F"), std::exception);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().report.module, "M");
    EXPECT_EQ(m_prompt.Last().report.className, "C");
    EXPECT_EQ(m_prompt.Last().report.function, "F");
}

namespace {

// Derived classes (the configuration parsers and others) check their own assumptions.
class CDerivedChecker : public CConversioni {
  public:
    // Negative values fail here, so -1 reports and throws, while 0 and above are returned
    // unchanged.
    int Check(int value) {
        MYThrow(value >= 0, "Derived", "CDerivedChecker", "Check(int value)");
        return value;
    }
};

}  // namespace

// The lambda turns the exception into 0, as a caller's boundary would. Only the call with -1
// reports, so one entry in all, and the checker stays usable for the call with 3.
TEST_F(ReleaseAssertion, ABoundaryCatchesItAndTheProgramGoesOn) {
    CDerivedChecker checker;
    auto boundary = [&](int value) {
        try {
            return checker.Check(value) >= 0 ? 1 : 0;
        } catch (const CReleaseAssertion&) {
            return 0;
        }
    };
    EXPECT_EQ(boundary(-1), 0);
    EXPECT_EQ(boundary(3), 1);
    EXPECT_EQ(m_prompt.Entries().size(), 1u);
}

// The input "ABC" makes the conversion fail on the worker, and the exception is caught on the
// worker too. The test thread reads what was caught and recorded only after join.
TEST_F(ReleaseAssertion, AWorkerThreadShowsTheReportFromItself) {
    std::string caught;
    std::thread worker([&] {
        try {
            CConversioni::CStrExadecByteToInt("ABC");
        } catch (const CReleaseAssertion& failure) {
            caught = failure.Function();
        }
    });
    worker.join();
    EXPECT_EQ(caught, "CStrExadecByteToInt(CString _exadec)");
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_TRUE(m_prompt.Last().isAssertionReport);
}
