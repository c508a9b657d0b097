#pragma once

#include <QString>
#include <memory>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TKBaseDatObjekt;

// What the object dialogs share.

// Copies the object into the dialog's own record; null clears the record.
void KopirujObjekt(TKBaseDatObjekt& kopie, const TKBaseDatObjekt* objekt);
// Centres the form over the active window of the screen, if there is one.
void VycentrujNaAktivnim(QWidget& form);
// Ends the row with the form's OK button, the default, and its cancel
// button; each closes the form with its result.
void PridejOkZrusit(QDialog& form, QHBoxLayout& radek, QPushButton* ok, QPushButton* zrusit);
