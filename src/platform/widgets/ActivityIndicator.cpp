/*
 * Draws a ring of twelve spokes over a faint veil. A timer advances m_step every 80 ms and asks
 * for a repaint, and paintEvent works out each spoke's opacity from that step, so one turn takes
 * 960 ms. Starting and stopping switch the timer and the visibility together, and the timer alone
 * tells whether it is animating.
 */
#include "platform/widgets/ActivityIndicator.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int spokes = 12;
constexpr int stepMillis = 80;
constexpr double outerRadius = 18;
constexpr double innerRadius = 9;
} // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent)
    : QWidget(parent)
    , color(Qt::white)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(stepMillis);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
    hide();
}

void ActivityIndicator::startAnimating()
{
    m_step = 0;
    m_timer->start();
    show();
    raise();
}

void ActivityIndicator::stopAnimating()
{
    m_timer->stop();
    hide();
}

bool ActivityIndicator::isAnimating() const { return m_timer->isActive(); }

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(10, 10, 10, 40));
    p.translate(QRectF(rect()).center());
    QPen pen(color, 3, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        // The spoke of the current step is the brightest; the others fade behind it.
        QColor c = color;
        // Adding spokes keeps the remainder from going negative, and dividing by 11 lets the last
        // one reach full opacity: at step 3, spoke 3 gets 0.25 and spoke 2 gets 1.0.
        c.setAlphaF(float(0.25 + 0.75 * ((i - m_step + spokes) % spokes) / double(spokes - 1)));
        pen.setColor(c);
        p.setPen(pen);
        p.drawLine(QPointF(0, -innerRadius), QPointF(0, -outerRadius));
        p.rotate(360.0 / spokes);
    }
}
