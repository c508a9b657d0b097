/*
 * Keeps the columns of an address consistent while a row is edited: ZmenaPoleAdresy reacts to a
 * changed field, and MistoZPsc fills the place from a typed postcode. Both write through
 * NastavSloupec, which skips columns the row lacks.
 */
#include "app/contacts/KZavislostiAdresy.h"

#include "nonvisual/queries/KRegistrAdres.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"

namespace {

QString HodnotaSloupce(TDataSet& data, const char* sloupec)
{
    const TField* pole = data.FindField(QLatin1String(sloupec));
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

} // namespace

// Null and empty text count as equal, so clearing a null column writes nothing and sets off no
// further change events.
void NastavSloupec(TDataSet& data, const char* sloupec, const QString& hodnota)
{
    TField* pole = data.FindField(QLatin1String(sloupec));
    if (!pole || (pole->IsNull() ? QString() : pole->AsString()) == hodnota)
        return;
    if (hodnota.isEmpty())
        pole->Clear();
    else
        pole->SetAsString(hodnota);
}

bool ZmenaPoleAdresy(TDataSet& data, const TKSloupceAdresy& sloupce, const TField& pole, TKSQLConnection& session)
{
    const QString jmeno = pole.FieldName();
    if (jmeno == QLatin1String(sloupce.Stat)) {
        NastavSloupec(data, sloupce.Psc, {});
        NastavSloupec(data, sloupce.Kraj, {});
        NastavSloupec(data, sloupce.Okres, {});
    } else if (jmeno == QLatin1String(sloupce.Kraj)) {
        NastavSloupec(data, sloupce.Okres, {});
    } else if (jmeno == QLatin1String(sloupce.Psc)) {
        // Both start empty, so a lookup that finds no region or district clears the columns.
        QString kraj;
        QString okres;
        KrajOkresPsc(session, HodnotaSloupce(data, sloupce.Psc), HodnotaSloupce(data, sloupce.Stat), kraj, okres);
        // The region first: its change clears the district.
        NastavSloupec(data, sloupce.Kraj, kraj);
        NastavSloupec(data, sloupce.Okres, okres);
    } else {
        return false;
    }
    return true;
}

void MistoZPsc(TDataSet& data, const TKSloupceAdresy& sloupce, const QString& text, TKSQLConnection& session)
{
    // An empty text is the beginning of any postcode and would say nothing about the place.
    if (text.isEmpty())
        return;
    const QString misto = MistoPodlePsc(session, text, HodnotaSloupce(data, sloupce.Stat));
    if (!misto.isEmpty())
        NastavSloupec(data, sloupce.Misto, misto);
}
