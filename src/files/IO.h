#pragma once

#include <QString>

class MVisual;
class Connector;

// Circuit text records.
namespace IO {
// The record of a component or free text, without its line feed.
QString elementLine(const MVisual& object);
// The record of a wire, without its line feed.
QString connectorLine(const Connector& wire);
}
