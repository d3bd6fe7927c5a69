#include "platform/widgets/DialogLook.h"

#include "platform/SystemColors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QCompleter>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace platform::DialogLook {

namespace {

// The dynamic property a screen carries its look in.
constexpr char appearanceKey[] = "dialogAppearance";
// The room kept free between a dialog and the edges of the window.
constexpr int margin = 10;

// The screen at or above the widget that has said which look it has.
const QWidget* markedScreen(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (widget->property(appearanceKey).isValid())
            return widget;
    return nullptr;
}

void dress(QWidget& window, Appearance appearance)
{
    const QPalette colours = palette(appearance);
    window.setPalette(colours);
    // A completer's list is a window of its own with no parent to follow.
    for (QCompleter* completer : window.findChildren<QCompleter*>())
        completer->popup()->setPalette(colours);
}

// Qt's colour dialog holds its size fixed with the colour wells beside the
// picker; in a window too narrow for that the two go one under the other.
void stackColumnsIfNarrow(QColorDialog& dialog, int width)
{
    auto* rows = qobject_cast<QBoxLayout*>(dialog.layout());
    QBoxLayout* columns = rows && rows->count() ? qobject_cast<QBoxLayout*>(rows->itemAt(0)->layout()) : nullptr;
    if (!columns)
        return;
    columns->setDirection(QBoxLayout::LeftToRight);
    if (rows->sizeHint().width() > width)
        columns->setDirection(QBoxLayout::TopToBottom);
    rows->activate();
}

// Centred over the window, and kept on the screen where the window itself is.
void centre(QDialog& dialog, const QWidget& window)
{
    const QRect over = window.geometry();
    QRect box(QPoint(), dialog.size());
    box.moveCenter(over.center());
    QRect bounds = over;
    if (const QScreen* screen = window.screen())
        bounds = bounds.united(screen->availableGeometry());
    box.moveRight(std::min(box.right(), bounds.right()));
    box.moveLeft(std::max(box.left(), bounds.left()));
    box.moveBottom(std::min(box.bottom(), bounds.bottom()));
    box.moveTop(std::max(box.top(), bounds.top()));
    dialog.move(box.topLeft());
}

// As large as it wishes within the window, less a margin, but never below
// what its content needs.
void fit(QDialog& dialog, const QWidget& window)
{
    const QSize room = window.size() - QSize(2 * margin, 2 * margin);
    if (auto* colours = qobject_cast<QColorDialog*>(&dialog))
        stackColumnsIfNarrow(*colours, room.width());
    QSize size = dialog.size().boundedTo(room).expandedTo(dialog.minimumSizeHint()).expandedTo(dialog.minimumSize());
    if (dialog.hasHeightForWidth())
        size.setHeight(std::max(size.height(), dialog.heightForWidth(size.width())));
    dialog.resize(size.boundedTo(dialog.maximumSize()));
    centre(dialog, window);
}

class Look : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const QWidget* screen = window->isWindow() ? markedScreen(window->parentWidget()) : nullptr;
        if (!screen)
            return false;
        if (type == QEvent::Polish)
            dress(*window, *appearanceOf(screen));
        else if (auto* dialog = qobject_cast<QDialog*>(window); dialog && !event->spontaneous())
            fit(*dialog, *screen->window());
        return false;
    }
};

void installOnce()
{
    static QPointer<Look> look;
    if (look || !QCoreApplication::instance())
        return;
    look = new Look(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(look);
}

} // namespace

void setAppearance(QWidget* screen, Appearance appearance)
{
    installOnce();
    screen->setProperty(appearanceKey, static_cast<int>(appearance));
}

std::optional<Appearance> appearanceOf(const QWidget* widget)
{
    const QWidget* screen = markedScreen(widget);
    if (!screen)
        return std::nullopt;
    return static_cast<Appearance>(screen->property(appearanceKey).toInt());
}

QPalette palette(Appearance appearance)
{
    const bool dark = appearance == Appearance::Dark;
    const QColor window = dark ? QColor(40, 42, 40) : QColor(242, 243, 242);
    const QColor button = dark ? QColor(62, 64, 62) : QColor(226, 227, 226);
    const QColor base = dark ? QColor(24, 26, 24) : QColor(255, 255, 255);
    const QColor text = dark ? QColor(240, 240, 240) : QColor(20, 20, 20);
    const QColor faint = dark ? QColor(140, 142, 140) : QColor(120, 122, 120);
    const QColor highlight = SystemColors::blue().toQColor();
    QPalette p(button, window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, dark ? base.lighter(130) : window);
        p.setColor(group, QPalette::PlaceholderText, faint);
        p.setColor(group, QPalette::Highlight, highlight);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, highlight);
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::ToolTipText, text);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, faint);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, faint);
    return p;
}

} // namespace platform::DialogLook
