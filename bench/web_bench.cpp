// SPDX-License-Identifier: MIT
// The browser front end against its floor (bench/webfloor/), in headless Chromium over
// the DevTools protocol, several runs each, alternating: how soon a visitor can shoot,
// with a fresh profile (a first visit) and on reload (a returning visitor, from the
// service worker: the best of three), that is navigation to the prompt's first paint,
// and to the first frame that shows the first post when the prompt is clicked the
// moment it shows (the floor's first frame after the same click);
// main-thread time per key press over thousands of presses; and the JavaScript heap
// after a collection. With --jitless both run in a Chromium without a JIT, and so
// without WebAssembly: the page on its JavaScript core.
// Usage: web_bench RUNS PROGRAM_URL FLOOR_URL [--jitless]
#include "tests/browsers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

constexpr int keyPresses = 3000;

struct Sample {
    double coldPromptMs, coldPostMs, warmPromptMs, warmPostMs, keyUs, heapKb;
};

// Run in every page before its own script: notes, from the navigation's start, when the
// prompt was first painted (the largest text of both pages), and the first animation
// frame after a click in which the label has gone, the post drawn in its place (the
// floor, which has no such label, draws nothing: its first frame after the click).
constexpr char watch[] =
    "(function () {"
    "  const prompt = 'Zum Starten hier klicken []';"
    "  window.promptShown = new Promise((resolve) => new PerformanceObserver((paints) => paints.getEntries().forEach((paint) => {"
    "    if (paint.element && paint.element.textContent === prompt) resolve(paint.renderTime || paint.startTime); }))"
    "    .observe({type: 'largest-contentful-paint', buffered: true}));"
    "  const label = () => document.getElementById('AnzeigeLbl');"
    "  addEventListener('click', () => { window.postShown = new Promise((resolve) => (function next() {"
    "    requestAnimationFrame((time) => (!label() || label().hidden ? resolve(time) : next())); })()); },"
    "                   {capture: true, once: true});"
    "})();";

// Navigates, or reloads, and clicks the prompt the moment it shows; gives the times of
// the prompt's frame and of the first post's.
std::pair<double, double> shoot(Chromium& chromium, const std::function<void()>& navigate)
{
    chromium.evaluate("window.replaced = true");
    navigate();
    // The next page's own, looked for every millisecond, so that the click follows the
    // prompt's frame.
    while (chromium.evaluate("!window.replaced && !!window.promptShown") != QJsonValue(true))
        QThread::msleep(1);
    const double prompt = chromium.evaluate("window.promptShown").toDouble();
    chromium.click({40, 20});
    double post = 0;
    waitUntil([&] { return (post = chromium.evaluate("window.postShown || 0").toDouble()) > 0; });
    return {prompt, post};
}

double metric(Chromium& chromium, const QString& name)
{
    for (const QJsonValue& entry : chromium.send("Performance.getMetrics")["metrics"].toArray())
        if (entry["name"] == name)
            return entry["value"].toDouble();
    return 0;
}

Sample measure(const QString& url, bool jitless)
{
    Chromium chromium({"de-DE", 1, {1024, 768}, false, false, !jitless});
    chromium.beforeEveryPage(watch);
    Sample sample{};
    std::tie(sample.coldPromptMs, sample.coldPostMs) = shoot(chromium, [&] { chromium.open(url); });
    // Both have kept their files by now, as after any first visit.
    chromium.evaluate("navigator.serviceWorker.ready.then(() => true)");
    sample.warmPromptMs = sample.warmPostMs = 1e9;
    for (int visit = 0; visit < 3; ++visit) {
        const auto [prompt, post] = shoot(chromium, [&] { chromium.reload(); });
        sample.warmPromptMs = std::min(sample.warmPromptMs, prompt);
        sample.warmPostMs = std::min(sample.warmPostMs, post);
    }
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
    const bool jitless = argc == 5 && QString(argv[4]) == "--jitless";
    if (argc != 4 && !jitless) {
        std::fprintf(stderr, "usage: web_bench RUNS PROGRAM_URL FLOOR_URL [--jitless]\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<Sample> program, floor;
    for (int run = 0; run < runs; ++run) {
        program.push_back(measure(argv[2], jitless));
        floor.push_back(measure(argv[3], jitless));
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
    row("navigation to the prompt painted, first visit", "ms", &Sample::coldPromptMs);
    row("navigation to the first post, first visit", "ms", &Sample::coldPostMs);
    row("navigation to the prompt painted, returning", "ms", &Sample::warmPromptMs);
    row("navigation to the first post, returning", "ms", &Sample::warmPostMs);
    row("main-thread time per key press", "us", &Sample::keyUs);
    row("JavaScript heap after a collection", "KB", &Sample::heapKb);
    return 0;
}
