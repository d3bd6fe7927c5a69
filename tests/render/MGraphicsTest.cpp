#include "support/ModelFixtures.h"

#include "editor/Manager.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <gtest/gtest.h>

namespace {

TEST(MGraphicsTest, LineWidthFollowsTheZoomDownToAQuarterExceptWhileRenderingACapture)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    struct Case {
        double zoom;
        bool capturing, doing;
        double width;
    };
    const Case cases[] = {
        {1, false, false, 1}, {0.25, false, false, 1}, {0.1, false, false, 2.5},
        {0.1, true, false, 2.5}, {0.1, true, true, 1}, {4, false, false, 1},
    };
    for (const Case& c : cases) {
        f.project->manager->matrix = QTransform(c.zoom, 0, 0, c.zoom, 0, 0);
        g.isCapturing = c.capturing;
        g.isDoing = c.doing;
        EXPECT_DOUBLE_EQ(g.lineWidth(), c.width) << c.zoom;
    }
}

TEST(MGraphicsTest, PotentialsWithoutALayer)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    EXPECT_EQ(g.layerForValue(VALUE::L1), &g.PathL1);
    EXPECT_EQ(g.layerForValue(VALUE::PE), &g.PathPE);
    for (VALUE v : {VALUE::NONE, VALUE::ZERO, VALUE::MOTOR})
        EXPECT_EQ(g.layerForValue(v), nullptr);
}

TEST(MGraphicsTest, ResetEmptiesEveryLayerAndKeepsSixLampLayersFilledByWinding)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    g.pathGlobal.addRect(0, 0, 1, 1);
    g.pathColors[5].addRect(0, 0, 1, 1);
    g.PathCoilOn.addRect(0, 0, 1, 1);
    g.resetPaths();
    EXPECT_TRUE(g.pathGlobal.isEmpty());
    EXPECT_TRUE(g.pathColors[5].isEmpty());
    EXPECT_EQ(g.pathColors.size(), 6u);
    EXPECT_EQ(g.pathColors[5].fillRule(), Qt::WindingFill);
    EXPECT_EQ(g.PathCoilOn.fillRule(), Qt::WindingFill);
}

TEST(MGraphicsTest, ThemeChangeRerendersTexts)
{
    ProjectFixture f;
    auto e = f.add();
    e->setTag(QStringLiteral("-K"));
    e->setComment(QStringLiteral("fan"));
    f.project->mGraphics->setTheme(THEME::LIGHT);
    EXPECT_EQ(e->nsTagNumbet->nsString.color, MColors::colorTagsLight);
    EXPECT_EQ(e->nsComment->nsString.color, MColors::colorCommentLight);
    f.project->mGraphics->setTheme(THEME::DARK);
    EXPECT_EQ(e->nsTagNumbet->nsString.color, MColors::colorTagsDark);
}

TEST(MGraphicsTest, TextPathSkipsSpacesButOutlinesTheRest)
{
    ProjectFixture f;
    const QPainterPath one = f.project->mGraphics->textPath(QStringLiteral("A"), 18);
    const QPainterPath spaced = f.project->mGraphics->textPath(QStringLiteral("A A"), 18);
    EXPECT_FALSE(one.isEmpty());
    EXPECT_GT(spaced.boundingRect().width(), one.boundingRect().width());
    EXPECT_TRUE(f.project->mGraphics->textPath(QStringLiteral(" "), 18).isEmpty());
}

}
