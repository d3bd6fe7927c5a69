/*
 * Exercises the save and open dialogs and the toast call of FileDialogs without a user. A call
 * opens a Qt dialog and returns at once, the test fetches it through openDialog() and plays the
 * user's part by emitting signals or rejecting, and the result arrives in a callback. The fixture
 * keeps that result in outcome and error, which therefore need a reset before another copy is
 * offered.
 */
#include "files/widgets/FileDialogs.h"

#include "editor/widgets/MDialog2.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Outcome = IFileDialogs::Outcome;

// The order of the members matters: toasts and dialogs take the address of screen, so it is
// declared before them and destroyed after them.
struct FileDialogsTest : ::testing::Test {
    QTemporaryDir dir;
    QWidget screen;
    MDialog2 toasts{&screen};
    FileDialogs dialogs{&screen, &toasts};
    std::optional<Outcome> outcome;
    QString error;

    void SetUp() override
    {
        screen.resize(900, 700);
        screen.show();
        QFile f(dir.filePath("circuit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("MTNAMA==");
    }

    // Returns while the dialog is still open; outcome stays empty until the dialog is answered.
    // The check in the callback looks at whether a result is present, not at its value, so a
    // second completion or a forgotten reset fails.
    void offerCopy()
    {
        dialogs.saveCopy(dir.filePath("circuit.txt"), [this](Outcome o, const QString& e) {
            EXPECT_FALSE(outcome) << "one completion per dialog";
            outcome = o;
            error = e;
        });
    }

    // The user chose `target` in the open save dialog.
    void choose(const QString& target)
    {
        QFileDialog* d = dialogs.openDialog();
        ASSERT_NE(d, nullptr);
        // done() closes the dialog without announcing a file, so the signal is emitted by hand
        // first. The cast is needed because QFileDialog makes done() protected while QDialog has
        // it public.
        Q_EMIT d->fileSelected(target);
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    }
};

TEST_F(FileDialogsTest, SaveACopyIsAQtSaveDialogOpenedWithoutWaiting)
{
    offerCopy();
    QFileDialog* d = dialogs.openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible()) << "open() returned with the dialog up";
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(outcome);
    // The picture is there to be looked at; no check depends on it.
    d->grab().save(QStringLiteral(RELAYSIM_BUILD_DIR "/file-dialogs-save-copy.png"));
}

TEST_F(FileDialogsTest, CopyOutcomes)
{
    QFile old(dir.filePath("exists.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 24 bytes are longer than the 8 of circuit.txt. Were the old file not emptied first, 16
    // of them would remain and the comparison below would fail.
    old.write("an older and longer text");
    old.close();
    struct Case {
        const char* what;
        QString target;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a new file", dir.filePath("copy.txt"), Outcome::Completed},
        {"over a file the user agreed to replace", dir.filePath("exists.txt"), Outcome::Completed},
        {"into a folder that is not there", dir.filePath("missing/copy.txt"), Outcome::Failed},
    };
    for (const Case& c : cases) {
        outcome.reset();
        offerCopy();
        choose(c.target);
        ASSERT_EQ(outcome, c.outcome) << c.what;
        if (c.outcome == Outcome::Completed) {
            QFile copy(c.target);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), "MTNAMA==") << c.what;
        } else {
            EXPECT_FALSE(error.isEmpty()) << c.what;
        }
    }
    outcome.reset();
    offerCopy();
    // Closing the dialog without a choice must still complete, with Cancelled, so that a caller is
    // not left waiting.
    dialogs.openDialog()->reject();
    EXPECT_EQ(outcome, Outcome::Cancelled);
}

TEST_F(FileDialogsTest, PickerTakesSeveralFilesAndCancelGivesNone)
{
    std::optional<QStringList> picked;
    dialogs.pickTextFiles([&](const QStringList& files) { picked = files; });
    QFileDialog* d = dialogs.openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    // Neither file exists: the picker only hands on the names it is given.
    const QStringList files = {dir.filePath("a.txt"), dir.filePath("b.txt")};
    Q_EMIT d->filesSelected(files);
    static_cast<QDialog*>(d)->done(QDialog::Accepted);
    EXPECT_EQ(picked, files);

    picked.reset();
    dialogs.pickTextFiles([&](const QStringList& f) { picked = f; });
    dialogs.openDialog()->reject();
    // An empty optional would not equal an empty list, so this proves that the callback did run on
    // cancel.
    EXPECT_EQ(picked, QStringList());
}

TEST_F(FileDialogsTest, ADialogLeftOpenRunsNothingOnceTheScreenGoes)
{
    bool ran = false;
    {
        // The inner scope destroys the service while its dialog is still open, with screen, which
        // outlives it, as the parent.
        FileDialogs shortLived(&screen, &toasts);
        shortLived.saveCopy(dir.filePath("circuit.txt"), [&](Outcome, const QString&) { ran = true; });
    }
    // No event loop runs here, so deletions put off with deleteLater() have to be delivered by
    // hand before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(screen.findChildren<QFileDialog*>().isEmpty());
}

TEST_F(FileDialogsTest, ExportImportAndPicturesStartInDocumentsElseInHome)
{
    // Saving a copy serves exports and captured pictures alike.
    const std::function<void()> open[] = {
        [this] { offerCopy(); },
        [this] { dialogs.pickTextFiles([](const QStringList&) {}); },
    };
    for (const bool hasDocuments : {false, true}) {
        // Every pass gets its own home, so the Documents folder exists only in the second.
        TempHome home;
        if (hasDocuments) {
            ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
        }
        const QString expected = hasDocuments ? home.path("Documents") : home.path();
        for (const auto& opening : open) {
            // Rejecting the copy dialog in the previous pass left Cancelled here, which would trip
            // the check in offerCopy.
            outcome.reset();
            opening();
            ASSERT_NE(dialogs.openDialog(), nullptr);
            // Canonical paths are compared because a temporary folder may be reached through a
            // symbolic link.
            EXPECT_EQ(QDir(dialogs.openDialog()->directory()).canonicalPath().toStdString(),
                      QDir(expected).canonicalPath().toStdString())
                << (hasDocuments ? "with" : "without") << " Documents";
            dialogs.openDialog()->reject();
        }
    }
}

TEST_F(FileDialogsTest, ToastsGoToTheScreensDialogService)
{
    dialogs.showToast("Disk full", true);
    EXPECT_EQ(toasts.toastText(), "Disk full");
}

} // namespace
