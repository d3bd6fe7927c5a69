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

struct Entry {
    const char* name;
    Catalogue::Factory factory;
};

// One row per concrete class; the name is spelled exactly like the class.
const Entry kEntries[] = {
    {"ContactNO", &make<ContactNO>},
    {"ContactNC", &make<ContactNC>},
    {"ContactC_CO", &make<ContactC_CO>},
    {"ContactNONC", &make<ContactNONC>},
    {"ButtonNO", &make<ButtonNO>},
    {"SwitchNO", &make<SwitchNO>},
    {"Junction", &make<Junction>},
    {"Junction90", &make<Junction90>},
    {"Junction3", &make<Junction3>},
    {"Junction4", &make<Junction4>},
    {"Diode", &make<Diode>},
    {"CoilK", &make<CoilK>},
    {"CoilKM", &make<CoilKM>},
    {"SolenoidCoil", &make<SolenoidCoil>},
    {"CoilImpulse", &make<CoilImpulse>},
    // Switching devices not listed above, and the timer coils.
    {"ContactDelayOnNO", &make<ContactDelayOnNO>},
    {"ContactDelayOnNC", &make<ContactDelayOnNC>},
    {"ContactDelayOnC_CO", &make<ContactDelayOnC_CO>},
    {"ContactDelayOnNCNO", &make<ContactDelayOnNCNO>},
    {"ContactDelayOffNO", &make<ContactDelayOffNO>},
    {"ContactDelayOffNC", &make<ContactDelayOffNC>},
    {"ContactDelayOffC_CO", &make<ContactDelayOffC_CO>},
    {"ContactDelayOffNCNO", &make<ContactDelayOffNCNO>},
    {"Contactor1", &make<Contactor1>},
    {"Contactor2", &make<Contactor2>},
    {"Contactor3", &make<Contactor3>},
    {"Contactor4", &make<Contactor4>},
    {"ButtonNC", &make<ButtonNC>},
    {"ButtonC_CO", &make<ButtonC_CO>},
    {"ButtonNONC", &make<ButtonNONC>},
    {"ButtonCrossover2", &make<ButtonCrossover2>},
    {"SwitchNC", &make<SwitchNC>},
    {"SwitchC_CO", &make<SwitchC_CO>},
    {"SwitchNONC", &make<SwitchNONC>},
    {"SwitchCrossover2", &make<SwitchCrossover2>},
    {"EmergencyNO", &make<EmergencyNO>},
    {"EmergencyNC", &make<EmergencyNC>},
    {"EmergencyC_CO", &make<EmergencyC_CO>},
    {"EmergencyNONC", &make<EmergencyNONC>},
    {"SensorNO", &make<SensorNO>},
    {"SensorNC", &make<SensorNC>},
    {"SensorC_CO", &make<SensorC_CO>},
    {"SensorNONC", &make<SensorNONC>},
    {"SwitchC_3P", &make<SwitchC_3P>},
    {"SwitchC_3P_O", &make<SwitchC_3P_O>},
    {"Isolator1", &make<Isolator1>},
    {"Isolator2", &make<Isolator2>},
    {"Isolator3", &make<Isolator3>},
    {"Isolator4", &make<Isolator4>},
    {"Fuse1", &make<Fuse1>},
    {"Fuse2", &make<Fuse2>},
    {"Fuse2N", &make<Fuse2N>},
    {"Fuse3", &make<Fuse3>},
    {"Fuse4", &make<Fuse4>},
    {"Fuse4N", &make<Fuse4N>},
    {"Breaker1", &make<Breaker1>},
    {"Breaker2", &make<Breaker2>},
    {"Breaker3", &make<Breaker3>},
    {"Breaker4", &make<Breaker4>},
    {"DBreaker1", &make<DBreaker1>},
    {"DBreaker2", &make<DBreaker2>},
    {"DBreaker4", &make<DBreaker4>},
    {"MBreaker1", &make<MBreaker1>},
    {"MBreaker2", &make<MBreaker2>},
    {"MBreaker2N", &make<MBreaker2N>},
    {"MBreaker3", &make<MBreaker3>},
    {"MBreaker4", &make<MBreaker4>},
    {"MBreaker4N", &make<MBreaker4N>},
    {"MTBreaker1", &make<MTBreaker1>},
    {"MTBreaker2", &make<MTBreaker2>},
    {"MTBreaker2N", &make<MTBreaker2N>},
    {"MTBreaker3", &make<MTBreaker3>},
    {"MTBreaker4", &make<MTBreaker4>},
    {"MTBreaker4N", &make<MTBreaker4N>},
    {"OverloadRelay1", &make<OverloadRelay1>},
    {"OverloadRelay2", &make<OverloadRelay2>},
    {"OverloadRelay3", &make<OverloadRelay3>},
    {"CoilDelayOn", &make<CoilDelayOn>},
    {"CoilDelayOff", &make<CoilDelayOff>},
    {"CoilDelayOnOff", &make<CoilDelayOnOff>},
    {"CoilFlasher", &make<CoilFlasher>},
    // Arrows, supplies, lamps and sounders.
    {"ArrowSource", &make<ArrowSource>},
    {"ArrowDestination", &make<ArrowDestination>},
    {"SourceL1", &make<SourceL1>},
    {"SourceL2", &make<SourceL2>},
    {"SourceL3", &make<SourceL3>},
    {"SourceN", &make<SourceN>},
    {"SourcePE", &make<SourcePE>},
    {"SourcePositive", &make<SourcePositive>},
    {"SourceNegative", &make<SourceNegative>},
    {"SourceGND", &make<SourceGND>},
    {"SourceL1L2L3", &make<SourceL1L2L3>},
    {"SourceL1L2L3N", &make<SourceL1L2L3N>},
    {"Battery", &make<Battery>},
    {"Lamp", &make<Lamp>},
    {"FlashingLamp", &make<FlashingLamp>},
    {"Horn", &make<Horn>},
    {"Ring", &make<Ring>},
    {"Buzzer", &make<Buzzer>},
    {"Siren", &make<Siren>},
    {"PowerSupply", &make<PowerSupply>},
    {"Generator3", &make<Generator3>},
    {"PhaseFailure", &make<PhaseFailure>},
    {"Motor3ph", &make<Motor3ph>},
    {"Motor3ph_6p", &make<Motor3ph_6p>},
    {"Motor3phDhalander", &make<Motor3phDhalander>},
    {"Motor3phTwoSpeed", &make<Motor3phTwoSpeed>},
    {"Motor1ph", &make<Motor1ph>},
    {"MotorDC", &make<MotorDC>},
};

const QHash<QString, Catalogue::Factory>& table()
{
    static const QHash<QString, Catalogue::Factory> t = [] {
        QHash<QString, Catalogue::Factory> h;
        for (const Entry& e : kEntries)
            h.insert(QString::fromLatin1(e.name), e.factory);
        return h;
    }();
    return t;
}

} // namespace

namespace Catalogue {

Factory factory(const QString& className) { return table().value(className, nullptr); }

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
