#include "nonvisual/mail/KPostoupeniZasilky.h"

#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TAdresatZasilky.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/data/TParams.h"

namespace {

// The person, else the organisation ("0" is none).
QString IdSubjektu(const TAdresatZasilky& adresat)
{
    return adresat.IdOsoby.isEmpty() || adresat.IdOsoby == QLatin1String("0") ? adresat.IdOrganizace : adresat.IdOsoby;
}

QString PopisAdresata(TKSQLConnection& session, const TAdresatZasilky& adresat)
{
    QString nazev;
    try {
        nazev = session.DejNazevObjektu(IdSubjektu(adresat));
    } catch (std::exception&) {
        // The name only decorates the report; the address says who it was.
    }
    return nazev + QStringLiteral(" <") + adresat.Adresa + u'>';
}

qint64 PropojPrijemce(TKSQLConnection& session, const TPostoupeniZasilky& p, const QString& idSubjektu)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Email_propojit_prijemce"));
    proc->ParamByName(QStringLiteral("IdEmail"))->SetValue(p.IdEmail);
    proc->ParamByName(QStringLiteral("AviText"))->SetAsString(p.AviText);
    proc->ParamByName(QStringLiteral("PostupujeSe"))->SetAsBoolean(true);
    proc->ParamByName(QStringLiteral("IdSubjektu"))->SetValue(idSubjektu);
    proc->ParamByName(QStringLiteral("FeedBack"))->SetAsInteger(p.FeedBack);
    if (p.IdVazbySmazat.isEmpty())
        proc->ParamByName(QStringLiteral("IdVazbySmazat"))->Clear();
    else
        proc->ParamByName(QStringLiteral("IdVazbySmazat"))->SetValue(p.IdVazbySmazat);
    proc->Execute();
    return proc->ResultParam() ? proc->ResultParam()->AsLargeInt() : 0;
}

// Each contact on a line of its own, every line begun by CR LF.
QString Radky(const QStringList& kontakty)
{
    QString text;
    for (const QString& kontakt : kontakty)
        text += QStringLiteral("\r\n") + kontakt;
    return text;
}

} // namespace

QString TVysledekPostoupeni::Zprava() const
{
    QString text;
    if (!Postoupeno.isEmpty())
        text = QStringLiteral("Zásilka byla doručena (postoupena) těmto kontaktům:\r\n") + Radky(Postoupeno);
    if (Uspech())
        return text;
    if (!text.isEmpty())
        text += QStringLiteral("\r\n\r\n");
    text += QStringLiteral("Zásilku se nepodařilo postoupit kontaktu %1:\r\n%2").arg(Selhalo, Chyba);
    if (!Nezpracovano.isEmpty())
        text += QStringLiteral("\r\n\r\nNepostoupena zůstala ani těmto kontaktům:") + Radky(Nezpracovano);
    return text;
}

QString IdVazbyNedorucitelne(TKSQLConnection& session, const QString& idMailu, const QString& idUzivatele)
{
    const QVariant id = session.DejIdVazby(idMailu, idUzivatele, 15, QVariant());
    return id.isNull() || id.toLongLong() <= 0 ? QString() : id.toString();
}

TVysledekPostoupeni PostupZasilku(TKSQLConnection& session, const TPostoupeniZasilky& postoupeni,
                                  const TSeznamAdresatu& adresati)
{
    TVysledekPostoupeni vysledek;
    for (int i = 0; i < adresati.Count(); ++i) {
        const TAdresatZasilky& adresat = adresati.Item(i);
        const QString popis = PopisAdresata(session, adresat);
        if (!vysledek.Uspech()) {
            vysledek.Nezpracovano << popis;
            continue;
        }
        try {
            const qint64 schranka = PropojPrijemce(session, postoupeni, IdSubjektu(adresat));
            if (schranka > 0)
                session.ProvedSQL(QStringLiteral("UPDATE TVAPZA SET OPEN_CONFIRM_VAPZA = True where ID_VAPZA = :<Id"),
                                  {SQLArgInt(QStringLiteral("Id"), schranka)});
            vysledek.Postoupeno << popis;
        } catch (std::exception& e) {
            vysledek.Selhalo = popis;
            vysledek.Chyba = QString::fromUtf8(e.what());
        }
    }
    return vysledek;
}
