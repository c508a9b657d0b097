#pragma once

#include <QFlags>
#include <QString>
#include <functional>

class TKDatovaTrida;
class TKSQLConnection;

// The objects of one class small enough for a list, or its templates, by
// name, as the object combos offer them: the class's own table joins the
// object table below the root; sub-classes are those whose code begins
// with the class's own.
enum TKOptionComboObjekt { ocoVcetnePodtrid = 0x1, ocoPouzeSablony = 0x2 };
Q_DECLARE_FLAGS(TKOptionsComboObjekt, TKOptionComboObjekt)
Q_DECLARE_OPERATORS_FOR_FLAGS(TKOptionsComboObjekt)

// The statement for the class, the options and the filter's expression
// (a condition of the dialect); the class code is the host variable KodTridy.
QString PrikazObjektuTridy(const TKDatovaTrida& trida, TKOptionsComboObjekt options, const QString& filtr);
// Hands each object's ID and name (a template's name) to polozka, by name;
// what was handed stays when the read fails and raises.
void CtiObjektyTridy(TKSQLConnection& session, const TKDatovaTrida& trida, const QString& kodTridy,
                     TKOptionsComboObjekt options, const QString& filtr,
                     const std::function<void(const QString& id, const QString& nazev)>& polozka);
