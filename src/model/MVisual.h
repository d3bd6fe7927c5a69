#pragma once

#include "model/Enums.h"
#include "model/Kinds.h"
#include "model/MString.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <memory>

class MProject;
class Engine;
class MGraphics;
class Manager;
class ElementsSetup;
class QPainter;

// Root of everything drawn on the canvas: components, free texts, terminals
// and wires. Objects have identity only; they are found and removed by instance.
class MVisual : public std::enable_shared_from_this<MVisual> {
public:
    static constexpr std::uint64_t kKind = 0;

    // Which text renderings an object keeps: connectors show no text and
    // terminals no comment, so they do not carry the unused ones.
    enum class Texts { TagAndComment, TagOnly, None };

    explicit MVisual(MProject* project, Texts texts = Texts::TagAndComment);
    virtual ~MVisual();
    MVisual(const MVisual&) = delete;
    MVisual& operator=(const MVisual&) = delete;

    // Family bits (see Kind); tested by as<T>() and is<T>().
    std::uint64_t kinds = 0;
    // Weak reference to the owning project: cleared by remove(), and by the
    // project itself when it goes while the object is still in its list.
    // Declared next to kinds: the passes of a tick read both of every object.
    MProject* mProject = nullptr;

    bool isSelected = false;
    std::shared_ptr<MString> nsTagNumbet;
    std::shared_ptr<MString> nsComment;
    bool updateTags = false;
    double gridOffset = gridStep;
    bool isDrawable = true;
    double tag0X = 0, tag90X = 0, tag180X = 0, tag270X = 0;
    double tag0Y = 0, tag90Y = 0, tag180Y = 0, tag270Y = 0;
    QString className = QStringLiteral("MVisual");
    double marginHitTest = 15;
    std::int64_t iD = 0;
    double width = 0, height = 0;
    double cX = 0, cY = 0;
    double pX = 0, pY = 0;
    std::int64_t index0Terminals = 0;
    double index1Delay = 2.0;
    double index2DelayOn = 2.0;
    double index3DelayOff = 2.0;
    std::int64_t index4Rotation = 0;
    std::int64_t index5Color = 0;
    std::int64_t index6SensorType = 1;
    std::int64_t index7 = 0;
    double sizeTag = 0;
    double sizeComment = 28;
    double ofsComment = 30;
    bool isTagVisible = true;
    bool isMultiTags = false;
    bool isComment = true;
    double initWidth = 0, initHeight = 0;
    bool isRotatable = true;
    std::int64_t maxAdd = 1;
    std::int64_t max = 1;
    QRectF bounds{0, 0, 30, 30};
    QString tag;
    QString number;
    QString comment;
    QString tagNumber;
    BUILD_TYPE buildType = BUILD_TYPE::NONE;
    std::int64_t maxComment = 80;

    // The longest tag or number, and the longest comment or free text, that
    // is stored, in UTF-16 code units: far above anything the editor makes,
    // low enough that no text from a damaged file or a paste stalls a frame.
    // (A character count alone lets one letter with 100,000 combining marks
    // through.)
    static constexpr int maxTagUnits = 64;
    static constexpr int maxCommentUnits = 512;
    // A tag or number as stored: cut to maxTagUnits on a character boundary.
    static QString boundedTag(const QString& s);

    // Location is the top-left corner; every change goes through setLocation
    // so that subclasses can keep dependent geometry (terminals) in step.
    const QPointF& location() const { return location_; }
    void setLocation(const QPointF& p);
    void setLocation(double x, double y) { setLocation(QPointF(x, y)); }

    // Services of the owning project; null when the project or service is gone.
    Engine* engine() const;
    MGraphics* graphics() const;
    Manager* manager() const;
    ElementsSetup* elementsSetup() const;
    bool isSimulating() const;

    virtual void updateBoundsOrigin();
    virtual void drawInContext(QPainter* context, const QRectF& visible);
    virtual void buildPath(QPainter* context);
    // Back to the edit state, at the stop of a run.
    virtual void resetState();
    // A rest of the running circuit: the engine clears every value the run
    // spread (a supply point keeps its own) and calls this on every
    // component for what its family does besides, with its own objects: a
    // power supply switches off, a generator clears the outputs it drives.
    virtual void clearValues();
    virtual void remove();
    virtual bool hitTest(double x, double y);
    virtual void setTag(const QString& s);
    virtual void setNumber(const QString& s);
    virtual void refreshTexts();
    void setTagNumber(const QString& s);
    virtual void setComment(const QString& s);
    virtual void updateBoundsSize();
    virtual void setTerminalIndex(std::int64_t index);
    virtual void setDelay(double seconds);
    virtual void setDelayOn(double seconds);
    virtual void setDelayOff(double seconds);
    virtual void setRotationIndex(std::int64_t index);
    virtual QString toSaveLine();
    virtual void setSelected(bool b);

    // Lamp colour index, clamped to the six lamp colours.
    void setColorIndex(std::int64_t index);

    // Called when the project that owns this object is destroyed first.
    virtual void detachProject();

    // Delays are kept within what a circuit file holds: finite, with an
    // integer part in the 64-bit range.
    static double sanitizeDelay(double seconds);

protected:
    virtual void locationChanged() {}
    // Stores a comment cut to maxComment characters, and to maxCommentUnits
    // code units.
    void storeComment(const QString& s);
    // Renders the stored comment, in the selection colour or the given one.
    void renderComment(const platform::RGBA& color);

private:
    QPointF location_;
};

// An object that can be dragged.
class Selectable : public MVisual {
public:
    static constexpr std::uint64_t kKind = Kind::SELECTABLE;
    explicit Selectable(MProject* project, Texts texts = Texts::TagAndComment);

    double moveX = 0, moveY = 0;
    double lastX = 0, lastY = 0;
    bool isMoving = false;
    std::int64_t indexTag = 0;
    double X = 0, Y = 0;

    virtual void moveTo(double x, double y);
    virtual void beginMoveX(double x);
    virtual void beginMoveY(double y);
};

// A selectable object that turns in quarter turns about its centre.
class MView : public Selectable {
public:
    static constexpr std::uint64_t kKind = Kind::VIEW;
    MView(MProject* project, double x, double y);

    ROTATION rotation = ROTATION::R0;
    int offsetRotation = 0;

    virtual void updateSizeForRotation();
    void rotateNext();
    virtual void setRotation(ROTATION r);

    void buildPath(QPainter* context) override;
    void moveTo(double x, double y) override;
};

template <class T>
T* as(MVisual* v)
{
    return v && (v->kinds & T::kKind) == T::kKind ? static_cast<T*>(v) : nullptr;
}

template <class T>
const T* as(const MVisual* v)
{
    return v && (v->kinds & T::kKind) == T::kKind ? static_cast<const T*>(v) : nullptr;
}

template <class T>
bool is(const MVisual* v)
{
    return v && (v->kinds & T::kKind) == T::kKind;
}

inline int rotationIndex(ROTATION r) { return static_cast<int>(r); }
