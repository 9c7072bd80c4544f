// SPDX-License-Identifier: MIT
// The exercise's state machine, shots and report, driven through in-memory fakes.
#include "exercise/fendrel.h"
#include "runtime/randomsequence.h"
#include "runtime/virtualkeys.h"
#include "tests/fakes.h"
#include "tests/printing.h"

#include <algorithm>
#include <utility>

using Deviations = std::vector<std::pair<int, int>>;
using namespace std::string_literals;

namespace {

// Expected colour of the post's box in the surface's transient layer, compared against in the
// click test.
constexpr Colour black = 0;

// The exercise loaded, its prompt shown; started(), a run begun by a click.
struct Rig {
    // With the default single value 0.5 the post lands at (350, 200): 0.5 x 100 + 300 and 0.5 x
    // 100 + 150.
    explicit Rig(std::vector<float> randomValues = {0.5f}, Fendrel::DecimalSeparator decimalSeparator = decimalComma)
        : random(log, std::move(randomValues)), fendrel(surface, label, random, decimalSeparator)
    {
        // Loading runs before any test step, so a fresh log already holds the prompt's calls:
        // Caption, Visible 1, ForeColor.
        fendrel.Form_Load();
    }
    // Returns the rig itself so a test can chain a call after starting.
    Rig& started()
    {
        fendrel.Form_Click();
        return *this;
    }

    void press(int keyCode, int shift = 0) { fendrel.Form_KeyDown(keyCode, shift); }
    void pressTimes(int keyCode, int times)
    {
        for (int i = 0; i < times; ++i)
            press(keyCode);
    }
    // Places the post dx right of and dy below the ideal picture, then shoots.
    void shoot(int dx, int dy)
    {
        // The ideal picture for attempt n sits at x = 300 + 3n, y = 200. On attempt 3, PostX 310
        // gives a deviation of 310 - 309 = 1.
        fendrel.PostX = 300 + 3 * fendrel.Attempt.value() + dx;
        fendrel.PostY = 200 + dy;
        press(VirtualKey::Return);
    }
    // Hands back everything recorded so far and leaves the log empty, so later checks see only the
    // calls that follow.
    CallLog takeLog() { return std::exchange(log, {}); }

    // Declared first and fendrel last: members are built in this order, so the fakes get a live
    // log and Fendrel gets built fakes and random source.
    CallLog log;
    FakeSurface surface{log};
    FakeLabel label{log};
    ScriptedRandom random;
    Fendrel fendrel;
};

std::string postLine(int x, int y, int attempt)
{
    return "Line " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 200 - 6 * attempt) + " "
        + std::to_string(y + 500) + " 0";
}

// Builds the caption the label should show after twenty shots: the prompt, a blank line, one line
// per shot numbered from 1, then the means line with no line break after it.
std::string report(const Deviations& deviations, const std::string& means)
{
    std::string text = "Zum Starten hier klicken []\r\n\r\n";
    int attempt = 1;
    for (const auto& [x, y] : deviations)
        text += std::to_string(attempt++) + ". Versuch: X=" + std::to_string(x) + " Y=" + std::to_string(y) + "\r\n";
    return text + means;
}

// Twenty equal deviations, one for each attempt of a run.
Deviations same(int x, int y)
{
    return Deviations(20, {x, y});
}

} // namespace

TEST_CASE("load shows dark blue prompt")
{
    Rig rig;
    // Loading logs exactly these three calls in this order and leaves the exercise not running.
    CHECK(rig.log == (CallLog{"Caption", "Visible 1", "ForeColor " + std::to_string(0x663300)}));
    CHECK(rig.label.caption == std::string("Zum Starten hier klicken []"));
    CHECK(!rig.fendrel.Running);
}

TEST_CASE("click hides label then draws rear sight and post")
{
    // The first value places the post's x and the second its y.
    Rig rig({0.125f, 0.375f});
    // Drops the load calls so only the click's calls are compared.
    rig.takeLog();
    rig.fendrel.Form_Click();
    // 0.125 x 100 + 300 = 312.5 and 0.375 x 100 + 150 = 187.5: ties go to the even neighbour.
    CHECK(rig.log == (CallLog{"Visible 0", "Randomize", "Rnd", "Rnd", "AutoRedraw 1", "DrawMode?", "DrawMode 13",
                               "Line 50 200 300 400 0", "Line 500 200 750 400 0", "Line 50 400 750 600 0",
                               "AutoRedraw 0", postLine(312, 188, 1), "DrawMode 13"}));
    // After the click the run is on, at attempt 1, with the three rear-sight lines kept and the
    // post as the one transient box.
    CHECK(rig.fendrel.Running);
    CHECK(rig.fendrel.Attempt == Integer(1));
    CHECK(rig.surface.persistent().size() == std::size_t(3));
    CHECK(rig.surface.transient() == (std::vector<Box>{{{312, 188, 506, 688}, black}}));
}

TEST_CASE("label click starts run like window click")
{
    Rig viaWindow({0.25f});
    Rig viaLabel({0.25f});
    viaWindow.fendrel.Form_Click();
    viaLabel.fendrel.AnzeigeLbl_Click();
    // Both entry points must produce the identical call sequence.
    CHECK(viaLabel.log == viaWindow.log);
    CHECK(viaLabel.fendrel.Running);
}

TEST_CASE("first post lies in its range for any seed")
{
    int lowX = 1000, highX = 0, lowY = 1000, highY = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        CallLog log;
        FakeSurface surface(log);
        FakeLabel label(log);
        // Static so the lambda, which captures nothing, can read the clock value set for each
        // seed.
        static std::uint64_t clock;
        clock = seed * 7919u;
        RandomSequence random([] { return clock; });
        Fendrel fendrel(surface, label, random, decimalComma);
        fendrel.Form_Load();
        fendrel.Form_Click();
        lowX = std::min(lowX, fendrel.PostX.value());
        highX = std::max(highX, fendrel.PostX.value());
        lowY = std::min(lowY, fendrel.PostY.value());
        highY = std::max(highY, fendrel.PostY.value());
        // Width on attempt 1 is 200 - 6 = 194, whatever the random place.
        CHECK(surface.transient().at(0).area.width() == 194);
    }
    // x must stay within 300..400 and y within 150..250.
    CHECK((lowX >= 300 && highX <= 400 && lowY >= 150 && highY <= 250));
    // The places spread over the whole range, not a corner of it.
    CHECK((lowX <= 305 && highX >= 395 && lowY <= 155 && highY >= 245));
}

TEST_CASE("every state of the random sequence places the post on its exact pixel")
{
    // Over the sequence's whole period, shot after shot: each value is s / 2^24 for a
    // whole s, and the post's edge is the lowest place + s x 100 / 2^24, rounded to the
    // nearest pixel, a tie to the even one.
    struct : DrawingLayers::Observer {
        // Dirty-area notifications are ignored; only the post's coordinates are checked.
        void dirty(const Area&) override {}
    } unseen;
    DrawingLayers layers(unseen);
    // Passes RandomSequence through and keeps the last two draws: given[0] holds the draw used for
    // x and given[1] the draw used for y.
    struct Noted final : RandomSource {
        void randomize() override { sequence.randomize(); }
        float next() override { return given[count++ % 2] = sequence.next(); }
        RandomSequence sequence;
        float given[2] = {};
        int count = 0;
    } random;
    CallLog log;
    FakeLabel label(log);
    Fendrel fendrel(layers, label, random, decimalComma);
    fendrel.Form_Load();
    fendrel.Form_Click();
    const auto place = [](float r, int lowest) {
        // s is the draw scaled by 2^24; a draw that is not a whole multiple of 1/2^24 yields -1
        // and so counts as wrong. The pixel offset is s x 100 / 2^24, rounded up when the
        // remainder is past half, and on an exact half only when the whole part is odd. For 0.375
        // the offset is 37.5, and 37 is odd, so it becomes 38.
        const auto s = static_cast<std::int64_t>(r * 16777216.0f), hundredths = s * 100, rest = hundredths % (1 << 24);
        return s != r * 16777216.0f ? -1 : lowest + static_cast<int>(hundredths >> 24) + (rest > 1 << 23 || (rest == 1 << 23 && (hundredths >> 24) % 2));
    };
    int wrong = 0;
    // The click already drew two values, and each shot draws two more, so the loop stops after
    // 2^24 further draws.
    while (random.count < (1 << 24) + 2) { // and the two states of the first post again
        // Resetting to attempt 1 keeps the run from reaching its twentieth shot, so every Enter
        // places a new post.
        fendrel.Attempt = 1;
        fendrel.Form_KeyDown(VirtualKey::Return, 0);
        // Only the first three mismatches are reported, while wrong still counts them all for the
        // final check.
        if ((fendrel.PostX.value() != place(random.given[0], 300) || fendrel.PostY.value() != place(random.given[1], 150))
            && ++wrong <= 3)
            FAIL_CHECK("r " << random.given[0] << ", " << random.given[1] << ": post at " << fendrel.PostX << "," << fendrel.PostY);
    }
    CHECK(wrong == 0);
}

TEST_CASE("clicks during a run and keys outside one change nothing")
{
    Rig rig({0.3f, 0.7f, 0.1f});
    rig.takeLog();
    // Includes 65, a plain letter. Before a run no key logs anything or moves the attempt off 0.
    for (int key : {VirtualKey::Left, VirtualKey::Return, VirtualKey::Up, 65})
        rig.press(key);
    CHECK((rig.log.empty() && rig.fendrel.Attempt == Integer(0)));
    rig.started();
    const Integer x = rig.fendrel.PostX, y = rig.fendrel.PostY;
    rig.takeLog();
    // Both kinds of click during a run are ignored: no calls, and the post stays put.
    rig.fendrel.Form_Click();
    rig.fendrel.AnzeigeLbl_Click();
    CHECK(rig.log.empty());
    CHECK((rig.fendrel.PostX == x && rig.fendrel.PostY == y));

    // Twenty shots end the run. Afterwards keys neither log anything nor change the report.
    rig.pressTimes(VirtualKey::Return, 20);
    const std::string text = rig.label.caption;
    rig.takeLog();
    for (int key : {VirtualKey::Down, VirtualKey::Return, VirtualKey::Right})
        rig.press(key);
    CHECK(rig.log.empty());
    CHECK(rig.label.caption == text);
}

TEST_CASE("arrow keys move one pixel and every key redraws")
{
    const struct {
        const char* name;
        int key, dx, dy;
    } rows[] = {
        {"left", VirtualKey::Left, -1, 0},   {"right", VirtualKey::Right, 1, 0}, {"up", VirtualKey::Up, 0, -1},
        {"down", VirtualKey::Down, 0, 1},    {"letter A", 65, 0, 0},            {"shift", VirtualKey::Shift, 0, 0},
        {"space", VirtualKey::Space, 0, 0}, {"unknown", VirtualKey::None, 0, 0},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            Rig rig; // post at (350, 200)
            rig.started();
            rig.takeLog();
            // Shift and Ctrl are held down to show that modifiers do not change the step.
            rig.press(row.key, ShiftMask::Shift | ShiftMask::Ctrl);
            // Every key, even an unknown one, clears the picture and redraws the post, moved by
            // that key's step.
            CHECK(rig.log == (CallLog{"Cls", postLine(350 + row.dx, 200 + row.dy, 1)}));
            CHECK(rig.surface.transient().size() == std::size_t(1));
            CHECK(rig.surface.persistent().size() == std::size_t(3));
        }
}

TEST_CASE("Enter records the deviation from the notch centre")
{
    const struct {
        const char* name;
        int attempt, postX, postY, devX, devY;
    } rows[] = {
        {"centred on attempt 1", 1, 303, 200, 0, 0},
        {"right and high on attempt 3", 3, 310, 195, 1, -5},
        {"left and low on attempt 20", 20, 350, 251, -10, 51},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            // These values put each next post at x = 300 + 0 and y = 150 + 0.5 x 100 = 200.
            Rig rig({0.0f, 0.5f});
            rig.started();
            // Shooting attempt - 1 times brings the run to the attempt in the row.
            rig.pressTimes(VirtualKey::Return, row.attempt - 1);
            rig.fendrel.PostX = row.postX;
            rig.fendrel.PostY = row.postY;
            rig.takeLog();
            rig.press(VirtualKey::Return);
            // Deviations are stored at the attempt number as index, starting from 1.
            const auto entry = static_cast<std::size_t>(row.attempt);
            CHECK(rig.fendrel.DevX[entry] == Integer(row.devX));
            CHECK(rig.fendrel.DevY[entry] == Integer(row.devY));
            CHECK(rig.fendrel.Attempt == Integer(row.attempt + 1));
            // Only before the last attempt, since the twentieth Enter shows the report instead of
            // a post.
            if (row.attempt < 20) // the next post, narrower, at its new random place (300, 200)
                CHECK(rig.log == (CallLog{"Rnd", "Rnd", "Cls", postLine(300, 200, row.attempt + 1)}));
        }
}

TEST_CASE("post narrows by six pixels per shot")
{
    Rig rig;
    rig.started();
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const Area post = rig.surface.transient().at(0).area;
        // Attempt 20 leaves a post 200 - 120 = 80 pixels wide.
        CHECK((post.width() == 200 - 6 * attempt && post.height() == 500));
        rig.press(VirtualKey::Return);
    }
}

TEST_CASE("twentieth enter clears picture and shows report without post")
{
    Rig rig;
    rig.started();
    rig.pressTimes(VirtualKey::Return, 19);
    rig.takeLog();
    rig.press(VirtualKey::Return);
    CHECK(!rig.fendrel.Running);
    // The last Enter still draws random values first, then redraws the cleared picture and finally
    // shows the label.
    CHECK((rig.log.at(0) == "Rnd" && rig.log.at(2) == "AutoRedraw 1" && rig.log.at(3) == "Cls" && rig.log.back() == "Visible 1"));
    CHECK(std::none_of(rig.log.begin(), rig.log.end(), [](const std::string& call) { return call.starts_with("Line"); }));
    CHECK((rig.surface.persistent().empty() && rig.surface.transient().empty()));
    CHECK(rig.label.visible);
}

TEST_CASE("the report lists every shot and the mean absolute deviations")
{
    Deviations mixed = same(0, 0);
    mixed[0] = {3, -3};
    mixed[1] = {-3, 3};
    mixed[6] = {-4, 2};
    // The means use absolute values: |3| + |-3| + |-4| + |37| = 47 gives 2.35, and 3 + 3 + 2 + 14
    // = 22 gives 1.1.
    mixed[19] = {37, -14}; // |sums| 47 and 22
    Deviations small = same(0, 0);
    // 7 / 20 = 0.35 and 10 / 20 = 0.5.
    small[4] = {-7, 10}; // sums 7 and 10
    // |deviation X| is 300 + 3 x attempt - minPostX, so its mean adds 3 x 10.5 to 300 - minPostX.
    // Twenty such values add up past the Integer range.
    Deviations farOff; // every shot from the upper left limit: sums far beyond an Integer
    for (int attempt = 1; attempt <= 20; ++attempt)
        farOff.emplace_back(Fendrel::minPostX - 300 - 3 * attempt, Fendrel::minPostY - 200);
    const struct {
        const char* name;
        Deviations deviations;
        Fendrel::DecimalSeparator separator;
        const char* means;
    } rows[] = {
        {"both signs, German", mixed, decimalComma, "Schnitt X=2,35 Schnitt Y=1,1"},
        {"both signs, English", mixed, decimalPoint, "Schnitt X=2.35 Schnitt Y=1.1"},
        {"means below 1", small, decimalComma, "Schnitt X=0,35 Schnitt Y=0,5"},
        {"whole means", same(-2, 5), decimalComma, "Schnitt X=2 Schnitt Y=5"},
        {"perfect run", same(0, 0), decimalComma, "Schnitt X=0 Schnitt Y=0"},
        {"far off", farOff, decimalComma, "Schnitt X=32739,5 Schnitt Y=32768"},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            // The row's separator decides whether the means show a comma or a point.
            Rig rig({0.5f}, row.separator);
            rig.started();
            for (const auto& [dx, dy] : row.deviations)
                rig.shoot(dx, dy);
            CHECK(rig.label.caption == report(row.deviations, row.means));
        }
}

TEST_CASE("second run report replaces first")
{
    Rig rig;
    // Two whole runs, the second with every shot off by -1.
    for (int dx : {9, -1}) {
        rig.fendrel.Form_Click();
        // Each new click resets the attempt, hides the label and redraws just the three rear-sight
        // lines.
        CHECK((rig.fendrel.Attempt == Integer(1) && !rig.label.visible && rig.surface.persistent().size() == 3));
        for (int shot = 0; shot < 20; ++shot)
            rig.shoot(dx, 0);
    }
    // Only the second run's shots appear in the report.
    CHECK(rig.label.caption == report(same(-1, 0), "Schnitt X=1 Schnitt Y=0"));
}

TEST_CASE("arrow keys stop at the safe limits")
{
    const struct {
        const char* name;
        int key, startX, startY, limitX, limitY;
    } rows[] = {
        {"left", VirtualKey::Left, -32406, 200, -32408, 200},
        {"right", VirtualKey::Right, 32565, 200, 32567, 200},
        {"up", VirtualKey::Up, 300, -32566, 300, -32568},
        {"down", VirtualKey::Down, 300, 32265, 300, 32267},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            Rig rig;
            rig.started();
            rig.fendrel.PostX = row.startX;
            rig.fendrel.PostY = row.startY;
            // Each start lies two steps from its limit, so of the five presses the last three are
            // refused.
            rig.pressTimes(row.key, 5);
            CHECK((rig.fendrel.PostX == Integer(row.limitX) && rig.fendrel.PostY == Integer(row.limitY)));
            // The ignored presses still redraw the post where it stands.
            CHECK(rig.log.back() == postLine(row.limitX, row.limitY, 1));
            // Every later shot from the limit stays in range, up to the last attempt's.
            for (int shot = 0; shot < 20; ++shot) {
                rig.fendrel.PostX = row.limitX;
                rig.fendrel.PostY = row.limitY;
                rig.press(VirtualKey::Return);
            }
            CHECK(!rig.fendrel.Running);
        }
}
