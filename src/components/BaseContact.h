#pragma once

#include "components/Component.h"
#include "components/ContactRow.h"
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
    Poles baseConnectors;
    // Terminal-number table; empty for devices whose terminals keep their names.
    TerminalTable terminals;
    bool isMake = true;
    CONTACT_TERMINALS contactTerminals = CONTACT_TERMINALS::NO;

    // What the concrete class is made of; null for a bare contact.
    const ContactRow* row = nullptr;

    // Whether a pole of `type`, `closed` or open, is switched by the opening
    // (closing false) or the closing pass while its contact is `on`: a
    // normally open pole closes with the contact, a normally closed one
    // opens; other poles are not the contact's to switch. A pole neither
    // pass switches is where the contact's state puts it.
    static bool poleSwitches(ELEMENT_TYPE type, bool on, bool closed, bool closing)
    {
        bool shouldClose = on;
        switch (type) {
        case ELEMENT_TYPE::NO: break;
        case ELEMENT_TYPE::NC: shouldClose = !on; break;
        default: return false;
        }
        return closing ? (shouldClose && !closed) : (!shouldClose && closed);
    }

    virtual void setContactType(CONTACT_TYPE t);
    // The opening pass (closing false) or the closing pass (closing true).
    virtual void applyContactState(bool closing);

    // The symbol routine and its arguments as the component would draw now;
    // none without a row, project or renderer.
    virtual std::optional<SymbolCall> symbolCall() const;
    // The symbol library's path of a call; `live` receives the live shapes
    // (an overload relay's trip box).
    QPainterPath symbolPath(const SymbolCall& call, MGraphics* live) const;

    // Table rows the numbering uses: 2 for NO and NC, 3 for CON, 4 for NCNO.
    int numberedRows() const;
    // Only the four plain auxiliary contacts swap tables by contact type.
    bool isPlainAuxiliary() const;

    // Runs the set-up call of the row.
    void setupShape() override;
    void buildPath(QPainter* context) override;
    void resetState() override;
    void setTerminalIndex(std::int64_t index) override;
    void remove() override;

protected:
    // Makes this object the class of the row (its shape and symbol).
    void useRow(const ContactRow& r) { row = &r; }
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

// The main poles of a contactor, driven by the coil of its tag and number.
class BaseContactor : public BaseContactControlled {
public:
    static constexpr std::uint64_t kKind = Kind::CONTACTOR;
    BaseContactor(MProject* project, double x, double y);
};

// Passes an on state to every still existing contact of a binding list, in
// order, also when it did not change.
void passOnState(const std::vector<std::weak_ptr<BaseContactControlled>>& contacts, bool on);
