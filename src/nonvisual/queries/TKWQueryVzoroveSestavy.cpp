/*
 * Reads the TUVYHL rows of one type from another application's schema: the schema's name is built
 * into the statement, the type goes in as a parameter, and NastavTyp opens the result.
 */
#include "nonvisual/queries/TKWQueryVzoroveSestavy.h"

#include "kernel/sql/DialectText.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

TKWQueryVzoroveSestavy::TKWQueryVzoroveSestavy(TComponent* owner) : TKWQuery(owner)
{
    SetAplikaceMastera(QStringLiteral("_LUMRA_MASTER"));
}

QString TKWQueryVzoroveSestavy::Sql(const QString& aplikaceMastera)
{
    return QStringLiteral("select * from %1 where TYP_UVYHL=:Typ")
        .arg(DialectText::QuotedName(aplikaceMastera) + QStringLiteral(".TUVYHL"));
}

void TKWQueryVzoroveSestavy::SetAplikaceMastera(const QString& value)
{
    if (value == FAplikaceMastera)
        return;
    // The text cannot serve the old rows any longer; clearing FNacteno makes the next NastavTyp
    // read even the same type.
    Close();
    FAplikaceMastera = value;
    FNacteno = false;
    SetCommandText(Sql(value));
}

void TKWQueryVzoroveSestavy::NastavTyp(const QString& typ)
{
    if (FNacteno && typ == FTyp && Active())
        return;
    Close();
    FTyp = typ;
    // Only four characters are searched for, while FTyp keeps the whole text for the comparison
    // above.
    ParamByName(QStringLiteral("Typ"))->SetAsString(typ.left(4));
    Open();
    if (TField* id = FindField(QStringLiteral("ID_UVYHL")))
        id->SetVisible(false);
    FNacteno = true;
}

QString TKWQueryVzoroveSestavy::DejIdSestavy() const
{
    if (!Active() || IsEmpty())
        return QString();
    return FieldByName(QStringLiteral("ID_UVYHL"))->AsString();
}
