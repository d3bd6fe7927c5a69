/*
 * Redirects the document folder into a temporary one on construction; the destructor undoes the
 * redirect before removing what a test left there.
 */
#include "support/TempDocuments.h"

#include "platform/Files.h"
#include "support/DiskEntries.h"

#include <QtGlobal>

TempDocuments::TempDocuments()
{
    if (!m_dir.isValid())
        qFatal("TempDocuments: cannot create a temporary folder");
    m_folder = m_dir.filePath(QStringLiteral("docs"));
    platform::Files::useDocumentFolderForTesting(m_folder);
}

TempDocuments::~TempDocuments()
{
    platform::Files::useDocumentFolderForTesting(QString());
    disk::removeAll(m_folder);
}
