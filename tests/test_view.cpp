// SPDX-License-Identifier: MIT
// The rules every front end's window shares: the scale that fits, the colour behind
// the picture, the areas painted anew, what counts as a click, and Form on a toolkit.
#include "view/background.h"
#include "view/clickrule.h"
#include "view/form.h"
#include "view/scale.h"
#include "tests/printing.h"

namespace {
// A Form at the scale of this client width, on a toolkit, label and exercise that note
// each call made to them after that.
struct FormOnToolkit final : Form::Toolkit, Form::LabelView, FormEvents {
    // The client area's height comes from the same Scale that the form is rescaled with. Events
    // are handed to this object before rescale, and the calls and areas the setup produced are
    // then cleared, so each test sees only its own calls.
    explicit FormOnToolkit(int clientWidth) : client{0, 0, clientWidth, Scale(clientWidth).clientHeight()}
    {
        form.handEventsTo(*this);
        form.rescale(Scale(clientWidth));
        calls.clear(), repainted.clear();
    }
    // Records every area the form asks to have repainted, in the order asked.
    void invalidate(const Area& area) override { repainted.push_back(area); }
    Area clientArea() const override { return client; }
    // This object is also the label's view, so caption, visibility and colour calls all land in
    // the same calls list.
    Form::LabelView& labelView() override { return *this; }
    void showCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
    void setShown(bool shown) override { calls.push_back(shown ? "shown" : "hidden"); }
    void colour(Colour colour) override { calls.push_back("colour " + std::to_string(colour)); }
    // Keeps only the latest placement instead of logging it, so tests can read where the label
    // ended up.
    void place(const Area& area, double fontPixels) override { labelArea = area, labelFont = fontPixels; }
    void Form_Click() override { calls.push_back("Form_Click"); }
    void AnzeigeLbl_Click() override { calls.push_back("AnzeigeLbl_Click"); }
    void Form_KeyDown(Integer key, Integer) override { calls.push_back("key " + std::to_string(key.value())); }
    Area client;
    std::vector<Area> repainted;
    std::vector<std::string> calls;
    Area labelArea; // where the label is placed, and the pixels of its font
    double labelFont = 0;
    // Declared last, so the form is built after the members it reports into, with this object as
    // its toolkit.
    Form form{*this};
};
} // namespace

// Each row passes the display scale, the frame size and the available space, and checks the whole
// scale that fitting picks. At scale 2 the window with its frame needs 1584 + 10 = 1594 by 1146 +
// 40 = 1186, so one pixel less in either direction drops the scale to 1. Scale 1 is returned even
// when it does not fit. A display scale of 1.5 rounds up to 2.
TEST_CASE("the window's scale steps down until the window fits its screen")
{
    // With a frame 10 wide and 40 high around 1584 x 1146 at a scale of 2.
    const struct {
        const char* name;
        double displayScale;
        int availableWidth, availableHeight, scale;
    } rows[] = {
        {"just as large as the window", 2, 1594, 1186, 2},
        {"a pixel too narrow", 2, 1593, 1186, 1},
        {"a pixel too low", 2, 1594, 1185, 1},
        {"not even 1 fits: 1 all the same", 2, 500, 400, 1},
        {"a display scale of a half", 0.5, 1594, 1186, 1},
        {"1.5, half way, rounds up", 1.5, 1594, 1186, 2},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            CHECK(WindowLayout::fittingScale(row.displayScale, 10, 40, row.availableWidth, row.availableHeight) == row.scale);
        }
}

TEST_CASE("a theme's colour stays behind the label only where its text can be read (4.5:1)")
{
    const Colour darkBlue = rgb(0, 51, 102);
    // Against dark blue text, grey 155 still reaches 4.5:1 and is kept, while grey 154 falls short
    // and is replaced by fallbackBackground.
    CHECK(windowBackground(rgb(155, 155, 155), darkBlue) == rgb(155, 155, 155));
    CHECK(windowBackground(rgb(154, 154, 154), darkBlue) == fallbackBackground);
    CHECK(windowBackground(rgb(34, 32, 32), darkBlue) == fallbackBackground);
    // Either side of where sRGB's curve turns straight, near black.
    CHECK(contrastRatio(rgb(5, 5, 5), rgb(0, 0, 0)) == doctest::Approx(1.03035).epsilon(1e-5));
    CHECK(contrastRatio(rgb(0, 0, 0), rgb(11, 11, 11)) == doctest::Approx(1.06693).epsilon(1e-5));
}

TEST_CASE("areas meet where both are")
{
    // Right and bottom edges are exclusive, so two areas that only share an edge have an empty
    // intersection.
    CHECK(Area{0, 0, 10, 10}.intersected({5, 5, 20, 20}) == Area{5, 5, 10, 10});
    CHECK(Area{0, 0, 10, 10}.intersected({10, 0, 20, 10}).empty());
    // Scale(1437) multiplies by 1437/792 and rounds each edge down: 300 gives ≈ 544.3 → 544, 201
    // gives ≈ 364.7 → 364, and −1 gives ≈ −1.81 → −2.
    CHECK(Scale(1437).device(Area{300, 200, 301, 201}) == Area{544, 362, 546, 364});
    CHECK(Scale(1437).device(Area{-792, -1, 0, 0}) == Area{-1437, -2, 0, 0}); // down, and exact at a multiple
    // The client height scales the same way: 573 × 1437/792 ≈ 1039.6 → 1039, and 573 × 2 = 1146.
    CHECK((Scale(1437).clientHeight() == 1039 && Scale::whole(2).clientHeight() == 1146));
    CHECK((Area{0, 0, 10, 10}.contains(9, 9) && !Area{0, 0, 10, 10}.contains(10, 9) && !Area{0, 0, 10, 10}.contains(9, 10)));
    CHECK(Area{0, 0, 10, 10}.intersected({0, 10, 10, 20}).empty()); // along an edge
    // The empty Area is neutral for united, on either side.
    CHECK(Area{}.united({5, 5, 6, 6}) == Area{5, 5, 6, 6});
    CHECK(Area{5, 5, 6, 6}.united({}) == Area{5, 5, 6, 6});
    CHECK(Area{0, 0, 1, 1}.united({5, 5, 6, 7}) == Area{0, 0, 6, 7});
}

TEST_CASE("a click is the primary button pressed and released over one control, nothing between")
{
    // One ClickRule is reused throughout, so each step also checks that the previous outcome left
    // no state behind.
    ClickRule click;
    click.press(MouseButton::Primary, Control::Window);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::Window);
    click.press(MouseButton::Primary, Control::Window);
    // A press of another button between the primary press and its release cancels the click.
    click.press(MouseButton::Other, Control::Window);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::None);
    click.press(MouseButton::Primary, Control::Label);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::None);
    click.press(MouseButton::Primary, Control::Label);
    // The second press of a double click does not count as a click, so its release yields nothing.
    click.doubleClick(MouseButton::Primary);
    CHECK(click.release(MouseButton::Primary, Control::Label) == Control::None);
    click.press(MouseButton::Primary, Control::Window);
    CHECK(click.release(MouseButton::Other, Control::Window) == Control::None); // another button's release
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::Window);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::None); // a click is over once
    CHECK(controlAt(791, 573, 792, 573, Scale::whole(1), false) == Control::None); // below the client area
}

// At width 792 the label covers 8..776 by 8..560 and the client area covers 0..791 by 0..572. A
// primary press and release inside the label reach AnzeigeLbl_Click only while the label is shown;
// elsewhere in the client area they reach Form_Click, and outside it nothing. At 1584 the label
// starts at 16, so (15, 16) is just left of it.
TEST_CASE("the form hands a click on the window or the label, at their edges, to the exercise")
{
    const struct {
        const char* name;
        int clientWidth;
        bool labelShown;
        int x, y; // device pixels
        std::vector<std::string> calls;
    } rows[] = {
        {"the label's first pixel", 792, true, 8, 8, {"AnzeigeLbl_Click"}},
        {"left of it", 792, true, 7, 8, {"Form_Click"}},
        {"above it", 792, true, 8, 7, {"Form_Click"}},
        {"the label's last pixel", 792, true, 776, 560, {"AnzeigeLbl_Click"}},
        {"below it", 792, true, 776, 561, {"Form_Click"}},
        {"the client area's last pixel", 792, true, 791, 572, {"Form_Click"}},
        {"beside the client area", 792, true, 792, 572, {}},
        {"where the label is hidden", 792, false, 8, 8, {"Form_Click"}},
        {"the client area's first pixel", 792, false, 0, 0, {"Form_Click"}},
        {"left of it", 792, false, -1, 0, {}},
        {"above it", 792, false, 0, -1, {}},
        {"left of it at 2", 1584, true, 15, 16, {"Form_Click"}},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            FormOnToolkit on(row.clientWidth);
            on.form.anzeigeLbl().Visible(row.labelShown);
            // Clears the call that Visible made, so only the click's calls are compared.
            on.calls.clear();
            on.form.mousePressed(MouseButton::Primary, row.x, row.y);
            on.form.mouseReleased(MouseButton::Primary, row.x, row.y);
            CHECK(on.calls == row.calls);
        }
}

TEST_CASE("the form's label, its held keys and a screen reader's press")
{
    FormOnToolkit on(792);
    Form& form = on.form;
    form.anzeigeLbl().Caption("Zum Starten hier klicken []");
    form.anzeigeLbl().ForeColor(rgb(0, 51, 102));
    form.anzeigeLbl().Visible(false);
    // A screen reader's press on the hidden label is dropped, while a press on the window still
    // reaches Form_Click.
    form.activated(Control::Label); // not while hidden
    form.activated(Control::Window);
    form.anzeigeLbl().Visible(true);
    form.activated(Control::Label);
    CHECK(on.calls == std::vector<std::string>{"caption Zum Starten hier klicken []", "colour 6697728", "hidden",
                                                       "Form_Click", "shown", "AnzeigeLbl_Click"});
    CHECK((form.caption() == "Zum Starten hier klicken []" && form.labelShown() && form.foreColor() == rgb(0, 51, 102)));
    // The theme's dark grey stays behind a light text, not behind the dark blue one.
    CHECK(form.background(rgb(34, 32, 32)) == fallbackBackground);
    form.anzeigeLbl().ForeColor(rgb(255, 255, 255));
    CHECK(form.background(rgb(34, 32, 32)) == rgb(34, 32, 32));
    // A press the pointer was taken from, then a click and the second press of its double click: one click.
    on.calls.clear();
    // (4, 570) is below the label, so it counts as the window. A release after the pointer was
    // lost is not a click, the next press and release is one, and the double-click press with its
    // release adds none.
    form.mousePressed(MouseButton::Primary, 4, 570), form.pointerLost(), form.mouseReleased(MouseButton::Primary, 4, 570);
    form.mousePressed(MouseButton::Primary, 4, 570), form.mouseReleased(MouseButton::Primary, 4, 570);
    form.mouseDoubleClicked(MouseButton::Primary), form.mouseReleased(MouseButton::Primary, 4, 570);
    CHECK(on.calls == std::vector<std::string>{"Form_Click"});
    // keyPressed hands on one key event per repeat, and a count of 0 is taken as one press.
    for (const int repeats : {0, 1, 5}) {
        on.calls.clear();
        form.keyPressed(39, 0, repeats);
        CHECK(on.calls == std::vector<std::string>(std::max(repeats, 1), "key 39"));
    }
}

// Each row draws in picture coordinates and expects the repainted area in device pixels. At 1437,
// (50, 200)–(300, 400) scales to 90.7, 362.9, 544.3 and 725.8, which round down to the expected
// box. The label placement scales the same way, and the font is 19 pixels at width 792.
TEST_CASE("the toolkit repaints what changed, in device pixels")
{
    const struct {
        const char* name;
        int clientWidth;
        Area drawn, label;
    } rows[] = {
        {"at 1", 792, {50, 200, 300, 400}, {8, 8, 777, 561}},
        {"at 1437 device pixels", 1437, {90, 362, 544, 725}, {14, 14, 1409, 1017}},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            FormOnToolkit on(row.clientWidth);
            CHECK((on.labelArea == row.label && on.labelFont == doctest::Approx(19.0 * row.clientWidth / 792)));
            // A rescale repaints the whole client area, which is the first area expected.
            on.form.rescale(Scale(row.clientWidth)); // the whole client area anew
            WindowSurface& surface = on.form.surface();
            surface.AutoRedraw(true);
            // The four Line and Cls calls each repaint the box, whichever corner comes first, so
            // the box appears four times after the client area.
            surface.Line(50, 200, 300, 400, 0); // corners either way round
            surface.AutoRedraw(false);
            surface.Line(300, 400, 50, 200, 0);
            surface.Cls(); // the transient box only
            surface.AutoRedraw(true);
            surface.Cls(); // and now the persistent one
            CHECK(on.repainted == std::vector<Area>{on.client, row.drawn, row.drawn, row.drawn, row.drawn});
        }
}
