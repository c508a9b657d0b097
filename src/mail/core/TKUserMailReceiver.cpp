#include "mail/core/TKUserMailReceiver.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKImportZasilek.h"
#include "mail/core/TKPrijemIsds.h"
#include "mail/core/TKPrijemMailu.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKDavka.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/mail/KTestPripojeniMailu.h"
#include "nonvisual/mail/TKPop3Klient.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QRegularExpression>

namespace {

constexpr int VychoziNasobekIsds = 60;

// A further mailbox's line split as the class library splits delimited
// text: ";" and blanks outside double quotes end a field, a doubled quote
// inside quotes is one quote; fields may be empty.
QStringList PoleRadku(const QString& radek)
{
    QStringList pole;
    QString aktualni;
    qsizetype i = 0;
    const qsizetype n = radek.size();
    const auto preskocMezery = [&] {
        while (i < n && radek.at(i) <= u' ')
            ++i;
    };
    preskocMezery();
    while (i < n) {
        aktualni.clear();
        if (radek.at(i) == u'"') {
            ++i;
            while (i < n) {
                if (radek.at(i) == u'"') {
                    if (i + 1 < n && radek.at(i + 1) == u'"') {
                        aktualni += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                aktualni += radek.at(i++);
            }
        } else {
            while (i < n && radek.at(i) > u' ' && radek.at(i) != u';')
                aktualni += radek.at(i++);
        }
        pole << aktualni;
        preskocMezery();
        if (i < n && radek.at(i) == u';') {
            ++i;
            preskocMezery();
            // A ";" at the end leaves one more empty field.
            if (i == n)
                pole << QString();
        }
    }
    return pole;
}

// A mailbox's messages are stored as a run of like mails: the settings and
// what the new mail object takes from its class (the default template) are
// read once for the run, not for each mail. A setting changed meanwhile
// holds from the next pass.
class TBehUkladani {
public:
    TBehUkladani(TKSQLConnection* session, TKGlobInfo* globInfo)
        : FDavka(session)
        , FGlobInfo(globInfo)
    {
        if (FGlobInfo)
            FGlobInfo->SetSnimekPromennych(true);
    }
    ~TBehUkladani()
    {
        if (FGlobInfo)
            FGlobInfo->SetSnimekPromennych(false);
    }
    TBehUkladani(const TBehUkladani&) = delete;
    TBehUkladani& operator=(const TBehUkladani&) = delete;

private:
    TKDavka FDavka;
    TKGlobInfo* FGlobInfo;
};

// The line for the log: what follows the third ";" may be a password.
QString BezHesla(const QString& radek)
{
    qsizetype oddelovac = -1;
    for (int i = 0; i < 3; ++i) {
        oddelovac = radek.indexOf(u';', oddelovac + 1);
        if (oddelovac < 0)
            return radek;
    }
    return radek.left(oddelovac + 1) + QStringLiteral("***");
}

} // namespace

TKUserMailReceiver::TKUserMailReceiver(TComponent* owner)
    : TKUserPostovniDemon(QStringLiteral("Přijímač"), owner)
{
}

TKUserMailReceiver::~TKUserMailReceiver() = default;

// ---- start and end

bool TKUserMailReceiver::StartujVsechno(int obdobi)
{
    bool vysledek = false;
    try {
        vysledek = ZacniStart(obdobi);
        if (!vysledek)
            return false;
        if (!FUlozeni) {
            FVlastniUlozeni = std::make_unique<TKPrijemMailu>(*this);
            FUlozeni = FVlastniUlozeni.get();
        }
        FImporty = std::make_unique<TKImportZasilek>(*this);
        if (!OnImportSouboru)
            OnImportSouboru = [this] { FImporty->ImportSouboru(); };
        if (!OnZpracujSpamy)
            OnZpracujSpamy = [this] { FImporty->ZpracujSpamy(); };
        FIntervalPop3 = GetGlobInfo()->DejPromennouInt(SekcePosty, QStringLiteral("POP3_INTERVAL_SECS"));
        NactiSchranky();
        if (FPouzeIsds) {
            Zapis(QStringLiteral("Základní test připojení k POP3 serveru se neprovádí, parametrem /ISDSOnly je "
                                 "požadováno pouze vybírání dat.schránky"));
        } else {
            Zapis(QStringLiteral("Provede se základní test připojení k POP3 serveru"));
            if (FSchranky.isEmpty())
                throw ExceptLumravia(QStringLiteral("Není nastavena schránka POP3 (POP3_IP_ADDR)."));
            NastavKlienta(FSchranky.first());
            // A mailbox that cannot be read now is no reason to stop the
            // receiver; a refused start of the user object is.
            TestPop3();
        }
        FNeprijimat = GetGlobInfo()
                          ->DejPromennouBlob(SekcePosty, QStringLiteral("POP3_ADDR_NORCV"))
                          .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        NactiDalsiSchranky(GetGlobInfo()->DejPromennouBlob(SekcePosty, QStringLiteral("POP3_IP_ADDR")));
        if (FRezimIsds != ri_Vypnuto) {
            FNasobekIsds = GetGlobInfo()->DejPromennouInt(SekcePosty, QStringLiteral("NASOBEK_VYBERU_ISDS"));
            if (FNasobekIsds <= 0)
                FNasobekIsds = VychoziNasobekIsds;
            // The first pass collects the data box.
            FPocitadloIsds = FNasobekIsds;
            FIsds = std::make_unique<TKPrijemIsds>(*this);
            FIsds->SetPristup(ZakladIsds());
            FIsds->InitISDS();
            if (!OnZpracujISDS)
                OnZpracujISDS = [this] { FIsds->ZpracujISDS(); };
        }
    } catch (const std::exception& e) {
        BlokVyjimky(QStringLiteral("Ve funkci přijímače StartujVsechno došlo k chybě:"), e, QStringLiteral("     "));
    }
    return vysledek;
}

bool TKUserMailReceiver::TestPop3()
{
    const QString nezdar = QStringLiteral("Nepovedlo se připojit k POP3 serveru, proveďte konfiguraci přijímače");
    try {
        if (FPop3->Login()) {
            Zapis(QStringLiteral("Základní test připojení k POP3 serveru - OK"));
            FPop3->Logout();
            return true;
        }
        ChybaPrihlaseni(nezdar);
    } catch (const std::exception& e) {
        Odhlas();
        ZacniChybovyBlok();
        Zapis(nezdar);
        Zapis(TextChyby(e));
        UkonciChybovyBlok();
    }
    return false;
}

void TKUserMailReceiver::NactiSchranky()
{
    TKGlobInfo* gi = GetGlobInfo();
    TKPop3Schranka hlavni;
    hlavni.Host = gi->DejPromennouStr(SekcePosty, QStringLiteral("POP3_IP_ADDR")).trimmed();
    hlavni.Port = gi->DejPromennouStr(SekcePosty, QStringLiteral("POP3_IP_PORT")).trimmed();
    hlavni.Login = gi->DejPromennouStr(SekcePosty, QStringLiteral("POP3_BASKET_NAME"));
    hlavni.Heslo = gi->DejPromennouStr(SekcePosty, QStringLiteral("POP3_BASKET_PASSW"));
    if (hlavni.Port.isEmpty())
        hlavni.Port = QStringLiteral("110");
    FSchranky.clear();
    if (!hlavni.Host.isEmpty())
        FSchranky << hlavni;
}

void TKUserMailReceiver::NactiDalsiSchranky(const QString& radky)
{
    const QStringList seznam = radky.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
    if (seznam.isEmpty())
        return;
    Zapis(QStringLiteral("Načtení údajů o dalších schránkách - počet záznamů %1").arg(seznam.size()));
    for (const QString& radek : seznam) {
        const QStringList pole = PoleRadku(radek);
        if (pole.size() != 4) {
            ZacniChybovyBlok();
            Zapis(QStringLiteral("** neregulérní záznam \"") + BezHesla(radek) + u'"');
            UkonciChybovyBlok();
            continue;
        }
        TKPop3Schranka s;
        s.Host = pole[0];
        s.Port = pole[1].isEmpty() ? QStringLiteral("110") : pole[1];
        s.Login = pole[2];
        s.Heslo = pole[3];
        FSchranky << s;
        Zapis(QStringLiteral("Schránka IP:%1, Port:%2,  Name:%3").arg(s.Host, s.Port, s.Login));
    }
    Zapis(QString(), false);
}

void TKUserMailReceiver::UkonciVsechno()
{
    Zapis(QStringLiteral("TKUserMailReceiver.UkonciVsechno - start"));
    TKUserLumra::UkonciVsechno();
    if (FPop3)
        Odhlas();
    FPop3.reset();
    if (Connection())
        Connection()->SetConnected(false);
    Zapis(QStringLiteral("TKUserMailReceiver.UkonciVsechno - end"));
}

// ---- the pass

void TKUserMailReceiver::VyberZasilek()
{
    if (FProbihaVyber)
        return;
    FProbihaVyber = true;
    struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{FProbihaVyber};

    if (!SmiPracovat(QStringLiteral("Výběr POP3-schránek odložen")))
        return;
    for (const TKPop3Schranka& schranka : std::as_const(FSchranky)) {
        NastavKlienta(schranka);
        const int pocet = PocetZasilekVeSchrance();
        if (pocet > 0)
            ZpracujPOP3();
        else if (pocet == 0)
            Zapis(QStringLiteral("HostName=%1,  UserName=%2 - schránka je prázdná").arg(schranka.Host, schranka.Login),
                true, cl_Okno);
        if (Connection()->IsServerDown())
            return;
    }
    if (FPouzeIsds)
        Zapis(QStringLiteral("Příjem faxů neproběhne, je nastaveno /ISDSOnly"));
    else if (FPrijimatFaxy)
        Krok(QStringLiteral("ZpracujFaxy"), OnZpracujFaxy);
    Krok(QStringLiteral("ImportSouboru"), OnImportSouboru);
    if (FRezimIsds != ri_Vypnuto) {
        if (FPocitadloIsds < FNasobekIsds) {
            ++FPocitadloIsds;
        } else {
            Krok(QStringLiteral("ZpracujISDS"), OnZpracujISDS);
            FPocitadloIsds = 0;
        }
    }
    if (FPouzeIsds)
        Zapis(QStringLiteral("Uvolněné spamy se nepřijímají, je nastaveno /ISDSOnly"));
    else
        Krok(QStringLiteral("ZpracujSpamy"), OnZpracujSpamy);
}

void TKUserMailReceiver::Krok(const QString& nazev, const std::function<void()>& krok)
{
    if (!krok)
        return;
    try {
        krok();
    } catch (const std::exception& e) {
        BlokVyjimky(QStringLiteral("Výjimka v kroku %1 přijímače:").arg(nazev), e, QStringLiteral("     "));
    }
}

void TKUserMailReceiver::NastavKlienta(const TKPop3Schranka& schranka)
{
    FAktualni = schranka;
    // Full TLS exactly on port 995, as the system's port rule says.
    TKMailServer server = MailServerPop3(schranka.Host, schranka.Port, schranka.Login, schranka.Heslo);
    server.JenSifrovane = !FPovolitNesifrovane;
    server.DuveryhodneCa = FDuveryhodneCa;
    if (!FPop3)
        FPop3 = std::make_unique<TKPop3Klient>(server);
    else
        FPop3->SetServer(server);
}

void TKUserMailReceiver::ChybaPrihlaseni(const QString& uvod)
{
    ZacniChybovyBlok();
    Zapis(uvod);
    Zapis(FPop3->PosledniChyba());
    UkonciChybovyBlok();
}

int TKUserMailReceiver::PocetZasilekVeSchrance()
{
    const QString kde = FAktualni.Host + QStringLiteral(" ke schránce ") + FAktualni.Login;
    try {
        if (!FPop3->Login()) {
            ChybaPrihlaseni(QStringLiteral("Chyba připojení k %1 v TKUserMailReceiver.PocetZasilekVeSchrance:").arg(kde));
            return -1;
        }
        int pocet = 0;
        try {
            pocet = FPop3->Stat();
        } catch (const std::exception&) {
            pocet = 0;
        }
        FPop3->Logout();
        return pocet;
    } catch (const std::exception& e) {
        Odhlas();
        BlokVyjimky(QStringLiteral("Výjimka během připojení k %1 v TKUserMailReceiver.PocetZasilekVeSchrance:").arg(kde), e);
        return -1;
    }
}

void TKUserMailReceiver::ZpracujPOP3()
{
    if (Connection()->IsServerDown()) {
        Zapis(QStringLiteral("Procedura ZpracujPOP3 neproběhne, není spojení s SQLserverem"));
        return;
    }
    if (FPouzeIsds) {
        Zapis(QStringLiteral("Procedura ZpracujPOP3 neproběhne, je nastaveno /ISDSOnly, pouze se vybírá datová schránka"));
        return;
    }
    Zapis(QString(55, u'='), false);
    Zapis(QStringLiteral("Start výběru schránky, HostName=%1,  Port=%2").arg(FAktualni.Host, FAktualni.Port));
    if (!JeServerStabilni())
        return;
    try {
        if (!FPop3->Login()) {
            ChybaPrihlaseni(QStringLiteral("Chyba připojení ke schránce %1 v TKUserMailReceiver.ZpracujPOP3").arg(FAktualni.Host));
            return;
        }
        try {
            QVector<TKPolozkaPrijmu> polozky;
            for (const TKPop3Klient::TZprava& z : FPop3->List())
                polozky.append({z.Cislo, z.Velikost});
            if (polozky.isEmpty()) {
                Zapis(QStringLiteral("ZpracujPOP3 - není co zpracovavat, počet zásilek = 0"));
            } else {
                Zapis(QStringLiteral("Počet zásilek ve schránce : %1").arg(polozky.size()));
                QSet<QString> ulozene;
                const QHash<int, QString> uidl = NactiUidl(ulozene);
                const TBehUkladani beh(Connection(), GetGlobInfo());
                for (const TKPolozkaPrijmu& polozka : std::as_const(polozky))
                    if (polozka.Cislo != -1)
                        PrijmiMail(polozka, uidl.value(polozka.Cislo), ulozene);
            }
        } catch (...) {
            Odhlas();
            Zapis(QString(), false);
            throw;
        }
        FPop3->Logout();
        Zapis(QString(), false);
    } catch (const std::exception& e) {
        // The lost server ends the pass without a report: the driver ends the receiver.
        if (JeZtrataServeru(e))
            return;
        BlokVyjimky(QStringLiteral("Výjimka při zpracování schránky %1 v TKUserMailReceiver.ZpracujPOP3:")
                        .arg(FAktualni.Host),
            e);
    }
}

void TKUserMailReceiver::PrijmiMail(const TKPolozkaPrijmu& polozka, const QString& uidl, const QSet<QString>& ulozene)
{
    Zapis(QString(), false);
    if (!uidl.isEmpty() && ulozene.contains(uidl)) {
        // Stored in a session whose deletion did not reach the server.
        Zapis(QStringLiteral("Mail číslo %1 (UIDL %2) je již uložen").arg(polozka.Cislo).arg(uidl));
        SmazNaServeru(polozka.Cislo);
        return;
    }
    Zapis(QStringLiteral("Bude stahován e-mail poř.čís.: %1, velikost %2 kB")
              .arg(polozka.Cislo)
              .arg(TKPrijemMailu::VelikostVKB(polozka.Velikost)));
    QByteArray zprava;
    try {
        zprava = FPop3->Retr(polozka.Cislo);
    } catch (const std::exception& e) {
        // A connection that is gone ends the mailbox.
        if (!FPop3->Pripojeno())
            throw;
        ZacniChybovyBlok();
        Zapis(QStringLiteral("Nepodařilo se stáhnout mail číslo %1").arg(polozka.Cislo));
        Zapis(QStringLiteral("Chyba: ") + TextChyby(e));
        UkonciChybovyBlok();
        Zapis(QString(), false);
        return;
    }
    TKPolozkaPrijmu mail = polozka;
    if (!uidl.isEmpty()) {
        mail.SchrankaUidl = KlicSchranky();
        mail.Uidl = uidl;
    }
    const TKVysledekUlozeni vysledek = FUlozeni->UlozZasilku(zprava, mail, FAktualni);
    if (vysledek == vu_Neprevzato)
        return;
    if (!uidl.isEmpty() && vysledek != vu_VyrizenoSeZaznamem && !ZapisUidl(uidl))
        return;
    SmazNaServeru(polozka.Cislo);
}

void TKUserMailReceiver::SmazNaServeru(int cislo)
{
    if (!FMazatZeServeru) {
        Zapis(QStringLiteral("Mail číslo %1 NEBYL z POP3 serveru smazán (/NODELETE)").arg(cislo));
        return;
    }
    FPop3->Dele(cislo);
    Zapis(QStringLiteral("Mail číslo %1 byl z POP3 serveru smazán").arg(cislo));
}

QString TKUserMailReceiver::KlicSchranky() const
{
    return FAktualni.Host + u':' + FAktualni.Port + u':' + FAktualni.Login;
}

QHash<int, QString> TKUserMailReceiver::NactiUidl(QSet<QString>& ulozene)
{
    QHash<int, QString> uidl;
    try {
        uidl = FPop3->Uidl();
    } catch (const std::exception& e) {
        if (!FPop3->Pripojeno())
            throw;
        Zapis(QStringLiteral("Server neposkytuje UIDL zpráv: ") + TextChyby(e));
        return {};
    }
    const TKSQLArg schranka = SQLArgText(QStringLiteral("Schranka"), KlicSchranky());
    QSet<QString> naServeru(uidl.cbegin(), uidl.cend());
    QStringList zmizele;
    {
        TKCteni cteni(Connection(), QStringLiteral("SELECT UIDL_POPUI FROM TPOPUI WHERE SCHRANKA_POPUI = :<Schranka"),
            {schranka});
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            const QString u = data.Fields()[0]->AsString();
            if (naServeru.contains(u))
                ulozene.insert(u);
            else
                zmizele << u;
        }
    }
    // One statement for all of them: a pass after a full one finds every
    // record of the messages it deleted. A UIDL has no line breaks.
    if (!zmizele.isEmpty())
        Connection()->ProvedSQL(QStringLiteral("CALL Zrus_Zaznamy_Uidl(:<Schranka, :<Uidly)"),
            {schranka, SQLArgText(QStringLiteral("Uidly"), zmizele.join(u'\n'))});
    return uidl;
}

bool TKUserMailReceiver::ZapisUidl(const QString& uidl)
{
    try {
        Connection()->ProvedSQL(
            QStringLiteral("INSERT INTO TPOPUI (SCHRANKA_POPUI, UIDL_POPUI) VALUES (:<Schranka, :<Uidl)"),
            {SQLArgText(QStringLiteral("Schranka"), KlicSchranky()), SQLArgText(QStringLiteral("Uidl"), uidl)});
        return true;
    } catch (const std::exception& e) {
        // Without its record the message is not deleted: a broken session
        // would bring it back to be stored again.
        BlokVyjimky(QStringLiteral("Záznam o uložení mailu (UIDL %1) se nepodařilo zapsat, mail zůstává na serveru:")
                        .arg(uidl),
            e);
        return false;
    }
}

void TKUserMailReceiver::Odhlas()
{
    try {
        FPop3->Logout();
    } catch (const std::exception&) {
    }
}
