#pragma once

#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>

class HomeActivity;
class QAbstractItemView;

// A row of the circuit list: the document icon, the circuit's name (the file
// name without its last extension) and a "more" button that opens the file's
// menu. Rows are drawn rather than built from widgets, so a long list costs
// only the rows in view; a tapped row is not highlighted.
class CircuitTableViewCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The rows of the view; taps on them go to the home screen.
    CircuitTableViewCell(HomeActivity* activity, QAbstractItemView* view);

    static constexpr int h = 50;
    // Where the parts of a row lie within its rectangle.
    static QRect imageRect(const QRect& row);
    static QRect labelRect(const QRect& row);
    static QRect btnRect(const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // A press and a release on the same row open its circuit, or the file's
    // menu when both are on the row's more button.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnTap(const QString& url);

    QPointer<HomeActivity> activity;
    QPointer<QAbstractItemView> m_view;
    QPixmap image;
    QPixmap btn;
    QPersistentModelIndex m_pressedRow;
    bool m_pressedOnBtn = false;
};
