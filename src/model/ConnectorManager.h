#pragma once

class Connector;

// The wire router: turns a wire between two terminals into a grid-aligned
// route of segments.
class ConnectorManager {
public:
    void routeConnector(Connector& wire);
};
