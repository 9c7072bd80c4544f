// SPDX-License-Identifier: MIT
// Checked Integer arithmetic, rounding, number texts and the random sequence.
#include "runtime/colour.h"
#include "runtime/errorreport.h"
#include "runtime/integer.h"
#include "runtime/numbertext.h"
#include "runtime/randomsequence.h"
#include "tests/childprocess.h"
#include "tests/printing.h"

#include <cmath>
#include <cstdio>
#include <set>

// Each row names one step at the edge of the range -32768 to 32767. The rows are paired, so a step
// that fits stands beside one that leaves the range by one. Examples: 181 × 181 = 32761 fits,
// while 182 × 181 = 32942 does not; 0 − (−32768) and −32768 × −1 both give 32768.
TEST_CASE("integer steps at the limits")
{
    const struct {
        const char* name;
        // A captureless lambda, so it converts to a plain function pointer that the child can
        // call.
        int (*step)();
        bool overflows;
        int result;
    } rows[] = {
        {"32766 + 1", [] { return (Integer(32766) + Integer(1)).value(); }, false, 32767},
        {"32767 + 1", [] { return (Integer(32767) + Integer(1)).value(); }, true, 0},
        {"-32767 - 1", [] { return (Integer(-32767) - Integer(1)).value(); }, false, -32768},
        {"-32768 - 1", [] { return (Integer(-32768) - Integer(1)).value(); }, true, 0},
        {"0 - -32768", [] { return (Integer(0) - Integer(-32768)).value(); }, true, 0},
        {"181 x 181", [] { return (Integer(181) * Integer(181)).value(); }, false, 32761},
        {"182 x 181", [] { return (Integer(182) * Integer(181)).value(); }, true, 0},
        {"-32768 x -1", [] { return (Integer(-32768) * Integer(-1)).value(); }, true, 0},
        {"int 40000", [] { return Integer(40000).value(); }, true, 0},
        {"round 32767.49", [] { return Integer::fromDouble(32767.49).value(); }, false, 32767},
        {"round 32767.5", [] { return Integer::fromDouble(32767.5).value(); }, true, 0},
        {"round -32768.5", [] { return Integer::fromDouble(-32768.5).value(); }, false, -32768},
        {"round -32769.5", [] { return Integer::fromDouble(-32769.5).value(); }, true, 0},
        {"round NaN", [] { return Integer::fromDouble(std::nan("")).value(); }, true, 0},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            // The overflow path ends the process, so every step runs in a child, which
            // reports on standard error.
            const auto step = row.step;
            const ChildOutcome outcome = runInChild([step] {
                // In the child the presenter writes the message to standard error, where the
                // parent can search it for the overflow text.
                setErrorPresenter([](const std::string& message) { std::fputs(message.c_str(), stderr); });
                step();
            });
            if (row.overflows) {
                CHECK(outcome.exitStatus > 0);
                CHECK_MESSAGE(outcome.errorOutput.find("Überlauf") != std::string::npos, outcome.errorOutput);
            } else {
                CHECK(outcome.exitStatus == 0);
                // The step runs again in this process only for rows known to stay in range, since
                // an overflow would end the test process.
                CHECK(row.step() == row.result);
            }
        }
}

// At compile time too, where the steps are constexpr: one that leaves the range is no
// constant, since it raises the overflow error.
template <int a, int b, char step>
concept Constant = requires { std::integral_constant<int, (step == '+' ? Integer(a) + b : step == '-' ? Integer(a) - b : Integer(a) * b).value()>{}; };
// Mirrors the boundary rows of the table above: a step that stays in range is a constant
// expression, and one that leaves it is not.
static_assert(Constant<32766, 1, '+'> && !Constant<32767, 1, '+'> && Constant<-32767, 1, '-'> && !Constant<-32768, 1, '-'>
              && Constant<181, 181, '*'> && !Constant<182, 181, '*'>);

// Exact halves go to the even neighbour: 312.5 gives 312, 313.5 gives 314, and −2.5 gives −2.
// Anything just off a half goes to the nearer integer. The single-precision rows give the values
// the post's position formula produces: 0.125 × 100 + 300 = 312.5, which gives 312, and (2^24 −
// 1)/2^24 × 100 + 300 ≈ 399.999994, which gives 400.
TEST_CASE("rounding goes to the nearest, ties to even")
{
    const struct {
        const char* name;
        double value;
        int rounded;
    } rows[] = {
        {"312.5", 312.5, 312},
        {"313.5", 313.5, 314},
        {"312.5000001", 312.5000001, 313},
        {"312.4999999", 312.4999999, 312},
        {"-2.5", -2.5, -2},
        {"-3.5", -3.5, -4},
        {"-0.4", -0.4, 0},
        {"r = 0.125 as single", static_cast<double>(0.125f) * 100 + 300, 312},
        {"r just below 1", static_cast<double>(16777215.0f / 16777216.0f) * 100 + 300, 400},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            CHECK(Integer::fromDouble(row.value).value() == row.rounded);
        }
}

TEST_CASE("integer text has no padding or grouping")
{
    // Both ends of the 16-bit range are printed in full, with no leading spaces and no group
    // separators.
    CHECK(integerText(0) == "0");
    CHECK(integerText(-5) == "-5");
    CHECK(integerText(32767) == "32767");
    CHECK(integerText(-32768) == "-32768");
}

// The separator is passed in, here ",". Values are rounded to 15 significant digits, with ties
// going to the even digit. For example, 1/3 gives fifteen 3s, and 1234567890123456 loses its
// sixteenth digit: 6 rounds the 5 up, giving …460. Whole numbers, even 1e20, are written out in
// full without an exponent.
TEST_CASE("double text rounds to fifteen digits, without exponent")
{
    const struct {
        const char* name;
        double value;
        const char* text;
    } rows[] = {
        {"2.35", 47.0 / 20, "2,35"},
        {"1.1", 22.0 / 20, "1,1"},
        {"below 1", 7.0 / 20, "0,35"},
        {"whole", 5.0, "5"},
        {"zero", 0.0, "0"},
        {"large whole", 32768.0, "32768"},
        {"one third", 1.0 / 3, "0,333333333333333"},
        {"two thirds", 2.0 / 3, "0,666666666666667"},
        {"small", 0.00001, "0,00001"},
        {"negative", -0.05, "-0,05"},
        {"16 digits", 1234567890123456.0, "1234567890123460"},
        {"a tie at the 16th digit, up to even", 123456789012345.5, "123456789012346"},
        {"a tie at the 16th digit, down to even", 123456789012344.5, "123456789012344"},
        {"above a tie only by what a tenth's step left over", 1234567890123446.0, "1234567890123450"},
        {"beyond 2^53, whole", 1e20, "100000000000000000000"},
        {"17 digits, the last steps exact", 123456789012345680.0, "123456789012346000"},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            CHECK(doubleText(row.value, ",") == row.text);
        }
}

TEST_CASE("random sequence is uniform in the unit interval and seeded by the clock")
{
    // Static, so that the captureless clock lambda can read it, and the test can still change the
    // clock reading between calls to randomize.
    static std::uint64_t now;
    now = 1;
    RandomSequence random([] { return now; });
    random.randomize();
    std::vector<float> first;
    int buckets[10] = {};
    for (int i = 0; i < 100000; ++i) {
        const float r = random.next();
        REQUIRE((r >= 0.0f && r < 1.0f));
        // Since r is in [0, 1), as required above, r × 10 always falls in buckets 0 to 9.
        ++buckets[static_cast<int>(r * 10)];
        if (i < 5)
            first.push_back(r);
    }
    // 100000 draws put an expected 10000 in each bucket; each bucket must land within 5% of that.
    for (int count : buckets)
        CHECK((count > 9500 && count < 10500));

    random.randomize(); // same clock reading, same sequence
    for (float r : first)
        CHECK(random.next() == r);

    std::set<float> startsOfRuns;
    // Fifty clock readings, each 1000000 apart, must each start a run with a first value not seen
    // before.
    for (now = 1'700'000'000'000'000'000; startsOfRuns.size() < 50; now += 1'000'000) {
        random.randomize();
        REQUIRE(startsOfRuns.insert(random.next()).second);
    }
    // Clocks that differ only above the state's 24 bits start other runs too.
    for (const std::uint64_t clock : {std::uint64_t{0}, std::uint64_t{1} << 24, std::uint64_t{1} << 49}) {
        now = clock;
        random.randomize();
        CHECK_MESSAGE(startsOfRuns.insert(random.next()).second, clock);
    }
    // Its whole period: every 24-bit state once, the largest value just below 1.
    const float start = random.next();
    float largest = start;
    int period = 1;
    for (float r = random.next(); r != start && period <= 1 << 24; r = random.next(), ++period)
        largest = std::max(largest, r);
    CHECK(period == 1 << 24);
    // The largest value is (2^24 − 1)/2^24, the top 24-bit state scaled down by 2^24.
    CHECK(largest == 16777215.0f / 16777216.0f);
}

TEST_CASE("rgb packs red, green and blue")
{
    // Red goes in the low byte and blue in the high byte: 102 × 65536 + 51 × 256 + 0 = 6697728.
    CHECK(rgb(0, 51, 102) == Colour(6697728));
    CHECK(redOf(rgb(1, 2, 3)) == 1);
    CHECK(greenOf(rgb(1, 2, 3)) == 2);
    CHECK(blueOf(rgb(1, 2, 3)) == 3);
}
