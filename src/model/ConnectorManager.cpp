#include "model/ConnectorManager.h"

// The choice of route and its layout come with the wire router.
void ConnectorManager::routeConnector(Connector&) {}
