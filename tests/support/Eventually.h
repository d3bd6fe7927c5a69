#pragma once

#include <QTest>

// Runs the event loop until the condition holds; false when it never does
// within the time. Tests assert on the result: Qt's QTRY macros return from
// a GoogleTest body without failing it.
template <class Condition>
bool eventually(Condition condition, int millis = 5000)
{
    return QTest::qWaitFor(condition, millis);
}
