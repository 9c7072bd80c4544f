// SPDX-License-Identifier: MIT
#pragma once
// Headless browsers of the three engines on a page, each driven over its own
// automation protocol: Chromium over the DevTools protocol and Firefox over WebDriver
// BiDi (both on a WebSocket), WebKit over classic WebDriver (HTTP). The tests see
// them through one interface: real input, screenshots in device pixels, the DOM.

#include "tests/desktop.h"

#include <QJsonValue>
#include <QWebSocket>

// How the browser is to present itself: its language, its device pixel ratio, the
// size of its viewport in CSS pixels, whether its pointer is a finger (a phone's or a
// tablet's touch screen) or a mouse, for Chromium whether the ratio is its device
// emulation's (as in its developer tools, Lighthouse and Puppeteer) rather than the
// screen's, and whether it runs WebAssembly (Chromium without a JIT, Firefox with it
// switched off, as people set them up).
struct BrowserSettings {
    QString language = "de-DE";
    double ratio = 1;
    QSize viewport{1280, 1024};
    bool touch = false;
    bool emulated = false;
    bool webAssembly = true;
};

// One tab. Places and areas are in CSS pixels of the viewport.
class Browser {
public:
    // "Chromium", "Firefox", "WebKit" or "QtWebEngine", started on a blank page.
    static std::unique_ptr<Browser> start(const QString& engine, const BrowserSettings& settings);
    virtual ~Browser() = default;
    virtual void open(const QString& url) = 0;
    virtual void reload() = 0;
    // The value of a JavaScript expression, once its promise (if any) has settled.
    QJsonValue evaluate(const QString& expression);
    // The area as the screen shows it, in device pixels.
    virtual QImage grab(const QRectF& area) = 0;
    // A click, or a tap of the finger.
    void click(QPointF at) { hold(at, 0); }
    // Presses there for so long, then lets go.
    virtual void hold(QPointF at, int milliseconds) = 0;
    virtual void press(Key key, int times = 1) = 0;
    // Plays the storm on the client area at that place, drawn at that many device
    // pixels per CSS pixel; then the viewport is as before.
    virtual void storm(const Storm& storm, QPointF clientOrigin, double ratio) = 0;

protected:
    // What the expression gives, as text.
    virtual QString evaluateToText(const QString& expression) = 0;
};

// Commands and their answers on a WebSocket, one at a time, as both the DevTools
// protocol and WebDriver BiDi exchange them; the events in between are let go by.
class CommandSocket {
public:
    bool open(const QString& url);
    // The answer's result; a failed command is reported.
    QJsonObject send(const QString& method, const QJsonObject& params = {});
    // Sent on, its answer let go by: many commands of input in a row, where each would
    // take a frame of the browser's before its answer.
    void post(const QString& method, const QJsonObject& params);

private:
    QWebSocket m_socket;
    int m_lastId = 0;
};

class Chromium : public Browser {
public:
    explicit Chromium(const BrowserSettings& settings);
    ~Chromium() override;
    // The viewport, and the device pixel ratio the page sees (0: the screen's); a change
    // of ratio is as a move to another screen.
    void emulate(QSize viewport, double ratio);
    QJsonObject send(const QString& method, const QJsonObject& params = {}) { return m_commands.send(method, params); }
    // Runs the script in every page, before the page's own.
    void beforeEveryPage(const QString& script);

    void open(const QString& url) override { send("Page.navigate", {{"url", url}}); }
    void reload() override { send("Page.reload"); }
    QImage grab(const QRectF& area) override;
    void hold(QPointF at, int milliseconds) override;
    void press(Key key, int times = 1) override;
    // By mouse, or by fingers where it has a touch screen, each button a finger of its own.
    void storm(const Storm& storm, QPointF clientOrigin, double ratio) override;

protected:
    Chromium() = default;
    // Takes the first tab of the browser that listens on this port.
    void connect(int port);
    QTemporaryDir m_profile;
    std::unique_ptr<Program> m_browser; // closed through the protocol, where it is set then

private:
    QString evaluateToText(const QString& expression) override;
    CommandSocket m_commands;
    bool m_touch = false;
    QSize m_viewport;       // as last emulated
    double m_ratio = 0;
};

