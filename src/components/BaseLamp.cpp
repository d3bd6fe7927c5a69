/*
 * Gives lamps and sounders their terminals and symbol from a row, and supplies a timed sounder
 * base with empty load and timing steps. The row's sounder flag picks the set-up routine, and
 * without a row nothing is shaped or drawn.
 */
#include "components/BaseLamp.h"

#include "components/setup/ElementsSetup.h"

BaseLamp::BaseLamp(MProject* project, double x, double y)
    : MLoad(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    maxAdd = 100;
    max = 600;
}

void BaseLamp::setupShape()
{
    ElementsSetup* s = elementsSetup();
    if (!row || !s)
        return;
    const QString tag = QStringLiteral("-H"), x1 = QStringLiteral("X1"), x2 = QStringLiteral("X2");
    if (row->isSounder)
        s->setupSounder(this, tag, BUILD_TYPE::NUMBER, x1, x2);
    else
        s->setupTwoTerminalLoad(this, tag, BUILD_TYPE::NUMBER_COLOR, x1, x2);
}

void BaseLamp::buildPath(QPainter*)
{
    // A row may lack a symbol, in which case no path is built.
    if (row && row->symbol)
        buildSymbol(*this, row->symbol);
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
