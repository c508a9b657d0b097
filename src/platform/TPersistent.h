#pragma once

#include "platform/TObject.h"

#include <QString>

// Base of objects that can copy their state from one another. Assign asks the
// source to copy itself into this object when this object cannot read it.
class TPersistent : public TObject {
public:
    ~TPersistent() override;

    virtual void Assign(const TPersistent* source);
    // The class name as the system reports it in messages ("TStringList").
    virtual QString ClassName() const;

protected:
    virtual void AssignTo(TPersistent* dest) const;

private:
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
