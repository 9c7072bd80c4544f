// SPDX-License-Identifier: MIT
// The real Qt window and label on the offscreen platform: what the user sees and
// clicks. Pixels are read from the screen, that is from what the window last painted.
#include "app/program.h"
#include "runtime/virtualkeys.h"
#include "tests/fakes.h"
#include "tests/model.h"
#include "view/decimalseparator.h"
#include "view/qt/accessibility.h"
#include "view/qt/appicon.h"
#include "view/qt/displayscale.h"
#include "view/qt/fendrelwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// Compared exactly: the pictures are drawn without blending, so a pixel is either this black or
// something else.
const QColor black(0, 0, 0);

// What the window shows on the screen now, in device pixels, once the pending paints
// are done. On the offscreen platform the window's backing store is its screen (Qt
// 6.4's grabWindow gives only a part of it when the display scale is above 1).
QImage onScreen(QWidget& window)
{
    // Runs the pending paint events first, so the image shows the latest drawing.
    QCoreApplication::processEvents();
    // On the offscreen platform the backing store paints into a QImage, which is read directly
    // here.
    const auto* screen = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    const QSize size = window.size() * window.devicePixelRatio();
    // Copies only the window's own device-pixel size, and converts the result to the format that
    // expectedPicture builds, so the two images can be compared directly.
    return screen->copy(QRect(QPoint(), size)).convertToFormat(QImage::Format_RGB32);
}

// What the window hands the exercise, noted and handed on.
struct EventLog final : FormEvents {
    explicit EventLog(Fendrel& fendrel) : fendrel(fendrel) {}
    void Form_Click() override { clicks.push_back(Control::Window), fendrel.Form_Click(); }
    void AnzeigeLbl_Click() override { clicks.push_back(Control::Label), fendrel.AnzeigeLbl_Click(); }
    void Form_KeyDown(Integer KeyCode, Integer Shift) override { keys.push_back(KeyCode.value()), fendrel.Form_KeyDown(KeyCode, Shift); }
    Fendrel& fendrel;
    std::vector<Control> clicks;
    std::vector<int> keys;
};

struct Rig {
    // r = 0.99 puts the post's left edge at 399, r = 0 its top at 150.
    explicit Rig(std::vector<float> randomValues = {0.99f, 0.0f}) : random(log, std::move(randomValues))
    {
        // Events are rerouted through the log before the window is shown, so no click or key can
        // reach the exercise without being recorded.
        window().form().handEventsTo(events);
        window().show();
        // QVERIFY returns early on failure; in this void constructor that just leaves the rig
        // unfinished, and the test reports the failure.
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    FendrelWindow& window() { return form.window(); }
    Fendrel& fendrel() { return form.fendrel(); }
    QImage picture() { return onScreen(window()); }
    QColor pixel(int x, int y) { return picture().pixelColor(x, y); }
    QColor background() { return window().palette().window().color(); }
    // Through the window system, which finds the widget under the pointer.
    void clickAt(QPoint where) { QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, where); }
    // (4, 4) is above and left of the label, which starts at (8, 8), so this click lands on the
    // window.
    void start() { clickAt({4, 4}); }

    CallLog log;
    ScriptedRandom random;
    Program<FendrelWindow> form{random, decimalComma};
    // Declared after form, since it keeps a reference to the exercise that form owns.
    EventLog events{form.fendrel()};
};

// The leftmost and one-past-rightmost black columns of a row.
std::pair<int, int> blackRun(const QImage& image, int y)
{
    // Gives (−1, −1) for a row with no black pixel. Black pixels in between are not required to be
    // contiguous, so the pair spans everything from the first black to the last.
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == black) {
            if (left < 0)
                left = x;
            right = x + 1;
        }
    }
    return {left, right};
}

// Collects the areas of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QRegion& painted) : m_painted(painted) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint event carry on, so the window still paints normally while
        // it is being recorded.
        return false;
    }

private:
    QRegion& m_painted;
};

QImage expectedPicture(const Model& model, QSize size, QColor background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // The persistent layer is painted first and the transient layer over it. The model's right and
    // bottom edges are exclusive, hence the −1 on the second QRect corner.
    for (const auto& layer : {model.persistent(), model.transient()})
        for (const Rect& r : layer)
            painter.fillRect(QRect(QPoint(r.x1, r.y1), QPoint(r.x2 - 1, r.y2 - 1)), Qt::black);
    return image;
}

// With the label shown the picture is empty: around the label only the background,
// on it only the dark blue text, never a black pixel of the sight picture.
bool showsOnlyText(const QImage& picture, const QRect& label, QColor background)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (label.contains(x, y) ? picture.pixelColor(x, y) == black : picture.pixelColor(x, y) != background)
                return false;
    return true;
}

// The Qt key by which a user types the event's key code.
void typeKey(QWidget& window, const Event& event)
{
    // The event's keypad and shift flags become Qt modifiers, since the window's key mapping
    // depends on them; keypad Enter gives Key_Enter rather than Key_Return.
    Qt::KeyboardModifiers modifiers = event.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    if (event.shift)
        modifiers |= Qt::ShiftModifier;
    // F5 stands for code 0, just as F1 maps to 0 in keysMapToVirtualKeyCodes.
    Qt::Key key = Qt::Key_F5; // code 0: a key without a virtual-key code
    switch (event.code) {
    case 37: key = Qt::Key_Left; break;
    case 38: key = Qt::Key_Up; break;
    case 39: key = Qt::Key_Right; break;
    case 40: key = Qt::Key_Down; break;
    case 13: key = event.keypad ? Qt::Key_Enter : Qt::Key_Return; break;
    case 9: key = Qt::Key_Tab; break;
    case 16: key = Qt::Key_Shift; break;
    case 32: key = Qt::Key_Space; break;
    case 65: key = Qt::Key_A; break;
    case 104: key = Qt::Key_8; break;
    default: break;
    }
    QTest::keyClick(&window, key, modifiers);
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithDarkBluePromptInTahomaSizedFont()
    {
        Rig rig;
        QCOMPARE(rig.window().windowTitle(), QString("Fendrel"));
        QCOMPARE(rig.window().size(), QSize(792, 573));
        AnzeigeLabel& label = rig.window().anzeigeLbl();
        QVERIFY(label.isVisible());
        // The label covers x 8..776 and y 8..560, the same edges that the click tests probe.
        QCOMPARE(label.geometry(), QRect(8, 8, 769, 553));
        QCOMPARE(label.text(), QString("Zum Starten hier klicken []"));
        QCOMPARE(label.font().pixelSize(), 19);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 51, 102));

        // The text is drawn from the label's top-left corner, in dark blue.
        const QImage image = rig.picture();
        // Scans the top-left 400 × 60 pixels for pixels that differ from the background. It
        // records their bounding box and the darkest of them, since antialiased text edges blend
        // into the background.
        QColor darkest = rig.background();
        QRect inked;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 400; ++x)
                if (image.pixelColor(x, y) != rig.background()) {
                    inked |= QRect(x, y, 1, 1);
                    if (image.pixelColor(x, y).lightness() < darkest.lightness())
                        darkest = image.pixelColor(x, y);
                }
        // The ink must start within a few pixels of the label's corner, and the first line must
        // end within 25 pixels of the label's top.
        QVERIFY(inked.left() >= 8 && inked.left() < 14 && inked.top() >= 8 && inked.top() < 16);
        QVERIFY(inked.bottom() < 8 + 25);
        // A dark blue such as (0, 51, 102) keeps blue above green above red, even when
        // antialiasing lightens it.
        QVERIFY2(darkest.blue() > darkest.green() && darkest.green() > darkest.red(), qPrintable(darkest.name()));
    }

    void iconShowsRearSightWithPost()
    {
        const QImage icon = appIcon().pixmap(64).toImage();
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.pixelColor(32, 32), black); // the post, in the notch
        QCOMPARE(icon.pixelColor(12, 50), black); // the base block
        QVERIFY(icon.pixelColor(26, 32) != black); // the gap beside the post
    }

    void captionKeepsLineBreaksAndShowsThemAsLines()
    {
        Rig rig;
        DisplayLabel& caption = rig.window().form().anzeigeLbl();
        AnzeigeLabel& label = rig.window().anzeigeLbl();
        // The caption is stored exactly as written, with CR LF. The Qt label is given only LF,
        // which it shows as a line break.
        caption.Caption("eins\r\nzwei");
        QCOMPARE(caption.Caption(), std::string("eins\r\nzwei"));
        // The Qt label text is updated only after the event that wrote the caption has finished.
        QCoreApplication::processEvents(); // shown once the writing event is done
        QCOMPARE(label.text(), QString("eins\nzwei"));
    }

    void decimalSeparatorComesFromFirstSetVariable_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcNumeric");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("separator");
        // The first variable that is set wins: LC_ALL, then LC_NUMERIC, then LANG. The C locale
        // gives a point, and a German locale without an encoding still gives a comma.
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << ".";
        QTest::newRow("LANG German") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << ",";
        QTest::newRow("LC_NUMERIC over LANG") << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("de_DE.UTF-8")
                                              << ".";
        QTest::newRow("LC_ALL over all") << QByteArray("de_DE.UTF-8") << QByteArray("en_US.UTF-8")
                                         << QByteArray("en_US.UTF-8") << ",";
        QTest::newRow("C") << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8") << ".";
        QTest::newRow("Austrian") << QByteArray() << QByteArray() << QByteArray("de_AT") << ",";
    }
    void decimalSeparatorComesFromFirstSetVariable()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcNumeric);
        QFETCH(QByteArray, lang);
        QFETCH(QString, separator);
        const std::pair<const char*, QByteArray> settings[] = {{"LC_ALL", lcAll}, {"LC_NUMERIC", lcNumeric}, {"LANG", lang}};
        for (const auto& [name, value] : settings) {
            // An empty value unsets the variable, so nothing from the test runner's environment
            // can decide the row.
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        QCOMPARE(userDecimalSeparator(), separator.toStdString());
    }

    void clickOnWindowOrPromptStartsRun_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<int>("control");
        // The window's far corner (790, 570), the label's last pixel (776, 560) and the pixel just
        // right of it (777, 560) pin the label's edge through the real window system.
        QTest::newRow("beside the prompt") << QPoint(790, 570) << int(Control::Window);
        QTest::newRow("on the prompt") << QPoint(30, 10) << int(Control::Label);
        QTest::newRow("on the label's last pixel") << QPoint(776, 560) << int(Control::Label);
        QTest::newRow("just beside the label") << QPoint(777, 560) << int(Control::Window);
    }
    void clickOnWindowOrPromptStartsRun()
    {
        QFETCH(QPoint, where);
        QFETCH(int, control);
        Rig rig;
        rig.clickAt(where);
        // There must be exactly one click, on the control expected, and either kind of click
        // starts a run and hides the prompt.
        QCOMPARE(rig.events.clicks, std::vector<Control>{Control(control)});
        QVERIFY(rig.fendrel().Running);
        QVERIFY(!rig.window().anzeigeLbl().isVisible());
    }

    void startDrawsRearSightAndFirstPostAtOnce()
    {
        Rig rig;
        rig.start();
        const QImage image = rig.picture();
        const QColor bg = rig.background();
        struct Probe { int x, y; bool black; };
        // With the Rig's defaults the post spans x 399..592 and starts at y 150. The rear sight's
        // left block starts at x 50 and y 200 and runs up to the notch at 300. The right block
        // ends before x 750, the base reaches y 572 at x 100 but not at x 760, and (30, 15) is
        // where the prompt's text was.
        const Probe probes[] = {
            {100, 199, false}, {100, 200, true},  {49, 300, false},  {50, 300, true},   // left block
            {299, 300, true},  {300, 300, false}, {398, 300, false}, {399, 300, true},  // notch, post
            {592, 300, true},  {749, 300, true},  {750, 300, false}, {760, 572, false}, // right block
            {100, 572, true},  {450, 149, false}, {450, 150, true},  {592, 170, true},  // base, post top
            {593, 170, false}, {398, 170, false}, {30, 15, false},                      // prompt gone
        };
        for (const Probe& probe : probes)
            QVERIFY2(image.pixelColor(probe.x, probe.y) == (probe.black ? black : bg),
                     qPrintable(QString("pixel %1,%2").arg(probe.x).arg(probe.y)));
    }

    void firstPostIs194PixelsWideAtItsRandomPlace_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("postX");
        // The post's left edge is 300 + r × 100, rounded half to even: r 0.125 gives 312.5, which
        // becomes 312, and the largest r gives about 399.999994, which becomes 400.
        QTest::newRow("r 0") << 0.0f << 300;
        QTest::newRow("r 0.125") << 0.125f << 312;
        QTest::newRow("r 0.5") << 0.5f << 350;
        QTest::newRow("r 0.99") << 0.99f << 399;
        QTest::newRow("r just below 1") << 16777215.0f / 16777216.0f << 400;
    }
    void firstPostIs194PixelsWideAtItsRandomPlace()
    {
        QFETCH(float, r);
        QFETCH(int, postX);
        // The second value, 0, puts the post's top at y 150.
        Rig rig({r, 0.0f});
        rig.start();
        // Above the rear sight's top edge (y 200) only the post is black.
        QCOMPARE(blackRun(rig.picture(), 180), std::make_pair(postX, postX + 194));
        // Row 149 lies just above the post's top, so it has no black at all.
        QCOMPARE(blackRun(rig.picture(), 149), std::make_pair(-1, -1));
    }

    void secondClickDuringRunChangesNothing()
    {
        Rig rig;
        rig.start();
        const QImage before = rig.picture();
        // Neither a click on the window nor one at the old prompt's place changes the picture or
        // the post during a run.
        rig.clickAt({400, 100});
        rig.clickAt({4, 4});
        QCOMPARE(rig.picture(), before);
        QCOMPARE(rig.fendrel().PostX, Integer(399));
    }

    void onlyACompletePrimaryClickCounts()
    {
        Rig rig;
        QWindow* window = rig.window().windowHandle();
        // None of these count: right and middle clicks, a release outside the window, a release
        // over the label after pressing the window, and a press on the label released over the
        // window. No click reaches the exercise, and no run starts.
        QTest::mouseClick(window, Qt::RightButton, {}, {4, 4});
        QTest::mouseClick(window, Qt::MiddleButton, {}, {4, 4});
        QTest::mousePress(window, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {900, 4}); // let go outside
        QTest::mousePress(window, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {100, 100}); // let go over the label
        QTest::mousePress(window, Qt::LeftButton, {}, {100, 100});
        QTest::mouseRelease(window, Qt::LeftButton, {}, {4, 4}); // pressed on the label
        QCOMPARE(rig.events.clicks.size(), std::size_t(0));
        QVERIFY(!rig.fendrel().Running);

        // A double click: press, release, double-click press, release.
        QTest::mouseClick(&rig.window(), Qt::LeftButton, {}, {4, 4});
        // The second press of a double click reaches the widget as a double-click event. Together
        // with its release, it must not add a second click to the first one.
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(4, 4), rig.window().mapToGlobal(QPointF(4, 4)),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&rig.window(), &second);
        QTest::mouseRelease(&rig.window(), Qt::LeftButton, {}, {4, 4});
        QCOMPARE(rig.events.clicks.size(), std::size_t(1));
    }

    void repaintKeepsRearSightAndPost()
    {
        Rig rig;
        rig.start();
        QTest::keyClick(&rig.window(), Qt::Key_Right);
        const QImage aimed = rig.picture();
        // Right moves the post one pixel, from 399 to 400, so row 180 shows 400..594.
        QCOMPARE(blackRun(aimed, 180), std::make_pair(400, 594));
        // Covered and uncovered, minimised and restored: the system repaints everything.
        rig.window().hide();
        rig.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window()));
        // Hiding and showing the window, then repainting it, throws away what was on the screen.
        // Both layers must be drawn back exactly as they were.
        rig.window().repaint();
        QCOMPARE(rig.picture(), aimed);
    }

    void enlargedWindowShowsMoreOfThePictureAtSameCoordinates()
    {
        Rig rig;
        rig.start();
        const QImage small = rig.picture();
        // Enlarging shows more of the same picture at the same coordinates: the base block runs to
        // y 600 and the post to y 650, both below the original 573 rows. Shrinking only crops the
        // picture.
        rig.window().resize(1000, 800);
        const QImage large = rig.picture();
        QCOMPARE(large.size(), QSize(1000, 800));
        QCOMPARE(large.copy(0, 0, 792, 573), small);
        QCOMPARE(large.pixelColor(100, 599), black);   // the base block ends at 600
        QCOMPARE(large.pixelColor(100, 600), rig.background());
        QCOMPARE(large.pixelColor(450, 649), black);   // the post ends at 650
        QCOMPARE(large.pixelColor(450, 650), rig.background());
        rig.window().resize(300, 250);
        QCOMPARE(rig.picture(), small.copy(0, 0, 300, 250));
    }

    void keyPressMovesPostWithoutTrace()
    {
        Rig rig;
        rig.start();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&rig.window(), Qt::Key_Left);
        QTest::keyClick(&rig.window(), Qt::Key_Up);
        QTest::keyClick(&rig.window(), Qt::Key_A);
        const QImage image = rig.picture();
        // Five presses of Left move the post from 399 to 394, Up moves its top from 150 to 149,
        // and A moves nothing.
        QCOMPARE(blackRun(image, 180), std::make_pair(394, 588));
        QCOMPARE(blackRun(image, 149), std::make_pair(394, 588));
        QCOMPARE(blackRun(image, 148), std::make_pair(-1, -1));
    }

    void keyPressRepaintsOnlyOldAndNewPost()
    {
        Rig rig({0.5f, 0.0f}); // post at (350, 150)
        rig.start();
        // Reading the picture here processes the start's paints before the recorder is installed,
        // so they are not counted.
        rig.picture();
        QRegion painted;
        PaintRecorder recorder(painted);
        rig.window().installEventFilter(&recorder);
        QTest::keyClick(&rig.window(), Qt::Key_Right);
        QTest::keyClick(&rig.window(), Qt::Key_Down);
        QCoreApplication::processEvents();
        // Each press repaints the post where it was and where it is now: together
        // x 350..544, y 150 to the window's bottom edge.
        QCOMPARE(painted, QRegion(350, 150, 195, 423));
    }

    void keysMapToVirtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("code");
        // Arrows give 37 to 40 with or without shift or the keypad flag, Return and keypad Enter
        // both give 13, and keypad 4 with num lock gives 100 while the digit 4 gives 52. Keys with
        // no code, such as F1, are still handed on, as 0.
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << false << 37;
        QTest::newRow("up, held") << int(Qt::Key_Up) << 0 << true << 38;
        QTest::newRow("right with shift") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << false << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << false << 40;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << false << 13;
        QTest::newRow("return, held") << int(Qt::Key_Return) << 0 << true << 13;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 13;
        QTest::newRow("keypad left, num lock off") << int(Qt::Key_Left) << int(Qt::KeypadModifier) << false << 37;
        QTest::newRow("keypad 4, num lock on") << int(Qt::Key_4) << int(Qt::KeypadModifier) << false << 100;
        QTest::newRow("digit 4") << int(Qt::Key_4) << 0 << false << 52;
        QTest::newRow("letter A") << int(Qt::Key_A) << 0 << false << 65;
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << false << 9;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false << 0;
    }
    void keysMapToVirtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(int, code);
        Rig rig;
        // Three repeats folded into one event are three presses.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat,
                        autoRepeat ? 3 : 1);
        QApplication::sendEvent(&rig.window(), &press);
        QCOMPARE(rig.events.keys, std::vector<int>(autoRepeat ? 3 : 1, code));
    }

    void layersFollowAutoRedrawAndCls()
    {
        Rig rig;
        WindowSurface& surface = rig.window().form().surface();
        rig.window().form().anzeigeLbl().Visible(false);
        // With AutoRedraw on, Line draws into the persistent layer; with it off, into the
        // transient one. Cls clears only the transient layer while AutoRedraw is off, and clears
        // both layers while it is on.
        surface.AutoRedraw(true);
        surface.Line(10, 10, 20, 20, rgb(255, 0, 0));
        surface.AutoRedraw(false);
        surface.Line(30, 30, 40, 40, rgb(0, 0, 255));
        QCOMPARE(rig.pixel(15, 15), QColor(255, 0, 0));
        QCOMPARE(rig.pixel(35, 35), QColor(0, 0, 255));
        surface.Cls(); // transient only
        QCOMPARE(rig.pixel(15, 15), QColor(255, 0, 0));
        QCOMPARE(rig.pixel(35, 35), rig.background());
        surface.Line(30, 30, 40, 40, rgb(0, 0, 255));
        surface.AutoRedraw(true);
        surface.Cls(); // both layers
        QCOMPARE(rig.pixel(15, 15), rig.background());
        QCOMPARE(rig.pixel(35, 35), rig.background());
    }

    void boxesAreFilledBetweenCornersInEitherOrderAndClipped()
    {
        Rig rig;
        WindowSurface& surface = rig.window().form().surface();
        rig.window().form().anzeigeLbl().Visible(false);
        // The corners are given bottom-right first. The box fills 20..59 by 10..39, since the
        // second corner's row and column are not filled.
        surface.Line(60, 40, 20, 10, rgb(0, 0, 0));
        // Corners at the ends of the Integer range are clipped to the window without any overflow.
        // The third box fills rows 0..4 from x 780 up to the right edge at 791.
        surface.Line(Integer::min, 700, Integer::max, Integer::max, 0);
        surface.Line(780, Integer::min, Integer::max, 5, 0);
        const QImage image = rig.picture();
        QCOMPARE(image.pixelColor(20, 10), black);
        QCOMPARE(image.pixelColor(59, 39), black);
        QCOMPARE(image.pixelColor(60, 39), rig.background());
        QCOMPARE(image.pixelColor(59, 40), rig.background());
        QCOMPARE(image.pixelColor(19, 10), rig.background());
        QCOMPARE(image.pixelColor(791, 0), black);
        QCOMPARE(image.pixelColor(791, 5), rig.background());
    }

    // As a screen reader sees the window: a frame named "Fendrel" holding a label whose
    // name is its text, which it announces once per report; "press" on either acts
    // as a click.
    void assistiveTechnologyReadsAndStartsTheExercise()
    {
        // Static, because installUpdateHandler takes a plain function pointer, and a captureless
        // lambda can only reach statics.
        static QList<QAccessible::Event> labelEvents;
        static QObject* watched = nullptr;
        // As when a screen reader listens. Only the platform can switch this on; Qt's
        // own tests reach it through its private headers, as this one does.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->object() == watched)
                labelEvents.append(event->type());
        });
        Rig rig;
        // Set only after the rig is built, so that only the label's own updates from here on are
        // collected.
        watched = &rig.window().anzeigeLbl();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&rig.window());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Fendrel"));
        QCOMPARE(window->childCount(), 1);
        QAccessibleInterface* label = window->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QString("Zum Starten hier klicken []"));
        const QStringList press{QAccessibleActionInterface::pressAction()};
        QCOMPARE(window->actionInterface()->actionNames(), press);
        QCOMPARE(label->actionInterface()->actionNames(), press);

        // A press on the label starts a run and hides the label. Further presses, on the window or
        // on the label, leave PostX and the attempt count as they were.
        label->actionInterface()->doAction(press[0]);
        QVERIFY(rig.fendrel().Running);
        QVERIFY(label->state().invisible);
        const Integer postX = rig.fendrel().PostX;
        window->actionInterface()->doAction(press[0]); // during a run: nothing
        label->actionInterface()->doAction(press[0]);
        QCOMPARE(rig.fendrel().PostX, postX);
        QCOMPARE(rig.fendrel().Attempt, Integer(1));

        labelEvents.clear();
        // Twenty Returns finish the run. The report is written into the label, and the label must
        // announce it with exactly one NameChanged.
        for (int shot = 0; shot < 20; ++shot)
            QTest::keyClick(&rig.window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(labelEvents.count(QAccessible::NameChanged), 1);
        QVERIFY(!label->state().invisible);
        QAccessibleTextInterface* text = label->textInterface();
        QVERIFY(text);
        int start = 0, end = 0;
        // Finds the line holding "1. Versuch"; an offset three characters into it returns the
        // whole line, including its line break.
        const int thirdLine = static_cast<int>(text->text(0, text->characterCount()).indexOf("1. Versuch"));
        QCOMPARE(text->textAtOffset(thirdLine + 3, QAccessible::LineBoundary, &start, &end),
                 QString("1. Versuch: X=96 Y=-50\n"));
        QCOMPARE(label->text(QAccessible::Name).count('\n'), 22);

        window->actionInterface()->doAction(press[0]); // after the report: the next run
        QVERIFY(rig.fendrel().Running);
        // The handler is removed before the rig, and with it the watched label, is destroyed, so
        // that no later update reaches a dangling pointer.
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }

    // Run by CTest once per display scale, on a screen of that scale: picture pixels
    // are a whole number of device pixels each, so edges are crisp, every key moves
    // the post as far, and a centred post shows equal gaps; the report still fits.
    void sightPictureIsExactAtTheDisplayScale()
    {
        // Set by CTest to the display scale this run uses; when it is not set, the scale is taken
        // to be 1.
        const int scale = qEnvironmentVariableIsSet("FENDREL_EXPECTED_SCALE")
            ? qEnvironmentVariableIntValue("FENDREL_EXPECTED_SCALE") : 1;
        Rig rig({0.5f, 0.5f}); // every post at (350, 200)
        QCOMPARE(rig.window().devicePixelRatio() * rig.window().scale(), qreal(scale));
        rig.start();
        const QRgb background = rig.background().rgb();
        const int notchRow = 300 * scale;
        // Scans the notch row to the right from the notch's left edge at 300 picture pixels,
        // stopping at the post's first black column.
        const auto postLeft = [&](const QImage& image) {
            int x = 300 * scale;
            while (image.pixel(x, notchRow) != black.rgb())
                ++x;
            return x;
        };
        for (int attempt = 1; attempt <= 3; ++attempt) {
            int left = postLeft(rig.picture());
            // Moves the post left until the gap is 3 × attempt picture pixels, checking that every
            // press moves it exactly one picture pixel, that is scale device pixels.
            while (left > (300 + 3 * attempt) * scale) {
                QTest::keyClick(&rig.window(), Qt::Key_Left);
                const int moved = postLeft(rig.picture());
                QCOMPARE(left - moved, scale);
                left = moved;
            }
            const QImage image = rig.picture();
            qInfo("scale %d: window %dx%d device pixels", scale, image.width(), image.height());
            QCOMPARE(image.size(), QSize(792, 573) * scale);
            // Counts every pixel that is neither black nor the background; with crisp edges there
            // must be none.
            int blurred = 0; // neither black nor background
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    blurred += image.pixel(x, y) != black.rgb() && image.pixel(x, y) != background;
            QCOMPARE(blurred, 0);
            int right = left;
            while (image.pixel(right, notchRow) == black.rgb())
                ++right;
            // The notch spans 300..500 and the post is 194 wide: a left edge at 303 ends the post
            // at 497, leaving 3 on each side.
            const int leftGap = left - 300 * scale;
            const int rightGap = 500 * scale - right;
            QCOMPARE(leftGap, 3 * attempt * scale);
            QCOMPARE(rightGap, leftGap);
            // The post's top, scanned down its left column, must be at 200 picture pixels, level
            // with the rear sight's top at x 100.
            int postTop = 0;
            while (image.pixel(left, postTop) != black.rgb())
                ++postTop;
            int rearSightTop = 0;
            while (image.pixel(100 * scale, rearSightTop) != black.rgb())
                ++rearSightTop;
            QCOMPARE(postTop, 200 * scale);
            QCOMPARE(rearSightTop, postTop);
            // Fires the shot; the next attempt's post appears again at (350, 200).
            QTest::keyClick(&rig.window(), Qt::Key_Return);
        }
        // Shots 4 to 20 complete the run, after which the report shows in the label.
        for (int shot = 4; shot <= 20; ++shot)
            QTest::keyClick(&rig.window(), Qt::Key_Return);
        const QImage report = rig.picture();
        const QRect label = rig.window().anzeigeLbl().geometry();
        int lowestInk = 0;
        for (int y = 0; y < report.height(); ++y)
            for (int x = 0; x < report.width(); ++x)
                if (report.pixel(x, y) != background) {
                    QVERIFY(label.contains(x, y));
                    lowestInk = y;
                }
        // All ink must lie inside the label. The report must reach below 400 picture pixels but
        // still end above the label's bottom edge.
        QVERIFY2(lowestInk > 400 * scale && lowestInk < label.bottom(), qPrintable(QString::number(lowestInk)));
    }

    // Random input on the real window; every 97 events and after every resize, what
    // the screen shows must be the model's picture (under the label: nothing).
    void windowPixelsAgreeWithModel()
    {
        const std::uint32_t seed = chosenSeed();
        // Uses a fifth of the model test's event count, since every event here goes through the
        // real window.
        const int events = chosenEvents(500000) / 5;
        qInfo("seed %u, %d events on the window", seed, events);

        RandomTape random(seed);
        Model model(random.handedOut);
        Program<FendrelWindow> form(random, decimalComma);
        FendrelWindow& window = form.window();
        AnzeigeLabel& label = window.anzeigeLbl();
        model.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EventSource source(seed);

        for (int index = 0; index < events; ++index) {
            const Event event = source.next();
            switch (event.kind) {
            case Event::ClickLabel:
                // (20, 20) lies inside the label's area, so this reaches the label while it is
                // shown and the window otherwise. The model takes both as one click.
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {20, 20});
                model.click();
                break;
            case Event::ClickWindow:
                // The bottom-left corner, 3 pixels in from the edges, lies outside the label at
                // any size.
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, {3, window.height() - 3});
                model.click();
                break;
            case Event::Key:
                typeKey(window, event);
                model.key(event.code);
                break;
            // Repaints and resizes have no model step; they only change what the screen must show.
            case Event::Repaint:
                window.repaint();
                break;
            case Event::Resize:
                window.resize(event.width, event.height);
                break;
            }
            std::string diff = difference(form.fendrel(), window.form().anzeigeLbl(), label.isVisible(), model);
            // The state is compared after every event, but the screen only on every 97th event and
            // after each resize. While the label is shown, only its text may be visible; otherwise
            // the screen must match the model's picture at the window's current size.
            if (diff.empty() && (index % 97 == 0 || event.kind == Event::Resize)) {
                const QImage picture = onScreen(window);
                const QColor background = window.palette().window().color();
                if (label.isVisible() ? !showsOnlyText(picture, label.geometry(), background)
                                      : picture != expectedPicture(model, window.size(), background))
                    diff = "pixels";
            }
            if (!diff.empty())
                QFAIL(qPrintable(QString("seed %1, window event %2: %3").arg(seed).arg(index).arg(QString::fromStdString(diff))));
        }
    }
};

int main(int argc, char* argv[])
{
    // Must run before the QApplication is constructed, as the program itself does.
    takeOverDisplayScale(); // as the program does, before the application exists
    QApplication application(argc, argv);
    installAccessibleInterfaces();
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_window.moc"
