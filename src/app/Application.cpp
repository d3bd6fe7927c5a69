#include "app/Application.h"

#include "app/Storyboard.h"
#include "platform/Files.h"

#include <QDir>

Application::Application()
    : m_window(mainStoryboard())
{
    // The circuit list reads this folder from the start.
    QDir().mkpath(platform::Files::documentFolder());
    DocumentStore::install(&m_store);
    m_window.setWindowTitle(QStringLiteral("relaysim"));
    // Portrait-shaped, as the screens are laid out for a phone held upright;
    // the user may resize it.
    m_window.resize(width, height);
}

Application::~Application() { DocumentStore::install(nullptr); }

void Application::start()
{
    m_window.present(m_window.instantiate(QStringLiteral("homeActivity")), false);
    m_window.show();
}
