// SPDX-License-Identifier: MIT
// Long random sequences of user input, run against the exercise (with in-memory
// fakes) and against the reference model. After every event the whole state, the
// label and the picture must agree.
#include "tests/fakes.h"
#include "tests/model.h"

#include <doctest/doctest.h>

#include <cstdio>

namespace {

// Copies each box's four edges into a Rect, in the same order, so that the fake surface's layers
// can be compared with the model's.
std::vector<Rect> rects(const std::vector<Box>& boxes)
{
    std::vector<Rect> result;
    for (const Box& box : boxes)
        result.push_back({box.area.left, box.area.top, box.area.right, box.area.bottom});
    return result;
}

} // namespace

TEST_CASE("the exercise agrees with the model over random input")
{
    const std::uint32_t seed = chosenSeed();
    const int events = chosenEvents(500000);
    // The printed seed lets a failing sequence be run again exactly.
    std::printf("seed %u, %d events (rerun with FENDREL_MODEL_SEED=%u)\n", seed, events, seed);

    CallLog log;
    FakeSurface surface(log);
    FakeLabel label(log);
    RandomTape random(seed);
    Fendrel fendrel(surface, label, random, decimalComma);
    // The model draws from random.handedOut, the values the exercise was given. The check below
    // requires that queue to be empty after each event, so the model must take every value the
    // exercise drew, in the same order.
    Model model(random.handedOut);
    // The events come from their own generator, which is seeded from the same seed, so a single
    // printed number reproduces both the events and the random draws.
    EventSource source(seed ^ 0x9E3779B9u);
    fendrel.Form_Load();
    model.load();
    int runsFinished = 0, limitsReached = 0;

    for (int index = 0; index < events; ++index) {
        const Event event = source.next();
        switch (event.kind) {
        case Event::ClickLabel: // lands on the label only while it is shown
            // This mirrors the window: a click at the label's place reaches the label's handler
            // only while it is visible, and otherwise reaches the window. The model takes both as
            // one click.
            label.visible ? fendrel.AnzeigeLbl_Click() : fendrel.Form_Click();
            model.click();
            break;
        case Event::ClickWindow:
            fendrel.Form_Click();
            model.click();
            break;
        case Event::Key: {
            const bool wasRunning = model.running;
            const int x = model.postX, y = model.postY;
            fendrel.Form_KeyDown(event.code, 0);
            model.key(event.code);
            // Counts events after which a run that was going on has ended.
            runsFinished += wasRunning && !model.running;
            // Counts arrow keys (codes 37 to 40) pressed during a run that left the post where it
            // was.
            limitsReached += model.running && event.code >= 37 && event.code <= 40 && x == model.postX
                && y == model.postY;
            break;
        }
        case Event::Repaint:
        case Event::Resize: // nothing for the logic to do
            break;
        }
        // The call log is not compared here. Clearing it after every event keeps it from growing
        // over the whole sequence.
        log.clear();
        // The state and the label are compared first. The picture is compared only when they
        // agree, and the random use only after that, so the first difference found is the one
        // reported.
        std::string diff = difference(fendrel, label, label.visible, model);
        if (diff.empty() && (rects(surface.persistent()) != model.persistent()
                             || rects(surface.transient()) != model.transient()))
            diff = "picture";
        if (diff.empty() && (!random.handedOut.empty() || random.randomizeCalls != model.runsStarted))
            diff = "random draws or re-seeds";
        if (!diff.empty())
            FAIL("seed " << seed << ", event " << index << ": " << diff);
    }
    std::printf("%d runs finished, %d arrow presses held at a limit\n", runsFinished, limitsReached);
    // Makes sure the random input drove more than 100 runs through to their end, and was not spent
    // on idle clicks only.
    CHECK(runsFinished > 100);
}
