#pragma once

#include "platform/TObjectList.h"

#include <QString>

// A list of object records; the object model's list implements the removal.
class TKBaseDatObjList : public TObjectList {
public:
    using TObjectList::TObjectList;
    ~TKBaseDatObjList() override;

    // Removes every object whose ID equals the given one.
    virtual void OdeberPodleId(const QString& id) = 0;
};

// A list of relations; the object model's list implements the removal.
class TKBaseVazbyList : public TObjectList {
public:
    using TObjectList::TObjectList;
    ~TKBaseVazbyList() override;

    // Removes every relation whose relation ID equals the given one.
    virtual void OdeberPodleId(const QString& id) = 0;
};
