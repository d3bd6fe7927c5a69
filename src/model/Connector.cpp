#include "model/Connector.h"

#include "files/IO.h"
#include "model/ConnectorManager.h"
#include "model/MArray.h"
#include "model/MProject.h"

Connector::Connector(MProject* project, Node* n1, Node* n2)
    : BaseConnector(project, n1, n2)
{
    kinds |= kKind;
    elementType = ELEMENT_TYPE::NONE;
    buildType = BUILD_TYPE::NONE;
    if (project && project->connectorManager)
        project->connectorManager->routeConnector(*this);
    isEnabled = true;
    if (isSimulating())
        connectorStateChanged(true);
    className = QStringLiteral("Connector");
    gridOffset = 30;
}

Connector::~Connector() = default;

void Connector::remove()
{
    // Taking the wire out of the list may drop the last owner: keep it alive
    // until this call returns.
    auto self = weak_from_this().lock();
    if (mProject) {
        const int i = MArray::indexOfObject(this, mProject->mVisuals);
        if (i >= 0)
            mProject->mVisuals.erase(mProject->mVisuals.begin() + i);
        segments.clear();
    }
    BaseConnector::remove();
    selectedSegment = nullptr;
}

QString Connector::toSaveLine()
{
    if (!mProject || !mProject->elementsSetup)
        return {};
    return IO::connectorLine(*this);
}
