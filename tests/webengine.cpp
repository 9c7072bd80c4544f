// SPDX-License-Identifier: MIT
// A browser window of Qt WebEngine, whose Chromium is as old as the Qt (102 with
// Debian's Qt 6.4), at the screen's top left with a viewport of the given size and a
// profile kept on disk, so that a service worker lives on. The black-box tests drive
// it over its DevTools protocol (--remote-debugging-port in QTWEBENGINE_CHROMIUM_FLAGS)
// and with the X server's input, which reaches the page as Qt's own mouse and key
// events do.
// Usage: webengine WIDTH HEIGHT
#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWebEngineProfile profile(QStringLiteral("fendrel"));
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    view.setGeometry(0, 0, QString(argv[1]).toInt(), QString(argv[2]).toInt());
    view.show();
    view.load(QUrl(QStringLiteral("about:blank")));
    return QApplication::exec();
}
