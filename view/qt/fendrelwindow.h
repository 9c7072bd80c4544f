// SPDX-License-Identifier: MIT
#pragma once
// The Qt main window: the toolkit's side of the Form. It draws at a whole number of
// pixels per picture pixel, the most at which it fits the free area of its screen, up
// to the display scale.

#include "view/form.h"
#include "view/qt/anzeigelabel.h"

#include <QWidget>

class FendrelWindow final : public QWidget, private Form::Toolkit {
    Q_OBJECT
public:
    FendrelWindow();

    Form& form() { return m_form; }
    AnzeigeLabel& anzeigeLbl() { return *m_anzeigeLbl; }
    // Pixels (Qt's own) per picture pixel.
    int scale() const { return m_scale; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab is a key like any other here, not a focus move.
    bool focusNextPrevChild(bool next) override;

private:
    void invalidate(const Area& area) override;
    Area clientArea() const override;
    Form::LabelView& labelView() override { return *m_anzeigeLbl; }

    // Chooses the scale for the screen the window is on, and resizes to it.
    void fitScreen();

    Form m_form{*this};
    AnzeigeLabel* m_anzeigeLbl;
    int m_scale = 0;
    QSize m_frame;             // what the window manager's frame adds to the window
    bool m_frameKnown = false; // once the window manager has framed the window
};
