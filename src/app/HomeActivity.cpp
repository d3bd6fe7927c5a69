/*
 * Lists the circuit files of the document folder and leads from them to the other screens. The
 * Rows model reads circuitListUrl by reference, and reloadCircuitList replaces that list inside a
 * model reset, so view and list stay in step. The constructor leaves the list empty; coming into
 * view fills it. A row tap arrives from CircuitTableViewCell at openRow, which reads the file and
 * passes its bytes to openCircuit, where they are checked before the editor replaces this screen.
 */
#include "app/HomeActivity.h"

#include "app/CircuitTableViewCell.h"
#include "app/Storyboard.h"
#include "editor/widgets/MDialog2.h"
#include "files/IO.h"
#include "files/IOStore.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/SystemColors.h"
#include "platform/UserDefaults.h"
#include "platform/widgets/ScreenHost.h"
#include "platform/widgets/TouchScrolling.h"
#include "render/MColors.h"

#include <QAbstractListModel>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListView>
#include <QToolButton>

#include <functional>

// The list as the view sees it: a row's name and its file.
class HomeActivity::Rows : public QAbstractListModel {
public:
    // Keeps a reference to the list, not a copy, so the list must exist for as long as the model
    // is asked for rows.
    Rows(const QStringList& files, QObject* parent)
        : QAbstractListModel(parent)
        , m_files(files)
    {
    }

    // The change runs between beginResetModel and endResetModel so that the view drops its old
    // rows and counts again. A list changed outside this function would leave the view with stale
    // rows. The reset also invalidates persistent indexes, so a press that CircuitTableViewCell
    // recorded before a reload no longer matches at release.
    void reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(m_files.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_files.size())
            return {};
        const QString& url = m_files[index.row()];
        if (role == Qt::DisplayRole)
            return platform::withoutLastExtension(platform::displayName(QFileInfo(url).fileName()));
        // The whole path, which CircuitTableViewCell hands to the file's menu; the displayed name
        // has lost its folder and extension.
        if (role == Qt::UserRole)
            return url;
        return {};
    }

private:
    const QStringList& m_files;
};

HomeActivity::HomeActivity(QWidget* parent)
    : CircuitListScreen(parent)
    , dialog(std::make_unique<MDialog2>(this))
    , tableView(new QListView)
    , m_rows(new Rows(circuitListUrl, this))
{
    setObjectName(QStringLiteral("homeActivity"));
    contentCommandBar = ScreenScene::build(this, tableView);
    btnNew = ScreenScene::iconButton(QStringLiteral("ic_note_add_24px-1"));
    btnMore = ScreenScene::iconButton(QStringLiteral("ic_more_vert_24px"));
    btnNew->setToolTip(tr("New circuit"));
    btnMore->setToolTip(tr("Import, settings, about"));
    setupCommandBar();

    // The very first launch writes the default settings.
    if (!platform::UserDefaults::standard().boolForKey(QStringLiteral("keyIsSaved")))
        MColors::resetColors();

    tableView->setModel(m_rows);
    // A view does not take ownership of its delegate, so the parent passed here is what deletes
    // it.
    tableView->setItemDelegate(new CircuitTableViewCell(this, tableView));
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Holds because CircuitTableViewCell::sizeHint gives the same size for each row; rows of
    // differing heights would break it.
    tableView->setUniformItemSizes(true);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setFocusPolicy(Qt::NoFocus);
    tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    ScreenScene::styleScrollBar(tableView);
    platform::grabTouchScrolling(tableView->viewport());
}

// Defined here, where MDialog2 is a complete type, as destroying the unique_ptr to it requires.
HomeActivity::~HomeActivity() { qDebug().noquote() << "HomeActivity is being disposing"; }

void HomeActivity::setupCommandBar()
{
    contentCommandBar->addWidget(btnNew);
    contentCommandBar->addWidget(btnMore);
    connect(btnNew, &QToolButton::clicked, this, &HomeActivity::btnNewTap);
    connect(btnMore, &QToolButton::clicked, this, &HomeActivity::btnMoreTap);
}

void HomeActivity::showEvent(QShowEvent* event)
{
    CircuitListScreen::showEvent(event);
    reloadCircuitList();
}

void HomeActivity::reloadCircuitList()
{
    m_rows->reset([this] { loadCircuitList(); });
}

void HomeActivity::loadCircuitList()
{
    // An empty list is still a value and clears the rows; only a missing value keeps the old ones.
    if (std::optional<QStringList> files = IO::circuitFiles())
        circuitListUrl = std::move(*files);
}

void HomeActivity::openRow(int row)
{
    if (row < 0 || row >= circuitListUrl.size())
        return;
    const QString url = circuitListUrl[row];
    // The bytes as they are: decoding skips every byte outside the base64
    // alphabet, whatever it is. A file that cannot be read (a folder, a FIFO,
    // a huge file) is refused like one that does not decode.
    openCircuit(platform::Files::readBytes(url).value_or(QByteArray()), url);
}

void HomeActivity::openCircuit(const QByteArray& stored, const QString& url)
{
    if (!IO::isCircuitFile(stored)) {
        dialog->showToast(QStringLiteral("This file is not supported!"), false, platform::SystemColors::white(),
                          platform::SystemColors::plainOrange());
        return;
    }
    // Without a host there is nowhere to show the editor, so this ends before the dismissal and
    // the list stays.
    platform::ScreenHost* host = platform::ScreenHost::of(this);
    if (!host)
        return;
    host->dismiss(this, true);
    // The circuit is handed over between making the editor and presenting it, so the editor has it
    // before it comes into view.
    QWidget* editor = host->instantiate(QStringLiteral("mainActivity"));
    // The editor reads the stored text itself.
    handOverCircuit(editor, stored, url);
    host->present(editor, true);
}

void HomeActivity::btnNewTap() { goProject(); }

void HomeActivity::btnMoreTap() { MDialog2::showHomeMenu(this); }

// The same editor screen as in openCircuit, but with no stored circuit handed over.
void HomeActivity::goProject() { presentScreen(true, QStringLiteral("mainActivity")); }

void HomeActivity::goSetting() { presentScreen(true, QStringLiteral("settingActivity")); }

void HomeActivity::goAbout() { presentScreen(false, QStringLiteral("aboutActivity")); }

void HomeActivity::presentScreen(bool dismissAnimated, const QString& identifier)
{
    MDialog2::presentScreen(this, dismissAnimated, identifier);
}
