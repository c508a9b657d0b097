/*
 * Reads a statement's rows through one cursor, whichever of two sources delivered them. A
 * constructor sets either FData or FBokem, and the readers branch on FData. Both pointers are
 * borrowed, so the source must outlive the cursor; NactiRadky ensures this by holding the source
 * in a local while the callback runs.
 */
#include "nonvisual/model/TKRadky.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/model/KModelData.h"
#include "platform/data/DBConsts.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

TKRadky::TKRadky(TDataSet& data)
    : FData(&data)
{
}

TKRadky::TKRadky(const TRowsBeside& radky)
    : FBokem(&radky)
{
    // When two columns share a name the later position wins, because insert replaces the earlier
    // one.
    for (int i = 0; i < radky.Columns().size(); ++i)
        FSloupce.insert(radky.Columns()[i].toLower(), i);
}

bool TKRadky::Eof() const
{
    return FData ? FData->Eof() : FRadek >= FBokem->Count();
}

void TKRadky::Next()
{
    if (FData)
        FData->Next();
    else
        ++FRadek;
}

int TKRadky::Sloupec(const char* sloupec) const
{
    const auto i = FSloupce.constFind(QString::fromLatin1(sloupec).toLower());
    if (i == FSloupce.cend())
        DatabaseError(DBMessage(DBConsts::SFieldNotFound, QString::fromLatin1(sloupec)));
    return *i;
}

QString TKRadky::Text(const char* sloupec) const
{
    return FData ? SloupecText(*FData, sloupec) : FBokem->Text(FRadek, Sloupec(sloupec));
}

int TKRadky::Cislo(const char* sloupec) const
{
    // For rows read beside, toInt gives 0 for text that is not a whole number.
    return FData ? SloupecInt(*FData, sloupec) : FBokem->Text(FRadek, Sloupec(sloupec)).toInt();
}

bool TKRadky::Ano(const char* sloupec) const
{
    return FData ? SloupecBool(*FData, sloupec) : FBokem->IsTrue(FRadek, Sloupec(sloupec));
}

bool TKRadky::JeNull(const char* sloupec) const
{
    return FData ? FData->FieldByName(QLatin1String(sloupec))->IsNull() : FBokem->IsNull(FRadek, Sloupec(sloupec));
}

QChar TKRadky::Znak(const char* sloupec) const
{
    const QString text = Text(sloupec);
    return text.isEmpty() ? QChar() : text.at(0);
}

void NactiRadky(TKSQLConnection* session, const QString& select, const TRadkyBokem& bokem,
    const std::function<void(TKRadky&)>& nacti)
{
    // A result read beside with no rows still counts as read, so the session is not asked again.
    if (const std::optional<TRowsBeside> radky = bokem ? bokem(select) : std::nullopt) {
        TKRadky r(*radky);
        nacti(r);
        return;
    }
    TKCteni cteni(session, select);
    TKRadky r(cteni.Data());
    nacti(r);
}
