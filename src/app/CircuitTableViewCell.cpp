/*
 * Draws the rows of the circuit list and turns left-button presses and releases on the list's
 * viewport into taps. Painting and hit testing share the static rectangle functions, so a change
 * to the layout moves both together. The event filter remembers the row and part pressed, compares
 * them at release, and then opens the row through HomeActivity or the file's menu through
 * MDialog2.
 */
#include "app/CircuitTableViewCell.h"

#include "app/HomeActivity.h"
#include "editor/widgets/BarStyle.h"
#include "editor/widgets/MDialog2.h"
#include "platform/Icons.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int margin = 5;
constexpr int iconSize = 24;
constexpr int btnWidth = 50;
constexpr int fontSize = 17;
}

CircuitTableViewCell::CircuitTableViewCell(HomeActivity* activity, QAbstractItemView* view)
    : QStyledItemDelegate(view)
    , activity(activity)
    , m_view(view)
    , image(platform::iconPixmap(QStringLiteral("ic_description_24px"), iconSize, Qt::white))
    , btn(platform::iconPixmap(QStringLiteral("ic_more_horiz_24px"), iconSize, Qt::white))
{
    view->viewport()->installEventFilter(this);
}

QRect CircuitTableViewCell::imageRect(const QRect& row)
{
    // QRect::center() rounds down for an even height, hence the + 1: in a row 50 high from y 0 the
    // centre is 24, so the icon covers 13 to 36, with 13 pixels free above and below.
    return QRect(row.left() + margin, row.center().y() - iconSize / 2 + 1, iconSize, iconSize);
}

QRect CircuitTableViewCell::btnRect(const QRect& row)
{
    // right() is the last pixel inside the row, so right() + 1 is its edge. A row 400 wide from x
    // 0 has its button at 345 to 394 and, in labelRect, a label 311 wide from 34.
    return QRect(row.right() + 1 - margin - btnWidth, row.top(), btnWidth, row.height());
}

QRect CircuitTableViewCell::labelRect(const QRect& row)
{
    const int left = imageRect(row).right() + 1 + margin;
    return QRect(left, row.top(), btnRect(row).left() - left, row.height());
}

void CircuitTableViewCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect row = option.rect;
    painter->save();
    painter->drawPixmap(imageRect(row), image);
    // Set before the name is shortened, because fontMetrics() measures with the painter's current
    // font.
    painter->setFont(BarStyle::systemFont(fontSize, QFont::Normal));
    painter->setPen(Qt::white);
    const QRect label = labelRect(row);
    const QString name = painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, label.width());
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, name);
    const QRect more = btnRect(row);
    painter->drawPixmap(QRect(more.center().x() - iconSize / 2 + 1, more.center().y() - iconSize / 2 + 1, iconSize, iconSize), btn);
    // The separator under the row, from where the text starts.
    painter->setPen(BarStyle::separatorLine());
    painter->drawLine(label.left(), row.bottom(), row.right(), row.bottom());
    painter->restore();
}

QSize CircuitTableViewCell::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return QSize(0, h); }

bool CircuitTableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    // Only the touches: other events come while the view is being torn down.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    if (!m_view || watched != m_view->viewport())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->position().toPoint();
    const QModelIndex row = m_view->indexAt(at);
    const bool onBtn = row.isValid() && btnRect(m_view->visualRect(row)).contains(at);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressedRow = row;
        m_pressedOnBtn = onBtn;
        return false;
    }
    // The validity test is needed because two invalid indexes compare equal, as when press and
    // release both fall below the last row.
    const bool sameTarget = row.isValid() && row == m_pressedRow && onBtn == m_pressedOnBtn;
    // A left release ends the press whatever follows. The second press of a double click arrives
    // as another event type and is not recorded, so its release matches no row and the tap acts
    // once.
    m_pressedRow = QPersistentModelIndex();
    if (!sameTarget || !activity)
        return false;
    if (onBtn)
        btnTap(row.data(Qt::UserRole).toString());
    else
        activity->openRow(row.row());
    return true;
}

void CircuitTableViewCell::btnTap(const QString& url) { MDialog2::showFileMenu(activity, url); }
