#pragma once

#include <QString>
#include <memory>

class QWidget;
class TKBaseDatObjekt;

// What the object dialogs share.

// Copies the object into the dialog's own record; null clears the record.
void KopirujObjekt(TKBaseDatObjekt& kopie, const TKBaseDatObjekt* objekt);
// An ID as it goes into a statement: always a number, whatever the text held.
QString CisloId(const QString& id);
// Centres the form over the active window of the screen, if there is one.
void VycentrujNaAktivnim(QWidget& form);
