// A deliberate leak in a slot of ours, for LeakSanitizer to report with the
// project's suppressions in force. Qt calls every slot, timer and event
// handler of the editor through its own libraries and its event loop; a
// suppression that matched their frames would hide every leak of the editor,
// this one with them.
//   leak_in_slot timer   leaks in a slot that a timer calls
//   leak_in_slot click   leaks in a slot that a mouse click on a button calls
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

// A size that stands out in the report.
struct Lost {
    char bytes[4321];
};

// Stored through a volatile pointer, so the compiler must make the
// allocation, then forgotten.
Lost* volatile lastLost = nullptr;

class Leaker : public QObject {
public:
    void leakOnTimer() { lose(); }
    void leakOnClick() { lose(); }

private:
    static void lose()
    {
        lastLost = new Lost;
        lastLost = nullptr;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool click = argc > 1 && std::strcmp(argv[1], "click") == 0;

    Leaker leaker;
    QPushButton button(QStringLiteral("Leak"));
    button.show();
    QObject::connect(&button, &QPushButton::clicked, &leaker, &Leaker::leakOnClick);
    if (click)
        // Through the window, as the platform delivers a click: Gui's frames
        // are on the stack too.
        QTimer::singleShot(0, &button, [&button] {
            QTest::mouseClick(button.windowHandle(), Qt::LeftButton, {}, button.rect().center());
        });
    else
        QTimer::singleShot(0, &leaker, &Leaker::leakOnTimer);
    QTimer::singleShot(50, &app, &QApplication::quit);
    return app.exec();
}
