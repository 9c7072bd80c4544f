// SPDX-License-Identifier: MIT
#pragma once
// The Qt display label: prompt and report, in dark blue over the empty picture. Mouse
// events pass through it to the window, which decides what a click hit.
//
// The report is built piece by piece in the caption; the label shows the text once
// the event that wrote it is done, so a screen reader hears the whole report once
// rather than forty-two pieces of it.

#include "view/form.h"

#include <QLabel>

class AnzeigeLabel final : public QLabel, public Form::LabelView {
    Q_OBJECT
public:
    AnzeigeLabel(QWidget* parent, const std::string& caption);

    void showCaption(const std::string& caption) override;
    void setShown(bool shown) override { setVisible(shown); }
    void colour(Colour colour) override;
    void place(const Area& area, double fontPixels) override;

private:
    QString m_caption; // to be shown once the event is done
    bool m_showPending = false;
};
