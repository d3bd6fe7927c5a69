#include "components/BaseLamp.h"

BaseLamp::BaseLamp(MProject* project, double x, double y)
    : MLoad(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    maxAdd = 100;
    max = 600;
}

BaseAlarm::BaseAlarm(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    kinds |= kKind | Kind::DELAYED;
}

void BaseAlarm::updateLoad() {}

void BaseAlarm::updateTimer() {}

void BaseAlarm::resetState()
{
    Element::resetState();
    isFlashOn = false;
}
