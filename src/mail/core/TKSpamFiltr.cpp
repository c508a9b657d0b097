#include "mail/core/TKSpamFiltr.h"

#include "mail/core/TKPrijemMailu.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/KAntiSpam.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <gmime/gmime.h>

#include <algorithm>

namespace {

QString Velky(const QString& text)
{
    return text.trimmed().toUpper();
}

QString PriponaBezTecek(const QString& jmeno)
{
    const qsizetype tecka = jmeno.lastIndexOf(u'.');
    return tecka < 0 ? QString() : jmeno.mid(tecka + 1).remove(u'.');
}

QString ParametrPartu(const char* hodnota)
{
    return QString::fromUtf8(hodnota ? hodnota : "");
}

bool JeAdresatKonciNa(const QStringList& adresati, const QString& hodnota)
{
    return std::any_of(adresati.begin(), adresati.end(), [&](const QString& a) { return a.endsWith(hodnota); });
}

} // namespace

TKSpamFiltr::TKSpamFiltr(TKUserMailReceiver& prijimac, TKPrijemMailu& prijem)
    : FPrijimac(prijimac)
    , FPrijem(prijem)
    , FSession(prijimac.Connection())
{
}

bool TKSpamFiltr::TextovaPodminka(const QString& typ, const QString& hodnota, const QString& odesilatel,
    const QStringList& adresati, const QString& predmet)
{
    const QString h = Velky(hodnota);
    const QString od = Velky(odesilatel);
    QStringList komu;
    for (const QString& a : adresati)
        komu << Velky(a);
    if (typ == QLatin1String("OK"))
        return od.endsWith(h);
    if (typ == QLatin1String("OR"))
        return od == h;
    if (typ == QLatin1String("PK"))
        return JeAdresatKonciNa(komu, h);
    if (typ == QLatin1String("PR"))
        return komu.contains(h);
    if (typ == QLatin1String("SR"))
        return Velky(predmet) == h;
    if (typ == QLatin1String("SO"))
        return Velky(predmet).contains(h);
    return false;
}

bool TKSpamFiltr::JePredmetNedoruceni(const QString& predmet)
{
    static const char* const zacatky[] = {"Undeliverable mail", "Undelivered mail", "Undeliverable:",
        "Nondeliverable mail", "failure notice", "Returned mail", "Delivery failure", "Delivery status",
        "Mail delivery failed", "Delivery notification"};
    return std::any_of(std::begin(zacatky), std::end(zacatky),
        [&](const char* z) { return predmet.startsWith(QLatin1String(z), Qt::CaseInsensitive); });
}

bool TKSpamFiltr::ObsahujePrilohu(GMimeObject* part, const QString& hodnota, TKRezimPrilohy rezim)
{
    if (!part)
        return false;
    const QString jmena[] = {ParametrPartu(g_mime_object_get_content_type_parameter(part, "name")),
        ParametrPartu(g_mime_object_get_content_disposition_parameter(part, "filename")),
        ParametrPartu(g_mime_object_get_content_disposition_parameter(part, "name"))};
    const QString h = Velky(hodnota);
    for (const QString& jmeno : jmena) {
        if (jmeno.isEmpty())
            continue;
        if (rezim == rp_Jmeno ? Velky(jmeno) == h : Velky(PriponaBezTecek(jmeno)) == QString(h).remove(u'.'))
            return true;
    }
    if (GMIME_IS_MULTIPART(part)) {
        GMimeMultipart* multi = GMIME_MULTIPART(part);
        for (int i = 0; i < g_mime_multipart_get_count(multi); ++i)
            if (ObsahujePrilohu(g_mime_multipart_get_part(multi, i), hodnota, rezim))
                return true;
    }
    return false;
}

bool TKSpamFiltr::Existuje(const QString& sql, const QString& hodnota)
{
    return FSession->DejSQLBool(sql, false, {SQLArgText(QStringLiteral("Hodnota"), hodnota)});
}

QString TKSpamFiltr::TextovaCast()
{
    TKMimeMess& zprava = FPrijem.Zprava();
    zprava.AnalyzujZpravu();
    if (zprava.Telo() && zprava.TypTela() == u'T') {
        zprava.DekodujTelo(true);
        return zprava.TextTela();
    }
    if (zprava.Alternativa()) {
        zprava.DekodujAlternativu(true);
        return zprava.TextAlternativy();
    }
    return QString();
}

int TKSpamFiltr::Vyhodnot(const TKAntiSpamFiltr& filtr)
{
    const QString typ = Velky(filtr.Typ);
    const int prijem = filtr.Prijem.trimmed() == QLatin1String("P") ? 1 : 0;
    TKGlobInfo* gi = FPrijimac.GetGlobInfo();
    const auto id = [](const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; };
    if (typ == QLatin1String("EA")) {
        const bool znamy = !FOdesilatel.isEmpty()
            && FSession->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TELADR WHERE TYP_ELADR = 'E' "
                                                   "AND ADR_ELADR = :<Hodnota AND coalesce(ID_SUBJC_ELADR, 0) <> "
                                                   ":<NoNameOsoba AND coalesce(ID_SUBJC_ELADR, 0) <> :<NoNameOrgan)"),
                false,
                {SQLArgText(QStringLiteral("Hodnota"), FOdesilatel), SQLArgId(QStringLiteral("NoNameOsoba"), id(gi->IdNoNameOsoba)),
                    SQLArgId(QStringLiteral("NoNameOrgan"), id(gi->IdNoNameOrgan))});
        return znamy ? 1 : -1;
    }
    if (typ == QLatin1String("ED")) {
        const QString domena = FOdesilatel.section(u'@', 1);
        const bool znama = !domena.isEmpty()
            && FSession->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TSUBJC WHERE "
                                                   "lower(DOMENA_SUBJC) = lower(:<Hodnota) AND ID_SUBJC <> :<Organ AND "
                                                   "ID_SUBJC <> :<NoNameOrgan)"),
                false,
                {SQLArgText(QStringLiteral("Hodnota"), domena), SQLArgId(QStringLiteral("Organ"), id(gi->IdUserOrgan)),
                    SQLArgId(QStringLiteral("NoNameOrgan"), id(gi->IdNoNameOrgan))});
        return znama ? 1 : -1;
    }
    if (typ == QLatin1String("OL")) {
        const QString domena = FSession->DejSQLStr(
            QStringLiteral("SET :Result = (SELECT DOMENA_SUBJC FROM TSUBJC WHERE ID_SUBJC = :<Organ)"), QString(),
            {SQLArgId(QStringLiteral("Organ"), id(gi->IdUserOrgan))}).trimmed();
        const bool cizi = !domena.isEmpty() && FOdesilatel.endsWith(u'@' + domena, Qt::CaseInsensitive)
            && !Existuje(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TELADR WHERE TYP_ELADR = 'E' AND "
                                        "ADR_ELADR = :<Hodnota AND LOCAL_ELADR)"),
                FOdesilatel);
        return cizi ? 0 : -1;
    }
    if (typ == QLatin1String("VP")) {
        for (const QString& adresa : std::as_const(FAdresati))
            if (Existuje(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TELADR WHERE ADR_ELADR = :<Hodnota AND "
                                        "LOCAL_ELADR AND TYP_ELADR = 'E')"),
                    adresa))
                return -1;
        return 0;
    }
    if (typ == QLatin1String("FD")) {
        TKMimeMess& zprava = FPrijem.Zprava();
        const bool zprava_o_doruceni = zprava.DejTypMailu() == 1;
        if (!zprava_o_doruceni && !JePredmetNedoruceni(FPredmet))
            return -1;
        if (zprava_o_doruceni)
            return 1;
        zprava.AnalyzujZpravu();
        const QString odkaz = zprava.InReplyToId().isEmpty() ? zprava.ReferencesId() : zprava.InReplyToId();
        if (odkaz.isEmpty())
            return 0;
        // A notice about a mail sent from here passes to the next rules.
        return Existuje(QStringLiteral("SET :Result = Je_Odeslana_Zasilka(:<Hodnota)"), odkaz)
            ? -1
            : 0;
    }
    if (typ == QLatin1String("TO")) {
        const QString text = TextovaCast();
        return !text.isNull() && text.toUpper().contains(Velky(filtr.Hodnota)) ? prijem : -1;
    }
    if (typ == QLatin1String("AT") || typ == QLatin1String("AJ"))
        return ObsahujePrilohu(FPrijem.Zprava().MessagePart(), filtr.Hodnota, typ == QLatin1String("AJ") ? rp_Jmeno : rp_Pripona)
            ? prijem
            : -1;
    return TextovaPodminka(typ, filtr.Hodnota, FOdesilatel, FAdresati, FPredmet) ? prijem : -1;
}

TKVysledekSpamu TKSpamFiltr::JeToSpam()
{
    TKMimeMess& zprava = FPrijem.Zprava();
    const TKAntiSpamFiltr* rozhodl = nullptr;
    int vysledek = -1;
    std::vector<TKAntiSpamFiltr> filtry;
    try {
        // A mailbox's run reads the rules once; a change holds from the next run.
        filtry = TKDavka::Hodnota(FSession, QStringLiteral("TFSPAM"), [this] {
            return QVariant::fromValue(NactiAntiSpamFiltry(*FSession));
        }).value<std::vector<TKAntiSpamFiltr>>();
        // Without an active rule there is nothing to compare the mail with.
        if (std::none_of(filtry.begin(), filtry.end(), [](const TKAntiSpamFiltr& f) { return f.Aktivni; }))
            return vsp_Prijato;
        QString poznamka;
        FOdesilatel = FSession->DejEladrCistou(u'E', AdresaZTextu(FPrijem.Odesilatel()), poznamka);
        FPredmet = zprava.DejHlavickuZpravy("Subject");
        TSeznamAdresatu seznam(FSession);
        FPrijem.NaplnAdresaty(seznam);
        FAdresati.clear();
        for (int i = 0; i < seznam.Count(); ++i)
            FAdresati << seznam.Item(i).Adresa;
        for (const TKAntiSpamFiltr& filtr : filtry) {
            if (!filtr.Aktivni)
                continue;
            vysledek = Vyhodnot(filtr);
            if (vysledek >= 0) {
                rozhodl = &filtr;
                break;
            }
        }
    } catch (const std::exception& e) {
        // Nothing was decided yet: the mail is received.
        FPrijimac.BlokVyjimky(QStringLiteral("Ve funkci JeToSpam došlo k chybě:"), e);
        return vsp_Prijato;
    }
    if (!rozhodl)
        return vsp_Prijato;
    const QString typ = Velky(rozhodl->Typ);
    if (vysledek == 1) {
        FPrijimac.Zapis(QStringLiteral("Přijato díky podmínce ") + typ + QStringLiteral(" => ") + rozhodl->Hodnota);
        return vsp_Prijato;
    }
    FPrijimac.Zapis(QStringLiteral("# SPAM - odmítnuto díky podmínce ") + typ + QStringLiteral(" => ") + rozhodl->Hodnota);
    FPrijimac.Zapis(QStringLiteral("# RfcID     : ") + zprava.DejHlavickuZpravy("Message-Id"));
    FPrijimac.Zapis(QStringLiteral("# Odesílatel: ") + FPrijem.Odesilatel());
    FPrijimac.Zapis(QStringLiteral("# Subjekt   : ") + FPredmet);
    return Zaznamenej(*rozhodl) ? vsp_Odmitnuto : vsp_NelzeZaznamenat;
}

QString TKSpamFiltr::TextAdresatu()
{
    TSeznamAdresatu seznam(FSession);
    FPrijem.NaplnAdresaty(seznam);
    const QString crlf = QStringLiteral("\r\n");
    const auto druh = [&](const char* nadpis, TDruhKopieZasilky d) {
        QStringList radky;
        seznam.DejAdresy(radky, d, QStringLiteral("E"));
        return QLatin1String(nadpis) + crlf + radky.join(crlf);
    };
    QString text = druh(">>> To: <<<", k_dkOrig) + crlf + crlf + druh(">>> Cc: <<<", k_dkCopy) + crlf + crlf
        + druh(">>> Bcc: <<<", k_dkSlepa);
    for (const QString& radek : TKPrijemMailu::RozvinutaHlavicka(FPrijem.Zprava().DejHlavicku()))
        if (radek.startsWith(QLatin1String("X-Spam-Status:")))
            text += crlf + QString(47, u'=') + crlf + radek.trimmed();
    return text;
}

bool TKSpamFiltr::Zaznamenej(const TKAntiSpamFiltr& filtr)
{
    TKMimeMess& zprava = FPrijem.Zprava();
    try {
        const QString text = TextovaCast();
        FSession->ProvedSQL(
            QStringLiteral("INSERT into TXSPAM (EADR_SENDER_XSPAM, SUBJECT_XSPAM, TYPE_XSPAM, VALUE_XSPAM, RFCID_XSPAM, "
                           "ADDR_TO_XSPAM, TEXT_XSPAM, EML_DATA_XSPAM) values (:<ElAdr, :<Subjekt, :<TypSpamu, "
                           ":<HodnotaSp, :<RfcId, :<Adresati, :<Telo, :<EmlData)"),
            {SQLArgText(QStringLiteral("ElAdr"), FPrijem.Odesilatel().left(64)),
                SQLArgText(QStringLiteral("Subjekt"), FPredmet.left(64)),
                SQLArgText(QStringLiteral("TypSpamu"), Velky(filtr.Typ)),
                SQLArgText(QStringLiteral("HodnotaSp"), filtr.Hodnota.isEmpty() ? QStringLiteral("?") : filtr.Hodnota),
                SQLArgText(QStringLiteral("RfcId"), zprava.DejHlavickuZpravy("Message-Id").left(64)),
                SQLArgText(QStringLiteral("Adresati"), TextAdresatu()),
                text.isNull() ? TKSQLArg{QStringLiteral("Telo"), QVariant(), KT_STRING}
                              : SQLArgText(QStringLiteral("Telo"), text),
                SQLArgText(QStringLiteral("EmlData"), QString::fromUtf8(zprava.Text()))});
    } catch (const std::exception& e) {
        // Not recorded: the mail stays on the server for the next pass.
        FPrijimac.BlokVyjimky(QStringLiteral("Ve funkci JeToSpam došlo k chybě:"), e);
        return false;
    }
    try {
        FSession->ProvedSQL(QStringLiteral("UPDATE TFSPAM SET USE_COUNT_FSPAM = USE_COUNT_FSPAM + 1, "
                                           "DAT_LAST_USE_FSPAM = :<Ted WHERE ORDER_FSPAM = :<Poradi"),
            {SQLArgTimestamp(QStringLiteral("Ted"), QDateTime::currentDateTime()),
                SQLArgInt(QStringLiteral("Poradi"), filtr.Poradi)});
    } catch (const std::exception& e) {
        FPrijimac.BlokVyjimky(QStringLiteral("Ve funkci JeToSpam došlo k chybě:"), e);
    }
    return true;
}
