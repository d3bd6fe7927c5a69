#include "components/Catalogue.h"

#include "components/Arrows.h"
#include "components/BaseText.h"
#include "components/Buttons.h"
#include "components/Coils.h"
#include "components/Contacts.h"
#include "components/Generators.h"
#include "components/Junctions.h"
#include "components/Lamps.h"
#include "components/Motors.h"
#include "components/PowerSupply.h"
#include "components/Sources.h"
#include "components/Switches.h"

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
    // Arrows, supplies, lamps and sounders, and the break push button.
    {"ButtonNC", &make<ButtonNC>},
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
