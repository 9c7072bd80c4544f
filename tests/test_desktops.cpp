// SPDX-License-Identifier: MIT
// Black-box tests: the real programs on headless desktops of their own, driven with
// real input and read back from the screen.
//
// FENDREL_PROGRAM: the Linux program. FENDREL_WINDOWS_BUILD: the folder with
// fendrel.exe and tests/fendrel_probe.exe; FENDREL_WINE: the Wine loader for them
// (wine64 unless they are 32-bit programs).
#include "tests/browsers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cmath>

#include <map>
#include <random>
#include <optional>
#include <utility>

namespace {

using Deviations = std::vector<std::pair<int, int>>;

// What a test needs of a desktop to play the exercise on it, in the device pixels
// of the window's client area.
struct Screen {
    std::function<QImage()> client;
    std::function<void(QPoint)> click;
    std::function<void(Key)> press;
    std::function<void(Key, int times)> pressTimes; // if set, all presses at once
    Program* program = nullptr;
    Scale scale = Scale::whole(1);
    QRgb background = 0; // what the window shows behind the prompt and the picture
    std::function<Scale()> rescale; // if set, the new scale after a change halfway through the shots
    std::function<void(const Storm&)> storm; // if set, a storm before the run
    std::function<QString()> text; // if set, the label's text while it is shown, else nothing

    // The program has worked off its input and the screen shows all it painted.
    bool settle() const
    {
        QImage last;
        return (!program || program->waitIdle()) && waitUntil([&] {
            const QImage now = client();
            return std::exchange(last, now) == now;
        });
    }
};

void pressTimes(const Screen& screen, Key key, int times)
{
    if (screen.pressTimes)
        return screen.pressTimes(key, times);
    for (int i = 0; i < times; ++i)
        screen.press(key);
}

QString reportText(const Deviations& deviations, QChar decimalSeparator = ',');

// A storm of random events over a client area of this size: most of them keys and
// presses, in it and beyond its right and bottom edges (a page's keypad; on a desktop
// only the primary button, which the desktop around takes for nothing, and not on the
// frame, whose edges the window manager drags), the storm ending with every button let
// go. Alt alone (the window's menu), with arrows (other desktops) or with Space are left
// out.
Storm stormOf(std::mt19937& random, QSize client, int events)
{
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto inside = [&] { return QPoint(uniform(0, client.width() - 1), uniform(0, client.height() - 1)); };
    const auto outside = [&] {
        return uniform(0, 1) ? QPoint(client.width() + uniform(10, 300), uniform(0, client.height())) : QPoint(uniform(0, client.width()), client.height() + uniform(10, 50));
    };
    static const std::vector<std::vector<Key>> chords{{Key::Left}, {Key::Right}, {Key::Up}, {Key::Down}, {Key::Return},
        {Key::KeypadEnter}, {Key::Shift, Key::Left}, {Key::Control, Key::Up}, {Key::Alt, Key::Return}, {Key::Shift, Key::Control, Key::A},
        {Key::Control, Key::Return}, {Key::A}, {Key::Space}, {Key::Escape}, {Key::Tab}, {Key::Backspace}, {Key::Shift}, {Key::Control}};
    Storm storm;
    const auto step = [&](StormStep::Kind kind, QPoint at, int button = 0, Key key = {}, bool repeat = false) {
        storm.push_back({kind, at, button, key, repeat});
    };
    for (int event = 0; event < events; ++event) {
        const int pick = uniform(0, 199), out = uniform(0, 3) == 0;
        const QPoint at = out ? outside() : inside();
        const auto& keys = chords[static_cast<std::size_t>(uniform(0, int(chords.size()) - 1))];
        for (Key key : pick < 90 ? keys : std::vector<Key>())
            step(StormStep::KeyDown, at, 0, key);
        for (int repeats = pick < 90 && !uniform(0, 149) ? uniform(5, 25) : 0; repeats > 0; --repeats) // held
            step(StormStep::KeyDown, at, 0, keys.back(), true);
        for (auto key = keys.rbegin(); pick < 90 && key != keys.rend(); ++key)
            step(StormStep::KeyUp, at, 0, *key);
        if (pick >= 90 && pick < 170)
            step(StormStep::Move, at), step(pick < 135 ? StormStep::Press : StormStep::Release, at, out ? 0 : uniform(0, 2));
        for (int click = pick >= 170 && pick < 186 ? uniform(2, 3) : 0; click > 0; --click) // a double or triple click
            step(StormStep::Move, at), step(StormStep::Press, at), step(StormStep::Release, at);
        if (pick >= 186 && pick < 199) // a drag out of the window and back
            step(StormStep::Move, at), step(StormStep::Press, at), step(StormStep::Move, outside()), step(StormStep::Move, at), step(StormStep::Release, at);
        if (pick == 199)
            step(StormStep::Window, at, uniform(0, 3));
    }
    for (int button = 0; button < 3; ++button)
        step(StormStep::Release, inside(), button);
    return storm;
}

// What the screen shows can be: the prompt or a report as it must read for the shots it
// lists (the text itself where it can be told, else the lines it has), no picture; or
// in a run the whole rear sight and one post, wherever it stands (all of it outside the
// blocks fills one rectangle), and no text.
bool canBe(const Screen& screen)
{
    const QImage client = screen.client();
    const Scale& s = screen.scale;
    const QString text = screen.text ? screen.text() : QString();
    if (pictureIsEmpty(client)) {
        Deviations shots;
        for (auto lines = QRegularExpression("\\. Versuch: X=(-?\\d+) Y=(-?\\d+)").globalMatch(text); lines.hasNext();) {
            const auto line = lines.next();
            shots.emplace_back(line.captured(1).toInt(), line.captured(2).toInt());
        }
        const Area label = s.device(WindowLayout::label);
        const int lines = textLines(client, QRect(label.left, label.top, label.width(), label.height()));
        return screen.text ? text == "Zum Starten hier klicken []" || text == reportText(shots) || text == reportText(shots, '.') : lines == 1 || lines == 22;
    }
    const Area blocks[] = {s.device(Area{50, 200, 300, 400}), s.device(Area{500, 200, 750, 400}), s.device(Area{50, 400, 750, 600})};
    QRect post;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (client.pixel(x, y) == qRgb(0, 0, 0) && std::none_of(std::begin(blocks), std::end(blocks), [&](const Area& b) { return b.contains(x, y); }))
                post |= QRect(x, y, 1, 1);
    for (int y = post.top(); y <= post.bottom(); ++y)
        for (int x = post.left(); x <= post.right(); ++x)
            if (client.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return readSight(client, s).rearSight && text.isEmpty() && !showsDarkBlueText(client, client.rect());
}

// A storm of real input in three parts, a thousand events each: at the prompt, in the
// middle of a run, at the report. After each the program still runs and shows what it
// can. The seed is printed; FENDREL_STORM_SEED repeats one.
void storm(const Screen& screen)
{
    const quint32 seed = qEnvironmentVariableIsSet("FENDREL_STORM_SEED") ? qEnvironmentVariable("FENDREL_STORM_SEED").toUInt() : std::random_device{}();
    std::mt19937 random(seed);
    QElapsedTimer timer;
    timer.start();
    // A click gives back the keyboard, and may start a run; each somewhere else, so that
    // no two make a double click.
    const auto click = [&](int x) { screen.click(QPoint(screen.scale.device(x), screen.scale.device(300))); };
    const auto toReport = [&] {
        click(400);
        pressTimes(screen, Key::Return, 20);
    };
    for (int part = 0; part < 3; ++part) {
        if (part > 0)
            toReport();
        if (part == 1) {
            click(600);
            pressTimes(screen, Key::Return, 5);
        }
        QVERIFY(screen.settle());
        screen.storm(stormOf(random, screen.client().size(), 1000));
        QVERIFY(screen.settle());
        // A browser's scroll bars, shown while a turned page did not fit, fade in a second.
        QVERIFY2((!screen.program || screen.program->running()) && waitUntil([&] { return canBe(screen); }, 3000),
                 qPrintable(QString("storm seed %1, part %2").arg(seed).arg(part)));
    }
    toReport();
    qInfo("storm seed %u (FENDREL_STORM_SEED): 3 x 1003 events, %.1f s", seed, timer.elapsed() / 1000.0);
}

// Plays a run as a user would: the prompt, a click on it, each arrow key, the post
// centred, twenty shots, the report. What the screen shows is checked at each step.
// Where FENDREL_SCREENSHOTS is set, the run and the report are saved as pictures
// whose names begin with it.
void playRun(const Screen& screen, Deviations& deviations)
{
    if (screen.storm)
        storm(screen);
    if (QTest::currentTestFailed())
        return;
    const QString pictures = qEnvironmentVariable("FENDREL_SCREENSHOTS");
    Scale s = screen.scale;
    const auto device = [&](const Area& picture) {
        const Area area = s.device(picture);
        return QRect(area.left, area.top, area.width(), area.height());
    };
    QVERIFY(screen.settle());
    const QImage prompt = screen.client();
    QVERIFY(pictureIsEmpty(prompt));
    const QRect promptArea = device({8, 8, 308, 33});
    QVERIFY(showsDarkBlueText(prompt, promptArea));
    QCOMPARE(QColor(prompt.pixel(prompt.rect().bottomRight())), QColor(screen.background));
    // Readable, as WCAG 2.2 asks of text (4.5:1) and of shapes (3:1).
    const double promptContrast = strongestContrast(prompt, promptArea, screen.background);

    screen.click(device({40, 15, 40, 15}).topLeft());
    QVERIFY(waitUntil([&] { return readSight(screen.client(), s).rearSight; }));
    Sight sight = readSight(screen.client(), s);
    const double pictureContrast = strongestContrast(screen.client(), device({50, 400, 51, 401}), screen.background);
    qInfo("contrast of the prompt %.2f:1, of the picture %.2f:1", promptContrast, pictureContrast);
    QVERIFY(promptContrast >= 4.5 && pictureContrast >= 3);
    QVERIFY2(sight.postX >= 300 && sight.postX <= 400 && sight.postY >= 150 && sight.postY <= 250,
             qPrintable(QString("post at %1,%2").arg(sight.postX).arg(sight.postY)));
    QVERIFY(sight.postWidth == -1 || sight.postWidth == 194);

    // One picture pixel a key, which is the scale rounded down or up in device pixels.
    const auto isStep = [&](int devicePixels, int pixels) {
        return pixels * devicePixels >= 0 && std::abs(devicePixels) >= std::floor(s.factor()) * std::abs(pixels)
            && std::abs(devicePixels) <= std::ceil(s.factor()) * std::abs(pixels);
    };
    const struct { Key key; int dx, dy; } moves[] = {
        {Key::Right, 1, 0}, {Key::Down, 0, 1}, {Key::Left, -1, 0}, {Key::Up, 0, -1}};
    for (const auto& move : moves) {
        const Sight before = readSight(screen.client(), s);
        screen.press(move.key);
        QVERIFY(screen.settle());
        sight = readSight(screen.client(), s);
        QVERIFY(sight.rearSight);
        QCOMPARE(QPoint(sight.postX, sight.postY) - QPoint(before.postX, before.postY), QPoint(move.dx, move.dy));
        QVERIFY(isStep(sight.deviceLeft - before.deviceLeft, move.dx) && isStep(sight.deviceTop - before.deviceTop, move.dy));
    }
    if (!pictures.isEmpty())
        screen.client().save(pictures + "-run.png");

    // Centred in the notch with its top level with the rear sight: equal gaps.
    pressTimes(screen, sight.postX > 303 ? Key::Left : Key::Right, std::abs(sight.postX - 303));
    pressTimes(screen, sight.postY > 200 ? Key::Up : Key::Down, std::abs(sight.postY - 200));
    QVERIFY(screen.settle());
    sight = readSight(screen.client(), s);
    QVERIFY(isStep(sight.leftGap, 3) && isStep(sight.rightGap, 3) && std::abs(sight.leftGap - sight.rightGap) <= 1);
    QCOMPARE(sight.deviceTop, s.device(200));

    for (int attempt = 1; attempt <= 20; ++attempt) {
        if (attempt == 11 && screen.rescale) {
            s = screen.rescale();
            QVERIFY(screen.settle());
        }
        sight = readSight(screen.client(), s);
        QVERIFY(sight.rearSight);
        QVERIFY(sight.postWidth == -1 || sight.postWidth == 200 - 6 * attempt);
        deviations.emplace_back(sight.postX - 300 - 3 * attempt, sight.postY - 200);
        screen.press(attempt % 2 ? Key::Return : Key::KeypadEnter);
        QVERIFY(screen.settle());
    }
    QCOMPARE(deviations.front(), std::make_pair(0, 0));

    // The picture is gone and the report shows: the prompt, a blank line, twenty
    // shots and the means.
    const QImage report = screen.client();
    if (!pictures.isEmpty())
        report.save(pictures + "-report.png");
    QVERIFY(pictureIsEmpty(report));
    QCOMPARE(textLines(report, device(WindowLayout::label)), 22);
}

QString reportText(const Deviations& deviations, QChar decimalSeparator)
{
    QString text = "Zum Starten hier klicken []\r\n\r\n";
    int sumX = 0, sumY = 0;
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        text += QString("%1. Versuch: X=%2 Y=%3\r\n").arg(i + 1).arg(deviations[i].first).arg(deviations[i].second);
        sumX += std::abs(deviations[i].first);
        sumY += std::abs(deviations[i].second);
    }
    const auto mean = [&](int sum) { return QString::number(sum / 20.0, 'g', 15).replace('.', decimalSeparator); };
    return text + "Schnitt X=" + mean(sumX) + " Schnitt Y=" + mean(sumY);
}

// The window's client area on the screen, inside the window manager's frame.
QRect xGeometry(const XServer& x, const QString& window)
{
    std::map<QString, int> info;
    for (const QString& line : QString::fromUtf8(runTool("xwininfo", {"-id", window}, x.environment())).split('\n'))
        info[line.section(':', 0, 0).trimmed()] = line.section(':', 1).trimmed().toInt();
    return QRect(info["Absolute upper-left X"], info["Absolute upper-left Y"], info["Width"], info["Height"]);
}

// The window with the window manager's frame around it.
QRect xFrame(const XServer& x, const QString& window)
{
    const QStringList extents = QString::fromUtf8(runTool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}, x.environment()))
                                    .section('=', 1).split(','); // left, right, top, bottom
    return xGeometry(x, window).adjusted(-extents.value(0).toInt(), -extents.value(2).toInt(), extents.value(1).toInt(),
                                         extents.value(3).toInt());
}

QString wineLoader()
{
    return qEnvironmentVariable("FENDREL_WINE", "/usr/lib/wine/wine64");
}

// A Wine prefix of its own with a German locale, on the given X server.
class WinePrefix {
public:
    explicit WinePrefix(const XServer& x) : m_environment(x.environment())
    {
        m_environment.insert("WINEPREFIX", m_folder.filePath("prefix"));
        m_environment.insert("WINEDEBUG", "-all");
        m_environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
        // Wine takes the decimal separator from the C library, which knows only
        // generated locales.
        QDir(m_folder.path()).mkpath("locale");
        runTool("localedef", {"-i", "de_DE", "-c", "-f", "UTF-8", m_folder.filePath("locale/de_DE.UTF-8")});
        m_environment.insert("LOCPATH", m_folder.filePath("locale"));
        m_environment.insert("LC_ALL", "de_DE.UTF-8");
        runTool("/usr/lib/wine/wine64", {"wineboot", "-i"}, m_environment);
    }
    ~WinePrefix() { runTool("/usr/lib/wine/wineserver", {"-k"}, m_environment); }
    const QProcessEnvironment& environment() const { return m_environment; }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};

// What fendrel_probe.exe reads from the window: title, client, origin, label, text.
std::map<QString, QString> probe(const WinePrefix& prefix, const QString& build)
{
    bool found = false; // not before the window is there
    const QString output =
        QString::fromUtf8(runTool(wineLoader(), {build + "/tests/fendrel_probe.exe"}, prefix.environment(), &found));
    std::map<QString, QString> fields;
    const qsizetype text = output.indexOf("\ntext=");
    for (const QString& line : output.left(text).split('\n'))
        fields[line.section('=', 0, 0)] = line.section('=', 1);
    if (text >= 0)
        fields["text"] = output.mid(text + 6);
    return fields;
}

} // namespace

class DesktopsTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutDisplayWithOneSentence()
    {
        QProcess fendrel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(variable);
        fendrel.setProcessEnvironment(environment);
        fendrel.start(qEnvironmentVariable("FENDREL_PROGRAM"), {});
        QVERIFY(fendrel.waitForFinished(10000));
        QCOMPARE(fendrel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fendrel.exitCode(), 1);
        QCOMPARE(fendrel.readAllStandardError(),
                 QByteArray("Fendrel needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.\n"));
    }

    // Under openbox, on a laptop's screen and a larger one at a display scale of 1.5,
    // and under a dark colour scheme: the window fits its screen, takes the keyboard
    // from a click, survives minimising and resizing, and closes through the window
    // manager with status 0.
    void qtProgramUnderAWindowManager_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<bool>("storm");
        const QRgb lightTheme = qRgb(239, 239, 239), lightGrey = qRgb(240, 240, 240);
        QTest::newRow("1920x1080 at 144 dpi, a storm") << QSize(1920, 1080) << "QT_FONT_DPI=144" << 1 << lightTheme << true;
        QTest::newRow("2560x1440 at scale factor 1.5") << QSize(2560, 1440) << "QT_SCALE_FACTOR=1.5" << 2 << lightTheme << false;
        QTest::newRow("1600x1160, fits but for the frame") << QSize(1600, 1160) << "QT_SCALE_FACTOR=1.5" << 1 << lightTheme << false;
        QTest::newRow("dark colour scheme") << QSize(1920, 1080) << "QT_QPA_PLATFORMTHEME=qt6ct" << 1 << lightGrey << false;
    }
    void qtProgramUnderAWindowManager()
    {
        QFETCH(QSize, screenSize);
        QFETCH(QString, setting);
        QFETCH(int, scale);
        QFETCH(QRgb, background);
        QFETCH(bool, storm);
        XServer x(screenSize);
        QVERIFY(x.startWindowManager());
        QProcessEnvironment environment = x.environment();
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        environment.insert("XDG_CONFIG_HOME", qEnvironmentVariable("FENDREL_TEST_CONFIG")); // qt6ct's, dark
        Program fendrel(qEnvironmentVariable("FENDREL_PROGRAM"), {}, environment);
        QString window;
        QVERIFY(waitUntil([&] {
            bool found = false;
            window = QString::fromUtf8(runTool("xdotool", {"search", "--onlyvisible", "--name", "^Fendrel$"},
                                               x.environment(), &found)).trimmed();
            return found;
        }));
        QVERIFY(fendrel.waitIdle());
        QCOMPARE(QString::fromUtf8(x.xdotool({"getwindowname", window})).trimmed(), QString("Fendrel"));
        QCOMPARE(xGeometry(x, window).size(), QSize(792, 573) * scale);
        const QRect framed = xFrame(x, window);
        qInfo("window with its frame at %d,%d, %dx%d", framed.x(), framed.y(), framed.width(), framed.height());
        QVERIFY(QRect(QPoint(), screenSize).contains(framed));

        Screen screen;
        screen.scale = Scale::whole(scale);
        screen.background = background;
        screen.client = [&] { return x.grab(xGeometry(x, window)); };
        screen.click = [&](QPoint at) {
            const QPoint target = xGeometry(x, window).topLeft() + at;
            x.xdotool({"mousemove", QString::number(target.x()), QString::number(target.y()), "click", "1"});
        };
        // No focus is given: the window must have taken it from the click.
        screen.press = [&](Key key) { x.xdotool({"key", namesOf(key).xdotool}); };
        screen.program = &fendrel;
        if (storm)
            screen.storm = [&](const Storm& storm) { x.storm(storm, xGeometry(x, window), window); };

        // Before the run ends: minimised and restored, then made larger.
        Deviations deviations;
        screen.click(QPoint(40, 30));
        QVERIFY(waitUntil([&] { return readSight(screen.client(), scale).rearSight; }));
        const Sight before = readSight(screen.client(), scale);
        x.xdotool({"windowminimize", "--sync", window});
        x.xdotool({"windowactivate", "--sync", window});
        QVERIFY(screen.settle());
        Sight after = readSight(screen.client(), scale);
        QVERIFY(after.rearSight);
        QCOMPARE(after.deviceLeft, before.deviceLeft);
        QCOMPARE(after.deviceTop, before.deviceTop);
        const QSize larger = QSize(822, 603) * scale;
        x.xdotool({"windowsize", "--sync", window, QString::number(larger.width()), QString::number(larger.height())});
        QVERIFY(screen.settle());
        QCOMPARE(xGeometry(x, window).size(), larger);
        after = readSight(screen.client(), scale);
        QVERIFY(after.rearSight);
        QCOMPARE(after.deviceLeft, before.deviceLeft);
        // The base block ends at y 600, below the window's former edge.
        QCOMPARE(screen.client().pixel(100 * scale, 600 * scale - 1), qRgb(0, 0, 0));
        QCOMPARE(screen.client().pixel(100 * scale, 600 * scale), background);
        QCOMPARE(screen.client().pixel(800 * scale, 10), background);
        for (int shot = 0; shot < 20; ++shot)
            screen.press(Key::Return);
        QVERIFY(fendrel.waitIdle());

        // The next run, played through.
        playRun(screen, deviations);
        if (QTest::currentTestFailed())
            return;
        runTool("wmctrl", {"-c", "Fendrel"}, x.environment());
        QCOMPARE(fendrel.waitForExit(), 0);
    }

    void qtProgramUnderWayland_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("storm");
        QTest::newRow("output scale 1, a storm") << 1 << true;
        QTest::newRow("output scale 2") << 2 << false;
    }
    void qtProgramUnderWayland()
    {
        QFETCH(int, scale);
        QFETCH(bool, storm);
        Sway sway(QSize(1280, 1024) * scale, scale);
        Program fendrel(qEnvironmentVariable("FENDREL_PROGRAM"), {}, sway.clientEnvironment());
        QJsonObject window;
        QVERIFY(waitUntil([&] { return !(window = sway.window("Fendrel")).isEmpty(); }));
        QCOMPARE(window["shell"].toString(), QString("xdg_shell")); // a Wayland client, not an X one
        const QJsonObject rect = window["rect"].toObject();
        const QRect client(rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(), rect["height"].toInt());
        QCOMPARE(client.size(), QSize(792, 573));

        Screen screen;
        screen.scale = Scale::whole(scale);
        screen.background = qRgb(239, 239, 239);
        screen.client = [&] { return sway.grab(client); };
        screen.click = [&](QPoint at) { sway.click(client.topLeft() * scale + at); };
        screen.press = [&](Key key) { sway.key(namesOf(key).keysym); };
        screen.program = &fendrel;
        if (storm)
            screen.storm = [&](const Storm& storm) { sway.storm(storm, client.size()); };
        Deviations deviations;
        playRun(screen, deviations);
    }

    // At 96 dpi, and at 144 dpi (a display scale of 1.5) where it draws at 2 if it fits
    // the screen; and under a contrast theme whose dialog colour is black.
    void win32ProgramUnderWine_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("contrastTheme");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<bool>("storm"); // under a window manager, which minimises it
        const QRgb wineDialog = qRgb(245, 245, 245), lightGrey = qRgb(240, 240, 240);
        QTest::newRow("1920x1080 at 96 dpi, a storm") << QSize(1920, 1080) << 96 << false << 1 << wineDialog << true;
        QTest::newRow("1920x1080 at 144 dpi, contrast theme") << QSize(1920, 1080) << 144 << true << 1 << lightGrey << false;
        QTest::newRow("2560x1440 at 144 dpi") << QSize(2560, 1440) << 144 << false << 2 << wineDialog << false;
    }
    void win32ProgramUnderWine()
    {
        QFETCH(QSize, screenSize);
        QFETCH(int, dpi);
        QFETCH(bool, contrastTheme);
        QFETCH(int, scale);
        QFETCH(QRgb, background);
        QFETCH(bool, storm);
        const QString build = qEnvironmentVariable("FENDREL_WINDOWS_BUILD");
        QVERIFY2(QFile::exists(build + "/fendrel.exe"), qPrintable(build));
        XServer x(screenSize);
        QVERIFY(!storm || x.startWindowManager());
        WinePrefix prefix(x);
        QStringList settings{"Desktop", "LogPixels", "REG_DWORD", QString::number(dpi)};
        if (contrastTheme) // as Windows' "Night sky": light text on black
            settings << "Colors" << "ButtonFace" << "REG_SZ" << "0 0 0" << "Colors" << "ButtonText" << "REG_SZ" << "255 255 255";
        for (qsizetype i = 0; i < settings.size(); i += 4)
            runTool(wineLoader(), {"reg", "add", "HKCU\\Control Panel\\" + settings[i], "/v", settings[i + 1], "/t",
                                   settings[i + 2], "/d", settings[i + 3], "/f"}, prefix.environment());
        runTool("/usr/lib/wine/wineserver", {"-w"}, prefix.environment());
        const QSize size = QSize(792, 573) * scale;
        Program fendrel(wineLoader(), {build + "/fendrel.exe"}, prefix.environment());

        std::map<QString, QString> window;
        // Made hidden, the window is shown once it is laid out and loaded.
        QVERIFY(waitUntil([&] { return (window = probe(prefix, build))["window"] == "shown"; }));
        QCOMPARE(window["label"], QString("shown"));
        QCOMPARE(window["title"], QString("Fendrel"));
        QCOMPARE(window["client"], QString("%1x%2").arg(size.width()).arg(size.height()));
        QCOMPARE(window["text"], QString("Zum Starten hier klicken []"));
        const QStringList frame = window["frame"].split(',');
        const QRect framed(frame.value(0).toInt(), frame.value(1).toInt(), frame.value(2).toInt(), frame.value(3).toInt());
        qInfo("window with its frame at %d,%d, %dx%d", framed.x(), framed.y(), framed.width(), framed.height());
        QVERIFY(QRect(QPoint(), screenSize).contains(framed));
        const QPoint origin(window["origin"].section(',', 0, 0).toInt(), window["origin"].section(',', 1).toInt());

        Screen screen;
        screen.scale = Scale::whole(scale);
        screen.background = background;
        screen.client = [&] { return x.grab(QRect(origin, size)); };
        screen.click = [&](QPoint at) {
            const QPoint target = origin + at;
            x.xdotool({"mousemove", QString::number(target.x()), QString::number(target.y()), "click", "1"});
            // Without a window manager nobody else gives the window the keyboard.
            x.xdotool({"search", "--name", "^Fendrel$", "windowfocus", "--sync"});
        };
        screen.press = [&](Key key) { x.xdotool({"key", namesOf(key).xdotool}); };
        screen.program = &fendrel;
        const QString id = QString::fromUtf8(x.xdotool({"search", "--onlyvisible", "--name", "^Fendrel$"})).trimmed();
        if (storm)
            screen.storm = [&](const Storm& storm) { x.storm(storm, QRect(origin, size), id); };
        screen.text = [&] { const auto now = probe(prefix, build); return now.at("label") == "shown" ? now.at("text") : QString(); };
        Deviations deviations;
        playRun(screen, deviations);
        if (QTest::currentTestFailed())
            return;
        window = probe(prefix, build);
        QCOMPARE(window["label"], QString("shown"));
        QCOMPARE(window["text"], reportText(deviations));
    }

    // The page in each engine, in two languages, at device pixel ratios 1, 1.5 and 2
    // (once going from 1 to 2 halfway through the shots, as on a move to another
    // screen) and on a second visit, offline where the browser keeps the page. On the
    // JavaScript core where WebAssembly is off (Chromium without a JIT, Firefox with it
    // switched off, WebKit as in Lockdown Mode, which takes the service worker, the
    // caches and the storage too) or the module refused. In a browser that says little
    // of itself: no language it can format in, a ratio that is no number, none of the
    // newer features the page would use. In Chromium also as before 114, the module
    // late; with an earlier version's kept bytes damaged and the storage blocked; and
    // Qt WebEngine's real Chromium 102. Nothing is said in the console, and only a
    // browser that runs the JavaScript core fetches it.
    void webPageInChromium_data() { webPageRows("Chromium"); }
    void webPageInChromium() { webPage(); }
    void webPageInFirefox_data() { webPageRows("Firefox"); }
    void webPageInFirefox() { webPage(); }
    void webPageInWebKit_data() { webPageRows("WebKit"); }
    void webPageInWebKit() { webPage(); }
    void webPageInQtWebEngine_data() { webPageRows("QtWebEngine"); }
    void webPageInQtWebEngine() { webPage(); }

    // A browser without WebAssembly whose JavaScript core cannot be had: a German
    // message instead of an empty page.
    void webPageThatCannotStart()
    {
        const auto site = serveSite("delete window.WebAssembly", {"fendrel-core.js"});
        Chromium chromium(BrowserSettings{});
        chromium.open(site->url);
        QVERIFY(waitUntil([&] { return chromium.evaluate("document.querySelector('[role=alert]')?.textContent").isString(); }));
        QCOMPARE(chromium.evaluate("document.querySelector('[role=alert]').textContent").toString(),
                 QString("Fendrel kann in diesem Browser nicht starten.\nLaden Sie die Seite neu. Hilft das nicht, öffnen Sie "
                         "sie in einem aktuellen Browser."));
        QVERIFY(chromium.evaluate("document.getElementById('fendrel')").isNull());
    }

    // On every viewport, phones and tablets held either way and a desktop with a mouse:
    // nothing scrolls or zooms out; client area, pad and request to turn lie inside the
    // viewport, the keys at least 44 CSS pixels and off the client area; the picture as
    // large as fits, at a whole number of device pixels per picture pixel below a ratio
    // of 2; the text at least 12 CSS pixels wherever the room holds 500 x 362.
    void pageOnEveryViewport_data()
    {
        QTest::addColumn<QSize>("viewport");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("pad");  // beside or below the client area, or none: a mouse
        QTest::addColumn<bool>("turn");    // the request to turn the device
        QTest::addColumn<bool>("legible"); // room for 500 x 362 CSS pixels
        QTest::addColumn<int>("whole");    // device pixels per picture pixel, where whole
        QTest::addColumn<bool>("emulated"); // the ratio Chromium's device emulation's
        const auto row = [](QSize viewport, double ratio, const char* pad, bool turn, bool legible, int whole,
                            bool emulated = false) {
            QTest::addRow("%dx%d at %g%s", viewport.width(), viewport.height(), ratio, emulated ? ", emulated" : "")
                << viewport << ratio << QString(pad) << turn << legible << whole << emulated;
        };
        row({412, 823}, 1.75, "below", true, false, 0);
        row({823, 412}, 1.75, "beside", false, true, 1);
        row({412, 915}, 2.625, "below", true, false, 0);
        row({915, 412}, 2.625, "beside", false, true, 0);
        row({915, 412}, 2.625, "beside", false, true, 0, true); // as in the developer tools and Lighthouse
        row({390, 844}, 3, "below", true, false, 0);
        row({844, 390}, 3, "beside", false, true, 0);
        row({800, 360}, 3, "beside", false, false, 0);
        row({390, 420}, 3, "below", true, false, 0); // upright in split screen
        row({568, 320}, 2, "beside", false, false, 0);
        row({768, 1024}, 2, "below", false, true, 0);
        row({820, 1180}, 2, "below", false, true, 0);
        row({1180, 820}, 2, "beside", false, true, 0);
        row({1280, 1024}, 1.5, "none", false, true, 2);
    }
    void pageOnEveryViewport()
    {
        QFETCH(QSize, viewport);
        QFETCH(double, ratio);
        QFETCH(QString, pad);
        QFETCH(bool, turn);
        QFETCH(bool, legible);
        QFETCH(int, whole);
        QFETCH(bool, emulated);
        const auto site = serveSite();
        Chromium chromium({"de-DE", ratio, viewport, pad != "none", emulated});
        chromium.open(site->url);
        QVERIFY(waitUntil([&] { return showsPrompt(chromium); }));
        QCOMPARE(chromium.evaluate("[visualViewport.scale, document.documentElement.scrollWidth, document.documentElement.scrollHeight]"),
                 QJsonValue(QJsonArray{1, viewport.width(), viewport.height()}));
        const QRectF client = boxes(chromium, "#fendrel").value(0);
        QRectF keys;
        for (const QRectF& key : boxes(chromium, "#keypad button"))
            if (!key.isEmpty()) {
                QVERIFY(key.width() >= 44 && key.height() >= 44);
                keys |= key;
            }
        QCOMPARE(keys.isEmpty() ? "none" : keys.left() > client.right() ? "beside" : keys.top() > client.bottom() ? "below" : "over", pad);
        // Where the hand that holds the device reaches: across, at the bottom of the
        // screen; upright, centred under the picture in the lower half.
        QVERIFY(pad != "beside" || viewport.height() - keys.bottom() <= 24);
        QVERIFY(pad != "below" || (std::abs(keys.center().x() - client.center().x()) <= 1 && keys.top() >= viewport.height() / 2.0));
        QCOMPARE(chromium.evaluate("!document.getElementById('turn').hidden").toBool(), turn);
        // Landmarks for a screen reader: the exercise in the main one, under a heading.
        QCOMPARE(chromium.evaluate("[...document.querySelectorAll('main, h1, main #fendrel, main #keypad')].map(e => e.id || e.localName)"),
                 QJsonValue(QJsonArray{"main", "h1", "fendrel", "keypad"}));
        const QRectF all = client | keys | (turn ? boxes(chromium, "#turn").value(0) : QRectF());
        QVERIFY(QRectF(QPointF(), QSizeF(viewport)).contains(all));
        const Scale scale(qRound(client.width() * ratio)); // as the screen shows it, whatever the canvas holds
        const double font = chromium.evaluate("parseFloat(getComputedStyle(document.getElementById('AnzeigeLbl')).fontSize)").toDouble();
        qInfo("%.4g device pixels per picture pixel; client area %.1fx%.1f at %.1f,%.1f; text %.1f CSS pixels; keys %.0fx%.0f at %.1f,%.1f",
              scale.factor(), client.width(), client.height(), client.x(), client.y(), font, keys.width(), keys.height(), keys.x(), keys.y());
        QVERIFY(!legible || font >= 12);
        if (whole)
            QCOMPARE(scale, Scale::whole(whole));
        else // as large as fits: only a margin or the gap before the keys is left on one side
            QVERIFY(std::min((pad == "beside" ? keys.left() : viewport.width()) - client.right(),
                             (pad == "below" ? keys.top() : viewport.height()) - client.bottom()) < 10);
        // A run, started by a tap, which leaves no ring around the client area; a key does.
        const QString ring = "getComputedStyle(document.getElementById('fendrel')).outlineStyle";
        chromium.click(client.center());
        QVERIFY(waitUntil([&] { return chromium.evaluate("document.getElementById('AnzeigeLbl').hidden").toBool(); }));
        QCOMPARE(chromium.evaluate(ring).toString(), QString("none"));
        // Under the device emulation the screen is drawn at CSS pixels and enlarged: the
        // picture is whole, each edge of the blocks within a picture pixel of its place.
        const auto wholePicture = [&](const QImage& shot) {
            const auto dark = [&](int x, int y) { return shot.pixel(scale.device(x), scale.device(y)) == qRgb(0, 0, 0); };
            return dark(51, 300) && !dark(49, 300) && dark(749, 300) && !dark(751, 300) && dark(100, 201) && !dark(100, 199);
        };
        if (scale.factor() >= 1)
            QVERIFY(waitUntil([&] { return emulated ? wholePicture(chromium.grab(client)) : readSight(chromium.grab(client), scale).rearSight; }));
        if (const QString pictures = qEnvironmentVariable("FENDREL_SCREENSHOTS"); !pictures.isEmpty())
            chromium.grab(QRectF(QPointF(), QSizeF(viewport))).save(pictures + "-" + QTest::currentDataTag() + ".png");
        // Twenty shots: the whole report within the label.
        chromium.press(Key::Return, 20);
        QVERIFY(waitUntil([&] { return !chromium.evaluate("document.getElementById('AnzeigeLbl').hidden").toBool(); }));
        QCOMPARE(chromium.evaluate(ring).toString(), QString("solid"));
        QVERIFY(chromium.evaluate("(l => { const text = document.createRange(); text.selectNodeContents(l); const t = "
                                  "text.getBoundingClientRect(), b = l.getBoundingClientRect(); return t.bottom <= b.bottom "
                                  "&& t.right <= b.right && l.textContent.split('\\r\\n').length == 23; })(document.getElementById('AnzeigeLbl'))").toBool());
    }

private:
    // The site on a port of its own, for as long as the object lives, with what it was
    // asked for. Where given, a copy of it: the page running the script before its own
    // (by its digest in the copy's policy), and without the files left out.
    struct Site {
        QTemporaryDir folder;
        std::unique_ptr<Program> server;
        QString url;
        QString requests() const { QFile log(folder.filePath("requests")); log.open(QIODevice::ReadOnly); return log.readAll(); }
    };
    static std::unique_ptr<Site> serveSite(const QString& firstScript = {}, const QStringList& leftOut = {})
    {
        auto site = std::make_unique<Site>();
        QString files = qEnvironmentVariable("FENDREL_WEB_BUILD") + "/site";
        if (!firstScript.isEmpty()) {
            runTool("cp", {"-r", files, site->folder.path()});
            files = site->folder.filePath("site");
            for (const QString& file : leftOut)
                QFile::remove(files + "/" + file);
            QFile page(files + "/index.html");
            page.open(QIODevice::ReadOnly);
            const QString html = QString::fromUtf8(page.readAll()), digest = QCryptographicHash::hash(firstScript.toUtf8(), QCryptographicHash::Sha256).toBase64();
            page.close();
            page.open(QIODevice::WriteOnly);
            page.write(QString(html).replace("script-src 'self'", "script-src 'self' 'sha256-" + digest + "'").replace("<script>", "<script>" + firstScript + "</script><script>").toUtf8());
        }
        const int port = freePort();
        site->server = std::make_unique<Program>("bash", QStringList{"-c", QString("exec python3 -m http.server %1 --bind 127.0.0.1 "
            "--directory '%2' 2> '%3'").arg(port).arg(files, site->folder.filePath("requests"))}, QProcessEnvironment::systemEnvironment());
        site->url = QString("http://127.0.0.1:%1/").arg(port);
        waitUntil([&] { QTcpSocket probe; probe.connectToHost(QHostAddress::LocalHost, port); return probe.waitForConnected(100); });
        return site;
    }

    static void webPageRows(const QString& engine)
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("offline");      // played on a second visit, with the server gone where a worker keeps the files
        QTest::addColumn<double>("laterRatio"); // halfway through the shots; 0: none
        QTest::addColumn<QString>("oddities");  // run before the page's own script
        QTest::addColumn<QSize>("phone");       // if set, a phone's viewport, used by touch alone
        QTest::addColumn<bool>("webAssembly");  // the browser's own, switched on
        QTest::addColumn<bool>("storm");
        const auto row = [&](const char* name, const char* language, double ratio, bool offline, double laterRatio = 0,
                             const QString& oddities = {}, QSize phone = {}, bool webAssembly = true, bool storm = false) {
            QTest::newRow(name) << engine << language << ratio << offline << laterRatio << oddities << phone << webAssembly << storm;
        };
        if (engine == "Chromium") {
            row("de-DE at 1, then 2", "de-DE", 1, false, 2);
            row("en-US at 1.5, a storm", "en-US", 1.5, false, 0, {}, {}, true, true);
            row("de-DE at 2, offline", "de-DE", 2, true);
            row("a browser that says little of itself", "de-DE", 1, false, 0,
                "Object.defineProperty(navigator, 'language', {get: () => 'nonsense!'});"
                "Object.defineProperty(window, 'devicePixelRatio', {get: () => NaN});"
                "delete window.PerformanceObserver; delete window.requestIdleCallback;"
                "delete window.matchMedia; delete Navigator.prototype.serviceWorker;");
            // As every Chromium before 114 on its main thread, and on a phone slow to compile:
            // the prompt is clicked before the module has started.
            row("Chromium 109, the module late", "de-DE", 1, false, 0,
                "WebAssembly.Module = WebAssembly.Instance = function () { throw new RangeError("
                "'WebAssembly.Instance is disallowed on the main thread, if the buffer size is larger than 4KB.'); };"
                "const instantiate = WebAssembly.instantiate; WebAssembly.instantiate = (...a) =>"
                "  new Promise((later) => setTimeout(later, 1500)).then(() => instantiate(...a));");
            // As a browser refuses the module under a policy it reads without 'wasm-unsafe-eval'.
            row("the module refused, offline", "de-DE", 1, true, 0,
                "const refused = () => { throw new WebAssembly.CompileError('Refused to compile or instantiate WebAssembly module'); };"
                "WebAssembly.Module = refused; WebAssembly.compile = WebAssembly.instantiate = async () => refused();");
            row("without a JIT, offline", "de-DE", 1, true, 0, {}, {}, false);
            // Damaged bytes of the module in local storage, under its digest, as version 1.2
            // kept them.
            QFile module(qEnvironmentVariable("FENDREL_WEB_BUILD") + "/site/fendrel.wasm");
            module.open(QIODevice::ReadOnly);
            const QString digest = QCryptographicHash::hash(module.readAll(), QCryptographicHash::Sha256).toHex().left(16);
            row("kept bytes damaged, storage blocked", "de-DE", 1, true, 0,
                "localStorage.setItem('fendrel.wasm', '" + digest + " AGFzbQEAAAAB!damaged');"
                "Object.defineProperty(window, 'localStorage', {get: () => { throw new DOMException('blocked', 'SecurityError'); }});");
        } else if (engine == "Firefox") {
            row("de-DE at 2, offline", "de-DE", 2, true);
            row("en-US at 1.5, a storm", "en-US", 1.5, false, 0, {}, {}, true, true);
            row("without WebAssembly, offline", "de-DE", 1, true, 0, {}, {}, false);
        } else if (engine == "WebKit") {
            row("de-DE at 2, offline", "de-DE", 2, true);
            row("en-US at 1, a storm", "en-US", 1, false, 0, {}, {}, true, true);
            row("Lockdown Mode, second visit", "de-DE", 1, true, 0, "delete window.WebAssembly; delete Navigator.prototype.serviceWorker;"
                "delete window.caches; delete window.indexedDB; delete window.localStorage;");
        } else {
            row("Chromium 102", "de-DE", 1, false);
            row("Chromium 102, offline", "de-DE", 1, true);
        }
        // Phones held across, at scales that are not whole.
        if (engine == "Chromium")
            row("phone, by touch, a storm of fingers", "de-DE", 2.625, false, 0, {}, {915, 412}, true, true);
        else if (engine == "Firefox")
            row("phone, by touch", "de-DE", 3, false, 0, {}, {844, 390});
    }

    // Where the elements are on the page, in CSS pixels.
    static QList<QRectF> boxes(Browser& browser, const QString& selector)
    {
        QList<QRectF> found;
        for (const QJsonValue& box : browser.evaluate("[...document.querySelectorAll('" + selector + "')].map(e => { "
                                                      "const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; })").toArray()) {
            const QJsonArray b = box.toArray();
            found.append(QRectF(b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()));
        }
        return found;
    }

    static bool showsPrompt(Browser& browser)
    {
        return browser.evaluate("document.getElementById('AnzeigeLbl')?.textContent") == "Zum Starten hier klicken []";
    }

    static void webPage()
    {
        QFETCH(QString, engine);
        QFETCH(QString, language);
        QFETCH(double, ratio);
        QFETCH(bool, offline);
        QFETCH(double, laterRatio);
        QFETCH(QString, oddities);
        QFETCH(QSize, phone);
        QFETCH(bool, webAssembly);
        QFETCH(bool, storm);
        const bool touch = !phone.isEmpty();
        // What the page says in the console, and what it throws, noted.
        auto site = serveSite("window.said = []; ['log', 'warn', 'error'].forEach((level) => { const say = console[level];"
            " console[level] = (...what) => { said.push(what.join(' ')); say.apply(console, what); }; });"
            "addEventListener('error', (e) => said.push(e.message)); addEventListener('unhandledrejection', (e) => said.push(String(e.reason)));" + oddities);
        const BrowserSettings settings{language, ratio, touch ? phone : QSize(1280, 1024), touch, false, webAssembly};
        const std::unique_ptr<Browser> browser = Browser::start(engine, settings);
        browser->open(site->url);
        QVERIFY(waitUntil([&] { return showsPrompt(*browser); }));
        if (offline) { // the first visit started; then the second, offline where the browser keeps the page
            browser->click({100, 100});
            QVERIFY(waitUntil([&] { return browser->evaluate("document.getElementById('AnzeigeLbl').hidden").toBool(); }));
            if (browser->evaluate("!!navigator.serviceWorker").toBool()) {
                QVERIFY(browser->evaluate("navigator.serviceWorker.ready.then(() => true)").toBool());
                site->server.reset();
            }
            browser->reload();
            QVERIFY(waitUntil([&] { return showsPrompt(*browser); }));
        }
        QCOMPARE(browser->evaluate("document.title").toString(), QString("Fendrel"));
        // The client area and the canvas filling it, at a whole number of device pixels
        // per picture pixel; on a phone, as large as fits beside the pad.
        QRectF client;
        std::optional<Scale> scale;
        const auto locate = [&] {
            const QList<QRectF> area = boxes(*browser, "#fendrel, canvas");
            client = area.value(0);
            const QSize device = (client.size() * ratio).toSize();
            scale = Scale(device.width());
            return area.value(1) == client && device.height() == scale->clientHeight()
                && (touch || *scale == Scale::whole(ratio >= 1.5 ? 2 : 1));
        };

        Screen screen;
        QVERIFY2(locate(), qPrintable(QString("client area at %1,%2, %3x%4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())));
        screen.scale = *scale;
        if (laterRatio)
            screen.rescale = [&] {
                ratio = laterRatio;
                static_cast<Chromium&>(*browser).emulate(settings.viewport, ratio);
                return waitUntil(locate) ? *scale : Scale::whole(1);
            };
        screen.background = qRgb(240, 240, 240);
        screen.client = [&] { return browser->grab(client); };
        screen.click = [&](QPoint at) { browser->click(client.topLeft() + QPointF(at) / ratio); };
        // By touch, each key a tap on the pad's, in the order of Key.
        const QList<QRectF> pad = boxes(*browser, "#keypad button");
        const std::map<Key, QPointF> keys{{Key::Up, pad.value(0).center()}, {Key::Left, pad.value(1).center()},
            {Key::Return, pad.value(2).center()}, {Key::KeypadEnter, pad.value(2).center()}, {Key::Right, pad.value(3).center()},
            {Key::Down, pad.value(4).center()}};
        screen.press = [&](Key key) { touch ? browser->click(keys.at(key)) : browser->press(key); };
        if (storm)
            screen.storm = [&](const Storm& storm) { browser->storm(storm, client.topLeft(), ratio); };
        screen.text = [&] { return browser->evaluate("(l => l.hidden ? '' : l.textContent)(document.getElementById('AnzeigeLbl'))").toString(); };
        if (!touch)
            screen.pressTimes = [&](Key key, int times) { browser->press(key, times); };
        QCOMPARE(pad.isEmpty() || pad.value(0).isEmpty(), !touch); // a desktop shows no pad
        Deviations deviations;
        playRun(screen, deviations);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(browser->evaluate("document.getElementById('AnzeigeLbl').textContent").toString(),
                 reportText(deviations, language == "de-DE" && !oddities.contains("language") ? ',' : '.'));
        QCOMPARE(browser->evaluate("said").toArray(), QJsonArray());
        // The JavaScript core runs where WebAssembly is off, and only a browser that runs it fetches it.
        const bool onScript = browser->evaluate("typeof fendrelCore == 'function'").toBool();
        QVERIFY(webAssembly || onScript);
        QCOMPARE(site->requests().contains("GET /fendrel-core.js "), onScript);
        if (!touch)
            return;
        // The pad has left the keyboard with the client area; a key held repeats, after
        // 500 ms every 33 ms, and stops when the finger lifts.
        QCOMPARE(browser->evaluate("document.activeElement.id").toString(), QString("fendrel"));
        screen.click(QPoint(screen.scale.device(40), screen.scale.device(15)));
        QVERIFY(waitUntil([&] { return readSight(screen.client(), screen.scale).rearSight; }));
        const int before = readSight(screen.client(), screen.scale).postX;
        browser->hold(keys.at(Key::Right), 1000);
        QVERIFY(screen.settle());
        const int held = readSight(screen.client(), screen.scale).postX;
        qInfo("held for a second, the post moved %d pixels", held - before);
        QVERIFY(held - before >= 10 && held - before <= 2 + 600 / 33);
        QThread::msleep(300);
        QCOMPARE(readSight(screen.client(), screen.scale).postX, held);
    }
};

QTEST_GUILESS_MAIN(DesktopsTest)
#include "test_desktops.moc"
