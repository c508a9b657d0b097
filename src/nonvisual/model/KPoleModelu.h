#pragma once

#include <QMap>
#include <QString>

class TKSQLConnection;

// The fields of the system model as their list edits them: their order
// within the entity, the deletion mark, and the typed field a field takes
// its declaration from. Only a top administrator or a developer changes
// the model (the server refuses others).
namespace TKPoleModelu {

// Moves the field one place among its entity's fields in one call;
// false at the list's end (nothing changed).
bool Posun(TKSQLConnection& s, const QString& idPole, bool nahoru);
// The list's condition of the fields of the entity.
QString PodminkaEntity(qint64 idEntity);
bool JeKeSmazani(TKSQLConnection& s, const QString& idKomponenty);
// Marks the component for deletion or takes the mark back; the new mark.
bool PrepniSmazani(TKSQLConnection& s, const QString& idKomponenty);
// The typed field's columns by name (the data type by its code); empty
// when there is no such typed field.
QMap<QString, QString> TypovyField(TKSQLConnection& s, const QString& idTypu);

} // namespace TKPoleModelu
