#pragma once

#include "components/setup/MResource.h"
#include "model/BaseConnector.h"
#include "model/Element.h"

#include <memory>
#include <vector>

class BaseContactControlled;

// A switching device: terminals joined by internal poles that conduct while
// closed. The on state (isOn) is brought into the poles by the two contact
// passes of every tick: opening before the rest, closing after the re-spread.
class BaseContact : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::CONTACT;

    BaseContact(MProject* project, double x, double y);
    ~BaseContact() override;

    CONTACT_TYPE contactType = CONTACT_TYPE::DEFAULT;
    ELEMENT_TYPE element_type = ELEMENT_TYPE::NO;
    // The internal poles in shape order; owned, never reordered.
    std::vector<std::shared_ptr<BaseConnector>> baseConnectors;
    // Terminal-number table; empty for devices whose terminals keep their names.
    TerminalTable terminals;
    bool isMake = true;
    CONTACT_TERMINALS contactTerminals = CONTACT_TERMINALS::NO;

    virtual void setContactType(CONTACT_TYPE t);
    // The opening pass (closing false) or the closing pass (closing true).
    virtual void applyContactState(bool closing);

    // Table rows the numbering uses: 2 for NO and NC, 3 for CON, 4 for NCNO.
    int numberedRows() const;
    // Only the four plain auxiliary contacts swap tables by contact type.
    bool isPlainAuxiliary() const;

    void resetState() override;
    void clearValues() override;
    void setTerminalIndex(std::int64_t index) override;
    void remove() override;
    void setOn(bool on) override;
};

// A device the user operates during a run (push button, switch, emergency
// stop, sensor, selector, isolator, fuse, breaker, overload relay). It passes
// its on state to the controlled contacts bound to it.
class BaseContactController : public BaseContact {
public:
    static constexpr std::uint64_t kKind = Kind::CONTACT_CONTROLLER;

    BaseContactController(MProject* project, double x, double y);

    // Bound while simulating: every controlled contact of equal tagNumber, in
    // project order. Not owning.
    std::vector<std::weak_ptr<BaseContactControlled>> contacts;

    void remove() override;
    void setOn(bool on) override;
};

// A contact driven by a coil or a controller of equal tag and number: the
// plain auxiliary contacts, the contactor poles and the delay contacts.
class BaseContactControlled : public BaseContact {
public:
    static constexpr std::uint64_t kKind = Kind::CONTACT_CONTROLLED;

    BaseContactControlled(MProject* project, double x, double y);

    bool isContactor = false;
};

// Passes an on state to every still existing contact of a binding list, in
// order, also when it did not change.
void passOnState(const std::vector<std::weak_ptr<BaseContactControlled>>& contacts, bool on);
