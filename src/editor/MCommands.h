#pragma once

#include <QStringList>

#include <memory>

class MProject;
class MVisual;

// The editing commands of one circuit: adding a new component with its
// per-class limit, automatic number, identifier and selection; deleting,
// reordering and turning the selection; and deriving the contact types of
// controlled contacts from their partners.
class MCommands {
public:
    explicit MCommands(MProject* project);

    MProject* mProject = nullptr;

    // Turns the selected component or free text to its next rotation.
    void rotateSelected();
    // The position of the object in the list by identity; -1 when absent.
    int indexOfVisual(const MVisual* visual) const;
    // Removes the selection from the circuit; a component takes its wires with it.
    void deleteSelected();
    void updateContactTypes();
    // The tag-and-number texts of the item's numbering family, in list order.
    QStringList usedTagNumbers(const MVisual& item) const;
    // The selection is drawn first and hit-tested last.
    void sendToBack();
    // The selection is drawn last and hit-tested first.
    void bringToFront();
    // Adds a newly created component or free text, unless the circuit has no
    // identifier left or its class is at its limit (a toast says so), or its
    // numbering family has no number left (dropped silently); a refused item
    // is unlinked.
    void addElement(const std::shared_ptr<MVisual>& item);
    // Gives an automatically numbered item the first number above start that
    // its family does not use; true when every number up to item.max is taken.
    bool autoNumber(MVisual& item, int start);

private:
    MVisual* selection() const;
};
