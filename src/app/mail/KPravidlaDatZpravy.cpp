/*
 * Derives display values for data messages: reference numbers ordered by direction, delivery
 * texts, the box id inside a sender string and the warning for a result code. The functions share
 * no state; DoruceniDatZpravy formats its times through TextOkamzikuDatZpravy. A missing message
 * body, an unset time or an unknown code gives an empty result, not an error.
 */
#include "app/mail/KPravidlaDatZpravy.h"

#include "nonvisual/datasets/TKDBDatovaZprava.h"
#include "nonvisual/mail/KIsdsTypy.h"
#include "nonvisual/mail/TKDatovaZprava.h"

TOdkazyDatZpravy OdkazyDatZpravy(const TKDatovaZprava& zprava, bool prijata)
{
    if (!zprava.dmDm)
        return {};
    const isds::tdmDm& dm = *zprava.dmDm;
    // The recipient's pair leads for a received message, the sender's for a sent one. The order
    // must match the fields of TOdkazyDatZpravy.
    if (prijata)
        return {dm.dmRecipientRefNumber, dm.dmRecipientIdent, dm.dmSenderRefNumber, dm.dmSenderIdent};
    return {dm.dmSenderRefNumber, dm.dmSenderIdent, dm.dmRecipientRefNumber, dm.dmRecipientIdent};
}

QString TextOkamzikuDatZpravy(const isds::TXsDateTime& okamzik)
{
    if (!okamzik.JeZadan())
        return {};
    return okamzik.Cas().toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

TDoruceniDatZpravy DoruceniDatZpravy(const TKDatovaZprava& zprava)
{
    TDoruceniDatZpravy doruceni;
    doruceni.Dodano = TextOkamzikuDatZpravy(zprava.dmDeliveryTime);
    // No rejection reads as a moment of year 2000 or before.
    const bool odmitnuta = zprava.dmRejectionTime.JeZadan() && zprava.dmRejectionTime.Cas().date().year() > 2000;
    // The label and the time below depend on the same flag, so a rejection time is never shown as
    // a delivery.
    doruceni.PopisekDoruceni = odmitnuta ? QStringLiteral("Odmítnuto") : QStringLiteral("Doručeno");
    doruceni.Doruceno = TextOkamzikuDatZpravy(odmitnuta ? zprava.dmRejectionTime : zprava.dmAcceptanceTime);
    doruceni.ZpusobDoruceni = zprava.GetAcceptanceTypeAsStr();
    return doruceni;
}

QString IdSchrankyOdesilatele(const QString& adresa)
{
    const int zacatek = adresa.indexOf(u'<');
    if (zacatek < 0)
        return adresa;
    const int konec = adresa.indexOf(u'>', zacatek + 1);
    // "X <abc>" gives "abc". Without the closing bracket the length is -1, which makes mid take
    // the rest.
    return adresa.mid(zacatek + 1, konec < 0 ? -1 : konec - zacatek - 1).trimmed();
}

QString VarovaniUlozeniDatZpravy(int kod)
{
    // The remainder drops multiples of 128, so 128 plus a code gives the same text as the code
    // alone.
    switch (kod % 128) {
    case TKDBDatovaZprava::BezOdesilatele:
        return QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat");
    case TKDBDatovaZprava::BezAdresata:
        return QStringLiteral("Zásilka nemá určeného adresáta - nelze odeslat");
    case TKDBDatovaZprava::ChybiPriloha:
        return QStringLiteral("Nepovedlo se zpracovat některou přílohu.\r\n\r\nZásilku nelze odeslat.");
    case TKDBDatovaZprava::BezPriloh:
        return QStringLiteral("Datová zpráva nemůže být odeslána pokud neobsahuje žádné přílohy!");
    case TKDBDatovaZprava::PrazdnyExport:
        return QStringLiteral("Nepodařilo se vytvořit exportní formát přílohy, zásilka nebude odeslána.");
    case TKDBDatovaZprava::RadekVEditaci:
        return QStringLiteral("Zásilka ještě nebyla uložena a je zde pokus o odeslání");
    default:
        return {};
    }
}
