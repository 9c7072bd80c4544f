// SPDX-License-Identifier: MIT
// Headless browsers of the three engines, driven over their automation protocols.
#include "tests/browsers.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <map>

namespace {

// Gives an empty object where the text is not JSON or its top level is not an object, so an answer
// that never came reads like one without the looked-for fields.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// One line of JSON, the form in which commands go on the socket and bodies go over HTTP.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Runs the event loop until the signal comes, or for at most a minute.
template <typename Sender, typename Signal>
void waitFor(const Sender* sender, Signal signal)
{
    // A local loop, so the caller blocks while other events still run; the timer makes a minute
    // the upper bound even if the signal never comes.
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// A request over HTTP and the body of its answer; empty where nobody answers.
QByteArray http(QNetworkAccessManager& network, const QByteArray& verb, const QString& url, const QByteArray& body = {})
{
    // Every request is marked as JSON, even a GET or DELETE whose body is empty.
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    waitFor(reply, &QNetworkReply::finished);
    // deleteLater only defers the deletion to a later pass of an event loop, so reading the reply
    // on the next line still touches a live object.
    reply->deleteLater();
    return reply->readAll();
}

// Converting to RGB32 gives every engine's screenshots one pixel format, whatever the PNG carried;
// data that does not decode gives a null image.
QImage fromPng(const QString& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64.toLatin1()), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Up to ten significant digits with no trailing zeros: 2 gives "2" and 1.25 gives "1.25", as the
// command-line flags and preferences take them.
QString number(double value)
{
    return QString::number(value, 'g', 10);
}

// What the DevTools protocol needs to send the key as a keyboard does.
QJsonObject devToolsKey(Key key)
{
    // Only Enter on the keypad is flagged as a keypad key.
    const KeyNames& k = namesOf(key);
    return {{"key", k.key}, {"code", k.code}, {"windowsVirtualKeyCode", k.virtualKey}, {"isKeypad", key == Key::KeypadEnter}};
}

// WebDriver's input sources, the same in its classic and its BiDi form.
QJsonArray keyActions(Key key, int times)
{
    // Each repetition is a keyDown and a keyUp, so three times gives six actions; zero times gives
    // a source with no actions.
    QJsonArray actions;
    for (int i = 0; i < times; ++i)
        for (const char* type : {"keyDown", "keyUp"})
            actions.append(QJsonObject{{"type", type}, {"value", QString(QChar(namesOf(key).webDriver))}});
    return {QJsonObject{{"type", "key"}, {"id", "keyboard"}, {"actions", actions}}};
}

// WebDriver's input sources for storm steps, none of them a window's change: a mouse
// and a keyboard in step, each pausing while the other acts; places in CSS pixels of
// the viewport, and inside it. A key pressed again repeats.
QJsonArray stormActions(const StormStep* from, const StormStep* to, QPointF clientOrigin, double ratio, QSize viewport)
{
    // Every step adds an action to one source and a pause to the other, so both lists stay equally
    // long and index i of each is one tick. Example: Move then KeyDown gives a pointer of
    // [pointerMove, pause] and a keyboard of [pause, keyDown]. A place is the step's device pixel
    // divided by the ratio, plus the origin: at (100, 40), ratio 2 and origin (10, 20) give (60,
    // 40), clamped into the viewport.
    QJsonArray pointer, keyboard;
    for (const StormStep* s = from; s != to; ++s) {
        const QPointF p = clientOrigin + QPointF(s->at) / ratio;
        const bool key = s->kind >= StormStep::KeyDown;
        (key ? keyboard : pointer).append(key ? QJsonObject{{"type", s->kind == StormStep::KeyDown ? "keyDown" : "keyUp"},
                                                            {"value", QString(QChar(namesOf(s->key).webDriver))}}
            : s->kind == StormStep::Move ? QJsonObject{{"type", "pointerMove"}, {"x", qBound(0, qRound(p.x()), viewport.width() - 1)},
                                                       {"y", qBound(0, qRound(p.y()), viewport.height() - 1)}}
                                         : QJsonObject{{"type", s->kind == StormStep::Press ? "pointerDown" : "pointerUp"}, {"button", s->button}});
        (key ? pointer : keyboard).append(QJsonObject{{"type", "pause"}});
    }
    return {QJsonObject{{"type", "pointer"}, {"id", "mouse"}, {"parameters", QJsonObject{{"pointerType", "mouse"}}}, {"actions", pointer}},
            QJsonObject{{"type", "key"}, {"id", "keyboard"}, {"actions", keyboard}}};
}

// Plays the storm through `perform`, which takes WebDriver's input sources, and
// `change`, which changes the window and changes it back.
void stormByWebDriver(const Storm& storm, QPointF clientOrigin, double ratio, QSize viewport,
                      const std::function<void(const QJsonArray&)>& perform, const std::function<void(int)>& change)
{
    // Splits the storm at its Window steps: [Move, Window 0, Press] becomes perform of [Move],
    // change(0), perform of [Press]. Two Window steps in a row, or an empty storm, give a batch of
    // sources with no actions.
    const StormStep* from = storm.data();
    for (const StormStep& s : storm)
        if (s.kind == StormStep::Window) {
            perform(stormActions(from, &s, clientOrigin, ratio, viewport));
            change(s.button);
            from = &s + 1;
        }
    perform(stormActions(from, storm.data() + storm.size(), clientOrigin, ratio, viewport));
}

// Unlike the storm's places, these are rounded but not clamped into the viewport; the source's id
// and pointer type are both "touch" or both "mouse".
QJsonArray holdActions(QPointF at, int milliseconds, bool touch)
{
    const QJsonArray actions{QJsonObject{{"type", "pointerMove"}, {"x", qRound(at.x())}, {"y", qRound(at.y())}},
                             QJsonObject{{"type", "pointerDown"}, {"button", 0}},
                             QJsonObject{{"type", "pause"}, {"duration", milliseconds}},
                             QJsonObject{{"type", "pointerUp"}, {"button", 0}}};
    const char* type = touch ? "touch" : "mouse";
    return {QJsonObject{{"type", "pointer"}, {"id", type}, {"parameters", QJsonObject{{"pointerType", type}}},
                        {"actions", actions}}};
}

} // namespace

// Promise.resolve waits for a promise and passes a plain value through alike; wrapping the value
// in an array keeps undefined as null and any top-level value valid JSON. Text that does not parse
// gives an empty array, and so an undefined value.
QJsonValue Browser::evaluate(const QString& expression)
{
    // As JSON text, which every protocol hands back alike.
    const QString text = evaluateToText("Promise.resolve(" + expression + ").then(v => JSON.stringify([v]))");
    return QJsonDocument::fromJson(text.toUtf8()).array().at(0);
}

// Any earlier connection is dropped first. The loop ends on connecting, on a failed attempt's
// disconnect, or after ten seconds; the answer is whether it connected, so it can be polled until
// the browser listens.
bool CommandSocket::open(const QString& url)
{
    m_socket.abort();
    QEventLoop loop;
    QObject::connect(&m_socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    m_socket.open(QUrl(url));
    loop.exec();
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

// Ids count up from 1, and the counter is raised before sending, so afterwards it holds the id
// just used.
void CommandSocket::post(const QString& method, const QJsonObject& params)
{
    m_socket.sendTextMessage(QString::fromUtf8(compact({{"id", ++m_lastId}, {"method", method}, {"params", params}})));
}

// Answers are matched by id, so events, and answers to commands that were only posted, are skipped
// while it waits. The connection's context is the local loop, so the lambda, which holds
// references to locals, is disconnected when the loop goes out of scope at return. A timeout or
// disconnect leaves the answer empty and is warned about, with the text cut to 500 characters; the
// result is then an empty object.
QJsonObject CommandSocket::send(const QString& method, const QJsonObject& params)
{
    post(method, params);
    const int id = m_lastId;
    QJsonObject answer;
    QEventLoop loop;
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &loop, [&](const QString& text) {
        const QJsonObject message = parse(text.toUtf8());
        if (message["id"].toInt() == id) {
            answer = message;
            loop.quit();
        }
    });
    QObject::connect(&m_socket, &QWebSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    if (answer.isEmpty() || answer.contains("error"))
        qWarning("%s failed: %s", qPrintable(method), compact(answer).left(500).constData());
    return answer["result"].toObject();
}

// With emulation the screen stays at 1 and the emulated metrics give the ratio; without it the
// screen has the ratio. For a touch screen without emulation the override passes 0 and so leaves
// the screen's ratio, while still marking the device as mobile.
Chromium::Chromium(const BrowserSettings& settings) : m_touch(settings.touch)
{
    const int port = freePort();
    // As root it needs --no-sandbox; the rest keeps it from reaching out to the network.
    QStringList arguments{"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                          "--no-first-run", "--disable-background-networking", "--disable-component-update",
                          "--disable-sync", "--log-level=3", "--user-data-dir=" + m_profile.path(),
                          "--accept-lang=" + settings.language,
                          "--force-device-scale-factor=" + number(settings.emulated ? 1 : settings.ratio),
                          QString("--remote-debugging-port=%1").arg(port), "about:blank"};
    if (!settings.webAssembly) // a V8 without a JIT has none
        arguments << "--js-flags=--jitless";
    m_browser = std::make_unique<Program>("chromium", arguments, QProcessEnvironment::systemEnvironment());
    // Blocks until the DevTools endpoint lists a page to attach to.
    connect(port);
    // Touch emulation is switched on before the metrics are set, with up to five touch points.
    if (m_touch)
        send("Emulation.setTouchEmulationEnabled", {{"enabled", true}, {"maxTouchPoints", 5}});
    emulate(settings.viewport, m_touch && !settings.emulated ? 0 : settings.ratio);
}

// Before the browser listens the request returns nothing, which parses to an empty array, and the
// lambda keeps returning false; each page target overwrites the address, so of several the one
// listed last is used.
void Chromium::connect(int port)
{
    QNetworkAccessManager network;
    QString page;
    waitUntil([&] {
        const QByteArray targets = http(network, "GET", QString("http://127.0.0.1:%1/json/list").arg(port));
        for (const QJsonValue& target : QJsonDocument::fromJson(targets).array())
            if (target["type"] == "page")
                page = target["webSocketDebuggerUrl"].toString();
        return !page.isEmpty();
    });
    m_commands.open(page);
}

// m_browser is null where the default constructor was used and no subclass set it, or where a
// subclass destructor has already reset it; then no close is sent.
Chromium::~Chromium()
{
    // Closed as a user closes it: it has written its profile to the end before the
    // profile's folder goes.
    if (m_browser) {
        send("Browser.close");
        m_browser->waitForExit();
    }
}

// Kept, so that the storm can put back the viewport and ratio after a window step changes them.
void Chromium::emulate(QSize viewport, double ratio)
{
    m_viewport = viewport;
    m_ratio = ratio;
    send("Emulation.setDeviceMetricsOverride",
         {{"width", viewport.width()}, {"height", viewport.height()}, {"deviceScaleFactor", ratio}, {"mobile", m_touch}});
}

void Chromium::storm(const Storm& storm, QPointF clientOrigin, double ratio)
{
    static const char* names[] = {"left", "middle", "right"};
    static const int bits[] = {1, 4, 2};         // the DOM's buttons,
    static const int modifierBits[] = {8, 2, 1}; // and its Shift, Control and Alt
    int buttons = 0, modifiers = 0, clicks = 0;
    // It starts at (0, 0); a first press there still counts 1, because clicks starts at 0.
    QPointF pressedAt;
    // A std::map keeps the touch points listed in order of their ids; id 0 is the finger that
    // moves follow.
    std::map<int, QPointF> fingers; // by button
    for (const StormStep& s : storm) {
        const QPointF p = clientOrigin + QPointF(s.at) / ratio;
        // Copied before a window step calls emulate, which overwrites m_viewport and m_ratio;
        // restoring from the members would keep the enlarged size.
        const QSize viewport = m_viewport;
        const double screenRatio = m_ratio;
        if (m_touch && s.kind <= StormStep::Release) { // each button a finger; a move moves the first
            // A release of a finger that is not down, or a move while finger 0 is up, is dropped.
            // A release removes its finger first, so touchEnd lists only the fingers still down:
            // fingers 0 and 2, finger 0 lifted, sends just 2.
            if (s.kind == StormStep::Release ? !fingers.erase(s.button) : s.kind == StormStep::Move && !fingers.count(0))
                continue;
            // A press on a finger already down is sent as a touchMove to its new place rather than
            // a second touchStart.
            const bool started = s.kind == StormStep::Press && !fingers.count(s.button);
            if (s.kind != StormStep::Release)
                fingers[s.kind == StormStep::Move ? 0 : s.button] = p;
            QJsonArray points;
            for (const auto& [id, at] : fingers)
                points.append(QJsonObject{{"x", at.x()}, {"y", at.y()}, {"id", id}});
            // A finger put down or lifted waits for a frame of the browser's: sent on before
            // it, it might still be handled when the storm is over. Moves go in its queue.
            const QJsonObject event{{"type", started ? "touchStart" : s.kind == StormStep::Release ? "touchEnd" : "touchMove"}, {"touchPoints", points}};
            s.kind == StormStep::Move ? m_commands.post("Input.dispatchTouchEvent", event) : (void)send("Input.dispatchTouchEvent", event);
        } else if (s.kind <= StormStep::Release) {
            // Press sets the button's bit and release clears it, so the mask sent with a press
            // already includes its button and that with a release no longer does.
            buttons = s.kind == StormStep::Press ? buttons | bits[s.button] : s.kind == StormStep::Release ? buttons & ~bits[s.button] : buttons;
            if (s.kind == StormStep::Press) // a press where the last was is the next click of several
                clicks = p == std::exchange(pressedAt, p) ? clicks + 1 : 1;
            m_commands.post("Input.dispatchMouseEvent", {{"type", s.kind == StormStep::Move ? "mouseMoved" : s.kind == StormStep::Press ? "mousePressed" : "mouseReleased"},
                {"x", p.x()}, {"y", p.y()}, {"button", names[s.button]}, {"buttons", buttons}, {"clickCount", clicks}, {"modifiers", modifiers}});
        } else if (s.kind <= StormStep::KeyUp) {
            // Only Shift, Control and Alt have bits; any other key gives 0 and leaves the mask as
            // it was. Down Shift gives 8, down Control 10, up Shift 2; the mask also goes with
            // every mouse event.
            const int bit = s.key >= Key::Shift && s.key <= Key::Alt ? modifierBits[static_cast<int>(s.key) - static_cast<int>(Key::Shift)] : 0;
            modifiers = s.kind == StormStep::KeyDown ? modifiers | bit : modifiers & ~bit;
            QJsonObject event = devToolsKey(s.key);
            event["type"] = s.kind == StormStep::KeyDown ? "keyDown" : "keyUp", event["modifiers"] = modifiers, event["autoRepeat"] = s.repeat;
            m_commands.post("Input.dispatchKeyEvent", event);
        } else if (s.button == 1) { // hidden behind another tab, and shown
            // The inner command runs first: a new tab covers ours, and closing it shows ours
            // again.
            send("Target.closeTarget", {{"targetId", send("Target.createTarget", {{"url", "about:blank"}})["targetId"]}});
        } else { // larger, zoomed or turned, and back
            // Button 0 enlarges by 120 by 80 (1280 by 1024 becomes 1400 by 1104), 2 keeps the size
            // with the storm's ratio times 1.25, and any other turns it (1024 by 1280); the second
            // call restores from the copies taken above.
            emulate(s.button == 0 ? viewport + QSize(120, 80) : s.button == 2 ? viewport : viewport.transposed(), s.button == 2 ? ratio * 1.25 : screenRatio);
            emulate(viewport, screenRatio);
        }
    }
    // Answered once the browser has handled every event before it; and zoomed out again,
    // should fingers have pinched the page beside the client area.
    QJsonObject last = devToolsKey(Key::Shift);
    last["type"] = "keyUp";
    send("Input.dispatchKeyEvent", last);
    send("Emulation.setPageScaleFactor", {{"pageScaleFactor", 1}});
}

void Chromium::beforeEveryPage(const QString& script)
{
    // Page.enable comes before the script is added; the script applies to documents created from
    // then on, not the one already shown.
    send("Page.enable");
    send("Page.addScriptToEvaluateOnNewDocument", {{"source", script}});
}

QString Chromium::evaluateToText(const QString& expression)
{
    // The value is the JSON text built by evaluate; where the expression throws there is no value
    // and the text is empty.
    return send("Runtime.evaluate", {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}})
        ["result"].toObject()["value"].toString();
}

QImage Chromium::grab(const QRectF& area)
{
    // The clip is in CSS pixels at scale 1.
    const QJsonObject clip{{"x", area.x()}, {"y", area.y()}, {"width", area.width()}, {"height", area.height()}, {"scale", 1}};
    return fromPng(send("Page.captureScreenshot", {{"clip", clip}, {"optimizeForSpeed", true}})["data"].toString());
}

void Chromium::hold(QPointF at, int milliseconds)
{
    const QJsonArray finger{QJsonObject{{"x", at.x()}, {"y", at.y()}}};
    // Each event goes through send and waits for its answer, so the press has been handled before
    // the sleep starts.
    const auto event = [&](bool down) {
        if (m_touch)
            send("Input.dispatchTouchEvent", {{"type", down ? "touchStart" : "touchEnd"}, {"touchPoints", down ? finger : QJsonArray{}}});
        else
            send("Input.dispatchMouseEvent", {{"type", down ? "mousePressed" : "mouseReleased"}, {"x", at.x()}, {"y", at.y()},
                                              {"button", "left"}, {"clickCount", 1}});
    };
    event(true);
    // Blocks this thread with no event loop running; with 0 milliseconds, as in a click, press and
    // release come back to back.
    QThread::msleep(milliseconds);
    event(false);
}

void Chromium::press(Key key, int times)
{
    // One event object is reused and only its type changes; zero times sends nothing.
    QJsonObject event = devToolsKey(key);
    for (int i = 0; i < times; ++i)
        for (const char* type : {"keyDown", "keyUp"}) {
            event["type"] = type;
            send("Input.dispatchKeyEvent", event);
        }
}

namespace {

// Firefox driven over WebDriver BiDi on one tab, whose id every command of the tab carries.
class Firefox final : public Browser {
public:
    explicit Firefox(const BrowserSettings& settings) : m_touch(settings.touch)
    {
        // Preferences are written into the profile's user.js before the browser starts, as Firefox
        // reads it at startup; opening for writing truncates the file.
        QFile prefs(m_profile.filePath("user.js"));
        prefs.open(QIODevice::WriteOnly);
        prefs.write(QString("user_pref(\"intl.accept_languages\", \"%1\");\nuser_pref(\"layout.css.devPixelsPerPx\", \"%2\");\n")
                        .arg(settings.language, number(settings.ratio)).toUtf8());
        if (m_touch) // a coarse pointer that cannot hover: a finger
            prefs.write("user_pref(\"ui.primaryPointerCapabilities\", 1);\n");
        if (!settings.webAssembly)
            prefs.write("user_pref(\"javascript.options.wasm\", false);\n");
        prefs.close();
        const QString port = QString::number(freePort());
        m_browser = std::make_unique<Program>("firefox-esr", QStringList{"--headless", "--no-remote", "--profile", m_profile.path(),
                                                                         "--remote-debugging-port", port, "about:blank"},
                                              QProcessEnvironment::systemEnvironment());
        // Polled until Firefox listens on the socket.
        waitUntil([&] { return m_commands.open("ws://127.0.0.1:" + port + "/session"); });
        // A BiDi session must exist before the other commands are accepted.
        m_commands.send("session.new", {{"capabilities", QJsonObject{}}});
        // The first top-level context in the tree is the blank tab that was started.
        m_context = m_commands.send("browsingContext.getTree")["contexts"][0]["context"].toString();
        m_viewport = settings.viewport;
        // Without a ratio the null value leaves the screen's, set by the devPixelsPerPx
        // preference.
        viewport(m_viewport);
    }

    // "none" returns as soon as the navigation starts, without waiting for the page to load.
    void open(const QString& url) override { send("browsingContext.navigate", {{"url", url}, {"wait", "none"}}); }
    void reload() override { send("browsingContext.reload", {{"wait", "none"}}); }
    QImage grab(const QRectF& area) override
    {
        const QJsonObject clip{{"type", "box"}, {"x", area.x()}, {"y", area.y()}, {"width", area.width()}, {"height", area.height()}};
        return fromPng(send("browsingContext.captureScreenshot", {{"clip", clip}})["data"].toString());
    }
    void hold(QPointF at, int milliseconds) override { send("input.performActions", {{"actions", holdActions(at, milliseconds, m_touch)}}); }
    void press(Key key, int times) override { send("input.performActions", {{"actions", keyActions(key, times)}}); }
    // The window larger, hidden behind another tab, zoomed or turned, and back.
    void storm(const Storm& storm, QPointF clientOrigin, double ratio) override
    {
        // m_viewport is never changed by viewport(), so the size to return to needs no copy here.
        stormByWebDriver(storm, clientOrigin, ratio, m_viewport, [&](const QJsonArray& actions) { send("input.performActions", {{"actions", actions}}); },
            [&](int change) {
                if (change == 1) {
                    // Created and closed through m_commands directly: send would add our tab's id,
                    // and for close it would replace the other tab's id with ours.
                    const QString other = m_commands.send("browsingContext.create", {{"type", "tab"}})["context"].toString();
                    send("browsingContext.activate", {});
                    m_commands.send("browsingContext.close", {{"context", other}});
                } else {
                    // A ratio of 0 leaves the screen's for every change except 2.
                    viewport(change == 0 ? m_viewport + QSize(120, 80) : change == 2 ? m_viewport : m_viewport.transposed(), change == 2 ? ratio * 1.25 : 0);
                    viewport(m_viewport);
                }
            });
    }

private:
    // The viewport's size, and its device pixel ratio, 0 for the screen's.
    void viewport(QSize size, double ratio = 0)
    {
        // A null devicePixelRatio is sent rather than leaving it out.
        send("browsingContext.setViewport", {{"viewport", QJsonObject{{"width", size.width()}, {"height", size.height()}}},
                                             {"devicePixelRatio", ratio ? QJsonValue(ratio) : QJsonValue()}});
    }
    QString evaluateToText(const QString& expression) override
    {
        const QJsonObject target{{"context", m_context}};
        // The result's value is the JSON text built by evaluate.
        return m_commands.send("script.evaluate", {{"expression", expression}, {"target", target}, {"awaitPromise", true}})
            ["result"].toObject()["value"].toString();
    }
    // A command on the tab.
    QJsonObject send(const QString& method, QJsonObject params)
    {
        // params is a copy, so the caller's object is untouched; any context it carries is
        // replaced by the tab's.
        params["context"] = m_context;
        return m_commands.send(method, params);
    }
    QTemporaryDir m_profile;
    std::unique_ptr<Program> m_browser;
    CommandSocket m_commands;
    QString m_context; // the tab
    bool m_touch;
    QSize m_viewport;
};

// WebKitGTK's MiniBrowser, on an X server of its own.
class WebKit final : public Browser {
public:
    // Only the ratio is kept; language and viewport act through the environment and the window.
    explicit WebKit(const BrowserSettings& settings) : m_ratio(settings.ratio)
    {
        // Its language comes from the C library's locale, which must be generated.
        const QString locale = QString(settings.language).replace('-', '_');
        // The locale is compiled into a temporary folder: "de-DE" gives de_DE, written as
        // de_DE.UTF-8, and LOCPATH below points the C library at it.
        runTool("localedef", {"-i", locale, "-c", "-f", "UTF-8", m_locales.filePath(locale + ".UTF-8")});
        // Room for the window's bars, in device pixels: a 1280 by 1024 viewport at 2 gives a 2760
        // by 2448 screen.
        m_x = std::make_unique<XServer>((settings.viewport + QSize(100, 200)) * settings.ratio);
        QProcessEnvironment environment = m_x->environment();
        environment.insert("LOCPATH", m_locales.path());
        environment.insert("LANG", locale + ".UTF-8");
        environment.insert("LANGUAGE", locale);
        environment.insert("GDK_SCALE", number(settings.ratio));
        const QString driver = QString("http://127.0.0.1:%1").arg(freePort());
        m_driver = std::make_unique<Program>("WebKitWebDriver", QStringList{"--port=" + driver.section(':', -1)}, environment);
        const QJsonObject browser{{"binary", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"},
                                  {"args", QJsonArray{"--automation"}}};
        const QJsonObject capabilities{{"alwaysMatch", QJsonObject{{"webkitgtk:browserOptions", browser}}}};
        waitUntil([&] {
            // Polled until the driver answers with a session id; m_session is set on every
            // attempt, so the last, successful one stands.
            const QString id = parse(http(m_network, "POST", driver + "/session", compact({{"capabilities", capabilities}})))
                                   ["value"].toObject()["sessionId"].toString();
            m_session = driver + "/session/" + id;
            return !id.isEmpty();
        });
        // The window's size, less what the browser's own bars take of it.
        m_window = m_viewport = settings.viewport;
        // Each round grows the window by what the viewport lacks: 1280 by 1024 measuring 1280 by
        // 950 inside gives 1280 by 1098. The second round corrects where the bars changed with the
        // size.
        for (int i = 0; i < 2; ++i) {
            window(m_window);
            const QJsonArray inner = evaluate("[innerWidth, innerHeight]").toArray();
            m_window += settings.viewport - QSize(inner[0].toInt(), inner[1].toInt());
        }
        window(m_window);
    }
    // Ending the session runs before the members go; they go in reverse order, so the driver ends
    // before the X server.
    ~WebKit() override { command("DELETE", ""); }

    void open(const QString& url) override { command("POST", "/url", {{"url", url}}); }
    void reload() override { command("POST", "/refresh"); }
    QImage grab(const QRectF& area) override
    {
        // Its element screenshots come back black: the whole viewport, and the area cut out.
        const QRectF device(area.topLeft() * m_ratio, area.size() * m_ratio);
        // toAlignedRect rounds outwards: (10, 20, 100, 50) at ratio 2 is cut as (20, 40, 200,
        // 100).
        return fromPng(command("GET", "/screenshot").toString()).copy(device.toAlignedRect());
    }
    void hold(QPointF at, int milliseconds) override { command("POST", "/actions", {{"actions", holdActions(at, milliseconds, false)}}); }
    void press(Key key, int times) override { command("POST", "/actions", {{"actions", keyActions(key, times)}}); }
    // The window larger or turned, and back.
    void storm(const Storm& storm, QPointF clientOrigin, double ratio) override
    {
        // Odd changes turn the window and even ones enlarge it by 120 by 80; each is followed by
        // the window's own size.
        stormByWebDriver(storm, clientOrigin, ratio, m_viewport, [&](const QJsonArray& actions) { command("POST", "/actions", {{"actions", actions}}); },
                         [&](int change) { window(change % 2 ? m_window.transposed() : m_window + QSize(120, 80)), window(m_window); });
    }

private:
    void window(QSize size) { command("POST", "/window/rect", {{"width", size.width()}, {"height", size.height()}}); }
    QString evaluateToText(const QString& expression) override
    {
        // WebDriver runs the script as a function body, so the expression needs "return".
        return command("POST", "/execute/sync", {{"script", "return " + expression}, {"args", QJsonArray{}}}).toString();
    }
    // A command of the session and the value it answers with.
    QJsonValue command(const QByteArray& verb, const QString& path, const QJsonObject& body = {})
    {
        // Only POST carries the body; GET and DELETE go without one.
        const QJsonObject answer = parse(http(m_network, verb, m_session + path, verb == "POST" ? compact(body) : QByteArray()));
        // WebDriver reports errors inside "value"; a reply that never came parses to an empty
        // object, with an undefined value and no warning.
        if (answer["value"].toObject().contains("error"))
            qWarning("%s %s failed: %s", verb.constData(), qPrintable(path), compact(answer).left(500).constData());
        return answer["value"];
    }
    QTemporaryDir m_locales;
    std::unique_ptr<XServer> m_x;
    std::unique_ptr<Program> m_driver;
    QNetworkAccessManager m_network;
    QString m_session; // the driver's address and the session's path
    double m_ratio;
    QSize m_viewport, m_window;
};

// Qt WebEngine's Chromium in tests/webengine.cpp's window, on an X server of its own,
// with the server's input and pixels. Its protocol cannot close it: it is ended.
class WebEngine final : public Chromium {
public:
    // The base is built through Chromium's default constructor, so no Chromium of its own is
    // launched; the X server is the size of the viewport.
    explicit WebEngine(const BrowserSettings& settings) : m_x(std::make_unique<XServer>(settings.viewport))
    {
        const int port = freePort();
        QProcessEnvironment environment = m_x->environment();
        // Home and cache folders in the profile keep the program's files in the temporary folder.
        for (const char* folder : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(folder, m_profile.path());
        environment.insert("LANG", QString(settings.language).replace('-', '_') + ".UTF-8"); // Qt's, and so the page's
        environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1"); // as root
        environment.insert("QTWEBENGINE_CHROMIUM_FLAGS", QString("--no-sandbox --log-level=3 --remote-debugging-port=%1").arg(port));
        environment.insert("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
        const QSize size = settings.viewport;
        // The program comes from FENDREL_WEBENGINE and takes the viewport's width and height as
        // arguments.
        m_browser = std::make_unique<Program>(qEnvironmentVariable("FENDREL_WEBENGINE"),
                                              QStringList{QString::number(size.width()), QString::number(size.height())}, environment);
        connect(port);
    }
    // Reset here, while the X server still exists; m_browser is then null, so Chromium's
    // destructor sends no close.
    ~WebEngine() override { m_browser.reset(); }

    QImage grab(const QRectF& area) override { return m_x->grab(area.toAlignedRect()); }
    void hold(QPointF at, int milliseconds) override
    {
        // xdotool sleeps in seconds: 250 milliseconds becomes 0.25.
        m_x->xdotool({"mousemove", QString::number(qRound(at.x())), QString::number(qRound(at.y())), "mousedown", "1", "sleep",
                      QString::number(milliseconds / 1000.0), "mouseup", "1"});
    }
    // A 5 ms delay between the repeated presses.
    void press(Key key, int times) override { m_x->xdotool({"key", "--delay", "5", "--repeat", QString::number(times), namesOf(key).xdotool}); }

private:
    std::unique_ptr<XServer> m_x;
};

} // namespace

std::unique_ptr<Browser> Browser::start(const QString& engine, const BrowserSettings& settings)
{
    // Any other name, "Chromium" among them, starts Chromium.
    if (engine == "Firefox")
        return std::make_unique<Firefox>(settings);
    if (engine == "WebKit")
        return std::make_unique<WebKit>(settings);
    if (engine == "QtWebEngine")
        return std::make_unique<WebEngine>(settings);
    return std::make_unique<Chromium>(settings);
}
