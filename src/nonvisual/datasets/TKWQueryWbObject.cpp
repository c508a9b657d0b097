/*
 * Finds one OBJTAB row by name and category, and reads or writes its DEFIN column. The command
 * text can be built only with a connection, so a name set earlier is just stored and Loaded builds
 * the text from it. Setting a name on an open query looks the object up at once; on a closed one
 * it only prepares the text.
 */
#include "nonvisual/datasets/TKWQueryWbObject.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

TKWQueryWbObject::TKWQueryWbObject(TComponent* owner) : TKWQuery(owner) {}

TKWQueryWbObject::~TKWQueryWbObject() = default;

void TKWQueryWbObject::Loaded()
{
    TKWQuery::Loaded();
    if (Connection())
        SetCommandText(PrikazDotazu());
}

// The object belongs to the connection's application, which is the
// session's current one: the server's SCHEMA_UUID names it.
QString TKWQueryWbObject::PrikazDotazu() const
{
    if (!Connection())
        return {};
    // The enumerator's position is the stored code, so the order of TWbObjectCateg must not
    // change: KNIHA with QV_CATEG_VIEW asks for OBJ_NAME = 'KNIHA' and CATEGORY = Chr(2).
    return QStringLiteral("SELECT * from OBJTAB where OBJ_NAME = ") + QuotedSQLStr(FWbObjectName)
           + QStringLiteral(" and CATEGORY = Chr(") + QString::number(int(FWbCateg))
           + QStringLiteral(") AND APL_UUID = SCHEMA_UUID");
}

void TKWQueryWbObject::SetWbObjectName(const QString& value)
{
    FWbObjectName = value.toUpper();
    const bool otevreno = Active();
    if (Connection())
        SetCommandText(PrikazDotazu());
    if (!otevreno)
        return;
    Open();
    // No row and several rows are treated alike, as the definition must come from exactly one
    // object.
    if (RecordCount() != 1) {
        MsgInternalError(this, QStringLiteral("SetWbObjectName"), QStringLiteral("Objekt %s v databázi neexistuje"),
                         kve_Velka, {value});
        Close();
    }
}

QString TKWQueryWbObject::Definice() const
{
    return Active() ? FieldByName(QStringLiteral("DEFIN"))->AsString() : QString();
}

void TKWQueryWbObject::SetDefinice(const QString& value)
{
    if (!Active()) {
        MsgInternalError(this, QStringLiteral("SetDefinice"),
                         QStringLiteral("Nelze měnit definici, protože Active=false"), kve_0);
        return;
    }
    Edit();
    FieldByName(QStringLiteral("DEFIN"))->SetAsString(value);
    Post();
}
