// SPDX-License-Identifier: MIT
// The browser front end against its floor (bench/webfloor/), in headless Chromium over
// the DevTools protocol, several runs each, alternating: navigation to the first frame
// that shows the prompt, with a fresh profile (a first visit) and on reload (a
// returning visitor, from the service worker: the best of three); main-thread time
// per key press over thousands of presses; and the JavaScript heap after a collection.
// Usage: web_bench RUNS PROGRAM_URL FLOOR_URL
#include "tests/browsers.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int keyPresses = 3000;

struct Sample {
    double coldMs, warmMs, keyUs, heapKb;
};

// Run in every page before its own script: notes the time of the first animation
// frame in which the prompt is on the page and shown, from the navigation's start.
constexpr char promptWatch[] =
    "(function watch() { requestAnimationFrame(function (time) {"
    "  const label = document.getElementById('AnzeigeLbl') || document.getElementById('label');"
    "  if (label && !label.hidden && label.textContent === 'Zum Starten hier klicken []') window.promptShown = time;"
    "  else watch(); }); })();";

// Once the page that replaced the one marked `replaced` has shown its prompt.
double promptShown(Chromium& chromium)
{
    double shown = 0;
    waitUntil([&] { return (shown = chromium.evaluate("window.replaced ? 0 : window.promptShown || 0").toDouble()) > 0; });
    return shown;
}

double metric(Chromium& chromium, const QString& name)
{
    for (const QJsonValue& entry : chromium.send("Performance.getMetrics")["metrics"].toArray())
        if (entry["name"] == name)
            return entry["value"].toDouble();
    return 0;
}

Sample measure(const QString& url, bool isProgram)
{
    Chromium chromium({"de-DE", 1, {1024, 768}});
    chromium.beforeEveryPage(promptWatch);
    Sample sample{};
    chromium.open(url);
    sample.coldMs = promptShown(chromium);
    // Both have kept their files by now, as after any first visit.
    chromium.evaluate("navigator.serviceWorker.ready.then(() => true)");
    sample.warmMs = 1e9;
    for (int visit = 0; visit < 3; ++visit) {
        chromium.evaluate("window.replaced = true");
        chromium.reload();
        sample.warmMs = std::min(sample.warmMs, promptShown(chromium));
    }
    if (isProgram)
        chromium.click({40, 30});
    chromium.send("Performance.enable");
    const double before = metric(chromium, "TaskDuration");
    for (int i = 0; i < keyPresses / 2; ++i) {
        chromium.press(Key::Right);
        chromium.press(Key::Left);
    }
    sample.keyUs = (metric(chromium, "TaskDuration") - before) / keyPresses * 1e6;
    chromium.send("HeapProfiler.collectGarbage");
    sample.heapKb = metric(chromium, "JSHeapUsedSize") / 1024;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: web_bench RUNS PROGRAM_URL FLOOR_URL\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Sample> program, floor;
    for (int run = 0; run < runs; ++run) {
        program.push_back(measure(argv[2], true));
        floor.push_back(measure(argv[3], false));
    }
    const auto row = [&](const char* what, const char* unit, double Sample::*field) {
        std::vector<double> p, f;
        for (const Sample& s : program)
            p.push_back(s.*field);
        for (const Sample& s : floor)
            f.push_back(s.*field);
        std::printf("%-44s %9.1f %s %9.1f %s  ratio %.2f\n", what, median(p), unit, median(f), unit, median(p) / median(f));
    };
    std::printf("%-44s %12s %12s\n", "median of each", "program", "floor");
    row("navigation to the prompt shown, first visit", "ms", &Sample::coldMs);
    row("navigation to the prompt shown, returning", "ms", &Sample::warmMs);
    row("main-thread time per key press", "us", &Sample::keyUs);
    row("JavaScript heap after a collection", "KB", &Sample::heapKb);
    return 0;
}
