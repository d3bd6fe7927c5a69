#pragma once

#include <QStringList>

#include <memory>

class MProject;
class MVisual;

// The editing commands of one circuit.
class MCommands {
public:
    explicit MCommands(MProject* project);

    MProject* mProject = nullptr;

    void updateContactTypes();
    // The tag-and-number texts of the item's numbering family, in list order.
    QStringList usedTagNumbers(const MVisual& item) const;
    // Adds a newly created component or free text to the circuit and selects it.
    void addElement(const std::shared_ptr<MVisual>& item);
};
