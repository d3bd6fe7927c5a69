#pragma once

#include <QString>

#include <vector>

// A terminal-number table: row k numbers the k-th terminal of a component,
// column i is the numbering used when its terminal index is i. Every row has
// the same number of columns (9, 10 or 1).
using TerminalRow = std::vector<QString>;
using TerminalTable = std::vector<TerminalRow>;
// Tag prefixes; the first entry is the default tag of a new component.
using TagList = std::vector<QString>;

// The process-wide constant tables from which components take the numbers
// shown at their terminals and their default tag. Each table is built on first
// use (thread-safe) and never changes afterwards.
class MResource {
public:
    MResource() = delete;

    static const TerminalTable& terminalsNO();
    static const TerminalTable& terminalsNC();
    static const TerminalTable& terminalsCO();
    static const TerminalTable& terminalsNONC();
    static const TerminalTable& terminalsDelayNO();
    static const TerminalTable& terminalsDelayNC();
    static const TerminalTable& terminalsDelayCO();
    static const TerminalTable& terminalsThermalNO();
    static const TerminalTable& terminalsThermalNC();
    static const TerminalTable& terminalsThermalCO();
    static const TerminalTable& terminalsDelayOnNO();
    static const TerminalTable& terminalsDelayOnNC();
    static const TerminalTable& terminalsDelayOnCO();
    static const TerminalTable& terminalsDelayOnNONC();
    static const TerminalTable& terminalsDelayOffNO();
    static const TerminalTable& terminalsDelayOffNC();
    static const TerminalTable& terminalsDelayOffCO();
    static const TerminalTable& terminalsDelayOffNONC();
    static const TerminalTable& terminalsControlNO();
    static const TerminalTable& terminalsControlNC();
    static const TerminalTable& terminalsControlCO();
    static const TerminalTable& terminalsControlNONC();

    static const TagList& tagsContact();
    static const TagList& tagsContactor();
    static const TagList& tagsSwitch();
    static const TagList& tagsFuse();
    static const TagList& tagsBreaker();
    static const TagList& tagsMotor();
    static const TagList& tagsGenerator();
    static const TagList& tagsPowerSupply();
    static const TagList& tagsPhaseFailure();
};
