#pragma once

#include "components/BaseContact.h"

// Plain auxiliary make contact.
class ContactNO : public BaseContactControlled {
public:
    ContactNO(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Plain auxiliary break contact.
class ContactNC : public BaseContactControlled {
public:
    ContactNC(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Plain auxiliary change-over contact.
class ContactC_CO : public BaseContactControlled {
public:
    ContactC_CO(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Plain auxiliary make-plus-break pair.
class ContactNONC : public BaseContactControlled {
public:
    ContactNONC(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
