/*
 * Swaps in its own Qt message handler for the object's lifetime, then restores the previous one,
 * so nested instances must end in reverse order.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Catches the console lines written while it exists.
class Console {
public:
    Console()
        : m_previous(qInstallMessageHandler(&Console::handle))
    {
        lines().clear();
    }
    ~Console() { qInstallMessageHandler(m_previous); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Static because Qt's handler is a plain function without context. The lines outlive the
    // object, until the next Console clears them.
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& m) { lines() << m; }
    QtMessageHandler m_previous;
};
