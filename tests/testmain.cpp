// SPDX-License-Identifier: MIT
// doctest's runner for the toolkit-free tests, and a listener that notes which test
// case and which subcase run, so that a child process can run exactly that one again.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include "tests/currenttest.h"

#include <doctest/doctest.h>

namespace {

std::string g_testCase;
std::string g_subcase;

class CurrentTest final : public doctest::IReporter {
public:
    explicit CurrentTest(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& test) override { g_testCase = test.m_name; }
    void subcase_start(const doctest::SubcaseSignature& subcase) override { g_subcase = subcase.m_name.c_str(); }
    void subcase_end() override { g_subcase.clear(); }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void test_case_end(const doctest::CurrentTestCaseStats&) override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}
};

} // namespace

REGISTER_LISTENER("current test", 1, CurrentTest);

const std::string& currentTestCase()
{
    return g_testCase;
}

const std::string& currentSubcase()
{
    return g_subcase;
}
