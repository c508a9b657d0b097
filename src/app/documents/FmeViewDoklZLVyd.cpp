/*
 * Sets the shared advance viewer up for issued advances and adds one step of its own to the dialog
 * shown after the first save. DoplnDalsiKroky offers the step when the order the advance was made
 * from is started, and ProvedDalsiKrok carries it out. Both look the order and its sum up anew
 * through the master object, so nothing is remembered between them.
 */
#include "app/documents/FmeViewDoklZLVyd.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryTridaDoklZL.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/FormatUtils.h"

TFmViewDoklZLVyd::TFmViewDoklZLVyd(QWidget* owner)
    : TFmViewDoklZaloha(owner, QStringLiteral("OBDOZLVY"), QStringLiteral("Odběratel"), QStringLiteral("OBDMSMBZ"))
{
    setObjectName(QStringLiteral("FmViewDoklZLVyd"));
}

void TFmViewDoklZLVyd::Registruj()
{
    RegistrujFakturu<TFmViewDoklZLVyd>(QStringLiteral("OBDOZLVY"), QStringLiteral("TFmViewDoklZLVyd"), QStringLiteral("Prohlížeč zálohového listu vydaného"));
}

QString TFmViewDoklZLVyd::IdObjednavkyMastera() const
{
    const TKDatObjekt* master = const_cast<TFmViewDoklZLVyd*>(this)->GetMasterObj();
    // GetMasterObj is not const, hence the cast. A missing master, or one that is no customer
    // order, gives an empty id.
    return master && master->KodTridy().startsWith(QLatin1String("OBDMSMBZ")) ? master->Id() : QString();
}

void TFmViewDoklZLVyd::DoplnDalsiKroky(QStringList& polozky)
{
    const KFaktury::TSumaObjednavky suma =
        KFaktury::SumaObjednavky(TDbZakl::Current().WDbLumravia(), IdObjednavkyMastera());
    if (!suma.Zahajena)
        return;
    QString mena = Hodnota("MENA_DOKLA");
    if (mena.isEmpty())
        mena = TDbZakl::Current().GlobInfo().OwnCurrency();
    // The text after the bar is the key the dialog hands back; it must stay equal to the one
    // ProvedDalsiKrok tests.
    polozky << QStringLiteral("Vytvořit řádek pro celkovou sumu objednávky (") + FormatCurr(QStringLiteral("#,##0.00"), suma.Suma)
                   + QLatin1Char(' ') + mena + QStringLiteral(")|OS");
}

bool TFmViewDoklZLVyd::ProvedDalsiKrok(const QString& volba)
{
    if (volba != QLatin1String("OS"))
        return false;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        const KFaktury::TSumaObjednavky suma = KFaktury::SumaObjednavky(session, IdObjednavkyMastera());
        TKWQueryTridaDoklZL* q = QueZaloha();
        const bool vcetneDph = TDbZakl::Current().GlobInfo().CenikCenyVcetneDph;
        // The callback returns base and tax for the kind druh; kind 0 takes the whole sum untaxed.
        // With prices including VAT the tax is cut out of the sum: 1210 with a tax of 210 gives
        // 1000 and 210. Otherwise the tax comes on top and the base stays 1210.
        KFaktury::VyplnRadekZalohy(session, Hodnota("ID_OBJCT"), QStringLiteral("Záloha na ") + suma.Cislo,
                                   [&](int druh) -> std::pair<Currency, Currency> {
                                       if (druh == 0)
                                           return {suma.Suma, Currency()};
                                       if (vcetneDph) {
                                           const Currency dph = q->DejDphShora(druh, suma.Suma);
                                           return {suma.Suma - dph, dph};
                                       }
                                       return {suma.Suma, q->DejDphZdola(druh, suma.Suma)};
                                   });
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PoPrvnimUlozeni"));
    }
    // True even after a reported error, for the key was this viewer's own.
    return true;
}
