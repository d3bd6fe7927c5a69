#include "platform/FileNames.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNamesTest, NamesThatCouldLeaveTheFolderAreRefused)
{
    struct Case {
        QString name;
        bool acceptable;
    };
    const Case cases[] = {
        {"plan", true},
        {"plan.txt", true},
        {"my circuit (2)", true},
        {"..plan", true},
        {"Schaltplan ä€😀", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/tmp/x", false},
        {"x/", false},
        {QString("a") + QChar(0) + "b", false},
        {"line\nbreak", false},
        {"tab\there", false},
        {QString("del") + QChar(0x7f), false},
        {QString("c1") + QChar(0x85), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::isAcceptableFileName(c.name), c.acceptable) << c.name.toStdString();
}

TEST(FileNamesTest, OnlyTheLastExtensionComesOff)
{
    struct Case {
        QString name;
        QString extension;
        QString rest;
    };
    const Case cases[] = {
        {"plan.txt", "txt", "plan"},
        {"a.b.txt", "txt", "a.b"},
        {"plan.TXT", "TXT", "plan"},
        {"plan", "", "plan"},
        {".txt", "", ".txt"},
        {".notes.txt", "txt", ".notes"},
        {"plan.", "", "plan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::lastExtension(c.name), c.extension) << c.name.toStdString();
        EXPECT_EQ(platform::withoutLastExtension(c.name), c.rest) << c.name.toStdString();
    }
}

} // namespace
