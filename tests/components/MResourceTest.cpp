/*
 * Compares the shared terminal number tables and tag lists with values built or written out here.
 * A table holds one row per terminal, and a row holds the numbers that terminal can take, one per
 * block. The expected rows come from two small builders, so a wrong digit or a missing block in a
 * table shows up as a difference. Further checks compare addresses, because callers get references
 * to tables that are built once.
 */
#include "components/setup/MResource.h"

#include <gtest/gtest.h>

namespace {

// The numbers of one row in the three layouts, written out from the layouts'
// definition: plain = block i + 1, control = bare digit then blocks 1 to 9.
std::vector<QString> plainRow(int digit)
{
    // plainRow(3) gives 13, 23 and so on up to 93: nine numbers, with block i + 1 at index i.
    std::vector<QString> r;
    for (int block = 1; block <= 9; ++block)
        r.push_back(QString("%1%2").arg(block).arg(digit));
    return r;
}

std::vector<QString> controlRow(int digit)
{
    // With the bare digit in front, index and block number agree: controlRow(3) is 3, 13, 23 and
    // so on up to 93, ten numbers.
    std::vector<QString> r{QString::number(digit)};
    for (const QString& s : plainRow(digit))
        r.push_back(s);
    return r;
}

TEST(MResourceTest, TerminalTables)
{
    struct Case {
        const char* name;
        const TerminalTable& table;
        TerminalTable expected;
    };
    // Each number becomes a row of its own with a single entry, so 97 and 98 make two terminals
    // with no choice of block.
    const auto fixed = [](std::initializer_list<const char*> numbers) {
        TerminalTable t;
        for (const char* n : numbers)
            t.push_back({QString::fromLatin1(n)});
        return t;
    };
    const Case cases[] = {
        {"NO", MResource::terminalsNO(), {plainRow(3), plainRow(4)}},
        {"NC", MResource::terminalsNC(), {plainRow(1), plainRow(2)}},
        {"CO", MResource::terminalsCO(), {plainRow(1), plainRow(2), plainRow(4)}},
        {"NONC", MResource::terminalsNONC(), {plainRow(1), plainRow(2), plainRow(3), plainRow(4)}},
        {"DelayNO", MResource::terminalsDelayNO(), {plainRow(7), plainRow(8)}},
        {"DelayNC", MResource::terminalsDelayNC(), {plainRow(5), plainRow(6)}},
        {"DelayCO", MResource::terminalsDelayCO(), {plainRow(5), plainRow(6), plainRow(8)}},
        {"ThermalNO", MResource::terminalsThermalNO(), fixed({"97", "98"})},
        {"ThermalNC", MResource::terminalsThermalNC(), fixed({"95", "96"})},
        {"ThermalCO", MResource::terminalsThermalCO(), fixed({"95", "96", "98"})},
        {"DelayOnNO", MResource::terminalsDelayOnNO(), fixed({"67", "68"})},
        {"DelayOnNC", MResource::terminalsDelayOnNC(), fixed({"55", "56"})},
        {"DelayOnCO", MResource::terminalsDelayOnCO(), fixed({"55", "56", "58"})},
        {"DelayOnNONC", MResource::terminalsDelayOnNONC(), fixed({"55", "56", "67", "68"})},
        {"DelayOffNO", MResource::terminalsDelayOffNO(), fixed({"67", "68"})},
        {"DelayOffNC", MResource::terminalsDelayOffNC(), fixed({"55", "56"})},
        {"DelayOffCO", MResource::terminalsDelayOffCO(), fixed({"55", "56", "58"})},
        {"DelayOffNONC", MResource::terminalsDelayOffNONC(), fixed({"55", "56", "67", "68"})},
        {"ControlNO", MResource::terminalsControlNO(), {controlRow(3), controlRow(4)}},
        {"ControlNC", MResource::terminalsControlNC(), {controlRow(1), controlRow(2)}},
        {"ControlCO", MResource::terminalsControlCO(), {controlRow(1), controlRow(2), controlRow(4)}},
        {"ControlNONC", MResource::terminalsControlNONC(), {controlRow(1), controlRow(2), controlRow(3), controlRow(4)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table, c.expected) << c.name;
    // Spot checks against the written tables.
    EXPECT_EQ(MResource::terminalsNO()[1][8], "94");
    EXPECT_EQ(MResource::terminalsControlNO()[0][0], "3");
    // Index 3 is block 3 here, while the plain table has 43 at the same place.
    EXPECT_EQ(MResource::terminalsControlNO()[0][3], "33");
    // Row 2 of the delayed changeover uses digit 8, after 5 and 6, and index 0 is block 1, hence
    // 18.
    EXPECT_EQ(MResource::terminalsDelayCO()[2][0], "18");
}

TEST(MResourceTest, TablesAreBuiltOnceAndShared)
{
    EXPECT_EQ(&MResource::terminalsNO(), &MResource::terminalsNO());
    // Both tables hold 67 and 68, so comparing contents could not tell them apart. The addresses
    // show that they are separate objects.
    EXPECT_NE(&MResource::terminalsDelayOnNO(), &MResource::terminalsDelayOffNO());
    EXPECT_EQ(&MResource::tagsContact(), &MResource::tagsContact());
}

TEST(MResourceTest, TagLists)
{
    // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
    // The lists with one entry do not need them.
    EXPECT_EQ(MResource::tagsContact(), (TagList{"-K", "-KM", "-KT", "-S", "-F", "-Q", "-U", "-EV"}));
    EXPECT_EQ(MResource::tagsContactor(), TagList{"-KM"});
    EXPECT_EQ(MResource::tagsSwitch(), TagList{"-S"});
    EXPECT_EQ(MResource::tagsFuse(), TagList{"-F"});
    EXPECT_EQ(MResource::tagsBreaker(), TagList{"-Q"});
    EXPECT_EQ(MResource::tagsMotor(), TagList{"-M"});
    EXPECT_EQ(MResource::tagsGenerator(), TagList{"-G"});
    EXPECT_EQ(MResource::tagsPowerSupply(), TagList{"-V"});
    EXPECT_EQ(MResource::tagsPhaseFailure(), TagList{"-U"});
}

} // namespace
