// SPDX-License-Identifier: MIT
// Accessible interfaces of the window and the label.
#include "view/qt/accessibility.h"

#include "view/qt/fendrelwindow.h"

#include <QAccessibleWidget>

namespace {

// Shows the window to assistive technology in the Window role, with a single press action. That
// action goes through Form::activated, which makes it the same click as a mouse click on the
// window.
class AccessibleWindow final : public QAccessibleWidget {
public:
    explicit AccessibleWindow(FendrelWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // An action under any other name does nothing.
        if (action == pressAction())
            static_cast<FendrelWindow*>(widget())->form().activated(Control::Window);
    }
};

// The text, line by line, as the label shows it; nothing can be selected or edited.
class AccessibleLabel final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(AnzeigeLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // Answers a query for the text interface with this object, so a screen reader reads the label
    // through the text methods below. Every other interface type comes from QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        // The label's name is its shown text, so the accessible name and the read text always
        // agree.
        return type == QAccessible::Name ? shown() : QAccessibleWidget::text(type);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // The label's top-level window is the FendrelWindow. Form::activated turns this press into
        // no click while the label is hidden.
        if (action == pressAction())
            static_cast<FendrelWindow*>(widget()->window())->form().activated(Control::Label);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // Takes the characters from startOffset up to, but not including, endOffset. For example,
        // text "Hallo" with offsets 1 and 3 gives "al".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    // With no selection, both offsets are reported as 0.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // -1 tells the reader that no character lies under the point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }

private:
    // Reads the QLabel's text, which is set only when a queued show runs. A caption still being
    // built is therefore never read.
    QString shown() const { return static_cast<AnzeigeLabel*>(widget())->text(); }
};

// Qt asks this factory for each object by its class name. nullptr lets Qt fall back to its default
// interface.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (className == QLatin1String("FendrelWindow"))
        return new AccessibleWindow(static_cast<FendrelWindow*>(object));
    if (className == QLatin1String("AnzeigeLabel"))
        return new AccessibleLabel(static_cast<AnzeigeLabel*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // A function-local static is initialised once, so the factory is installed only once however
    // often this is called.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(installed);
}
