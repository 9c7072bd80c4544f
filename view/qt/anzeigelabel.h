// SPDX-License-Identifier: MIT
#pragma once
// The Qt display label: prompt and report, in dark blue over the empty picture. Mouse
// events pass through it to the window, which decides what a click hit.
//
// The report is built piece by piece in the caption; the label shows the text once
// the event that wrote it is done, so a screen reader hears the whole report once
// rather than forty-two pieces of it.

#include "view/area.h"

#include <QLabel>

#include <functional>
#include <string>

class AnzeigeLabel final : public QLabel {
    Q_OBJECT
public:
    // `caption` gives the text as the exercise last wrote it.
    AnzeigeLabel(QWidget* parent, std::function<const std::string&()> caption);

    // Shows the caption once the event that changed it is done.
    void showCaption();
    void place(const Area& area, double fontPixels);

private:
    std::function<const std::string&()> m_caption;
    bool m_showPending = false;
};
