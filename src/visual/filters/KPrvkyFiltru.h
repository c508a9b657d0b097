#pragma once

#include "platform/DateUtils.h"

#include <QVariant>

class QCheckBox;
class QDateEdit;
class QString;
class QWidget;
class TKComboCiselnik;
class TKComboUzivatel;
class TKEditObjekt;

// The controls that the filter frames share.

// A three-state box, grayed (no restriction) at the start.
QCheckBox* TristavovyBox(const QString& popisek, QWidget* parent);
// A two-state box, checked at the start.
QCheckBox* ZaskrtnutyBox(const QString& popisek, QWidget* parent);
// A date picker whose lowest date stands for none ("Neurčeno").
QDateEdit* DatumovyPicker(QWidget* parent);
// The picker's whole day, 0 for none.
TDateTime DatumPickeru(const QDateEdit* picker);
// A date parameter's value (days, a date, or ISO text) into the picker.
void NastavPicker(QDateEdit* picker, const QVariant& hodnota);
// A user combo of the session that is not mandatory: "<kdokoliv>" (ID
// "0") is no restriction, and a user not found stays none.
TKComboUzivatel* ComboUzivatelu(QWidget* parent);
// A code-list combo that is not mandatory: its nothing-chosen key is no
// restriction.
TKComboCiselnik* CiselnikFiltru(const QString& jmeno, QWidget* parent);
// An object edit that offers objects of the class.
TKEditObjekt* EditObjektu(const QString& kodTridy, QWidget* parent);
