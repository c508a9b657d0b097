#pragma once

#include <QString>

class TKDatovySlovnik;
class TKSQLConnection;

// Translations of an object's texts into foreign languages (TOBLTX: one
// row per object, field and language) and the untranslated text they
// start from.

// The rows of one field of one object, the columns in the order a list
// shows them.
inline constexpr char SqlPrekladyUdaje[] =
    "select LANG_LANGS_OBLTX, PREKLAD_OBLTX, NAZEV_TECH_SMKOM_OBLTX, ID_OBJCT_OBLTX from TOBLTX "
    "WHERE NAZEV_TECH_SMKOM_OBLTX = :PAR_FIELDNAME AND ID_OBJCT_OBLTX = :PAR_IDOBJCT";

// The statement that reads the field's value of one object from the
// field's own table ("T" and the field name's last five characters, keyed
// by "ID_" and the same five). Only a field and table that the data
// dictionary knows are written into it, quoted; the object id is the bound
// value :<Id. An unknown field raises with the user's message.
QString SqlPuvodnihoTextu(const TKDatovySlovnik& slovnik, const QString& nazevFieldu);

// The field's current value of the object; empty when the object has no row.
QString DejPuvodniText(TKSQLConnection& session, const TKDatovySlovnik& slovnik, const QString& nazevFieldu,
                       const QString& idObjct);
