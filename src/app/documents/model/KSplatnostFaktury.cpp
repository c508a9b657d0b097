#include "app/documents/model/KSplatnostFaktury.h"

namespace KSplatnostFaktury {

QDate ZakladSplatnosti(QChar zaklad, const TDatumyFaktury& datumy, bool platceDph, bool vydana, QChar zpUrcDatVystav,
                       const QDate& dnes)
{
    if (zaklad == u'P')
        return platceDph ? datumy.Plneni : datumy.Vznik;
    if (zaklad == u'U')
        return datumy.Vznik;
    if (vydana)
        return datumy.Vystaveni;
    if (zpUrcDatVystav == u'U')
        return datumy.Vznik;
    return datumy.Vznik.isValid() && datumy.Vznik > dnes ? datumy.Vznik : dnes;
}

TSplatnost ZobrazenaSplatnost(int dny, const QDate& datum, const QDate& zaklad, bool vystavena)
{
    if (vystavena)
        return {dny, datum, TRezimSplatnosti::Zadny};
    if (dny != 0)
        return PoZmeneDni(dny, zaklad);
    if (!datum.isValid())
        return {0, QDate(), TRezimSplatnosti::Zadny};
    return PoZmeneData(datum, zaklad);
}

TSplatnost PoZmeneDni(int dny, const QDate& zaklad)
{
    return {dny, zaklad.isValid() ? zaklad.addDays(dny) : QDate(), TRezimSplatnosti::Dny};
}

TSplatnost PoZmeneData(const QDate& datum, const QDate& zaklad)
{
    const int dny = datum.isValid() && zaklad.isValid() ? static_cast<int>(zaklad.daysTo(datum)) : 0;
    return {dny, datum, TRezimSplatnosti::Datum};
}

TSplatnost PoZmeneZakladu(const TSplatnost& puvodni, const QDate& zaklad)
{
    if (puvodni.Rezim == TRezimSplatnosti::Datum)
        return PoZmeneData(puvodni.Datum, zaklad);
    TSplatnost nova = PoZmeneDni(puvodni.Dny, zaklad);
    nova.Rezim = puvodni.Rezim;
    return nova;
}

TFormaUhrady PravidlaFormyUhrady(const QString& forma, bool vydana)
{
    TFormaUhrady pravidla;
    if (forma == QLatin1String("BP") || forma == QLatin1String("PK") || forma == QLatin1String("IN")) {
        pravidla.TridaUctu = QStringLiteral("OBSLDKBU");
        pravidla.Filtr = QStringLiteral("( SELECT NAB_VYD_FAKT_SLBUC from TSLBUC where ID_OBJCT = ID_SLBUC )");
        pravidla.PopisFiltru = QStringLiteral("Pouze účty určené k fakturaci");
        pravidla.LzeVolitUcet = true;
        pravidla.SymbolyEditovatelne = true;
        pravidla.UcetProtistrany = true;
    } else if (forma == QLatin1String("HO")) {
        pravidla.TridaUctu = QStringLiteral("OBSLDKPO");
        pravidla.LzeVolitUcet = true;
    } else if (forma == QLatin1String("SL") || forma == QLatin1String("DO")) {
        pravidla.TridaUctu = QStringLiteral("OBSLDK");
        pravidla.LzeVolitUcet = true;
        pravidla.SymbolyEditovatelne = vydana;
    } else {
        pravidla.TridaUctu = QStringLiteral("OBSLDK");
    }
    return pravidla;
}

} // namespace KSplatnostFaktury
