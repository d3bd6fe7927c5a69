#include "editor/widgets/MDialog2.h"

#include "editor/widgets/ViewController.h"
#include "platform/widgets/Alert.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int toastMillis = 1800;
constexpr int sideMargin = 20;
constexpr int edgeMargin = 60;
constexpr int inset = 15;
}

MDialog2::MDialog2(QWidget* screen)
    : vc(screen)
    , timer(new QTimer)
{
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [this] { update(); });
}

MDialog2::~MDialog2()
{
    delete timer;
    if (toastContainer)
        toastContainer->deleteLater();
}

void MDialog2::showToast(const QString& text, bool atTop, const platform::RGBA& textColor, const platform::RGBA& background)
{
    if (timer->isActive())
        update();
    if (!vc)
        return;
    auto* box = new QFrame(vc);
    box->setObjectName(QStringLiteral("toast"));
    QColor back = background.toQColor();
    back.setAlphaF(0.95f);
    box->setStyleSheet(QStringLiteral("QFrame#toast { background-color: %1; border-radius: 5px; }").arg(back.name(QColor::HexArgb)));
    auto* label = new QLabel(text, box);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(textColor.toQColor().name()));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(label);
    const int width = std::max(0, vc->width() - 2 * sideMargin);
    const int height = label->heightForWidth(width - 2 * inset) + 2 * inset;
    const int y = atTop ? edgeMargin : vc->height() - edgeMargin - height;
    box->setGeometry(sideMargin, y, width, height);
    box->show();
    box->raise();
    toastContainer = box;
    timer->start(toastMillis);
}

void MDialog2::update()
{
    if (toastContainer)
        toastContainer->deleteLater();
    toastContainer = nullptr;
    timer->stop();
}

bool MDialog2::isToastShown() const { return toastContainer && timer->isActive(); }

QString MDialog2::toastText() const
{
    if (!toastContainer)
        return {};
    const auto* label = toastContainer->findChild<QLabel*>();
    return label ? label->text() : QString();
}

void MDialog2::showShortedDialog(ViewController* screen)
{
    if (!screen)
        return;
    auto* alert = new platform::Alert(screen, QStringLiteral("Shorted!"), QStringLiteral("A short circuit detected!"));
    alert->addAction(QStringLiteral("DISMISS"), platform::Alert::Style::Cancel);
    alert->present();
}
