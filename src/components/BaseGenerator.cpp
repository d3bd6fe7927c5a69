/*
 * Clears the source terminals of a potential-producing element on reset and at rest through one
 * shared helper, leaving those already at NONE alone.
 */
#include "components/BaseGenerator.h"

BaseGenerator::BaseGenerator(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
}

void BaseGenerator::resetState()
{
    Element::resetState();
    clearSourceTerminals();
}

void BaseGenerator::clearValues() { clearSourceTerminals(); }

void BaseGenerator::clearSourceTerminals()
{
    for (const auto& n : nodeList)
        if (n->nature == NATURE::SOURCE && n->value != VALUE::NONE)
            n->setValue(VALUE::NONE);
}
