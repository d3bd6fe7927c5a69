#pragma once

#include "app/FileStore.h"
#include "platform/widgets/ScreenHost.h"

// The application: its one window, portrait-shaped, showing the four screens
// over the circuit folder, with the file store installed for the dialogs.
// main() starts it; tests start it the same way over their own folder.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static constexpr int width = 430;
    static constexpr int height = 900;

    platform::ScreenHost& window() { return m_window; }
    const platform::ScreenHost& window() const { return m_window; }

    // Shows the window on a new home screen.
    void start();

private:
    FileStore m_store;
    platform::ScreenHost m_window;
};
