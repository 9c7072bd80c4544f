// SPDX-License-Identifier: MIT
// The rules every front end's window shares: the scale that fits, the colour behind
// the picture, the areas painted anew, and what counts as a click.
#include "view/background.h"
#include "view/clickrule.h"
#include "view/scale.h"
#include "tests/printing.h"

TEST_CASE("the window's scale steps down until the window fits its screen")
{
    // At a display scale of 2, with a frame 10 wide and 40 high around 1584 x 1146.
    const struct {
        const char* name;
        int availableWidth, availableHeight, scale;
    } rows[] = {
        {"just as large as the window", 1594, 1186, 2},
        {"a pixel too narrow", 1593, 1186, 1},
        {"a pixel too low", 1594, 1185, 1},
    };
    for (const auto& row : rows)
        SUBCASE(row.name)
        {
            CHECK(WindowLayout::fittingScale(2, 10, 40, row.availableWidth, row.availableHeight) == row.scale);
        }
}

TEST_CASE("a theme's colour stays behind the label only where its text can be read (4.5:1)")
{
    const Colour darkBlue = rgb(0, 51, 102);
    CHECK(windowBackground(rgb(155, 155, 155), darkBlue) == rgb(155, 155, 155));
    CHECK(windowBackground(rgb(154, 154, 154), darkBlue) == fallbackBackground);
    CHECK(windowBackground(rgb(34, 32, 32), darkBlue) == fallbackBackground);
}

TEST_CASE("areas meet where both are")
{
    CHECK(Area{0, 0, 10, 10}.intersected({5, 5, 20, 20}) == Area{5, 5, 10, 10});
    CHECK(Area{0, 0, 10, 10}.intersected({10, 0, 20, 10}).empty());
    CHECK(Scale(1437).device(Area{300, 200, 301, 201}) == Area{544, 362, 546, 364});
}

TEST_CASE("a click is the primary button pressed and released over one control, nothing between")
{
    ClickRule click;
    click.press(MouseButton::Primary, Control::Window);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::Window);
    click.press(MouseButton::Primary, Control::Window);
    click.press(MouseButton::Other, Control::Window);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::None);
    click.press(MouseButton::Primary, Control::Label);
    CHECK(click.release(MouseButton::Primary, Control::Window) == Control::None);
    click.press(MouseButton::Primary, Control::Label);
    click.doubleClick(MouseButton::Primary);
    CHECK(click.release(MouseButton::Primary, Control::Label) == Control::None);
}
