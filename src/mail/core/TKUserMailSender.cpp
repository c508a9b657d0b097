#include "mail/core/TKUserMailSender.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKOdesilaniIsds.h"
#include "mail/core/TZpravaZeServeru.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TKSmtpKlient.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString Crlf = QStringLiteral("\r\n");
// The value of FLAGS_EMAIL that marks a data-box message.
constexpr int PriznakDatoveZpravy = 64;

TKSQLArgs ArgId(qint64 id)
{
    return {SQLArgInt(QStringLiteral("Id"), id)};
}

} // namespace

// What one mail's sending has come to: the addressees the server refused
// and a failure text once something failed.
struct TKUserMailSender::TStavOdeslani {
    QString Odmitnute;
    QString Chyba;
    bool Uzavreno = false; // the server closed the session ("421")
    // The addressees passed since the last part the server took: marked
    // sent when the mail leaves the queue.
    QList<qint64> Neoznaceni;
    int Faxu = 0; // fax addressees not sent yet
};

TKUserMailSender::TKUserMailSender(TComponent* owner)
    : TKUserPostovniDemon(QStringLiteral("Odesílač"), owner)
{
}

TKUserMailSender::~TKUserMailSender() = default;

// ---- start and end

bool TKUserMailSender::StartujVsechno(int obdobi)
{
    bool vysledek = false;
    try {
        vysledek = ZacniStart(obdobi);
        if (!vysledek)
            return false;
        NactiServer();
        if (FRezimIsds != ri_Vypnuto) {
            FIsds = std::make_unique<TKOdesilaniIsds>(*this);
            FIsds->SetPristup(ZakladIsds());
            if (!OnZpracujDatovouZpravu)
                OnZpracujDatovouZpravu = [this](qint64 id) { FIsds->ZpracujDatovouZpravu50(id); };
        }
        if (FPouzeIsds)
            Zapis(QStringLiteral("Základní test připojení k SMTP serveru se neprovádí, parametrem /ISDSOnly je "
                                 "požadováno pouze odesílání do dat.schránky"));
        else
            // A server that cannot be reached now is tried again at every pass.
            TestSmtp();
    } catch (const std::exception& e) {
        BlokVyjimky(QStringLiteral("Ve funkci odesílače StartujVsechno došlo k chybě:"), e, QStringLiteral("    "));
    }
    return vysledek;
}

void TKUserMailSender::NactiServer()
{
    TKGlobInfo* gi = GetGlobInfo();
    FServer = MailServerSmtp(gi->DejPromennouStr(SekcePosty, QStringLiteral("SMTP_IP_ADDR")).trimmed(),
        gi->DejPromennouStr(SekcePosty, QStringLiteral("SMTP_IP_PORT")).trimmed(),
        gi->DejPromennouStr(SekcePosty, QStringLiteral("SMTP_NAME")),
        gi->DejPromennouStr(SekcePosty, QStringLiteral("SMTP_PASSW")));
    // The login goes over TLS (port 465, else STARTTLS) unless the
    // installation allows it in clear.
    FServer.JenSifrovane = !FPovolitNesifrovane;
    FServer.DuveryhodneCa = FDuveryhodneCa;
    FSmtp = std::make_unique<TKSmtpKlient>(FServer);
}

bool TKUserMailSender::TestSmtp()
{
    if (PrihlasSmtp()) {
        Zapis(QString(), false);
        Zapis(QStringLiteral("Proběhlo připojení k SMTP serveru") + Crlf
            + QStringLiteral("Parametry SMTP: %1, %2, %3").arg(FServer.Host).arg(FServer.Port).arg(FServer.Login));
        OdhlasSmtp();
        return true;
    }
    ZacniChybovyBlok();
    Zapis(QStringLiteral("Nepovedlo se připojit k SMTP serveru, proveďte konfiguraci odesílače"));
    Zapis(TextSocketu());
    UkonciChybovyBlok();
    return false;
}

bool TKUserMailSender::PrihlasSmtp()
{
    FChybaSpojeni.clear();
    try {
        if (FSmtp->Login())
            return true;
        FChybaSpojeni = FSmtp->PosledniChyba();
    } catch (const std::exception& e) {
        FChybaSpojeni = TextChyby(e);
        OdhlasSmtp();
    }
    return false;
}

void TKUserMailSender::OdhlasSmtp()
{
    try {
        FSmtp->Logout();
    } catch (const std::exception&) {
        // A connection that broke is just closed.
    }
}

QString TKUserMailSender::TextSocketu() const
{
    return !FChybaSpojeni.isEmpty() ? FChybaSpojeni : FSmtp->PosledniOdpoved();
}

QString TKUserMailSender::TextOdpovedi() const
{
    return QStringLiteral("*** ") + FSmtp->PosledniOdpoved() + Crlf + QStringLiteral("*** ") + FSmtp->RozsirenyStav();
}

void TKUserMailSender::UkonciVsechno()
{
    if (FSmtp)
        OdhlasSmtp();
    FSmtp.reset();
    Zapis(QStringLiteral("TKUserMailSender.UkonciVsechno"));
    TKUserLumra::UkonciVsechno();
    if (Connection())
        Connection()->SetConnected(false);
}

// ---- the pass

void TKUserMailSender::ZpracujFrontu()
{
    TKSQLConnection* session = Connection();
    if (session->IsServerDown()) {
        Zapis(QStringLiteral("Procedura ZpracujFrontu neproběhne, není spojení s SQLserverem"));
        return;
    }
    try {
        if (!SmiPracovat(QStringLiteral("Odeslání zásilek na SMTP odloženo")) || !JeServerStabilni())
            return;
        ZpracujMaily120();
        ZpracujZarazene();
        if (FIsds)
            FIsds->ZpracujOdeslane();
    } catch (const std::exception& e) {
        if (JeZtrataServeru(e) || session->IsServerDown())
            return;
        BlokVyjimky(QStringLiteral("V proceduře ZpracujFrontu došlo k chybě:"), e, QStringLiteral("    "));
    }
}

void TKUserMailSender::ZpracujZarazene()
{
    const QJsonArray fronta = Json(QStringLiteral("SELECT Email_Fronta_Odesilani()"), {}).array();
    if (fronta.isEmpty()) {
        Zapis(QStringLiteral("Schránka s e-maily je prázdná."), true, cl_Okno);
        return;
    }
    Zapis(QString(55, u'='), false);
    Zapis(QStringLiteral("Počet zásilek ve frontě : %1. Start zpracování.").arg(fronta.size()));
    QList<qint64> maily;
    for (const QJsonValue& radek : fronta)
        if (!(radek[1].toInt() & PriznakDatoveZpravy))
            maily << qint64(radek[0].toDouble());
    // Data-box messages do not wait for the SMTP server.
    const bool smtp = !FPouzeIsds && !maily.isEmpty();
    const bool prihlaseno = smtp && PrihlasSmtp();
    if (smtp && !prihlaseno) {
        ZacniChybovyBlok();
        Zapis(QStringLiteral("*** Connect Error"));
        Zapis(TextSocketu());
        UkonciChybovyBlok();
    }
    if (prihlaseno)
        Zapis(QStringLiteral("Connect OK, IP=%1,  Port=%2").arg(FServer.Host).arg(FServer.Port));
    struct TOdhlaseni {
        TKUserMailSender* Odesilac;
        bool Prihlasen;
        ~TOdhlaseni()
        {
            // What was read ahead and not sent is read again next time.
            Odesilac->FPredctene.clear();
            if (Prihlasen)
                Odesilac->OdhlasSmtp();
        }
    } odhlaseni{this, prihlaseno};
    qsizetype poradiMailu = 0;
    for (const QJsonValue& radek : fronta) {
        const qint64 id = qint64(radek[0].toDouble());
        const int priznaky = radek[1].toInt();
        if (priznaky & PriznakDatoveZpravy) {
            if (OnZpracujDatovouZpravu)
                OnZpracujDatovouZpravu(id);
            else
                Zapis(QStringLiteral("Datová zpráva %1 zůstává ve frontě, datová schránka je vypnuta (/ISDS=OFF).").arg(id));
        } else if (FPouzeIsds) {
            // Mails wait for a sender that sends them, not leave the queue unsent.
            Zapis(QStringLiteral("Zásilka %1 zůstává ve frontě, je nastaveno /ISDSOnly, odesílá se pouze do ISDS.").arg(id));
        } else if (!prihlaseno) {
            // The mails wait for the next pass's login.
            continue;
        } else {
            Predcti(maily, poradiMailu++);
            const TVysledek vysledek = OdesliMail(id);
            Zapis(QStringLiteral("-----------"), false);
            if (vysledek == vo_Preruseno) {
                Zapis(QStringLiteral("** Spojení se SMTP serverem se přerušilo, zbylé zásilky zůstávají ve frontě "
                                     "do dalšího průchodu"));
                break;
            }
            continue;
        }
        Zapis(QStringLiteral("-----------"), false);
    }
}

void TKUserMailSender::ZpracujMaily120()
{
    if (FPouzeIsds) {
        Zapis(QStringLiteral("Procedura ZpracujMaily120 neproběhne, je nastaveno /ISDSOnly, odesílá se pouze do ISDS."));
        return;
    }
    HlaseniPodpore();
    for (const QJsonValue& id : Json(QStringLiteral("SELECT Email_Vytvorene()"), {}).array())
        SestavVytvoreny(qint64(id.toDouble()));
}

void TKUserMailSender::HlaseniPodpore()
{
    try {
        TKSQLConnection* session = Connection();
        // No address is built in: the installation names it, else the
        // messages wait.
        QString adresa = session->GetPropertyValueEx(QStringLiteral("@LUMRAVIA"), QStringLiteral("ElAdrTechPodpora"), 0).trimmed();
        if (adresa.isEmpty())
            adresa = FAdresaPodpory;
        const QString uvod = QStringLiteral("%1(%2): ").arg(session->ServerName(),
            GetGlobInfo()->DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA")));
        const QJsonObject vysledek = Json(QStringLiteral("SELECT Email_Hlaseni_Podpore(:<Komu, :<Uvod)"),
            {SQLArgText(QStringLiteral("Komu"), adresa), SQLArgText(QStringLiteral("Uvod"), uvod)})
                                         .object();
        for (const QJsonValue& predmet : vysledek[u"vytvoreno"].toArray())
            Zapis(QStringLiteral("Ve funkci ZpracujMaily120 se provedla tvorba mailu: %1 (komu: %2)")
                      .arg(predmet.toString(), adresa));
        const int cekaji = vysledek[u"cekaji"].toInt();
        if (cekaji > 0 && !FPodporaBezAdresyHlasena) {
            FPodporaBezAdresyHlasena = true;
            Zapis(QStringLiteral("Zprávy pro technickou podporu (%1) se neodesílají, není nastavena adresa technické "
                                 "podpory (ElAdrTechPodpora).")
                      .arg(cekaji));
        }
    } catch (const std::exception& e) {
        if (JeZtrataServeru(e) || Connection()->IsServerDown())
            throw;
        BlokVyjimky(QStringLiteral("Ve funkci ZpracujMaily120, odesílající maily podle _sysext.THLMSG, došlo k chybě "
                                   "(nejspíš při volání Create_Email) :"),
            e, QStringLiteral("    "));
    }
}

void TKUserMailSender::SestavVytvoreny(qint64 id)
{
    try {
        const QJsonObject z = Json(QStringLiteral("SELECT Email_Vytvoreny_K_Sestaveni(:<Id)"), ArgId(id)).object();
        if (z.isEmpty())
            return;
        TZpravaZeServeru zprava{id, z[u"odesilatel"].toString(), {}, z[u"predmet"].toString(), z[u"telo"].toString()};
        for (const QJsonValue& a : z[u"adresati"].toArray())
            zprava.Adresati << a.toString();
        // The author learns why, as the client's check would tell him.
        const QString duvod = zprava.Odesilatel.isEmpty()
            ? QStringLiteral("Zásilka nemá určeného odesílatele - nelze odeslat (%1)").arg(z[u"od"].toString())
            : zprava.Adresati.isEmpty() ? QStringLiteral("Zásilka nemá určeného adresáta - nelze odeslat") : QString();
        if (!duvod.isEmpty()) {
            Zapis(QString(21, u'-'), false);
            Zapis(QStringLiteral("Zásilka e-mail \"%1\" (ID=%2) nejde odeslat.").arg(zprava.Predmet).arg(id));
            Zapis(QStringLiteral("Zásilka je vrácena do rozpracovaných zásilek."));
            Zapis(QString(21, u'-'), false);
            VratDoKonceptu(id, duvod);
            return;
        }
        if (Connection()->DejSQLBool(QStringLiteral("SET :Result = Email_Vytvoreny_Zarad(:<Id, :<Zprava, :<RfcId)"), false,
                {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Zprava"), QString::fromUtf8(zprava.Zprava())),
                    SQLArgText(QStringLiteral("RfcId"), zprava.RfcId())}))
            Zapis(QStringLiteral("Zásilka %1 vytvořená na serveru je sestavena a zařazena k odeslání: %2")
                      .arg(id)
                      .arg(zprava.Predmet));
    } catch (const std::exception& e) {
        if (JeZtrataServeru(e) || Connection()->IsServerDown())
            throw;
        // It stays as it is, for the next pass.
        BlokVyjimky(QStringLiteral("Ve funkci ZpracujMaily120 došlo k chybě u zásilky %1:").arg(id), e,
            QStringLiteral("    "));
    }
}

void TKUserMailSender::Predcti(const QList<qint64>& maily, qsizetype od)
{
    // Few enough that the last one read is still fresh when its turn comes.
    constexpr qsizetype Davka = 25;
    if (od >= maily.size() || FPredctene.contains(maily[od]))
        return;
    QStringList ids;
    for (qsizetype i = od; i < maily.size() && ids.size() < Davka; ++i)
        ids << QString::number(maily[i]);
    const QJsonObject nactene = Json(QStringLiteral("SELECT Email_K_Odeslani_Davka(:<Ids)"),
        {SQLArgText(QStringLiteral("Ids"), ids.join(u','))})
                                    .object();
    for (auto it = nactene.begin(); it != nactene.end(); ++it)
        FPredctene.insert(it.key().toLongLong(), it.value().toObject());
}

QJsonObject TKUserMailSender::Zasilka(qint64 id)
{
    if (FPredctene.contains(id))
        return FPredctene.take(id);
    return Json(QStringLiteral("SELECT Email_K_Odeslani(:<Id)"), ArgId(id)).object();
}

void TKUserMailSender::Dokonci(qint64 id, const TStavOdeslani& stav)
{
    // Faxes are not sent here: a mail with fax addressees waits for them
    // rather than leave the queue as if they had it.
    if (stav.Faxu > 0) {
        OznacOdeslane(id, stav.Neoznaceni);
        Zapis(QStringLiteral("Zásilka %1 má %2 faxových adresátů, faxování zde není: zůstává ve frontě.")
                  .arg(id)
                  .arg(stav.Faxu));
        return;
    }
    if (!Connection()->DejSQLBool(QStringLiteral("SET :Result = Email_Odeslano(:<Id, :<Adresati)"), false,
            {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Adresati"), SeznamId(stav.Neoznaceni))}))
        Zapis(QStringLiteral("Zásilka %1 již není ve frontě.").arg(id));
}

QList<TKUserMailSender::TAdresat> TKUserMailSender::NactiAdresaty(qint64 id, const QJsonObject& zasilka)
{
    if (zasilka[u"nospam"].toBool()) {
        // The server leaves them out of the list; here they leave the mail.
        Zapis(QStringLiteral("Kontrolují se adresy, u kterých je nastaveno \"neobtěžovat\""));
        const QString vyrazene = PrvniText(Connection(), QStringLiteral("SELECT Email_Vyrad_Obtezovane(:<Id)"), ArgId(id));
        if (!vyrazene.isEmpty()) {
            Zapis(QStringLiteral("Ze seznamu příjemců se kvůli obtěžování odstraňuje:"));
            for (const QString& adresa : vyrazene.split(u'\n'))
                Zapis(QStringLiteral("  -> ") + adresa);
        }
    }
    QList<TAdresat> adresati;
    for (const QJsonValue& a : zasilka[u"adresati"].toArray())
        adresati.append({qint64(a[u"id"].toDouble()), a[u"adresa"].toString(), a[u"mistni"].toBool()});
    return adresati;
}

QJsonDocument TKUserMailSender::Json(const QString& sql, const TKSQLArgs& args)
{
    QJsonParseError chyba;
    const QString text = PrvniText(Connection(), sql, args);
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &chyba);
    if (!text.isEmpty() && json.isNull())
        throw ExceptLumravia(QStringLiteral("Server odpověděl na %1 nečitelně: %2").arg(sql, chyba.errorString()));
    return json;
}

TKUserMailSender::TVysledek TKUserMailSender::OdesliMail(qint64 id)
{
    Zapis(QString(), false);
    Zapis(QStringLiteral("LumraID    : %1").arg(id));
    TStavOdeslani stav;
    try {
        const QJsonObject zasilka = Zasilka(id);
        if (zasilka.isEmpty()) {
            Zapis(QStringLiteral("Zásilka %1 již není ve frontě.").arg(id));
            return vo_Ponechano;
        }
        const QByteArray zprava = zasilka[u"zprava"].toString().toUtf8();
        Zapis(QStringLiteral("RfcID     : ") + zasilka[u"rfcid"].toString());
        const bool maOdesilatele = zasilka[u"maodesilatele"].toBool();
        const QString odesilatel = zasilka[u"odesilatel"].toString();
        stav.Faxu = zasilka[u"faxu"].toInt();
        if (!maOdesilatele || odesilatel.isEmpty())
            return Nezdar(id, QStringLiteral("*** Nepodarilo se odeslat e-mail, protože ID_ELADR_ODES_EMAIL = null ***"),
                stav);
        const QList<TAdresat> adresati = NactiAdresaty(id, zasilka);
        TVysledek vysledek = vo_Odeslano;
        if (adresati.isEmpty()) {
            Zapis(QStringLiteral("Není zadán žádný příjemce tohoto emailu"));
        } else {
            TKMimeMess mime;
            mime.SetText(zprava);
            mime.DecodeMessage();
            Zapis(QStringLiteral("Subject   : ") + mime.DejHlavickuZpravy("Subject"));
            Zapis(QStringLiteral("Odesílatel: ") + mime.DejHlavickuZpravy("From"));
            vysledek = PrijemciAObsah(id, odesilatel, adresati, zprava, stav);
        }
        if (vysledek == vo_Odeslano)
            Dokonci(id, stav);
        return vysledek;
    } catch (const std::exception& e) {
        // A connection that broke before the server's reply to the end of
        // the data leaves the mail queued: the server did not take it, or
        // took it under the same Message-ID, which the receiver stores once.
        if (FSmtp && !FSmtp->Pripojeno() && !JeZtrataServeru(e)) {
            ZacniChybovyBlok();
            Zapis(QStringLiteral("*** Spojení se SMTP serverem se přerušilo, zásilka %1 zůstává ve frontě:").arg(id));
            Zapis(QStringLiteral("    ") + TextChyby(e));
            UkonciChybovyBlok();
            return vo_Preruseno;
        }
        if (JeZtrataServeru(e) || Connection()->IsServerDown())
            throw;
        BlokVyjimky(QStringLiteral("V proceduře OdesliMail došlo k chybě:"), e, QStringLiteral("    "));
        VratDoKonceptu(id, Crlf + Crlf + QStringLiteral("V proceduře OdesliMail došlo k chybě:") + Crlf + TextChyby(e));
        return vo_Vraceno;
    }
}

void TKUserMailSender::ZapisAdresu(int poradi, const QString& adresa, const QString& poznamka)
{
    Zapis((poradi == 0 ? QStringLiteral("Adr: ") : QString(5, u' ')) + adresa + poznamka);
}

TKUserMailSender::TVysledek TKUserMailSender::PrijemciAObsah(qint64 id, const QString& odesilatel,
    const QList<TAdresat>& adresati, const QByteArray& zprava, TStavOdeslani& stav)
{
    if (!FSmtp->Reset()) {
        ZacniChybovyBlok();
        Zapis(QStringLiteral("*** Neprošel reset v hlavní sekci") + Crlf + TextOdpovedi());
        UkonciChybovyBlok();
        return vo_Ponechano;
    }
    if (!FSmtp->MailFrom(odesilatel))
        return Nezdar(id, QStringLiteral("*** Neprošla adresa OD koho: ") + odesilatel + Crlf + TextOdpovedi(), stav);
    int externich = 0;
    bool limit = FLimitAdresatu > 0;
    for (int i = 0; i < adresati.size() && !limit; ++i) {
        const TAdresat& a = adresati[i];
        if (a.Mistni) {
            ZapisAdresu(i, a.Adresa, QString());
            continue;
        }
        ++externich;
        if (FSmtp->MailTo(a.Adresa)) {
            ZapisAdresu(i, a.Adresa, QString());
            continue;
        }
        QString poznamka = QStringLiteral(" ** ") + FSmtp->PosledniOdpoved();
        if (FSmtp->PosledniKod() == 452) {
            // The server takes fewer recipients at once: the rest go in parts.
            FLimitAdresatu = externich - 1;
            if (FLimitAdresatu < 1) {
                // Not even one: a passing shortage of the server, not a limit.
                FLimitAdresatu = 0;
                ZapisAdresu(i, a.Adresa, poznamka);
                Zapis(QStringLiteral("*** SMTP server nyní nepřijímá žádné adresáty, zásilka zůstává ve frontě."));
                return vo_Ponechano;
            }
            ZapisAdresu(i, a.Adresa, poznamka + Crlf + QStringLiteral("Prekrocen povoleny pocet adresatu, zapamatujeme si %1").arg(FLimitAdresatu));
            limit = true;
        } else if (FSmtp->PosledniKod() == 421) {
            ZapisAdresu(i, a.Adresa, poznamka);
            Zapis(QStringLiteral("POZOR, SMTP server má problém s mnoha chybami: ") + poznamka);
            stav.Uzavreno = true;
            return Nezdar(id, QStringLiteral("*** Mail nelze odeslat.") + Crlf + TextOdpovedi(), stav);
        } else {
            ZapisAdresu(i, a.Adresa, poznamka);
            stav.Odmitnute += QStringLiteral("SMTP neprijal cilovou adresu <%1>: %2").arg(a.Adresa, FSmtp->PosledniOdpoved()) + Crlf;
        }
    }
    if (limit) {
        stav.Odmitnute.clear();
        return PoCastech(id, odesilatel, adresati, zprava, stav);
    }
    QList<qint64> vsichni;
    for (const TAdresat& a : adresati)
        vsichni << a.Id;
    stav.Neoznaceni = vsichni;
    if (externich == 0) {
        Zapis(QStringLiteral("Nejsou žádní externí příjemci tohoto emailu"));
        return vo_Odeslano;
    }
    Zapis(QStringLiteral("Obsah zásilky se nyní předá SMTP serveru."));
    if (!FSmtp->MailData(zprava))
        return Nezdar(id, QStringLiteral("*** Nepodarilo se odeslat obsah mailu.") + Crlf + TextOdpovedi(), stav);
    return Odeslano(id, stav);
}

TKUserMailSender::TVysledek TKUserMailSender::PoCastech(qint64 id, const QString& odesilatel,
    const QList<TAdresat>& adresati, const QByteArray& zprava, TStavOdeslani& stav)
{
    int externich = 0;
    for (const TAdresat& a : adresati)
        externich += a.Mistni ? 0 : 1;
    Zapis(QStringLiteral("** Celkový počet %1 adres je větší, než SMTP server povoluje").arg(externich));
    Zapis(QStringLiteral("** Jde se odesílat po částech po %1 adresách").arg(FLimitAdresatu));
    if (!FSmtp->Reset())
        return Nezdar(id, QStringLiteral("*** Neprošel RESET v dílčí sekci") + Crlf + TextOdpovedi(), stav);
    if (!FSmtp->MailFrom(odesilatel))
        return Nezdar(id, QStringLiteral("*** Neprošla adresa OD koho: ") + odesilatel + Crlf + TextOdpovedi(), stav);
    // The addressees passed since the last part the server took; they are
    // marked sent with it, so that a retry goes to the others only.
    QList<qint64> prosli;
    int vCasti = 0;
    const auto odesliCast = [&] {
        if (!FSmtp->MailData(zprava))
            return false;
        OznacOdeslane(id, prosli);
        prosli.clear();
        vCasti = 0;
        return true;
    };
    for (int i = 0; i < adresati.size(); ++i) {
        const TAdresat& a = adresati[i];
        prosli << a.Id;
        if (a.Mistni)
            continue;
        if (FSmtp->MailTo(a.Adresa)) {
            ++vCasti;
        } else {
            stav.Odmitnute += QStringLiteral("SMTP neprijal cilovou adresu <%1>: %2").arg(a.Adresa, FSmtp->PosledniOdpoved()) + Crlf;
        }
        ZapisAdresu(i, a.Adresa, QStringLiteral(" ") + FSmtp->PosledniOdpoved());
        if (vCasti < FLimitAdresatu)
            continue;
        Zapis(QStringLiteral("** Provede se dílčí odeslání"));
        if (!odesliCast())
            return Nezdar(id, QStringLiteral("*** Nepodarilo se odeslat obsah mailu U DELENE ZASILKY.") + Crlf + TextOdpovedi(),
                stav);
        if (!FSmtp->Reset())
            return Nezdar(id, QStringLiteral("*** Nepodarilo se provest RESET u DELENE ZASILKY.") + Crlf + TextOdpovedi(), stav);
        if (!FSmtp->MailFrom(odesilatel))
            return Nezdar(id, QStringLiteral("*** Nepodarilo se provest MailFrom u DELENE ZASILKY.") + Crlf + TextOdpovedi(),
                stav);
    }
    if (vCasti > 0) {
        Zapis(QStringLiteral("** Provede se závěrečné odeslání"));
        if (!odesliCast())
            return Nezdar(id, QStringLiteral("*** Nepodařilo se odeslat obsah mailu U DĚLENÉ ZÁSILKY.") + Crlf + TextOdpovedi(),
                stav);
    } else {
        stav.Neoznaceni = prosli;
    }
    return Odeslano(id, stav);
}

TKUserMailSender::TVysledek TKUserMailSender::Odeslano(qint64 id, const TStavOdeslani& stav)
{
    Zapis(QStringLiteral("SMTP send : OK"));
    if (!stav.Odmitnute.isEmpty())
        // The others have it; the author learns whom it missed.
        Connection()->ProvedSQL(QStringLiteral("Call Email_Avizo_Autorovi(:<Id, :<Text)"),
            {SQLArgInt(QStringLiteral("Id"), id),
                SQLArgText(QStringLiteral("Text"),
                    QStringLiteral("Zásilka byla odeslána, ale SMTP server nepřijal některé adresy:") + Crlf + Crlf
                        + stav.Odmitnute)});
    return vo_Odeslano;
}

QString TKUserMailSender::SeznamId(const QList<qint64>& adresati)
{
    QStringList seznam;
    for (const qint64 a : adresati)
        seznam << QString::number(a);
    return seznam.join(u',');
}

void TKUserMailSender::OznacOdeslane(qint64 id, const QList<qint64>& adresati)
{
    if (adresati.isEmpty())
        return;
    Connection()->ProvedSQL(QStringLiteral("Call Email_Oznac_Odeslane(:<Id, :<Adresati)"),
        {SQLArgInt(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("Adresati"), SeznamId(adresati))});
}

TKUserMailSender::TVysledek TKUserMailSender::Nezdar(qint64 id, const QString& text, TStavOdeslani& stav)
{
    ZacniChybovyBlok();
    Zapis(text);
    Zapis(TextSocketu());
    UkonciChybovyBlok();
    const QString problem = QStringLiteral("SMTP send : Problém - nezdařilo se to, přitom ClientSmtp.Sock.LastError = 0, "
                                           "tedy nekorektní zásilka");
    Zapis(problem);
    VratDoKonceptu(id, Crlf + Crlf + stav.Odmitnute + text + Crlf + problem);
    if (stav.Uzavreno) {
        Zapis(QStringLiteral("** Kvůli mnoha chybám pokus o Logout / Login"));
        OdhlasSmtp();
        Zapis(QStringLiteral("** Po Logoutu"));
        if (!PrihlasSmtp())
            return vo_Preruseno;
        Zapis(QStringLiteral("** Po Loginu"));
    }
    return vo_Vraceno;
}

void TKUserMailSender::VratDoKonceptu(qint64 id, const QString& duvod)
{
    Zapis(QStringLiteral("*** Zásilka %1 nebyla odeslána - vracím ji zpět do konceptu.").arg(id));
    Connection()->ProvedSQL(QStringLiteral("Call Email_Return_To_Koncept(:<Id, :<Koment)"),
        {SQLArgInt(QStringLiteral("Id"), id),
            SQLArgText(QStringLiteral("Koment"), QStringLiteral("Zásilka NEBYLA ODESLÁNA!") + Crlf + Crlf + duvod)});
}
