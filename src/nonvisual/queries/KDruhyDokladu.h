#pragma once

#include "nonvisual/framework/KWQueryExt.h"

#include <QString>
#include <QVariant>

class TField;
class TKWQueryTrida;

// What the document kinds that hang on a parent object share.

// Sets a flag for the life of the object, also when an exception leaves.
class TNastavenyPriznak {
public:
    explicit TNastavenyPriznak(bool& priznak) : FPriznak(priznak) { FPriznak = true; }
    ~TNastavenyPriznak() { FPriznak = false; }
    TNastavenyPriznak(const TNastavenyPriznak&) = delete;
    TNastavenyPriznak& operator=(const TNastavenyPriznak&) = delete;

private:
    bool& FPriznak;
};

// Writes the value only when it differs, so that no change handler runs
// needlessly, also into a field the user may not edit; null and empty text
// clear. Nothing without the field.
void ZapisPole(TField* pole, const QVariant& hodnota);

// The save of a document without its parent object (desk, warehouse, bank
// account): the focus goes to the parent, the user is told the text and
// the result is true, so that the caller stops the save.
bool ChybiOtec(TKWQueryTrida& query, const QString& zprava);

// An error box of the logged-in user about the query's current object.
void ChybaOObjektu(TKWQueryTrida& query, const QString& zprava);
