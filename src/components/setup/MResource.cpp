/*
 * Builds the terminal numbers and tag prefixes that components take, as strings composed in code.
 * Three small builders (plain, control, fixed) turn a digit or a literal into one row, and a table
 * function lists such rows in terminal order. The rows of one table come from the same builder,
 * which keeps their column counts equal. Results sit in function-local statics returned by
 * reference, so callers share one object and must not hold state in it.
 */
#include "components/setup/MResource.h"

namespace {

// Plain layout: column i holds contact block i + 1 with the function digit,
// "13" ... "93" for digit 3.
TerminalRow plain(int digit)
{
    TerminalRow row;
    row.reserve(9);
    // Blocks start at 1, so the column is one less than the block: digit 7 in block 2 gives "27",
    // found in column 1.
    for (int block = 1; block <= 9; ++block)
        row.push_back(QString::number(block * 10 + digit));
    return row;
}

// Control layout: column 0 holds the bare function digit, column i (1 to 9)
// contact block i, "3", "13" ... "93" for digit 3.
TerminalRow control(int digit)
{
    TerminalRow row = plain(digit);
    // Inserting at the front moves the plain numbers up one column, so column and block number
    // agree and the row has ten entries.
    row.insert(row.begin(), QString::number(digit));
    return row;
}

// Fixed layout: one column.
TerminalRow fixed(const char* number) { return {QString::fromLatin1(number)}; }

} // namespace

// Both rows are read at the same column: column 0 gives 13 and 14, column 4 gives 53 and 54.
const TerminalTable& MResource::terminalsNO() { static const TerminalTable t{plain(3), plain(4)}; return t; }
const TerminalTable& MResource::terminalsNC() { static const TerminalTable t{plain(1), plain(2)}; return t; }
// Three rows for three terminals: column 0 reads 11, 12, 14.
const TerminalTable& MResource::terminalsCO() { static const TerminalTable t{plain(1), plain(2), plain(4)}; return t; }
const TerminalTable& MResource::terminalsNONC() { static const TerminalTable t{plain(1), plain(2), plain(3), plain(4)}; return t; }
const TerminalTable& MResource::terminalsDelayNO() { static const TerminalTable t{plain(7), plain(8)}; return t; }
const TerminalTable& MResource::terminalsDelayNC() { static const TerminalTable t{plain(5), plain(6)}; return t; }
const TerminalTable& MResource::terminalsDelayCO() { static const TerminalTable t{plain(5), plain(6), plain(8)}; return t; }

// With a single column the only valid terminal index is 0, and stepping the index wraps back onto
// the same numbers.
const TerminalTable& MResource::terminalsThermalNO() { static const TerminalTable t{fixed("97"), fixed("98")}; return t; }
const TerminalTable& MResource::terminalsThermalNC() { static const TerminalTable t{fixed("95"), fixed("96")}; return t; }
const TerminalTable& MResource::terminalsThermalCO() { static const TerminalTable t{fixed("95"), fixed("96"), fixed("98")}; return t; }

// The delay-on and delay-off tables read alike but are separate tables.
const TerminalTable& MResource::terminalsDelayOnNO() { static const TerminalTable t{fixed("67"), fixed("68")}; return t; }
const TerminalTable& MResource::terminalsDelayOnNC() { static const TerminalTable t{fixed("55"), fixed("56")}; return t; }
const TerminalTable& MResource::terminalsDelayOnCO() { static const TerminalTable t{fixed("55"), fixed("56"), fixed("58")}; return t; }
// Rows 0 and 1 repeat the NC pair and rows 2 and 3 the NO pair, so a component's terminals must be
// created in that order.
const TerminalTable& MResource::terminalsDelayOnNONC() { static const TerminalTable t{fixed("55"), fixed("56"), fixed("67"), fixed("68")}; return t; }
const TerminalTable& MResource::terminalsDelayOffNO() { static const TerminalTable t{fixed("67"), fixed("68")}; return t; }
const TerminalTable& MResource::terminalsDelayOffNC() { static const TerminalTable t{fixed("55"), fixed("56")}; return t; }
const TerminalTable& MResource::terminalsDelayOffCO() { static const TerminalTable t{fixed("55"), fixed("56"), fixed("58")}; return t; }
const TerminalTable& MResource::terminalsDelayOffNONC() { static const TerminalTable t{fixed("55"), fixed("56"), fixed("67"), fixed("68")}; return t; }

const TerminalTable& MResource::terminalsControlNO() { static const TerminalTable t{control(3), control(4)}; return t; }
const TerminalTable& MResource::terminalsControlNC() { static const TerminalTable t{control(1), control(2)}; return t; }
const TerminalTable& MResource::terminalsControlCO() { static const TerminalTable t{control(1), control(2), control(4)}; return t; }
// Column 0 reads 1, 2, 3, 4 and column 1 reads 11, 12, 13, 14.
const TerminalTable& MResource::terminalsControlNONC() { static const TerminalTable t{control(1), control(2), control(3), control(4)}; return t; }

namespace {
// Keeps the order given, which matters because the first entry serves as the default tag.
TagList tags(std::initializer_list<const char*> list)
{
    TagList t;
    for (const char* s : list)
        t.push_back(QString::fromLatin1(s));
    return t;
}
}

// The order is the order in which the property bar steps a contact's tag.
const TagList& MResource::tagsContact() { static const TagList t = tags({"-K", "-KM", "-KT", "-S", "-F", "-Q", "-U", "-EV"}); return t; }
const TagList& MResource::tagsContactor() { static const TagList t = tags({"-KM"}); return t; }
const TagList& MResource::tagsSwitch() { static const TagList t = tags({"-S"}); return t; }
const TagList& MResource::tagsFuse() { static const TagList t = tags({"-F"}); return t; }
const TagList& MResource::tagsBreaker() { static const TagList t = tags({"-Q"}); return t; }
// The prefixes -M, -G and -V are absent from the contact list, so stepping a contact's tag does
// not arrive at them.
const TagList& MResource::tagsMotor() { static const TagList t = tags({"-M"}); return t; }
const TagList& MResource::tagsGenerator() { static const TagList t = tags({"-G"}); return t; }
const TagList& MResource::tagsPowerSupply() { static const TagList t = tags({"-V"}); return t; }
const TagList& MResource::tagsPhaseFailure() { static const TagList t = tags({"-U"}); return t; }
