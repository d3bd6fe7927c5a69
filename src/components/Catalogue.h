#pragma once

#include <QString>

#include <memory>
#include <vector>

class Element;
class MProject;
class MVisual;

// The class-name registry: the one way the palette and the circuit-file
// reader turn a saved or chosen class name into a new component. The names
// are the components' persistent type keys, compared exactly.
namespace Catalogue {

using Factory = std::shared_ptr<Element> (*)(MProject* project, double x, double y);

// The factory of a class name, or null when no class bears it.
Factory factory(const QString& className);

// The number of columns of the terminal-number table a new component of
// the class has (the terminal indexes it accepts); 0 when it has no table or
// no class bears the name.
int terminalColumns(const QString& className);

// A new, fully shaped component of the named class (not yet in the
// project's list), or null for an unknown name.
std::shared_ptr<Element> create(const QString& className, MProject* project, double x, double y);

// Every registered class name, in registration order.
const std::vector<QString>& classNames();

// A new object of any class a circuit file or the palette names: a
// component, or a free text for "BaseText" (not a component, so not among
// classNames()). Null for an unknown name.
std::shared_ptr<MVisual> createVisual(const QString& className, MProject* project, double x, double y);

} // namespace Catalogue
