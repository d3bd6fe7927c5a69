#pragma once

#include "model/Enums.h"
#include "model/MString.h"

#include <QPainterPath>
#include <QString>

#include <array>
#include <vector>

class MProject;
class Node;
class QPainter;

// The renderer of one circuit. Objects add geometry to its shared layers and
// texts to its queues; the renderer alone chooses colours and widths.
class MGraphics {
public:
    explicit MGraphics(MProject* project);

    THEME theme = THEME::DARK;
    bool isCapturing = false;

    std::vector<MString*> allTags0;
    std::vector<MString*> allTags90;
    std::vector<MString*> allNodeTags;
    std::vector<MString*> allComments0;
    std::vector<MString*> allComments90;
    std::vector<MString*> allText0;
    std::vector<MString*> allText90;
    std::vector<MString*> allLabelInside;

    MProject* mProject = nullptr;

    QPainterPath pathGlobal;
    QPainterPath pathSelected;
    QPainterPath pathNodeGlobal;
    QPainterPath pathNodeSelected;
    QPainterPath PathL1;
    QPainterPath PathL2;
    QPainterPath PathL3;
    QPainterPath PathN;
    QPainterPath PathPlus;
    QPainterPath PathNegative;
    QPainterPath PathPE;
    QPainterPath PathRotation;
    std::array<QPainterPath, 6> pathColors;
    QPainterPath PathCoilOn;
    QPainterPath PathSpeed1;
    QPainterPath PathFoul;
    // Scratch path: the geometry of the one object being drawn.
    QPainterPath MPath;
    bool isDoing = false;

    // The layer of a potential; null for NONE, ZERO and MOTOR, which have none.
    QPainterPath* layerForValue(VALUE v);

    double lineWidth() const;
    void resetPaths();
    void drawAlignmentGuides(QPainter& context, const Node& node);
    QPainterPath textPath(const QString& text, double size) const;
    void setTheme(THEME t);
};
