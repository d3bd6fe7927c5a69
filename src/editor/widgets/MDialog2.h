#pragma once

#include "platform/Color.h"

#include <QPointer>
#include <QString>

class CircuitListScreen;
class MProject;
class QLineEdit;
class QTimer;
class QWidget;
class SettingsScreen;
class ViewController;

// The dialog service: toasts on the screen that owns it, and the alerts,
// menus and action sheets of the application on the screen a caller names.
// No dialog returns a result; each button carries out its own effect. Work
// that belongs to the file store goes through the installed DocumentStore;
// screen changes go through the screen host.
class MDialog2 {
public:
    explicit MDialog2(QWidget* screen);
    ~MDialog2();
    MDialog2(const MDialog2&) = delete;
    MDialog2& operator=(const MDialog2&) = delete;

    // A short message in a box with rounded corners, 20 units from the sides
    // and 60 from the top or bottom of the screen, gone after 1.8 s; a new
    // toast replaces the one on screen at once.
    void showToast(const QString& text, bool atTop, const platform::RGBA& textColor, const platform::RGBA& background);
    // Removes the toast on screen (the toast timer calls it).
    void update();

    // Whether a toast is on screen, and its text (for tests and the editor).
    bool isToastShown() const;
    QString toastText() const;

    // The menu of one circuit file: Export, Rename, Remove, Cancel.
    static void showFileMenu(CircuitListScreen* home, const QString& url);
    static void showRenameDialog(CircuitListScreen* home, const QString& url);
    // Asks before the file goes.
    static void showRemoveDialog(CircuitListScreen* home, const QString& url);
    // The home screen's menu: Import, Settings, About, Cancel.
    static void showHomeMenu(CircuitListScreen* home);
    // Leaves the screen for a new screen of the identifier.
    static void presentScreen(QWidget* screen, bool animated, const QString& identifier);
    // The alert shown after a short circuit has stopped the run. Nothing is
    // shown without a screen.
    static void showShortedDialog(ViewController* screen);
    // Asks before the editor is left.
    static void showExitDialog(ViewController* screen);
    // Takes the editor off the window, then goes home.
    static void exitEditor(ViewController* screen);
    // Asks for a name, then writes the circuit text (taken when the command
    // was given) under it.
    static void showSaveDialog(ViewController* screen, MProject* project, const QString& text);
    // Edits the comment of the selected item, or the text of a free text.
    static void showCommentDialog(ViewController* screen, MProject* project);
    // Asks before the colours go back to their defaults.
    static void showDefaultSettingsDialog(SettingsScreen* screen);

    // The handlers of the dialogs' fields and buttons.
    static void configureRenameField(QLineEdit& field, const QString& url);
    // Nothing happens for an empty or unusable name or the file's own name;
    // a name taken by another file gets the first free number.
    static void renameFile(const QString& url, const QString& name, CircuitListScreen* home);
    static void removeFile(const QString& url, CircuitListScreen* home);
    static void configureNameField(QLineEdit& field);
    // Writes the circuit to "<name>.txt" in the document folder, or its first
    // free numbered form; nothing for an empty or unusable name.
    static void saveAsNamed(const QString& name, MProject* project, const QString& text);
    static void configureCommentField(QLineEdit& field, MProject* project);
    // Sets the selected item's comment (a free text's text) to the typed
    // text, kept to one field of the circuit file.
    static void applyComment(MProject* project, const QString& text);

private:
    QPointer<QWidget> vc;
    QTimer* timer = nullptr;
    QPointer<QWidget> toastContainer;
};
