#include "model/MProject.h"

#include "components/setup/ElementsSetup.h"
#include "editor/MBuilder.h"
#include "editor/MCommands.h"
#include "editor/Manager.h"
#include "model/ConnectorManager.h"
#include "model/IScreen.h"
#include "platform/Numbers.h"
#include "platform/UserDefaults.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

#include <QStringList>

MProject::MProject(IScreen* screen)
{
    if (screen)
        activity = screen->weakReference();
    mGraphics = std::make_unique<MGraphics>(this);
    manager = std::make_unique<Manager>(this);
    elementsSetup = std::make_unique<ElementsSetup>(this);
    mCommands = std::make_unique<MCommands>(this);
    mainThread = std::make_unique<MainThread>(this);
    engine = std::make_unique<Engine>(this);
    mBuilder = std::make_unique<MBuilder>(this);
    connectorManager = std::make_unique<ConnectorManager>();
    const platform::UserDefaults& defaults = platform::UserDefaults::standard();
    isAlignmentVisible = defaults.boolForKey(QStringLiteral("keyIsAlignment"));
    isTerminalsVisible = defaults.boolForKey(QStringLiteral("keyIsTerminals"));
}

MProject::~MProject()
{
    releaseAll();
    // Objects someone else still holds must not point at a dead project.
    for (const auto& v : mVisuals)
        v->detachProject();
    mVisuals.clear();
}

void MProject::releaseAll()
{
    // The loop first, so no tick can run against half-released services.
    mainThread.reset();
    mGraphics.reset();
    manager.reset();
    elementsSetup.reset();
    mCommands.reset();
    engine.reset();
    mBuilder.reset();
    connectorManager.reset();
    activity.reset();
}

QString MProject::headerLine()
{
    if (!manager)
        return {};
    // The scale and shear entries are written as for the view zoomed by 2
    // about its centre; doubling is exact, so they are computed directly
    // instead of zooming the live view back and forth.
    const QTransform& m = manager->matrix;
    const QStringList fields = {
        QStringLiteral("13"),
        QString::number(mVisuals.size()),
        QString::number(currId),
        platform::formatDouble(2 * m.m11()),
        platform::formatDouble(2 * m.m21()),
        platform::formatDouble(m.dx()),
        platform::formatDouble(2 * m.m12()),
        platform::formatDouble(2 * m.m22()),
        platform::formatDouble(m.dy()),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("1"),
    };
    return fields.join(QLatin1Char('@')) + QLatin1Char('\n');
}

IScreen* MProject::screen() const { return activity.lock().get(); }

void MProject::requestRedraw()
{
    if (IScreen* s = screen())
        s->requestRedraw();
}
