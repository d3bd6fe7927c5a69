/*
 * Turns class names into objects through one static table of entries, each holding a name, a
 * factory and a function that counts terminal columns. Lookups by name go through a hash built
 * from that table on first use, while the list of names is read from the table itself to keep its
 * order. Creation runs from createVisual to create to factory, and an unknown name comes out as
 * null. Free texts are handled ahead of the table because they are not Elements.
 */
#include "components/Catalogue.h"

#include "components/Arrows.h"
#include "components/BaseText.h"
#include "components/Breakers.h"
#include "components/Buttons.h"
#include "components/Coils.h"
#include "components/Contactors.h"
#include "components/Contacts.h"
#include "components/DelayContacts.h"
#include "components/Fuses.h"
#include "components/Generators.h"
#include "components/Isolators.h"
#include "components/Junctions.h"
#include "components/Lamps.h"
#include "components/Motors.h"
#include "components/OverloadRelays.h"
#include "components/PowerSupply.h"
#include "components/Selectors.h"
#include "components/Sources.h"
#include "components/Switches.h"
#include "components/TimerCoils.h"

#include <QHash>

#include <type_traits>
#include <utility>

namespace {

// Gives every class a plain function of the same signature, whose address fits Catalogue::Factory
// whatever the concrete type.
template <class T>
std::shared_ptr<Element> make(MProject* project, double x, double y)
{
    return Element::create<T>(project, x, y);
}

// Columns of the terminal-number table the class starts with; 0 when its
// terminals keep the names their shape gives them.
template <class T>
int terminalColumns()
{
    // Decided at compile time: the branch not taken is not instantiated, so classes whose row is
    // of another type, such as the coils, still compile here.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(T::kRow)>, ContactRow>) {
        const ContactRow& r = T::kRow;
        // The table pointer may be null and the table may be empty, so both are checked before
        // front(). The width of the first line stands for the whole table: a first line of four
        // names gives 4.
        return r.table && !r.table().empty() ? static_cast<int>(r.table().front().size()) : 0;
    } else {
        return 0;
    }
}

// A class becomes reachable by name only through an entry in kEntries. The columns are kept as a
// function, so a terminal table is not read until somebody asks for its width.
struct Entry {
    const char* name;
    Catalogue::Factory factory;
    int (*columns)();
};

// A class's entry: the name its row gives it, its factory and its columns.
template <class T>
constexpr Entry entry()
{
    // The name comes from the same row that sets the object's className, so a created object
    // carries the name it was looked up by.
    return {T::kRow.className, &make<T>, &terminalColumns<T>};
}

// One entry per concrete class, in registration order.
const Entry kEntries[] = {
    entry<ContactNO>(),
    entry<ContactNC>(),
    entry<ContactC_CO>(),
    entry<ContactNONC>(),
    entry<ButtonNO>(),
    entry<SwitchNO>(),
    entry<Junction>(),
    entry<Junction90>(),
    entry<Junction3>(),
    entry<Junction4>(),
    entry<Diode>(),
    entry<CoilK>(),
    entry<CoilKM>(),
    entry<SolenoidCoil>(),
    entry<CoilImpulse>(),
    // Switching devices not listed above, and the timer coils.
    entry<ContactDelayOnNO>(),
    entry<ContactDelayOnNC>(),
    entry<ContactDelayOnC_CO>(),
    entry<ContactDelayOnNCNO>(),
    entry<ContactDelayOffNO>(),
    entry<ContactDelayOffNC>(),
    entry<ContactDelayOffC_CO>(),
    entry<ContactDelayOffNCNO>(),
    entry<Contactor1>(),
    entry<Contactor2>(),
    entry<Contactor3>(),
    entry<Contactor4>(),
    entry<ButtonNC>(),
    entry<ButtonC_CO>(),
    entry<ButtonNONC>(),
    entry<ButtonCrossover2>(),
    entry<SwitchNC>(),
    entry<SwitchC_CO>(),
    entry<SwitchNONC>(),
    entry<SwitchCrossover2>(),
    entry<EmergencyNO>(),
    entry<EmergencyNC>(),
    entry<EmergencyC_CO>(),
    entry<EmergencyNONC>(),
    entry<SensorNO>(),
    entry<SensorNC>(),
    entry<SensorC_CO>(),
    entry<SensorNONC>(),
    entry<SwitchC_3P>(),
    entry<SwitchC_3P_O>(),
    entry<Isolator1>(),
    entry<Isolator2>(),
    entry<Isolator3>(),
    entry<Isolator4>(),
    entry<Fuse1>(),
    entry<Fuse2>(),
    entry<Fuse2N>(),
    entry<Fuse3>(),
    entry<Fuse4>(),
    entry<Fuse4N>(),
    entry<Breaker1>(),
    entry<Breaker2>(),
    entry<Breaker3>(),
    entry<Breaker4>(),
    entry<DBreaker1>(),
    entry<DBreaker2>(),
    entry<DBreaker4>(),
    entry<MBreaker1>(),
    entry<MBreaker2>(),
    entry<MBreaker2N>(),
    entry<MBreaker3>(),
    entry<MBreaker4>(),
    entry<MBreaker4N>(),
    entry<MTBreaker1>(),
    entry<MTBreaker2>(),
    entry<MTBreaker2N>(),
    entry<MTBreaker3>(),
    entry<MTBreaker4>(),
    entry<MTBreaker4N>(),
    entry<OverloadRelay1>(),
    entry<OverloadRelay2>(),
    entry<OverloadRelay3>(),
    entry<CoilDelayOn>(),
    entry<CoilDelayOff>(),
    entry<CoilDelayOnOff>(),
    entry<CoilFlasher>(),
    // Arrows, supplies, lamps and sounders.
    entry<ArrowSource>(),
    entry<ArrowDestination>(),
    entry<SourceL1>(),
    entry<SourceL2>(),
    entry<SourceL3>(),
    entry<SourceN>(),
    entry<SourcePE>(),
    entry<SourcePositive>(),
    entry<SourceNegative>(),
    entry<SourceGND>(),
    entry<SourceL1L2L3>(),
    entry<SourceL1L2L3N>(),
    entry<Battery>(),
    entry<Lamp>(),
    entry<FlashingLamp>(),
    entry<Horn>(),
    entry<Ring>(),
    entry<Buzzer>(),
    entry<Siren>(),
    entry<PowerSupply>(),
    entry<Generator3>(),
    entry<PhaseFailure>(),
    entry<Motor3ph>(),
    entry<Motor3ph_6p>(),
    entry<Motor3phDhalander>(),
    entry<Motor3phTwoSpeed>(),
    entry<Motor1ph>(),
    entry<MotorDC>(),
};

// Returns null for a name that is not registered. The match is exact: "ButtonNO" is found,
// "buttonno" is not.
const Entry* find(const QString& className)
{
    // Built once, on the first call. The stored pointers stay valid because kEntries is a static
    // array that never moves. Names must be unique: inserting a duplicate would replace the
    // earlier entry here, while classNames() would list both.
    static const QHash<QString, const Entry*> t = [] {
        QHash<QString, const Entry*> h;
        for (const Entry& e : kEntries)
            h.insert(QString::fromLatin1(e.name), &e);
        return h;
    }();
    return t.value(className, nullptr);
}

} // namespace

namespace Catalogue {

Factory factory(const QString& className)
{
    const Entry* e = find(className);
    return e ? e->factory : nullptr;
}

// For example, "MBreaker1" gives 0, since the breaker frame rows have a null table.
int terminalColumns(const QString& className)
{
    const Entry* e = find(className);
    return e ? e->columns() : 0;
}

std::shared_ptr<Element> create(const QString& className, MProject* project, double x, double y)
{
    // The null test matters, as calling through a null function pointer is undefined.
    const Factory f = factory(className);
    return f ? f(project, x, y) : nullptr;
}

// Walks the array rather than the hash, because QHash keeps no insertion order. The returned
// reference stays valid until the program's static objects are destroyed.
const std::vector<QString>& classNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> n;
        for (const Entry& e : kEntries)
            n.push_back(QString::fromLatin1(e.name));
        return n;
    }();
    return names;
}

std::shared_ptr<MVisual> createVisual(const QString& className, MProject* project, double x, double y)
{
    // Tested first: BaseText has no entry, so create() would return null for it.
    if (className == QLatin1String("BaseText"))
        return BaseText::create(project, x, y);
    return create(className, project, x, y);
}

} // namespace Catalogue
