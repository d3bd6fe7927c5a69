#pragma once

class Connector;

// The wire router: turns a wire between two terminals into a grid-aligned
// route of axis-parallel segments. It holds no state; everything it reads and
// writes belongs to the wire and its terminals.
class ConnectorManager {
public:
    // Re-chooses the route's shape, lays out its segments from the terminals'
    // edge points and stub ends and the wire's route offsets, and gives every
    // segment its hit rectangle. The wire calls it when it is made and whenever
    // what it reads has changed (Connector::updateRoute).
    void routeConnector(Connector& wire) const;

    // Chooses the route's shape from the terminals' directions and positions.
    // A new shape replaces the segments and zeroes all eleven offsets; the
    // same shape keeps segments and offsets as they are.
    void chooseConnectorType(Connector& wire) const;

    // Appends n segments that cannot be dragged, all coordinates 0.
    void addSegments(Connector& wire, int n) const;
};
