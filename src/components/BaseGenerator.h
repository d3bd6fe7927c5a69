#pragma once

#include "model/Element.h"

// A component that produces potentials of its own while it runs, evaluated
// by the generator pass (updateGenerator).
class BaseGenerator : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::GENERATOR;

    BaseGenerator(MProject* project, double x, double y);

    // Every terminal is cleared, its control input too (see below).
    void resetState() override;
    // A rest: the control input too.
    void clearValues() override;

private:
    // The control input C1 is of nature SOURCE, which the common clearing
    // skips; but it feeds nothing, so a potential wired to it must not
    // outlive a rest or the run.
    void clearSourceTerminals();
};
