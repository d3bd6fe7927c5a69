/*
 * Joins the canvas, the bars and one circuit into the editor screen. A tap on a command button
 * goes through commandTable to a member function that works on the project, its manager or its
 * graphics. updateBars reads mode, capture flag, held terminal and theme back from there and picks
 * from the tables below which bars and buttons show. The palette and the property bar hold the
 * project as a plain pointer, so releaseProject sets those to null before the project goes.
 */
#include "editor/widgets/ViewController.h"

#include "components/Generators.h"
#include "components/Selectors.h"
#include "editor/MBuilder.h"
#include "editor/MCommands.h"
#include "editor/Manager.h"
#include "editor/widgets/BuildBar.h"
#include "editor/widgets/CommandBar.h"
#include "editor/widgets/DocumentStore.h"
#include "editor/widgets/MDialog2.h"
#include "editor/widgets/PaletteBar.h"
#include "editor/widgets/PositionBar.h"
#include "files/IO.h"
#include "files/IOStore.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "platform/SystemColors.h"
#include "platform/widgets/ActivityIndicator.h"
#include "platform/widgets/DialogLook.h"
#include "platform/widgets/ScreenHost.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "render/widgets/MSurfaceView.h"

#include <QAbstractButton>
#include <QDebug>
#include <QImage>
#include <QTimer>
#include <QVariant>

#include <array>

// Holds pointers to members, not to objects, so one static table serves every screen: the button
// is looked up in a given CommandBar and the action is called on a given ViewController.
struct ViewController::Command {
    CommandButton2* CommandBar::*button;
    const char* hint;
    void (ViewController::*action)();
};

namespace {

// The states the bars follow, capture mode before the mode of work.
enum class BarState { Capture, View, Simulation, Edit };

// When a button that shows in EDIT shows there.
enum class InEdit { Always, UnlessHolding, WhileHolding, WhileLight, WhileDark };

// inEdit can only narrow the EDIT column: updateBars looks at it when shown is already true there.
struct Visibility {
    CommandButton2* CommandBar::*button;
    // By BarState.
    std::array<bool, 4> shown;
    InEdit inEdit = InEdit::Always;
};

// The columns are Capture, View, Simulation, Edit, so a new order of BarState would shift every
// row. {false, false, true, true} shows btnCapture while simulating and while editing. Hold and
// Release carry opposite conditions, as do Dark and Light, so exactly one of each pair shows in
// EDIT.
const Visibility visibilities[] = {
    {&CommandBar::btnHome, {false, false, false, true}},
    {&CommandBar::btnPlay, {false, false, false, true}},
    {&CommandBar::btnStop, {false, false, true, false}},
    {&CommandBar::btnValues, {false, false, false, true}},
    {&CommandBar::btnView, {false, false, false, true}},
    {&CommandBar::btnEdit, {false, true, false, false}},
    {&CommandBar::btnHold, {false, false, false, true}, InEdit::UnlessHolding},
    {&CommandBar::btnRelease, {false, false, false, true}, InEdit::WhileHolding},
    {&CommandBar::btnDelete, {false, false, false, true}},
    {&CommandBar::btnFront, {false, false, false, true}},
    {&CommandBar::btnBack, {false, false, false, true}},
    {&CommandBar::btnRotate, {false, false, false, true}},
    {&CommandBar::btnSave, {false, false, false, true}},
    {&CommandBar::btnSaveAs, {false, false, false, true}},
    {&CommandBar::btnCapture, {false, false, true, true}},
    {&CommandBar::btnDone, {true, false, false, false}},
    {&CommandBar::btnCancel, {true, false, false, false}},
    {&CommandBar::btnDark, {false, false, false, true}, InEdit::WhileLight},
    {&CommandBar::btnLight, {false, false, false, true}, InEdit::WhileDark},
};

// By BarState: room for two buttons, one, two, or the whole screen.
constexpr std::array<double, 4> commandBarWidths{121, 61, 121, 0};
// Palette by BarState.
constexpr std::array<bool, 4> paletteShown{false, false, false, true};

// What the three toggles of the position bar stand for, by class.
struct PositionRow {
    // Captions, values and toggles go together by index: captions[1] labels btnPos2 and values[1]
    // is the position it sets.
    std::array<const char*, 3> captions;
    std::array<POSITION_SWITCH, 3> values;
};

const PositionRow selectorRow{{"I", "II", "III"}, {POSITION_SWITCH::I, POSITION_SWITCH::II, POSITION_SWITCH::III}};
const PositionRow selectorWithORow{{"I", "O", "II"}, {POSITION_SWITCH::I, POSITION_SWITCH::O, POSITION_SWITCH::II}};
const PositionRow generatorRow{{"AUT", "ON", "OFF"}, {POSITION_SWITCH::AUTO, POSITION_SWITCH::ON, POSITION_SWITCH::OFF}};

// Null means the element has no position to choose, and both callers stop on it. The casts match
// derived classes too, so the order of the tests counts if one listed class derives from another.
const PositionRow* positionRow(const Element& element)
{
    if (dynamic_cast<const SwitchC_3P*>(&element))
        return &selectorRow;
    if (dynamic_cast<const SwitchC_3P_O*>(&element))
        return &selectorWithORow;
    if (dynamic_cast<const Generator3*>(&element))
        return &generatorRow;
    return nullptr;
}

void errorToast(MDialog2* dialog, const QString& text)
{
    if (dialog)
        dialog->showToast(text, false, platform::SystemColors::white(), platform::SystemColors::plainOrange());
}

} // namespace

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
    // The order counts: the bars must exist before they are given the project, and updateBars
    // reads the project's manager and graphics. The dialog service is made last, so whatever may
    // show a toast tests it for null.
    buildUI();
    elementBar->buildPaletteIcons();
    mProject = std::make_shared<MProject>(this);
    mSurfaceView->setProject(mProject);
    elementBar->mProject = mProject.get();
    buildBar->mProject = mProject.get();
    updateBars();
    dialog = std::make_unique<MDialog2>(this);
}

ViewController::~ViewController()
{
    // This must happen here, while the bars still exist: releaseProject writes to them, and
    // QWidget deletes its children only after this body has run.
    releaseProject();
    qDebug().noquote() << "ProjectActivty is being disposing";
}

void ViewController::buildUI()
{
    // Children are stacked in the order they are made: the canvas lowest,
    // the indicator on top. The bars lie over the canvas, never beside it,
    // so the canvas always fills the screen.
    mSurfaceView = new MSurfaceView(this);
    buildBar = new BuildBar(this);
    commandBar = new CommandBar(this);
    positionBar = new PositionBar(this);
    elementBar = new PaletteBar(isLongPressing, this);
    viewIndecator = new ActivityIndicator(this);
    viewIndecator->color = platform::SystemColors::blue().toQColor();

    commandBar->addTargets(this);
    positionBar->addTargets(this);
    // With this as the context object, the connection ends when the screen is destroyed.
    QObject::connect(buildBar->btnComment, &QAbstractButton::clicked, this, [this] { commentWith_sender(); });
    buildBar->hide();
    positionBar->hide();
    layoutBars();
}

// Places everything from the screen's size and m_commandBarWidth, so it must run again after
// either changes. A stored width of 121 gives a bar 121 wide with its line on the right; 0 gives
// the full width and no line. The position bar has a fixed size and is only moved: on a screen 600
// high its top is at 600 - 51 = 549.
void ViewController::layoutBars()
{
    const int w = width();
    const int h = height();
    mSurfaceView->setGeometry(0, 0, w, h);
    buildBar->setGeometry(0, 0, w, BuildBar::barHeight);
    const bool narrowed = m_commandBarWidth != 0;
    commandBar->setLineOnRight(narrowed);
    commandBar->setGeometry(0, 0, narrowed ? int(m_commandBarWidth) : w, CommandBar::barHeight);
    positionBar->move(0, h - PositionBar::barHeight);
    elementBar->setGeometry(0, h - PaletteBar::barHeight, w, PaletteBar::barHeight);
    viewIndecator->setGeometry(0, 0, w, h);
}

void ViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBars();
    refreshCanvas();
}

void ViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event again whenever a hidden screen comes back. Loading only appends, so a
    // second run would add the file's components once more to the circuit being edited.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The screen that opens a file hands it over before showing this one.
    const QString url = property("url").toString();
    // An unset property reads as an empty string, and the screen then keeps its new, empty
    // circuit.
    if (!url.isEmpty())
        loadCircuit(property("data").toByteArray(), url);
}

void ViewController::loadCircuit(const QByteArray& data, const QString& url)
{
    if (!mProject)
        return;
    mProject->url = url;
    // A file can be refused at two points: decode rejects bytes that are not base64 of UTF-8 text,
    // deserialize rejects malformed lines. deserialize parses all lines before it touches the
    // project, so even a bad last line leaves the circuit as it was.
    const std::optional<QStringList> lines = IO::decode(data);
    if (!lines || !IO::deserialize(*lines, *mProject)) {
        // Nothing of it is loaded, and a later SAVE asks for a name rather
        // than overwrite the file that was refused.
        mProject->url.reset();
        errorToast(dialog.get(), QStringLiteral("This file is not supported!"));
        return;
    }
    qDebug().noquote() << lines->join(QLatin1Char('\n'));
    refreshCanvas();
}

// Runs a second time when the screen is destroyed after goHome; mProject is empty by then and only
// the null assignments repeat. The canvas and the bars are given null before releaseAll, so they
// are not left pointing at a circuit that is being taken apart.
void ViewController::releaseProject()
{
    if (mSurfaceView)
        mSurfaceView->setProject(nullptr);
    elementBar->mProject = nullptr;
    buildBar->mProject = nullptr;
    elm.reset();
    if (mProject)
        mProject->releaseAll();
    mProject.reset();
}

// --- Command bar ---

// The command table: each button's hint and action.
const std::array<ViewController::Command, 19>& ViewController::commandTable()
{
    // The size is repeated in the header and must change with the rows. With fewer rows than 19
    // the last entries would hold null member pointers, which commandOf would then follow.
    static const std::array<Command, 19> commands{{
        {&CommandBar::btnHome, "Back to home", &ViewController::home},
        {&CommandBar::btnPlay, "Start simulation", &ViewController::play},
        {&CommandBar::btnStop, "Stop simulation", &ViewController::stop},
        {&CommandBar::btnValues, "Changing component propreties", &ViewController::values},
        {&CommandBar::btnView, "Mode view", &ViewController::viewMode},
        {&CommandBar::btnEdit, "Mode edit", &ViewController::editMode},
        {&CommandBar::btnHold, "Keep the terminal selected while panning", &ViewController::hold},
        {&CommandBar::btnRelease, "Release the selected terminal", &ViewController::release},
        {&CommandBar::btnDelete, "Delete", &ViewController::deleteSelected},
        {&CommandBar::btnFront, "Bring to front", &ViewController::bringToFront},
        {&CommandBar::btnBack, "Send to back", &ViewController::sendToBack},
        {&CommandBar::btnRotate, "Rotation", &ViewController::rotate},
        {&CommandBar::btnSave, "Save", &ViewController::save},
        {&CommandBar::btnSaveAs, "Save as", &ViewController::saveAs},
        {&CommandBar::btnCapture, "Capture", &ViewController::capture},
        {&CommandBar::btnDone, "Done", &ViewController::done},
        {&CommandBar::btnCancel, "Cancel", &ViewController::cancelCapture},
        {&CommandBar::btnDark, "Set dark mode", &ViewController::darkTheme},
        {&CommandBar::btnLight, "Set light mode", &ViewController::lightTheme},
}};
    return commands;
}

// A null button, as a failed cast gives, matches no row and yields null, so callers need no test
// of their own before the call.
const ViewController::Command* ViewController::commandOf(const CommandBar& bar, const CommandButton2* button)
{
    for (const Command& c : commandTable())
        if (bar.*c.button == button)
            return &c;
    return nullptr;
}

void ViewController::tapCommandButtons(MUITapGestureRecognizer* recognizer)
{
    // Only the end of a tap counts; the recogniser's other states pass without effect.
    if (recognizer->state() != MUIGestureRecognizer::State::Ended || isLongPressing)
        return;
    runCommand(qobject_cast<CommandButton2*>(recognizer->button));
    qDebug().noquote() << "one tap";
}

void ViewController::longPressCommandButtons(MUILongPressGestureRecognizer* recognizer)
{
    switch (recognizer->state()) {
    case MUIGestureRecognizer::State::Began:
        isLongPressing = true;
        // The hint goes to the top of the screen, where the command bar is, while a palette tile's
        // name goes to the bottom.
        if (const Command* c = commandOf(*commandBar, qobject_cast<CommandButton2*>(recognizer->button)); c && dialog)
            dialog->showToast(QString::fromLatin1(c->hint), true, platform::SystemColors::white(), MColors::colorAccent);
        break;
    case MUIGestureRecognizer::State::Ended:
    case MUIGestureRecognizer::State::Cancelled:
        isLongPressing = false;
        break;
    default:
        break;
    }
}

QString ViewController::hintOf(const CommandButton2* button) const
{
    const Command* c = commandOf(*commandBar, button);
    return c ? QString::fromLatin1(c->hint) : QString();
}

void ViewController::runCommand(CommandButton2* button)
{
    // The commands use mProject and its manager without testing them and rely on this check; a
    // call that goes round runCommand would have to make it first.
    if (const Command* c = commandOf(*commandBar, button); c && mProject && mProject->manager)
        (this->*c->action)();
    // Runs even when no command was found or no circuit is open, since refreshCanvas tests the
    // project itself.
    refreshCanvas();
}

void ViewController::refreshCanvas()
{
    if (mProject)
        mProject->requestRedraw();
}

void ViewController::home() { MDialog2::showExitDialog(this); }
void ViewController::play() { mProject->manager->startSimulation(this); }
void ViewController::stop() { mProject->manager->stopSimulation(this); }

void ViewController::values()
{
    // currentSlc is a weak pointer: with nothing selected the lock is empty and the command does
    // nothing, otherwise it keeps the selection alive during the call.
    if (const std::shared_ptr<MVisual> selected = mProject->manager->currentSlc.lock(); selected && mProject->mBuilder)
        mProject->mBuilder->showBuildBar(as<Selectable>(selected.get()));
}

void ViewController::viewMode()
{
    // The bars do not notice a new mode by themselves, so each change made here must be followed
    // by updateBars.
    mProject->manager->mode = MODE::VIEW;
    updateBars();
}

void ViewController::editMode()
{
    mProject->manager->mode = MODE::EDIT;
    updateBars();
}

void ViewController::hold() { mProject->manager->holdTerminal(); }
void ViewController::release() { mProject->manager->releaseTerminal(); }

void ViewController::deleteSelected()
{
    // runCommand vouches only for the project and its manager, so mCommands is tested separately
    // here and in the commands below.
    if (mProject->mCommands)
        mProject->mCommands->deleteSelected();
}

void ViewController::bringToFront()
{
    if (mProject->mCommands)
        mProject->mCommands->bringToFront();
}

void ViewController::sendToBack()
{
    if (mProject->mCommands)
        mProject->mCommands->sendToBack();
}

void ViewController::rotate()
{
    if (mProject->mCommands)
        mProject->mCommands->rotateSelected();
}

void ViewController::save()
{
    const QString text = IO::serialize(*mProject);
    // There is no url in a new circuit or after a refused file; SAVE then asks for a name as SAVE
    // AS does.
    if (mProject->url)
        IO::save(*mProject, text);
    else
        MDialog2::showSaveDialog(this, mProject.get(), text);
}

void ViewController::saveAs() { MDialog2::showSaveDialog(this, mProject.get(), IO::serialize(*mProject)); }

void ViewController::capture()
{
    // Capture is a flag of the graphics and leaves the manager's mode alone. Clearing the flag
    // therefore brings back the bars of the mode the capture was started from, EDIT or SIMULATION.
    if (mProject->mGraphics)
        mProject->mGraphics->isCapturing = true;
    updateBars();
}

void ViewController::done()
{
    // During a pinch the tap is ignored; capture mode stays on and DONE can be tapped again.
    if (!mProject->manager->isPiniching)
        captureCircuit();
}

void ViewController::cancelCapture()
{
    if (mProject->mGraphics)
        mProject->mGraphics->isCapturing = false;
    updateBars();
}

void ViewController::darkTheme()
{
    // updateBars then swaps the Dark and Light buttons and passes the theme on to the dialogs'
    // look.
    if (mProject->mGraphics)
        mProject->mGraphics->setTheme(THEME::DARK);
    updateBars();
}

void ViewController::lightTheme()
{
    if (mProject->mGraphics)
        mProject->mGraphics->setTheme(THEME::LIGHT);
    updateBars();
}

// --- Capture ---

void ViewController::captureCircuit()
{
    if (!mProject || !mProject->mGraphics)
        return;
    viewIndecator->startAnimating();
    // The picture is taken at once, from the view as it stands; only handing it on is put off.
    const QImage picture = mProject->mGraphics->captureImage();
    const QPointer<ViewController> self(this);
    // A timer of 0 fires once control is back in the event loop. The picture is captured by value
    // and so outlives this function, and the QPointer turns null if the screen is deleted first.
    QTimer::singleShot(0, this, [self, picture] {
        if (self)
            self->shareScreenshot(picture);
    });
}

void ViewController::shareScreenshot(const QImage& picture)
{
    DocumentStore* store = DocumentStore::installed();
    if (mProject && store) {
        // The store ends capture mode and updates the bars once the offer is
        // up, and never offers a picture it could not write.
        store->shareImage(this, *mProject, picture);
    } else {
        // With no store to end capture mode it is ended here; otherwise the screen would stay with
        // only DONE and CANCEL showing.
        if (mProject && mProject->mGraphics)
            mProject->mGraphics->isCapturing = false;
        errorToast(dialog.get(), QStringLiteral("The picture could not be written"));
        updateBars();
    }
    // Reached from both branches, so the indicator started in captureCircuit stops whether or not
    // the picture was shared.
    viewIndecator->stopAnimating();
}

// --- Bars ---

void ViewController::updateBars()
{
    // Without a project both pointers are null, and the bars fall back to the EDIT state and the
    // dark theme.
    const Manager* m = mProject ? mProject->manager.get() : nullptr;
    const MGraphics* g = mProject ? mProject->mGraphics.get() : nullptr;
    BarState state = BarState::Edit;
    // Capture is tested first because it lies over a mode: a simulation being captured shows the
    // capture buttons, not Stop.
    if (g && g->isCapturing)
        state = BarState::Capture;
    else if (m && m->mode == MODE::VIEW)
        state = BarState::View;
    else if (m && m->mode == MODE::SIMULATION)
        state = BarState::Simulation;
    const auto s = std::size_t(state);
    const bool holding = m && m->isHolding;
    const bool dark = !g || g->theme == THEME::DARK;
    platform::DialogLook::setAppearance(this, dark ? platform::Appearance::Dark : platform::Appearance::Light);

    elementBar->setVisible(paletteShown[s]);
    // updateBuildBar may have hidden the whole bar, and showing a button inside a hidden parent
    // would not make it visible.
    commandBar->show();
    for (const Visibility& v : visibilities) {
        bool shown = v.shown[s];
        // For btnHold in EDIT, shown starts true and turns false while a terminal is held;
        // btnRelease goes the other way.
        if (shown && state == BarState::Edit) {
            switch (v.inEdit) {
            case InEdit::Always: break;
            case InEdit::UnlessHolding: shown = !holding; break;
            case InEdit::WhileHolding: shown = holding; break;
            case InEdit::WhileLight: shown = !dark; break;
            case InEdit::WhileDark: shown = dark; break;
            }
        }
        (commandBar->*v.button)->setVisible(shown);
    }
    setCommandBarWidth(commandBarWidths[s]);
    // Every update closes the position bar and forgets its element, so showPositionBar has to come
    // after updateBars, not before.
    hidePositionBar();
    refreshCanvas();
}

void ViewController::setCommandBarWidth(double width)
{
    m_commandBarWidth = width;
    layoutBars();
}

void ViewController::updateBuildBar(const BuildBarState& bar)
{
    buildBar->apply(bar);
    // The property bar takes the command bar's place while it is open.
    commandBar->setVisible(!bar.isShown);
}

// --- Position bar ---

void ViewController::showPositionBar(Element& element)
{
    const PositionRow* row = positionRow(element);
    // For an element without positions nothing changes: a bar already open for another element
    // stays as it is.
    if (!row)
        return;
    // Held weakly, so an open bar does not keep a deleted element alive. If no shared pointer owns
    // the element, the lock is empty and later taps do not reach it.
    elm = std::static_pointer_cast<Element>(element.weak_from_this().lock());
    const std::array<MToggleButton*, 3> toggles{positionBar->btnPos1, positionBar->btnPos2, positionBar->btnPos3};
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->setText(QString::fromLatin1(row->captions[i]), 20);
    // A selector between two positions keeps the marks it had.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // A SwitchC_3P_O standing at O matches at i = 1, so btnPos2 is checked and the other two
        // are cleared.
        if (element.positionSwitch == row->values[i]) {
            for (std::size_t j = 0; j < toggles.size(); ++j)
                toggles[j]->setChecked(i == j);
            break;
        }
    }
    positionBar->show();
}

void ViewController::hidePositionBar()
{
    elm.reset();
    positionBar->hide();
}

// isHidden asks about the bar's own state; isVisible would also be false whenever the screen
// itself is not showing.
bool ViewController::isPositionBarShown() const { return !positionBar->isHidden(); }

void ViewController::tapToggleButtonPos(MUITapGestureRecognizer* recognizer)
{
    auto* toggle = qobject_cast<MToggleButton*>(recognizer->button);
    // A tap on the checked toggle is ignored, so taps cannot leave all three unchecked, and the
    // element is not set to the same position again.
    if (recognizer->state() != MUIGestureRecognizer::State::Ended || !toggle || toggle->isChecked)
        return;
    for (MToggleButton* b : {positionBar->btnPos1, positionBar->btnPos2, positionBar->btnPos3})
        b->setChecked(b == toggle);
    applyPosition(toggle);
}

void ViewController::applyPosition(MToggleButton* toggle)
{
    // The lock is empty when the element is gone or the bar was closed; the circuit then stays
    // unchanged.
    const std::shared_ptr<Element> element = elm.lock();
    const PositionRow* row = element ? positionRow(*element) : nullptr;
    if (!row)
        return;
    const std::array<MToggleButton*, 3> toggles{positionBar->btnPos1, positionBar->btnPos2, positionBar->btnPos3};
    // The toggle's place in the row gives the value: for a Generator3, btnPos3 is index 2 and sets
    // OFF.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] == toggle)
            element->setPosition(row->values[i]);
    refreshCanvas();
}

// --- Comment row ---

void ViewController::commentWith_sender()
{
    // This comes straight from the property bar and not through runCommand, so it makes its own
    // tests; an expired currentSlc means that nothing is selected.
    if (!mProject || !mProject->manager || mProject->manager->currentSlc.expired())
        return;
    MDialog2::showCommentDialog(this, mProject.get());
    refreshCanvas();
}

// --- Leaving ---

void ViewController::goHome()
{
    // The circuit is released even if no host is found. The screen may live on for a while after
    // this, with mProject empty.
    releaseProject();
    if (platform::ScreenHost* host = platform::ScreenHost::of(this))
        host->present(host->instantiate(QStringLiteral("homeActivity")), false);
}

// --- IScreen ---

void ViewController::requestRedraw()
{
    // update only schedules a paint, so several requests before the next one are merged into a
    // single repaint.
    if (mSurfaceView)
        mSurfaceView->update();
}

void ViewController::showShortedAlert() { MDialog2::showShortedDialog(this); }

void ViewController::showToast(const QString& text, bool atTop, const platform::RGBA& textColor,
                               const platform::RGBA& background)
{
    // A toast asked for while the constructor is still running is dropped, as there is no dialog
    // service yet.
    if (dialog)
        dialog->showToast(text, atTop, textColor, background);
}
