#include "support/CircuitFileProperty.h"
#include "support/TempDefaults.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every file of the fuzzing corpus, the writer-made seeds and each input a
// fuzz run once found, keeps the reader's property.
TEST(CorpusReplayTest, EveryFileKeepsTheReadersProperty)
{
    TempDefaults defaults;
    const QDir corpus(QStringLiteral(RELAYSIM_FIXTURES "/corpus"));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(checkCircuitFile(bytes).toStdString(), "") << name.toStdString();
    }
}

} // namespace
