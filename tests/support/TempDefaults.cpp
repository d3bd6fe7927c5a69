#include "support/TempDefaults.h"

#include "platform/UserDefaults.h"

#include <QtGlobal>

TempDefaults::TempDefaults()
{
    // Without a folder the settings would fall back to the real ones.
    if (!m_dir.isValid())
        qFatal("TempDefaults: cannot create a temporary folder");
    m_filePath = m_dir.filePath(QStringLiteral("defaults.ini"));
    platform::UserDefaults::useFileForTesting(m_filePath);
}

TempDefaults::~TempDefaults()
{
    platform::UserDefaults::useFileForTesting(QString());
}
