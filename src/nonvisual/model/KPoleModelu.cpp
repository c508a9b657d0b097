#include "nonvisual/model/KPoleModelu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace TKPoleModelu {

bool Posun(TKSQLConnection& s, const QString& idPole, bool nahoru)
{
    return s.DejSQLBool(QStringLiteral("SET :Result = Model_Posun_Pole(:<IdPole, :<Nahoru)"), false,
                        {SQLArgId(QStringLiteral("IdPole"), idPole), SQLArgBool(QStringLiteral("Nahoru"), nahoru)});
}

QString PodminkaEntity(qint64 idEntity)
{
    return QStringLiteral("ID_SMENT_SMFLD = ") + QString::number(idEntity);
}

bool JeKeSmazani(TKSQLConnection& s, const QString& idKomponenty)
{
    return s.DejSQLBool(QStringLiteral("SET :Result = (SELECT DELETED_SMKOM FROM TSMKOM WHERE ID_SMKOM = :<Id)"), false,
                        {SQLArgId(QStringLiteral("Id"), idKomponenty)});
}

bool PrepniSmazani(TKSQLConnection& s, const QString& idKomponenty)
{
    return s.DejSQLBool(QStringLiteral("SET :Result = Model_Prepni_Smazani(:<Id)"), false,
                        {SQLArgId(QStringLiteral("Id"), idKomponenty)});
}

QMap<QString, QString> TypovyField(TKSQLConnection& s, const QString& idTypu)
{
    TKCteni cteni(&s,
                  QStringLiteral("SELECT NAZEV_TECH_SMKOM, (SELECT KOD_SMDTT FROM TSMDTT WHERE ID_SMDTT = TYP_SMTFL) "
                                 "AS TYP_SMTFL, SIRKA_SMTFL, COLLATION_NAME_SMTFL, IGNORE_CASE_SMTFL, WIDE_CHAR_SMTFL "
                                 "from TSMTFL, TSMKOM where ID_SMTFL = :<IdTypu and ID_SMKOM = ID_SMTFL"),
                  {SQLArgId(QStringLiteral("IdTypu"), idTypu)});
    TDataSet& d = cteni.Data();
    QMap<QString, QString> udaje;
    if (d.IsEmpty())
        return udaje;
    for (int i = 0; i < d.FieldCount(); ++i) {
        const TField* pole = d.Fields()[i];
        udaje.insert(pole->FieldName().toUpper(), pole->AsString().trimmed());
    }
    return udaje;
}

} // namespace TKPoleModelu
