// SPDX-License-Identifier: MIT
// Headless desktops for the black-box tests.
#include "tests/desktop.h"

#include "view/background.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QThread>
#include <QtEndian>

namespace {

const QRgb black = qRgb(0, 0, 0);

// Coordinates outside the image count as not black, so probes beyond its edge read as light.
bool isBlack(const QImage& image, int x, int y)
{
    return image.valid(x, y) && image.pixel(x, y) == black;
}

// Processor time of a process so far, in clock ticks.
qint64 processorTime(qint64 pid)
{
    // Linux's per-process stat line; -1 when it cannot be opened, as once the process has ended.
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // After the command name, index 0 is the state field, so indices 11 and 12 are utime and stime
    // (fields 14 and 15 of the line); a missing field reads as 0.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Runs a program as nobody.
QStringList asNobody(const QStringList& command)
{
    // setpriv's options, put before the command: real and effective user nobody, group nogroup,
    // and no supplementary groups.
    return QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups"} + command;
}

// Depth-first search of sway's get_tree JSON through tiled and floating children; a node counts
// only with a shell key, so a workspace or output of that name is passed over.
QJsonObject findWindow(const QJsonObject& node, const QString& title)
{
    if (node["name"].toString() == title && node.contains("shell"))
        return node;
    for (const char* children : {"nodes", "floating_nodes"})
        for (const QJsonValue& child : node[children].toArray())
            if (const QJsonObject found = findWindow(child.toObject(), title); !found.isEmpty())
                return found;
    return {};
}

} // namespace

const KeyNames& namesOf(Key key)
{
    // Indexed by the enum's value, so each row must stay at its Key's position. Columns: xdotool
    // name, keysym, DOM key, DOM code, Windows virtual-key code, WebDriver code point.
    static const KeyNames names[] = { // in the order of Key
        {"Left", 0xff51, "ArrowLeft", "ArrowLeft", 37, 0xE012}, {"Right", 0xff53, "ArrowRight", "ArrowRight", 39, 0xE014},
        {"Up", 0xff52, "ArrowUp", "ArrowUp", 38, 0xE013}, {"Down", 0xff54, "ArrowDown", "ArrowDown", 40, 0xE015},
        {"Return", 0xff0d, "Enter", "Enter", 13, 0xE006}, {"KP_Enter", 0xff8d, "Enter", "NumpadEnter", 13, 0xE007},
        {"shift", 0xffe1, "Shift", "ShiftLeft", 16, 0xE008}, {"ctrl", 0xffe3, "Control", "ControlLeft", 17, 0xE009},
        {"alt", 0xffe9, "Alt", "AltLeft", 18, 0xE00A}, {"a", 0x61, "a", "KeyA", 65, 'a'}, {"space", 0x20, " ", "Space", 32, ' '},
        {"Escape", 0xff1b, "Escape", "Escape", 27, 0xE00C}, {"Tab", 0xff09, "Tab", "Tab", 9, 0xE004},
        {"BackSpace", 0xff08, "Backspace", "Backspace", 8, 0xE003}};
    return names[static_cast<int>(key)];
}

int freePort()
{
    // The port is freed again when probe goes out of scope, so another process may take it before
    // the caller binds it; if listen fails, serverPort gives 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QByteArray runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                   bool* succeeded)
{
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    // Two minutes at most; a timeout, a crash or a non-zero exit code all count as failure, and
    // whatever standard output there is gets returned either way.
    const bool ok = tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    // With a succeeded pointer the caller judges the outcome, so nothing is warned.
    if (succeeded)
        *succeeded = ok;
    else if (!ok)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 tool.readAllStandardError().constData());
    return tool.readAllStandardOutput();
}

bool waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tried first, then every 20 ms; the deadline is checked only after a failed
    // try, so a condition that holds at once returns without waiting.
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QThread::msleep(20);
    }
    return true;
}

Program::Program(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    m_process.setProcessEnvironment(environment);
    // The program's standard error goes to the test's own; its standard output is thrown away.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    // A failed start is not reported here; running() and waitForExit show it later.
    m_process.waitForStarted();
}

Program::~Program()
{
    // SIGTERM first; after three seconds still running, SIGKILL.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool Program::waitIdle()
{
    // Idle means five unchanged readings in a row, about 100 ms at the 20 ms poll. An ended
    // process reads -1 every time, which also counts as unchanged, so it is idle too.
    qint64 last = -1;
    int quiet = 0;
    return waitUntil([&] {
        const qint64 now = processorTime(m_process.processId());
        quiet = now == last ? quiet + 1 : 0;
        last = now;
        return quiet >= 5;
    });
}

int Program::waitForExit(int milliseconds)
{
    // -1 stands for a timeout as well as for a crash.
    if (!m_process.waitForFinished(milliseconds) || m_process.exitStatus() != QProcess::NormalExit)
        return -1;
    return m_process.exitCode();
}

XServer::XServer(QSize screen)
{
    // Display numbers are tried upward from 90 until one has no lock file, no socket file and no
    // listening abstract socket.
    int number = 90;
    // A server in another root (a chroot) leaves no files in ours, but its abstract
    // socket shows in /proc/net/unix.
    QFile sockets("/proc/net/unix");
    // If /proc/net/unix cannot be read, listening stays empty and only the files decide.
    sockets.open(QIODevice::ReadOnly);
    const QByteArray listening = sockets.readAll();
    const auto taken = [&](int n) {
        // The newline ends the match at the number, so checking 90 does not match the line of
        // X900.
        return QFile::exists(QString("/tmp/.X%1-lock").arg(n)) || QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n))
            || listening.contains(QString("/tmp/.X11-unix/X%1\n").arg(n).toUtf8());
    };
    while (taken(number))
        ++number;
    m_display = QString(":%1").arg(number);
    // A 1024x768 screen gives "1024x768x24", 24 bits deep.
    const QString size = QString("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -noreset: otherwise the server starts afresh whenever its last client leaves,
    // and refuses the next one meanwhile.
    m_server = std::make_unique<Program>("Xvfb", QStringList{m_display, "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
                                         QProcessEnvironment::systemEnvironment());
    // Its socket may be there before it takes clients.
    bool ready = false;
    if (!waitUntil([&] {
            // getdisplaygeometry succeeds only once the server answers a client; after 15 s only a
            // warning follows and the object is used all the same.
            runTool("xdotool", {"getdisplaygeometry"}, environment(), &ready);
            return ready;
        }))
        qWarning("Xvfb did not start on %s", qPrintable(m_display));
}

bool XServer::startWindowManager()
{
    m_windowManager = std::make_unique<Program>("openbox", QStringList{}, environment());
    // Until it has taken over the screen, a window mapped now would go unmanaged.
    bool managed = false;
    return waitUntil([&] {
        // wmctrl -m succeeds only once a window manager has announced itself, so the return says
        // whether openbox took over within 15 s.
        runTool("wmctrl", {"-m"}, environment(), &managed);
        return managed;
    });
}

QProcessEnvironment XServer::environment() const
{
    // DISPLAY points at this server; WAYLAND_DISPLAY and QT_QPA_PLATFORM are dropped, so a Qt
    // client does not pick a Wayland session or a platform forced by the caller.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

QImage XServer::grab(const QRect& area) const
{
    // ImageMagick geometry WxH+X+Y: QRect(10, 20, 300, 200) gives "300x200+10+20".
    const QString crop = QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    const QByteArray ppm = runTool("import", {"-window", "root", "-crop", crop, "-depth", "8", "ppm:-"}, environment());
    // A failed import yields no data and so a null image.
    return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

QByteArray XServer::xdotool(const QStringList& arguments) const
{
    return runTool("xdotool", arguments, environment());
}

void XServer::storm(const Storm& storm, const QRect& client, const QString& window) const
{
    // Every step becomes part of one xdotool command line, run once at the end, so the timing
    // between steps comes from xdotool's own sleeps, not from starting a process per step.
    QStringList commands;
    const auto size = [&](int dx, int dy) {
        commands << "windowsize" << window << QString::number(client.width() + dx) << QString::number(client.height() + dy) << "sleep" << "0.2";
    };
    for (const StormStep& s : storm) {
        // Steps are relative to the client area; its top left is added for screen coordinates.
        if (s.kind == StormStep::Move)
            commands << "mousemove" << QString::number(client.x() + s.at.x()) << QString::number(client.y() + s.at.y());
        else if (s.kind <= StormStep::Release)
            commands << (s.kind == StormStep::Press ? "mousedown" : "mouseup") << QString::number(s.button + 1);
        else if (s.repeat) // held: the server repeats it after 660 ms, 25 times a second
            commands << "sleep" << "0.07";
        else if (s.kind <= StormStep::KeyUp)
            commands << (s.kind == StormStep::KeyDown ? "keydown" : "keyup") << "--delay" << "0" << namesOf(s.key).xdotool;
        else if (s.button == 1)
            commands << "windowminimize" << window << "sleep" << "0.2" << "windowactivate" << "--sync" << window;
        else if (s.button == 2) // on another desktop, without the focus, and back
            commands << "set_desktop" << "1" << "sleep" << "0.2" << "set_desktop" << "0" << "sleep" << "0.2";
        else
            size(120, s.button ? -80 : 80), size(0, 0);
    }
    // Its size back, should the frame's edge have been dragged; and time for the window
    // manager's notes to go.
    size(0, 0);
    // The final sleep belongs to the same xdotool run, so storm returns only after it.
    xdotool(commands << "sleep" << "1");
}

Sway::Sway(QSize mode, int scale)
{
    // A fresh temporary directory serves as HOME and XDG_RUNTIME_DIR, so sway's Wayland and IPC
    // sockets appear there.
    const QString runtime = m_runtime.path();
    QFile config(m_runtime.filePath("config"));
    config.open(QIODevice::WriteOnly);
    // Floating at the output's corner, without borders: the window keeps its own size.
    config.write(QString("output HEADLESS-1 mode %1x%2 scale %3\n"
                         "default_border none\ndefault_floating_border none\n"
                         "for_window [title=\".*\"] floating enable, move position 0 0\n")
                     .arg(mode.width()).arg(mode.height()).arg(scale).toUtf8());
    config.close();
    // sway and wayvnc run as nobody, who must be able to read the config and write into the
    // directory.
    runTool("chown", {"-R", "nobody:nogroup", runtime});

    // Only the caller's PATH is passed on, so none of its display variables reach sway.
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", runtime);
    environment.insert("XDG_RUNTIME_DIR", runtime);
    // Headless backend, software renderer, no input devices needed: no GPU, screen or keyboard is
    // required.
    environment.insert("WLR_BACKENDS", "headless");
    environment.insert("WLR_RENDERER", "pixman");
    environment.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    m_sway = std::make_unique<Program>("setpriv", asNobody({"sway", "-c", config.fileName()}), environment);
    // Only the name wayland-1 is waited for; if sway takes another or does not start, a warning
    // follows after 15 s.
    if (!waitUntil([&] { return QFile::exists(m_runtime.filePath("wayland-1")); }))
        qWarning("sway did not start");
    environment.insert("WAYLAND_DISPLAY", "wayland-1");
    // swaymsg and grim use this environment later.
    m_environment = environment;

    const int port = freePort();
    m_vnc = std::make_unique<Program>("setpriv", asNobody({"wayvnc", "-o", "HEADLESS-1", "127.0.0.1", QString::number(port)}),
                                      environment);
    // The RFB handshake: version, no security, a shared session; then only input goes out.
    waitUntil([&] {
        // Retried each poll, 200 ms per try, until wayvnc listens; giving up after 15 s is not
        // reported, and the handshake below then reads nothing.
        m_rfb.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        return m_rfb.waitForConnected(200);
    });
    // Reads exactly that many bytes, waiting up to 5 s for each chunk; fewer come back when the
    // server falls silent.
    const auto receive = [&](qint64 bytes) {
        QByteArray data;
        while (data.size() < bytes && (m_rfb.bytesAvailable() || m_rfb.waitForReadyRead(5000)))
            data += m_rfb.read(bytes - data.size());
        return data;
    };
    // 12 bytes: the server's protocol version, answered with version 3.8.
    receive(12);
    m_rfb.write("RFB 003.008\n");
    // A count byte and that many security types; the reply picks type 1, none, then the 4-byte
    // security result comes.
    const int securityTypes = receive(1).at(0);
    receive(securityTypes);
    m_rfb.write(QByteArray(1, '\1'));
    receive(4);
    // ClientInit: 1 asks for a shared session.
    m_rfb.write(QByteArray(1, '\1'));
    // ServerInit: 24 bytes with the name's length as a big-endian 32-bit number at offset 20, then
    // the name, read and dropped.
    const QByteArray serverInit = receive(24);
    receive(qFromBigEndian<quint32>(serverInit.constData() + 20));
    // A 1280x800 mode parks the pointer at (1279, 799).
    m_parking = QPoint(mode.width() - 1, mode.height() - 1);
    pointer(0, m_parking);
}

Sway::~Sway()
{
    // Stopped in the reverse of the start order: the RFB socket, wayvnc, then sway.
    m_rfb.close();
    m_vnc.reset();
    m_sway.reset();
}

QProcessEnvironment Sway::clientEnvironment() const
{
    // Clients get the full system environment, without DISPLAY so Qt cannot choose X11, and the
    // session marked as Wayland.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    environment.insert("WAYLAND_DISPLAY", "wayland-1");
    environment.insert("XDG_SESSION_TYPE", "wayland");
    return environment;
}

QJsonObject Sway::window(const QString& title) const
{
    // Found by pattern in the runtime directory; QDir::System is needed because a socket is no
    // ordinary file. With none, ipc is empty and the path names the directory itself.
    const QString ipc = QDir(m_runtime.path()).entryList({"sway-ipc.*.sock"}, QDir::System).value(0);
    const QByteArray tree = runTool("swaymsg", {"-s", m_runtime.filePath(ipc), "-t", "get_tree"}, m_environment);
    // Empty or invalid JSON gives an empty object and so an empty result.
    return findWindow(QJsonDocument::fromJson(tree).object(), title);
}

void Sway::command(const QString& command) const
{
    const QString ipc = QDir(m_runtime.path()).entryList({"sway-ipc.*.sock"}, QDir::System).value(0);
    runTool("swaymsg", {"-s", m_runtime.filePath(ipc), command}, m_environment);
    // A fixed 300 ms after each command lets sway carry it out and redraw before the next step or
    // screenshot.
    QThread::msleep(300);
}

QImage Sway::grab(const QRect& logicalArea) const
{
    // grim's geometry "x,y wxh": QRect(0, 0, 400, 300) gives "0,0 400x300".
    const QString area = QString("%1,%2 %3x%4").arg(logicalArea.x()).arg(logicalArea.y()).arg(logicalArea.width()).arg(logicalArea.height());
    return QImage::fromData(runTool("grim", {"-g", area, "-"}, m_environment), "PNG").convertToFormat(QImage::Format_RGB32);
}

void Sway::pointer(int buttons, QPoint at, int pause)
{
    QByteArray message(6, '\0');
    // RFB PointerEvent: type 5, the button mask, then x and y as big-endian 16-bit numbers; six
    // bytes in all.
    message[0] = 5;
    message[1] = static_cast<char>(buttons);
    qToBigEndian<quint16>(static_cast<quint16>(at.x()), message.data() + 2);
    qToBigEndian<quint16>(static_cast<quint16>(at.y()), message.data() + 4);
    m_rfb.write(message);
    m_rfb.waitForBytesWritten(1000);
    QThread::msleep(pause);
}

void Sway::click(QPoint at)
{
    // Moved there without buttons first, then pressed and let go at the same point.
    pointer(0, at);
    pointer(1, at);
    pointer(0, at);
    // The pointer is drawn into the output: out of the way of the screenshots.
    pointer(0, m_parking);
}

void Sway::key(quint32 keysym)
{
    key(keysym, true, 10);
    key(keysym, false, 10);
}

void Sway::key(quint32 keysym, bool down, int pause)
{
    QByteArray message(8, '\0');
    // RFB KeyEvent: type 4, the down flag, two bytes of padding left zero, then the keysym as
    // big-endian 32 bits.
    message[0] = 4;
    message[1] = down;
    qToBigEndian<quint32>(keysym, message.data() + 4);
    m_rfb.write(message);
    m_rfb.waitForBytesWritten(1000);
    QThread::msleep(pause);
}

void Sway::storm(const Storm& storm, QSize logicalSize)
{
    // The mask lasts across steps, so a button pressed and held over later moves stays set in each
    // pointer event until its release.
    int buttons = 0; // RFB's: the primary 1, the middle 2, the secondary 4
    // The criteria pick the window titled exactly Fendrel; the trailing space parts them from the
    // command.
    const QString window = "[title=\"^Fendrel$\"] ";
    const auto size = [&](QSize s) { command(window + QString("resize set %1 %2").arg(s.width()).arg(s.height())); };
    for (const StormStep& s : storm) {
        if (s.kind <= StormStep::Release)
            pointer(buttons = s.kind == StormStep::Press ? buttons | 1 << s.button : s.kind == StormStep::Release ? buttons & ~(1 << s.button) : buttons,
                    s.at, 1);
        else if (s.repeat) // held: the program repeats it after 600 ms, 25 times a second
            QThread::msleep(70);
        else if (s.kind <= StormStep::KeyUp)
            key(namesOf(s.key).keysym, s.kind == StormStep::KeyDown, 1);
        else if (s.button == 1)
            command(window + "move scratchpad"), command(window + "scratchpad show, move position 0 0");
        else if (s.button == 2)
            command("workspace 2"), command("workspace 1");
        else
            size(logicalSize + QSize(120, s.button ? -80 : 80)), size(logicalSize);
    }
    // The pointer is drawn into the output, so it goes out of the screenshots' way.
    pointer(0, m_parking);
}

Sight readSight(const QImage& client, const Scale& scale)
{
    Sight sight;
    // The first device pixel of a picture pixel at this scale.
    const auto d = [&](int picture) { return scale.device(picture); };
    // The picture pixel whose run of device pixels holds this one.
    const auto picture = [&](int device) {
        // A proportional guess, then forward while the next picture pixel starts at or before
        // device: where d(x) = 2x, device 601 guesses 300, and d(301) = 602 lies beyond, so 300.
        int x = device * WindowLayout::clientWidth / scale.clientWidth();
        while (d(x + 1) <= device)
            ++x;
        return x;
    };
    const auto blackAt = [&](int x, int y) { return isBlack(client, d(x), d(y)); };
    // Each block's first and last pixel black, and the light just outside it, on the
    // sides where the post never comes.
    const auto blackTo = [&](int x, int y) { return isBlack(client, d(x) - 1, d(y) - 1); };
    // Picture spans: left block 50 to 299 by 200 to 399, right block 500 to 749 by 200 to 399,
    // base 50 to 749 by 400 to 572; each needs two black corners and light just outside on two
    // sides.
    const bool leftBlock = blackAt(50, 200) && blackTo(300, 400) && !blackAt(49, 200) && !blackAt(50, 199);
    const bool rightBlock = blackAt(500, 200) && blackTo(750, 400) && !blackAt(750, 200) && !blackAt(749, 199);
    const bool baseBlock = blackAt(50, 400) && blackTo(750, 573) && !blackAt(49, 500) && !blackAt(750, 500);
    sight.rearSight = leftBlock && rightBlock && baseBlock;
    // Picture row 300 crosses the notch between the blocks; the scan from picture x 300 to 500
    // finds the first black device pixel, the post's left edge.
    const int row = d(300); // through the notch
    for (int x = d(300); x < d(500) && sight.deviceLeft < 0; ++x)
        if (isBlack(client, x, row))
            sight.deviceLeft = x;
    // No post in the notch: only rearSight has been set.
    if (sight.deviceLeft < 0)
        return sight;
    sight.postX = picture(sight.deviceLeft);
    sight.leftGap = sight.deviceLeft - d(300);
    int right = sight.deviceLeft;
    while (isBlack(client, right, row))
        ++right;
    // rightGap is set only when the post ends inside the notch and light then runs all the way to
    // its right edge; anything black further along leaves it -1.
    if (right < d(500)) {
        int light = right;
        while (light < d(500) && !isBlack(client, light, row))
            ++light;
        if (light == d(500))
            sight.rightGap = light - right;
    }
    // deviceTop is always found, since the notch row itself is black at deviceLeft.
    for (int y = 0; y < d(400) && sight.deviceTop < 0; ++y)
        if (isBlack(client, sight.deviceLeft, y))
            sight.deviceTop = y;
    sight.postY = picture(sight.deviceTop);
    // Width only where the top lies above picture row 200, the blocks' top, so the post's top row
    // is not joined to the rear sight.
    if (sight.postY >= 0 && sight.postY < 200) {
        int edge = sight.deviceLeft;
        while (isBlack(client, edge, sight.deviceTop))
            ++edge;
        // edge is the first light device pixel after the top row; its picture pixel less postX
        // gives the width in picture pixels.
        sight.postWidth = picture(edge) - sight.postX;
    }
    return sight;
}

bool pictureIsEmpty(const QImage& client)
{
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (client.pixel(x, y) == black)
                return false;
    return true;
}

int textLines(const QImage& client, const QRect& area)
{
    // The area's bottom-right pixel is taken as the background, so it must not be text.
    const QRgb background = client.pixel(area.bottomRight());
    int lines = 0;
    bool inLine = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = client.pixel(x, y) != background;
        // A line begins at an inked row after one without ink: rows inked, inked, clear, inked
        // count 2.
        lines += ink && !inLine;
        inLine = ink;
    }
    return lines;
}

bool showsDarkBlueText(const QImage& client, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = client.pixelColor(x, y);
            // Lightness below 100 of 255 with blue over green over red; pure black, all three
            // equal, does not count.
            if (colour.lightness() < 100 && colour.blue() > colour.green() && colour.green() > colour.red())
                return true;
        }
    return false;
}

double strongestContrast(const QImage& client, const QRect& area, QRgb against)
{
    const auto colour = [](QRgb pixel) { return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel)); };
    // 1 is the least contrast ratio, so an empty area gives 1.
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(colour(client.pixel(x, y)), colour(against)));
    return strongest;
}
