/*
 * Shows toasts on one screen and builds the alerts and menus of the home, editor and settings
 * screens. Toasts belong to an instance: showToast, the timer and update share one box, while the
 * dialog methods are static and keep no state between calls. A dialog method builds and presents
 * an alert and returns; the effect runs later from a button's lambda, often through a handler such
 * as renameFile or saveAsNamed. Lambdas that need a screen hold it in a QPointer, because it may
 * be deleted before the user answers. The file handlers reload the home list only after the file
 * operation has succeeded.
 */
#include "editor/widgets/MDialog2.h"

#include "components/BaseText.h"
#include "editor/MBuilder.h"
#include "editor/Manager.h"
#include "editor/widgets/DialogScreens.h"
#include "editor/widgets/DocumentStore.h"
#include "editor/widgets/ViewController.h"
#include "model/FieldText.h"
#include "model/MProject.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/widgets/Alert.h"
#include "platform/widgets/ScreenHost.h"
#include "render/MColors.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int toastMillis = 1800;
constexpr int sideMargin = 20;
constexpr int edgeMargin = 60;
constexpr int inset = 15;

// A toast's box, kept at its margins from the screen's edges while the
// screen is resized: as wide as the screen less the sides, as high as its
// text needs at that width.
class ToastBox : public QFrame {
public:
    ToastBox(QWidget* screen, bool atTop)
        : QFrame(screen)
        , m_atTop(atTop)
    {
        // Watching the parent is how the box learns of a resize, since a child widget gets no
        // event of its own when its parent changes size.
        screen->installEventFilter(this);
    }

    void place()
    {
        const QWidget* screen = parentWidget();
        // A screen 400 wide gives a box of 360; one only 30 wide would give -10, which is raised
        // to 0.
        const int width = std::max(0, screen->width() - 2 * sideMargin);
        // The layout must be set before place() is called. Its height includes the inset margins
        // and the lines the wrapped label needs at this width.
        const int height = layout()->totalHeightForWidth(width);
        // At the bottom, the box's own height is taken off too: on a screen 800 high, a box of 54
        // starts at 800 - 60 - 54 = 686.
        const int y = m_atTop ? edgeMargin : screen->height() - edgeMargin - height;
        setGeometry(sideMargin, y, width, height);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        // The event is only observed; returning true would keep the screen from handling its own
        // resize.
        return false;
    }

private:
    bool m_atTop;
};

} // namespace

MDialog2::MDialog2(QWidget* screen)
    : vc(screen)
    , timer(new QTimer)
{
    timer->setSingleShot(true);
    // The lambda holds a bare this, which is sound only because the destructor deletes the timer
    // and the connection with it.
    QObject::connect(timer, &QTimer::timeout, [this] { update(); });
}

MDialog2::~MDialog2()
{
    // The timer has no parent, so this object owns it. The box is a child of the screen and may
    // have gone with it, in which case the QPointer is already null.
    delete timer;
    if (toastContainer)
        toastContainer->deleteLater();
}

void MDialog2::showToast(const QString& text, bool atTop, const platform::RGBA& textColor, const platform::RGBA& background)
{
    // An active timer means the previous toast is still up. Removing it first keeps toastContainer
    // from losing track of a box that nothing would then delete.
    if (timer->isActive())
        update();
    // The screen is not owned here; the QPointer is null once it has been deleted.
    if (!vc)
        return;
    auto* box = new ToastBox(vc, atTop);
    // The name ties the style rule below to this box alone. QLabel derives from QFrame, so a plain
    // QFrame rule would also paint the label inside.
    box->setObjectName(QStringLiteral("toast"));
    QColor back = background.toQColor();
    // This replaces whatever alpha the caller's background has; HexArgb below carries it into the
    // style sheet.
    back.setAlphaF(0.95f);
    box->setStyleSheet(QStringLiteral("QFrame#toast { background-color: %1; border-radius: 5px; }").arg(back.name(QColor::HexArgb)));
    auto* label = new QLabel(text, box);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // name() without a format gives #rrggbb, so an alpha in the text colour is dropped.
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(textColor.toQColor().name()));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(inset, inset, inset, inset);
    layout->addWidget(label);
    // Placing comes after the label and layout are in, because the height is computed from them.
    box->place();
    // A child added to a screen that is already visible stays hidden until it is shown, and
    // raise() puts it above its siblings.
    box->show();
    box->raise();
    toastContainer = box;
    timer->start(toastMillis);
}

// Runs on the timeout and also early from showToast, hence the stop at the end. The pointer is
// cleared at once although the box is deleted later by the event loop, so isToastShown is false as
// soon as this returns. Calling it with no toast does no harm.
void MDialog2::update()
{
    if (toastContainer)
        toastContainer->deleteLater();
    toastContainer = nullptr;
    timer->stop();
}

// Both parts count: the box can vanish with its screen while the timer is still running.
bool MDialog2::isToastShown() const { return toastContainer && timer->isActive(); }

QString MDialog2::toastText() const
{
    if (!toastContainer)
        return {};
    // The label made in showToast is the box's only one, so a search by type is enough.
    const auto* label = toastContainer->findChild<QLabel*>();
    return label ? label->text() : QString();
}

namespace {

using Style = platform::Alert::Style;

const QString ok = QStringLiteral("OK");
const QString cancel = QStringLiteral("CANCEL");

// An alert with a text field whose "OK" hands the typed text on.
void askForText(QWidget* screen, const QString& title, std::function<void(QLineEdit&)> configure,
                std::function<void(const QString&)> onOk)
{
    auto* alert = new platform::Alert(screen, title, QString());
    QLineEdit* field = alert->addTextField(QString());
    // Runs at once, before the alert is presented, so the field is already filled when the user
    // sees it.
    configure(*field);
    // The text is read when the button is pressed. The guarded pointer makes the button do nothing
    // if the field has gone by then.
    alert->addAction(ok, Style::Default, [field = QPointer<QLineEdit>(field), onOk = std::move(onOk)] {
        if (field)
            onOk(field->text());
    });
    alert->addAction(cancel, Style::Cancel);
    alert->present();
}

// A yes-or-no question whose "OK" runs the effect.
void askToConfirm(QWidget* screen, const QString& title, const QString& message, std::function<void()> onOk)
{
    auto* alert = new platform::Alert(screen, title, message);
    alert->addAction(ok, Style::Default, std::move(onOk));
    alert->addAction(cancel, Style::Cancel);
    alert->present();
}

// The home screen may have been closed while the dialog was open; the file change stands and only
// the refresh is skipped.
void reload(const QPointer<CircuitListScreen>& home)
{
    if (home)
        home->reloadCircuitList();
}

} // namespace

void MDialog2::showFileMenu(CircuitListScreen* home, const QString& url)
{
    if (!home)
        return;
    const QPointer<CircuitListScreen> screen(home);
    auto* menu = platform::Alert::menu(home);
    menu->addAction(QStringLiteral("Export"), Style::Default, [screen, url] {
        // The store is looked up when the button is pressed, not when the menu opens, and both it
        // and the screen must exist then.
        if (DocumentStore* store = DocumentStore::installed(); store && screen)
            store->shareFile(screen, url);
    });
    // These two open a second dialog, and each returns at once if the guarded screen has become
    // null.
    menu->addAction(QStringLiteral("Rename"), Style::Default, [screen, url] { showRenameDialog(screen, url); });
    menu->addAction(QStringLiteral("Remove"), Style::Default, [screen, url] { showRemoveDialog(screen, url); });
    menu->addAction(QStringLiteral("Cancel"), Style::Cancel);
    menu->present();
}

void MDialog2::showRenameDialog(CircuitListScreen* home, const QString& url)
{
    if (!home)
        return;
    const QPointer<CircuitListScreen> screen(home);
    // The first lambda prepares the field now; the second runs on "OK" and leaves all checking of
    // the name to renameFile.
    askForText(
        home, QStringLiteral("Rename"), [url](QLineEdit& field) { configureRenameField(field, url); },
        [screen, url](const QString& name) { renameFile(url, name, screen); });
}

void MDialog2::showRemoveDialog(CircuitListScreen* home, const QString& url)
{
    if (!home)
        return;
    const QPointer<CircuitListScreen> screen(home);
    askToConfirm(home, QStringLiteral("Remove forever"), QStringLiteral("Are you sure you want to remove this file?"),
                 [screen, url] { removeFile(url, screen); });
}

void MDialog2::showHomeMenu(CircuitListScreen* home)
{
    if (!home)
        return;
    const QPointer<CircuitListScreen> screen(home);
    auto* menu = platform::Alert::menu(home);
    menu->addAction(QStringLiteral("Import"), Style::Default, [screen] {
        if (DocumentStore* store = DocumentStore::installed(); store && screen)
            store->showDocumentPicker(screen);
    });
    menu->addAction(QStringLiteral("Settings"), Style::Default,
                    [screen] { presentScreen(screen, true, QStringLiteral("settingActivity")); });
    menu->addAction(QStringLiteral("About"), Style::Default,
                    [screen] { presentScreen(screen, false, QStringLiteral("aboutActivity")); });
    menu->addAction(QStringLiteral("Cancel"), Style::Cancel);
    menu->present();
}

void MDialog2::presentScreen(QWidget* screen, bool animated, const QString& identifier)
{
    // Without a host for this screen the request is dropped silently.
    if (platform::ScreenHost* host = platform::ScreenHost::of(screen))
        host->presentScreen(screen, animated, identifier);
}

void MDialog2::showShortedDialog(ViewController* screen)
{
    if (!screen)
        return;
    auto* alert = new platform::Alert(screen, QStringLiteral("Shorted!"), QStringLiteral("A short circuit detected!"));
    // The button has no handler: the alert only informs.
    alert->addAction(QStringLiteral("DISMISS"), Style::Cancel);
    alert->present();
}

void MDialog2::showExitDialog(ViewController* screen)
{
    if (!screen)
        return;
    const QPointer<ViewController> editor(screen);
    askToConfirm(screen, QStringLiteral("Exit"), QStringLiteral("Are you sure you want to exit?"),
                 [editor] { exitEditor(editor); });
}

void MDialog2::exitEditor(ViewController* screen)
{
    platform::ScreenHost* host = platform::ScreenHost::of(screen);
    // Without a host the editor stays open and goHome is not called.
    if (!host)
        return;
    const QPointer<ViewController> editor(screen);
    // The callback holds a guarded pointer, since the editor may be deleted before it runs.
    host->dismiss(screen, true, [editor] {
        if (editor)
            editor->goHome();
    });
}

void MDialog2::showSaveDialog(ViewController* screen, MProject* project, const QString& text)
{
    if (!screen)
        return;
    // The button's lambda keeps its own copy of the text, so what saveAsNamed receives is fixed
    // when the dialog opens.
    askForText(
        screen, QStringLiteral("Save locally"), [](QLineEdit& field) { configureNameField(field); },
        [project, text](const QString& name) { saveAsNamed(name, project, text); });
}

void MDialog2::showCommentDialog(ViewController* screen, MProject* project)
{
    if (!screen)
        return;
    // The selection is read twice: on opening, to fill the field, and again on "OK", to decide
    // which item gets the text.
    askForText(
        screen, QStringLiteral("Comment"), [project](QLineEdit& field) { configureCommentField(field, project); },
        [project](const QString& text) { applyComment(project, text); });
}

void MDialog2::showDefaultSettingsDialog(SettingsScreen* screen)
{
    if (!screen)
        return;
    const QPointer<SettingsScreen> settings(screen);
    askToConfirm(screen, QStringLiteral("Default Settings"),
                 QStringLiteral("Are you sure you want to rest default settings?"), [settings] {
                     // The colours are reset even if the settings screen has gone. The reset must
                     // precede loadValues, so that the screen reads the restored values.
                     MColors::resetColors();
                     if (settings)
                         settings->loadValues();
                 });
}

void MDialog2::configureRenameField(QLineEdit& field, const QString& url)
{
    field.setPlaceholderText(QStringLiteral("Enter a name"));
    // Only the last part of the path is offered, without its extension, because renameFile
    // compares the typed name with ".txt" added.
    field.setText(platform::withoutLastExtension(platform::displayName(QFileInfo(url).fileName())));
}

void MDialog2::renameFile(const QString& url, const QString& name, CircuitListScreen* home)
{
    // An empty name, or one that would leave the folder, does nothing.
    if (!platform::isAcceptableFileName(name))
        return;
    // For "amp.txt", typing "amp" ends here. Otherwise the file could count as occupying its own
    // name and be given a numbered one.
    if (QFileInfo(url).fileName() == name + QStringLiteral(".txt"))
        return;
    DocumentStore* store = DocumentStore::installed();
    if (!store)
        return;
    // Never onto anything that stands at the new name, and never by copying:
    // a file that cannot be renamed stays as it is.
    if (platform::Files::moveWithoutReplacing(url, store->uniqueFileURL(url, name))) {
        qDebug().noquote() << "Error renaming this file!";
        return;
    }
    reload(home);
}

void MDialog2::removeFile(const QString& url, CircuitListScreen* home)
{
    // Here too true means failure, and the reload is skipped.
    if (platform::Files::remove(url)) {
        qDebug().noquote() << "Error removing this file!";
        return;
    }
    reload(home);
}

void MDialog2::configureNameField(QLineEdit& field)
{
    field.setPlaceholderText(QStringLiteral("Enter a name"));
    field.clear();
}

void MDialog2::saveAsNamed(const QString& name, MProject* project, const QString& text)
{
    // An empty name, or one that would leave the folder, does nothing.
    if (!project || !platform::isAcceptableFileName(name))
        return;
    DocumentStore* store = DocumentStore::installed();
    if (!store)
        return;
    // The name "amp" becomes "amp.txt" in the document folder; a numbered form is asked for only
    // if that is taken.
    QString target = QDir(store->documentFolder()).filePath(name + QStringLiteral(".txt"));
    if (platform::Files::isTaken(target))
        target = store->uniqueFileURL(target, name);
    store->saveAs(*project, text, target);
}

void MDialog2::configureCommentField(QLineEdit& field, MProject* project)
{
    // Locking gives a shared pointer that keeps the item alive while it is read. It is empty when
    // the project, the manager or the selection is missing, and the field then starts blank.
    const std::shared_ptr<MVisual> sel =
        project && project->manager ? project->manager->currentSlc.lock() : std::shared_ptr<MVisual>();
    field.setPlaceholderText(is<BaseText>(sel.get()) ? QStringLiteral("Enter a text") : QStringLiteral("Enter a comment"));
    field.setText(sel ? sel->comment : QString());
}

void MDialog2::applyComment(MProject* project, const QString& text)
{
    if (!project || !project->manager)
        return;
    // A paste can bring characters that the circuit file cannot hold.
    const QString entered = toFieldText(text);
    // The emptiness test looks at the converted text. Clearing the field therefore empties an
    // ordinary item's comment but leaves a free text as it was.
    if (const std::shared_ptr<MVisual> sel = project->manager->currentSlc.lock()) {
        // A free text never becomes empty through this dialog.
        if (!(is<BaseText>(sel.get()) && entered.isEmpty()))
            sel->setComment(entered);
    }
    // The property bar's comment row shows the new text at once.
    if (project->mBuilder)
        project->mBuilder->refreshComment();
    // Asked for even when no item was changed, after the new text is in place.
    project->requestRedraw();
}
