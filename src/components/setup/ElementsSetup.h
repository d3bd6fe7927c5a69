#pragma once

#include "components/setup/MResource.h"
#include "model/Enums.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class MProject;
class Element;
class Node;
class BaseConnector;
class BaseContact;
class BaseJunction;
struct ContactShape;
struct SelectorShape;

// One terminal of a shape: its name, the side it leaves on at R0 and the R0
// position of its square, its nature and, for a supply point, the potential
// it holds from creation on.
struct TerminalSpot {
    const char* name;
    DIRECTION direction;
    double x0, y0;
    NATURE nature = NATURE::CONTACT;
    VALUE value = VALUE::NONE;
};

// An inside label of a shape: its text and size, and its position for each
// rotation (labels stay upright, so each rotation gives its own).
struct LabelSpot {
    const char* text;
    double size;
    double x0, y0, x90, y90, x180, y180, x270, y270;
};

// Where the tag is written in each rotation, relative to the component.
struct TagAnchors {
    double x0, y0, x90, y90, x180, y180, x270, y270;
};

// Gives a newly created component its shape: size, tag anchors, terminals,
// internal poles, numbering, default tag and inside labels. It holds no state
// of its own beyond the rotation list; everything it builds is stored in the
// component. Each operation runs once per component, when it is created.
//
// A terminal table argument passed as a pointer is optional (null: none); one
// passed by reference is required. Tag lists are never empty.
//
// The operations are plain member functions: nothing overrides them. Their
// bodies are grouped by family in ElementsSetup*.cpp.
class ElementsSetup {
public:
    explicit ElementsSetup(MProject* project);
    virtual ~ElementsSetup() = default;

    MProject* mProject = nullptr;
    // Turns a stored rotation index 0 to 3 into a rotation.
    std::vector<ROTATION> rotationList;

    // Arrows and supplies.
    void setupArrow(Element* e);
    void setupSingleSource(Element* e, const QString& label, VALUE value, double labelSize);
    void setupGroundSource(Element* e, VALUE value);
    void setupThreePhaseSource(Element* e);
    void setupThreePhaseNSource(Element* e);
    void setupGenerator(Element* e, BUILD_TYPE buildType, const TagList& tags);
    void setupPhaseFailure(Element* e, BUILD_TYPE buildType, const TagList& tags);
    void setupPowerSupply(Element* e, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);

    // Motors.
    void setupMotorDC(Element* e, BUILD_TYPE buildType, const TagList& tags);
    void setupMotorSixTerminal(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType);
    void setupMotorThreePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType);
    void setupMotorSinglePhase(Element* e, BUILD_TYPE buildType, const TagList& tags, MOTOR_TYPE motorType);

    // Contacts and multi-pole devices.
    void setupContactNC(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupContactNO(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupContactCO(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags);
    void setupContactNONC(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags);
    void setupTwoPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupCrossover(BaseContact* c, BUILD_TYPE buildType, const TerminalTable& table, const TagList& tags);
    void setupOverloadTwoPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupThreePole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupOverloadThreePole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupFourPole(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);

    // Selector switches.
    void setupSelector3(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupSelector3Off(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);

    // Circuit breakers.
    void setupBreaker1(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupBreaker2(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupBreaker3(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupBreaker4(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupMTBreaker1(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupMTBreaker2(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupMTBreaker3(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);
    void setupMTBreaker4(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags);

    // Junction pieces and the diode.
    void setupJunction(BaseJunction* j);
    void setupJunction90(BaseJunction* j);
    void setupJunction3(BaseJunction* j);
    void setupJunction4(BaseJunction* j);
    void setupDiode(BaseJunction* j);

    // Two-terminal loads (coils, lamps, battery) and sounders.
    void setupTwoTerminalLoad(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1, const QString& name2);
    void setupSounder(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1, const QString& name2);

    // The R90, R180 and R270 positions of a terminal square from its R0
    // position (top-left corner) in a W x H frame: its centre turns clockwise
    // with the component, which is H wide and W high when turned a quarter.
    struct Offsets {
        double x0, y0, x90, y90, x180, y180, x270, y270;
    };
    static Offsets rotatedOffsets(double x0, double y0, double width, double height);

protected:
    // Steps of the common recipe that every shape is made of.

    // The size part of the frame: size, initial size, centre, bounds.
    static void setSize(Element* e, double width, double height);
    static void setTagAnchors(Element* e, const TagAnchors& a);
    // Tag anchors R0 (0, H/2), R90 (H/2, 0), R180 (0, H/2), R270 (H/2, 0).
    static void setDefaultTagAnchors(Element* e);
    // The anchors of the 240-high motor and generator frames: 10 units
    // further out than the defaults when turned by 180 or 270 degrees.
    static constexpr TagAnchors kTurnedOutAnchors{0, 120, 120, 0, -10, 120, 120, -10};
    // Creates a terminal (iD = its position in nodeList, 1-based), appends it
    // and sets its four positions from the R0 position and the frame size.
    Node* addTerminal(Element* e, const QString& name, DIRECTION direction, NATURE nature, double x0, double y0);
    // Creates the terminals in order, each holding the potential it names.
    void addTerminals(Element* e, std::span<const TerminalSpot> spots);
    static void addLabel(Element* e, const QString& text, double size, const LabelSpot& at);
    static void addLabels(Element* e, std::span<const LabelSpot> labels);
    // Creates a pole (closed, kind NONE) between two terminals and appends it.
    BaseConnector* addPole(std::vector<std::shared_ptr<BaseConnector>>& poles, Node* node1, Node* node2);
    // Sets a pole to its rest state, reporting it while simulating, then its kind.
    static void setRestState(BaseConnector* pole, bool closed, ELEMENT_TYPE kind);
    // The symbol origin: pX as given, pY half the height.
    static void setSymbolOrigin(Element* e, double pX);
    // The first entry of the list as tag (nothing for an empty list).
    static void setDefaultTag(Element* e, const TagList& tags);

private:
    // The recipe shared by the contact and multi-pole shapes.
    void buildContactShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags,
                           const ContactShape& shape);
    // The recipe shared by the two selector shapes.
    void buildSelectorShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags,
                            const SelectorShape& shape);
    // The breaker family: N poles side by side in a frame of the given height.
    void buildBreakerShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags,
                           int poles, double height);
    // A junction piece: its frame and terminals, and a pole from the first
    // terminal to each other one.
    void buildJunctionShape(BaseJunction* j, double width, double height, std::span<const TerminalSpot> ends, double pX);
    // The two-terminal frame of the loads and sounders, W wide and 120 high,
    // its terminals over the point 60 from its left edge.
    void buildLoadShape(Element* e, double width, double pX, const QString& tag, BUILD_TYPE buildType,
                        const QString& name1, const QString& name2);
    // A supply point of W x 120 whose terminals hold their potentials.
    void buildSourceShape(Element* e, double width, std::span<const TerminalSpot> terminals,
                          std::span<const LabelSpot> labels, double pX);
    // A three-phase bar of 3 or 4 terminals (L3, L2, L1, N), 60 wide per terminal.
    void buildThreePhaseShape(Element* e, int terminals, double pX);
    // A 240 x 240 motor frame; the kind, where given, is recorded.
    void buildMotorShape(Element* e, std::optional<MOTOR_TYPE> motorType, BUILD_TYPE buildType, const TagList& tags,
                         const TagAnchors& anchors, std::span<const TerminalSpot> terminals,
                         std::span<const LabelSpot> labels);
};
