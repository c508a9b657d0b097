/*
 * Reads typed values out of a data set by column name, and evaluates a list of SQL expressions in
 * one round trip through the session's helper statement.
 */
#include "nonvisual/model/KModelData.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

QString SloupecText(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

int SloupecInt(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsInteger();
}

bool SloupecBool(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsBoolean();
}

TDateTime SloupecDatum(const TDataSet& data, const char* sloupec)
{
    return FromQDateTime(data.FieldByName(QLatin1String(sloupec))->AsDateTime());
}

// Only the first character counts; empty text gives a null QChar.
QChar SloupecZnak(const TDataSet& data, const char* sloupec)
{
    const QString text = SloupecText(data, sloupec);
    return text.isEmpty() ? QChar() : text.at(0);
}

// For "A" and "B" the statement is "SELECT A, B INTO :H0, :H1", and the results keep the order of
// vyrazy. The expressions enter as SQL text, not as bound values, and there must be at least one.
QStringList DejHodnoty(TKSQLConnection& session, const QStringList& vyrazy)
{
    QStringList promenne;
    for (qsizetype i = 0; i < vyrazy.size(); ++i)
        promenne << QStringLiteral(":H%1").arg(i);
    TKSQLQuovaStatement* stm = session.StmPomocny();
    // The statement comes from the session, so parameters of an earlier use are dropped first.
    stm->ClearParams();
    stm->SetStatement(QStringLiteral("SELECT %1 INTO %2").arg(vyrazy.join(QStringLiteral(", ")),
                                                              promenne.join(QStringLiteral(", "))));
    stm->Execute();
    QStringList hodnoty;
    for (qsizetype i = 0; i < vyrazy.size(); ++i)
        hodnoty << stm->ParamByName(QStringLiteral("H%1").arg(i))->AsString();
    return hodnoty;
}
