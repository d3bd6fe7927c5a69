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

#include <utility>

namespace {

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
    if constexpr (requires { T::kRecipe; }) {
        const ContactRecipe& r = T::kRecipe;
        return r.table && !r.table().empty() ? static_cast<int>(r.table().front().size()) : 0;
    } else {
        return 0;
    }
}

struct Entry {
    const char* name;
    Catalogue::Factory factory;
    int (*columns)();
};

template <class T>
constexpr Entry entry(const char* name)
{
    return {name, &make<T>, &terminalColumns<T>};
}

// One row per concrete class; the name is spelled exactly like the class.
const Entry kEntries[] = {
    entry<ContactNO>("ContactNO"),
    entry<ContactNC>("ContactNC"),
    entry<ContactC_CO>("ContactC_CO"),
    entry<ContactNONC>("ContactNONC"),
    entry<ButtonNO>("ButtonNO"),
    entry<SwitchNO>("SwitchNO"),
    entry<Junction>("Junction"),
    entry<Junction90>("Junction90"),
    entry<Junction3>("Junction3"),
    entry<Junction4>("Junction4"),
    entry<Diode>("Diode"),
    entry<CoilK>("CoilK"),
    entry<CoilKM>("CoilKM"),
    entry<SolenoidCoil>("SolenoidCoil"),
    entry<CoilImpulse>("CoilImpulse"),
    // Switching devices not listed above, and the timer coils.
    entry<ContactDelayOnNO>("ContactDelayOnNO"),
    entry<ContactDelayOnNC>("ContactDelayOnNC"),
    entry<ContactDelayOnC_CO>("ContactDelayOnC_CO"),
    entry<ContactDelayOnNCNO>("ContactDelayOnNCNO"),
    entry<ContactDelayOffNO>("ContactDelayOffNO"),
    entry<ContactDelayOffNC>("ContactDelayOffNC"),
    entry<ContactDelayOffC_CO>("ContactDelayOffC_CO"),
    entry<ContactDelayOffNCNO>("ContactDelayOffNCNO"),
    entry<Contactor1>("Contactor1"),
    entry<Contactor2>("Contactor2"),
    entry<Contactor3>("Contactor3"),
    entry<Contactor4>("Contactor4"),
    entry<ButtonNC>("ButtonNC"),
    entry<ButtonC_CO>("ButtonC_CO"),
    entry<ButtonNONC>("ButtonNONC"),
    entry<ButtonCrossover2>("ButtonCrossover2"),
    entry<SwitchNC>("SwitchNC"),
    entry<SwitchC_CO>("SwitchC_CO"),
    entry<SwitchNONC>("SwitchNONC"),
    entry<SwitchCrossover2>("SwitchCrossover2"),
    entry<EmergencyNO>("EmergencyNO"),
    entry<EmergencyNC>("EmergencyNC"),
    entry<EmergencyC_CO>("EmergencyC_CO"),
    entry<EmergencyNONC>("EmergencyNONC"),
    entry<SensorNO>("SensorNO"),
    entry<SensorNC>("SensorNC"),
    entry<SensorC_CO>("SensorC_CO"),
    entry<SensorNONC>("SensorNONC"),
    entry<SwitchC_3P>("SwitchC_3P"),
    entry<SwitchC_3P_O>("SwitchC_3P_O"),
    entry<Isolator1>("Isolator1"),
    entry<Isolator2>("Isolator2"),
    entry<Isolator3>("Isolator3"),
    entry<Isolator4>("Isolator4"),
    entry<Fuse1>("Fuse1"),
    entry<Fuse2>("Fuse2"),
    entry<Fuse2N>("Fuse2N"),
    entry<Fuse3>("Fuse3"),
    entry<Fuse4>("Fuse4"),
    entry<Fuse4N>("Fuse4N"),
    entry<Breaker1>("Breaker1"),
    entry<Breaker2>("Breaker2"),
    entry<Breaker3>("Breaker3"),
    entry<Breaker4>("Breaker4"),
    entry<DBreaker1>("DBreaker1"),
    entry<DBreaker2>("DBreaker2"),
    entry<DBreaker4>("DBreaker4"),
    entry<MBreaker1>("MBreaker1"),
    entry<MBreaker2>("MBreaker2"),
    entry<MBreaker2N>("MBreaker2N"),
    entry<MBreaker3>("MBreaker3"),
    entry<MBreaker4>("MBreaker4"),
    entry<MBreaker4N>("MBreaker4N"),
    entry<MTBreaker1>("MTBreaker1"),
    entry<MTBreaker2>("MTBreaker2"),
    entry<MTBreaker2N>("MTBreaker2N"),
    entry<MTBreaker3>("MTBreaker3"),
    entry<MTBreaker4>("MTBreaker4"),
    entry<MTBreaker4N>("MTBreaker4N"),
    entry<OverloadRelay1>("OverloadRelay1"),
    entry<OverloadRelay2>("OverloadRelay2"),
    entry<OverloadRelay3>("OverloadRelay3"),
    entry<CoilDelayOn>("CoilDelayOn"),
    entry<CoilDelayOff>("CoilDelayOff"),
    entry<CoilDelayOnOff>("CoilDelayOnOff"),
    entry<CoilFlasher>("CoilFlasher"),
    // Arrows, supplies, lamps and sounders.
    entry<ArrowSource>("ArrowSource"),
    entry<ArrowDestination>("ArrowDestination"),
    entry<SourceL1>("SourceL1"),
    entry<SourceL2>("SourceL2"),
    entry<SourceL3>("SourceL3"),
    entry<SourceN>("SourceN"),
    entry<SourcePE>("SourcePE"),
    entry<SourcePositive>("SourcePositive"),
    entry<SourceNegative>("SourceNegative"),
    entry<SourceGND>("SourceGND"),
    entry<SourceL1L2L3>("SourceL1L2L3"),
    entry<SourceL1L2L3N>("SourceL1L2L3N"),
    entry<Battery>("Battery"),
    entry<Lamp>("Lamp"),
    entry<FlashingLamp>("FlashingLamp"),
    entry<Horn>("Horn"),
    entry<Ring>("Ring"),
    entry<Buzzer>("Buzzer"),
    entry<Siren>("Siren"),
    entry<PowerSupply>("PowerSupply"),
    entry<Generator3>("Generator3"),
    entry<PhaseFailure>("PhaseFailure"),
    entry<Motor3ph>("Motor3ph"),
    entry<Motor3ph_6p>("Motor3ph_6p"),
    entry<Motor3phDhalander>("Motor3phDhalander"),
    entry<Motor3phTwoSpeed>("Motor3phTwoSpeed"),
    entry<Motor1ph>("Motor1ph"),
    entry<MotorDC>("MotorDC"),
};

const Entry* find(const QString& className)
{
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

int terminalColumns(const QString& className)
{
    const Entry* e = find(className);
    return e ? e->columns() : 0;
}

std::shared_ptr<Element> create(const QString& className, MProject* project, double x, double y)
{
    const Factory f = factory(className);
    return f ? f(project, x, y) : nullptr;
}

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
    if (className == QLatin1String("BaseText"))
        return BaseText::create(project, x, y);
    return create(className, project, x, y);
}

} // namespace Catalogue
