// SPDX-License-Identifier: MIT
#pragma once
// The main window as every front end has it, whatever its toolkit: the client area's
// two drawing layers and the label above them, both at one scale, and what a click and
// a key mean. The exercise draws on surface() and writes to anzeigeLbl(); the
// toolkit's window hands in its mouse and keys, paints from eachBox() and does for it
// only what the toolkit must (Toolkit).

#include "view/clickrule.h"
#include "view/displaylabel.h"
#include "view/drawinglayers.h"
#include "view/formevents.h"
#include "view/scale.h"
#include "view/windowlayout.h"

#include <string>

class Form : private DrawingLayers::Observer {
public:
    // What a front end's label does for it with its toolkit: show the text, CR LF
    // breaking lines, show or hide it, colour it, and place it, with the pixel size of
    // its font. Areas are in device pixels of the client area.
    class LabelView {
    public:
        virtual void showCaption(const std::string& caption) = 0;
        virtual void setShown(bool shown) = 0;
        virtual void colour(Colour colour) = 0;
        virtual void place(const Area& area, double fontPixels) = 0;

    protected:
        ~LabelView() = default;
    };

    // What a front end's window does for it with its toolkit.
    class Toolkit {
    public:
        // The area is to be painted anew, at once or soon.
        virtual void invalidate(const Area& area) = 0;
        // The client area as it is now; a window made larger than the picture shows more
        // of the background.
        virtual Area clientArea() const = 0;
        virtual LabelView& labelView() = 0;

    protected:
        ~Toolkit() = default;
    };

    explicit Form(Toolkit& toolkit);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    WindowSurface& surface() { return m_layers; }
    DisplayLabel& anzeigeLbl() { return m_label; }
    void handEventsTo(FormEvents& events) { m_events = &events; }

    // Draws at this scale from now on.
    void rescale(const Scale& scale);
    const Scale& scale() const { return m_scale; }

    // The toolkit's events, places in device pixels of the client area.
    void mousePressed(MouseButton button, int x, int y);
    // The second press of a double click.
    void mouseDoubleClicked(MouseButton button);
    void mouseReleased(MouseButton button, int x, int y);
    // The window lost the pointer to another: no click can follow.
    void pointerLost();
    // A key press, or so many of a held key folded into one event.
    void keyPressed(int keyCode, int shift, int repeatCount = 1);
    // A screen reader's press action on the window or the label.
    void activated(Control control);

    // The colour behind the picture and the label, for the system's dialog colour.
    Colour background(Colour systemDialog) const;
    bool labelShown() const { return m_label.shown; }
    const std::string& caption() const { return m_label.caption; }
    Colour foreColor() const { return m_label.foreColor; }

    // Calls fill(area, colour) for every box of both layers, the persistent ones first,
    // cut to the area; all in device pixels.
    template <typename Fill>
    void eachBox(const Area& area, Fill fill) const
    {
        for (const std::vector<Box>* layer : {&m_layers.persistent(), &m_layers.transient()})
            for (const Box& box : *layer)
                if (const Area visible = m_scale.device(box.area).intersected(area); !visible.empty())
                    fill(visible, box.colour);
    }

private:
    // The label as the exercise sees it: what it wrote reads back exactly.
    struct Label final : DisplayLabel {
        explicit Label(Toolkit& toolkit) : toolkit(toolkit) {}
        std::string Caption() const override { return caption; }
        void Caption(const std::string& text) override;
        void Visible(bool visible) override;
        void ForeColor(Colour colour) override;

        Toolkit& toolkit;
        std::string caption = WindowLayout::labelCaption;
        bool shown = true;
        Colour foreColor = 0;
    };

    void dirty(const Area& area) override;
    Control controlAt(int x, int y) const;
    void clicked(Control control);

    Toolkit& m_toolkit;
    Scale m_scale = Scale::whole(1);
    DrawingLayers m_layers;
    Label m_label;
    ClickRule m_click;
    FormEvents* m_events = nullptr;
};
