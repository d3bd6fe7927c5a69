#pragma once

#include "platform/widgets/ScreenHost.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The application's four screens by identifier: "homeActivity",
// "mainActivity" (the editor), "settingActivity" and "aboutActivity".
platform::Storyboard mainStoryboard();

// Gives a new editor screen, before it is presented, the circuit file it
// opens: the bytes as stored (still base64) and the file's location. They go
// into its properties "data" and "url".
void handOverCircuit(QWidget* editor, const QByteArray& data, const QString& url);
