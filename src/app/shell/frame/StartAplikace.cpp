#include "app/shell/frame/StartAplikace.h"

#include "app/shell/frame/Main.h"
#include "app/shell/help/KKliceProduktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/FrmLoginServer.h"
#include "app/shell/start/IStartOkna.h"
#include "app/shell/start/KVlastniciVlastnosti.h"
#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/FormatSettings.h"
#include "platform/TRegistry.h"
#include "platform/UserInteraction.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/KStavOken.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QString MasterVetev = QStringLiteral("_LUMRA_MASTER");
constexpr qint64 NejmensiIdOffset = 1000000000000LL;

// Runs the work once, after the window's first paint: what the user does
// not wait for goes after it. A window not shown when the event loop first
// turns (the pictures of --shots, tests) gets it then, and one shown but not
// painted (started minimised) after a second.
class TPoPrvniKresbe : public QObject {
public:
    TPoPrvniKresbe(QWidget& okno, std::function<void()> prace)
        : QObject(&okno), FOkno(okno), FPrace(std::move(prace))
    {
        okno.installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!FOkno.isVisible())
                Proved();
        });
        QTimer::singleShot(1000, this, [this] { Proved(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Queued: the paint itself ends first.
        if (watched == &FOkno && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Proved(); });
        return false;
    }

private:
    void Proved()
    {
        if (!FPrace)
            return;
        FOkno.removeEventFilter(this);
        const std::function<void()> prace = std::exchange(FPrace, nullptr);
        deleteLater();
        prace();
    }

    QWidget& FOkno;
    std::function<void()> FPrace;
};

// The lists the session shows, each read again as for an object's change
// (a hidden one when it is shown); one may attach or detach others while
// it reads.
void ObnovSeznamy(const TKSQLConnection& session)
{
    const std::vector<ISQLQuovaAttached*> pripojene = session.AttachedItems();
    for (ISQLQuovaAttached* item : pripojene) {
        const std::vector<ISQLQuovaAttached*>& nyni = session.AttachedItems();
        auto* seznam = dynamic_cast<TKWQuerySezDO*>(item);
        if (seznam && std::find(nyni.begin(), nyni.end(), item) != nyni.end()
            && seznam->State() == TDataSetState::dsBrowse)
            seznam->RefrOnSqlEvent(QStringLiteral("@UK_UPD_OBJCT"), QString());
    }
}

// The events are subscribed after the first paint: a change another
// session made before the subscription sent its event to nobody, so the
// lists read until then are read again once the event thread has
// registered them.
void ObnovSeznamyPoPrihlaseniUdalosti(TKSQLConnection& session)
{
    if (!session.UdalostiPovoleny())
        return;
    TSQLQuovaConnectionEvents* udalosti = TSQLQuovaConnectionEvents::Of(&session, true);
    QObject::connect(udalosti, &TSQLQuovaConnectionEvents::Registered, &session,
                     [&session] { ObnovSeznamy(session); }, Qt::SingleShotConnection);
}

// An integer of the installation's settings, 0 when it is not set.
int CisloInstalace(const QString& hodnota)
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Zornetsoft\\Lumravia")) || !reg.ValueExists(hodnota))
        return 0;
    return reg.ReadInteger(hodnota);
}

// The id after "=": at most 20 characters, 0 when it is not a number.
std::int64_t IdPozadavku(const QString& argument)
{
    return argument.mid(argument.indexOf(u'=') + 1, 20).trimmed().toLongLong();
}

} // namespace

IPrijemceStartu::~IPrijemceStartu() = default;

std::vector<TPozadavekStartu> DejPozadavkyStartu(const QStringList& argumenty)
{
    std::vector<TPozadavekStartu> pozadavky;
    for (const QString& puvodni : argumenty) {
        const QString arg = puvodni.toUpper();
        if (arg.startsWith(QLatin1String("/AVI=")))
            pozadavky.push_back({TPozadavekStartu::Avizo, IdPozadavku(arg)});
        else if (arg.startsWith(QLatin1String("/OBJCT=")))
            pozadavky.push_back({TPozadavekStartu::Prohlizec, IdPozadavku(arg)});
        else if (arg.startsWith(QLatin1String("/NEWMAIL")))
            pozadavky.push_back({TPozadavekStartu::NovaPosta, 0});
    }
    return pozadavky;
}

QString TStartAplikace::StartovniModul(const QString& prepinac, const QString& preference, bool pozadavky)
{
    if (!prepinac.isEmpty())
        return prepinac;
    if (!preference.isEmpty())
        return preference;
    return pozadavky ? QString() : QStringLiteral("PRJ");
}

bool TStartAplikace::ZapisujePrihlaseni(const QString& login)
{
    return !login.isEmpty() && login.toUpper() != QLatin1String("ANONYMOUS");
}

int TStartAplikace::DejVelikostPisma()
{
    return CisloInstalace(QStringLiteral("VelkePismo")) == 1 ? 10 : 0;
}

int TStartAplikace::DejVychoziCharset()
{
    return CisloInstalace(QStringLiteral("DfltCharset"));
}

void TStartAplikace::RegistrujRamceCiselniku(TKSeznamCiselniku& seznam)
{
    static const std::pair<const char*, const char*> ramce[] = {
        {"TCRADY", "TFrameVelCisCisRady"},     {"TPROSK", "TFrameVelCisCenSkupProd"},
        {"TUROZA", "TFrameVelCisUcRozvrh"},    {"TKONSY", "TFrameVelCisKonstSymb"},
        {"TCELSA", "TFrameVelCisCelniSazeb"},  {"TPMENY", "TFrameVelCisPenMeny"},
        {"TBANKY", "TFrameVelCisBanky"},       {"TTPPSC", "TFrameVelCisTypPredpis"},
        {"TLANGS", "TFrameVelCisZahlZapat"},   {"TCISDM", "TFrameVelCisDruhySlozekMzdy"}};
    for (const auto& [tabulka, ramec] : ramce)
        seznam.NastavTriduEditoru(QLatin1String(tabulka), QLatin1String(ramec));
}

void TStartAplikace::NastavFormaty()
{
    // Dates are written without spaces ("1.2.2026") whatever the locale
    // puts after its separators ("d. m. yyyy").
    FormatSettings().ShortDateFormat.remove(u' ');
}

void TStartAplikace::NastavPisma()
{
    TKStavOken& stav = TKStavOken::Current();
    stav.SetDfltCharset(DejVychoziCharset());
    stav.SetDfltFontSize(DejVelikostPisma());
    if (stav.DfltFontSize() <= 8)
        return;
    QFont napoveda = QToolTip::font();
    napoveda.setPointSize(stav.DfltFontSize());
    QToolTip::setFont(napoveda);
    QFont menu = QApplication::font("QMenu");
    menu.setPointSize(stav.DfltFontSize());
    QApplication::setFont(menu, "QMenu");
}

void TStartAplikace::NastavSirkuNazvuDokladu()
{
    const TKDatoveTridy* tridy = FDbZakl.UserLumra().DatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(QStringLiteral("OBPD"), false) : nullptr;
    TKDatovySlovnik* slovnik = FDbZakl.GlobInfo().DatovySlovnik();
    TWbField* field = slovnik ? slovnik->DejField(QStringLiteral("NAZEV_DOKOV")) : nullptr;
    if (trida && field && trida->NazExtZnaku() > 0)
        field->DispWidth = static_cast<quint8>(trida->NazObjDisp() & 0xFF);
}

TStartAplikace::TStartAplikace(TDbZakl& dbZakl, IStartOkna& okna, TMainForm& mainForm, IPrijemceStartu& prijemce,
                               const QStringList& argumenty)
    : FDbZakl(dbZakl), FOkna(okna), FMainForm(mainForm), FPrijemce(prijemce), FArgumenty(argumenty)
{
}

void TStartAplikace::Zprava(const QString& text)
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

void TStartAplikace::Odpoj()
{
    FDbZakl.WDbLumravia().SetConnected(false);
}

bool TStartAplikace::Proved()
{
    NastavFormaty();
    NastavPisma();
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    session.SetConnected(false);
    session.SetApplication(QString());
    session.SetKlientskyProgram(QStringLiteral("LUMRAVIA"));
    // The events' own login would delay the first paint: after it (PoPrvniKresbe).
    session.SetUdalostiPoZobrazeni(true);
    session.PasswordExpired = [this](TSQLQuovaConnection*, const QString&, QString& heslo) {
        return FOkna.NoveHeslo(FDbZakl.WDbLumravia(), heslo);
    };
    if (FDbZakl.PrihlaseniPrepinaci())
        PrihlasPrepinaci();
    if (!session.Connected())
        PrihlasDialogy();
    if (FUkoncit) {
        Ukonci();
        session.PrihlasUdalostiPoZobrazeni();
        return false;
    }
    NastavFormatLoguKlienta();
    if (session.Connected() && !Kontroly())
        Odpoj();
    bool vysledek = false;
    if (session.Connected()) {
        ZapisPosledniPrihlaseni();
        vysledek = Inicializuj();
    }
    if (session.Connected()) {
        FMainForm.raise();
        FMainForm.activateWindow();
    }
    const bool spusteno = vysledek && session.Connected();
    if (spusteno)
        PoPrvniKresbe();
    else
        session.PrihlasUdalostiPoZobrazeni();
    return spusteno;
}

void TStartAplikace::PrihlasPrepinaci()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const QString vetev = FDbZakl.PozadovanaVetev();
    try {
        session.SetConnected(true);
        if (!session.MaAplikace(vetev)) {
            Zprava(QStringLiteral("Datová větev \"%1\" zadaná parametrem /APPL na serveru %2 neexistuje!")
                       .arg(vetev, session.ServerName()));
            FDbZakl.SetPozadovanaVetev(QString());
            Odpoj();
            return;
        }
        if (session.PotrebujeUpgrade(vetev)) {
            FDbZakl.ZpravaInfo(QStringLiteral("Datová větev \"%1\" by se měla aktualizovat.\r\nPřepíná se do "
                                              "interaktivního spouštění.")
                                   .arg(vetev));
            Odpoj();
            return;
        }
        session.SetApplication(vetev);
        UrciObdobi();
    } catch (const std::exception& e) {
        Zprava(DejTextVyjimky(e));
        Odpoj();
    }
}

void TStartAplikace::UrciObdobi()
{
    FIdObdobi = FDbZakl.WDbLumravia().DejIdAktUcObd();
    if (FIdObdobi.isEmpty() || FIdObdobi == QLatin1String("0"))
        FDbZakl.ZpravaVarovani(QStringLiteral("Nepodařilo se určit výchozí účetní období!"), QString(), QString(),
                               kve_Kriticka);
}

bool TStartAplikace::OtevriVetev(const QString& vetev)
{
    try {
        FDbZakl.WDbLumravia().SetApplication(vetev);
    } catch (const std::exception& e) {
        Zprava(QStringLiteral("Nepodařilo se připojit aplikaci - špatný parametr /APPL\r\n\r\n") + DejTextVyjimky(e));
        return false;
    }
    UrciObdobi();
    return true;
}

void TStartAplikace::PrihlasDialogy()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    TFormLoginServer server(session, FOkna, &FMainForm);
    server.Loaded();
    bool vetvePripraveny = false;
    for (;;) {
        if (TKModalRunner::Current().Spust(server) != mrOk)
            return;
        if (!FDbZakl.PozadovanaVetev().isEmpty()) {
            if (OtevriVetev(FDbZakl.PozadovanaVetev()))
                return;
            FDbZakl.SetPozadovanaVetev(QString());
        }
        // The branch list is prepared once; back in the server form it stays.
        if (!vetvePripraveny) {
            const bool vsechny = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
            if (!FOkna.PripravVetve(session, !vsechny))
                continue;
            vetvePripraveny = true;
        }
        switch (FOkna.ZobrazVetve(session, FIdObdobi)) {
        case mrOk:
            return;
        case mrCancel:
            Odpoj();
            return;
        case 999:
            Zprava(FOkna.Upgrade(session)
                       ? QStringLiteral("Proběhla aktualizace, Lumravia bude ukončena.\r\nDůrazně doporučujeme "
                                        "zrestartovat SQL server,\r\npoté bude bezpečné znovu se přihlásit do Lumravie.")
                       : QStringLiteral("Ačkoliv NEproběhla aktualizace, Lumravia bude ukončena."));
            FUkoncit = true;
            return;
        default:
            break;
        }
    }
}

void TStartAplikace::Ukonci()
{
    QCoreApplication::processEvents();
    FDbZakl.GlobInfo().SetStavBehu(TKStavOken::sbKonci);
    Odpoj();
}

void TStartAplikace::NastavFormatLoguKlienta()
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    const QString klic = QStringLiteral("SOFTWARE\\Zornetsoft\\QuovaSQL\\Database\\") + FDbZakl.WDbLumravia().ServerName();
    if (reg.OpenKey(klic, false) && reg.ValueExists(QStringLiteral("Path")))
        reg.WriteString(QStringLiteral("DefaultLogFormat"), QStringLiteral("%D ~%T ~%s ~%a ~%u ~%c ~%m ~%e ~"));
}

bool TStartAplikace::Kontroly()
{
    return KontrolaVyhrazenehoJmena() && KontrolaPrav() && KontrolaVerzi() && KontrolaIdOffset()
           && KontrolaVlastniOrganizace();
}

// The events (their own login and server process) and the service
// sessions' finding: nothing the window shows depends on them, and the
// finding's statement costs a new server process several milliseconds of
// planning.
void TStartAplikace::PoPrvniKresbe()
{
    TKSQLConnection* session = &FDbZakl.WDbLumravia();
    new TPoPrvniKresbe(FMainForm, [session, prijemce = &FPrijemce] {
        session->PrihlasUdalostiPoZobrazeni();
        if (!session->Connected())
            return;
        ObnovSeznamyPoPrihlaseniUdalosti(*session);
        try {
            ZapisStavServisnichVlaken(*session);
            prijemce->PoPrvniKresbe();
        } catch (const std::exception& e) {
            session->LogWriteLumraKlient(DejTextVyjimky(e), 0);
        }
    });
}

bool TStartAplikace::KontrolaVyhrazenehoJmena()
{
    const QString jmeno = FDbZakl.WDbLumravia().UserName().toUpper();
    if (jmeno != QLatin1String("LUMRAMAILER") && jmeno != QLatin1String("LUMRASYSTEM"))
        return true;
    Zprava(QStringLiteral("Na toto jméno se nelze přihlásit do Lumravie, jméno je vyhrazené pro systémového "
                          "uživatele"));
    return false;
}

bool TStartAplikace::KontrolaPrav()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    try {
        if (session.DejSQLBool(QStringLiteral("SET :Result = Has_Select_Privil(:<Login, CATEG_USER, 'TUZIVA', "
                                              "'CLIENT_LANG_UZIVA')"),
                               false, {SQLArgText(QStringLiteral("Login"), session.UserName())}))
            return true;
        Zprava(QStringLiteral("Nemáte dostatečná práva, Lumravia bude ukončena"));
    } catch (const std::exception& e) {
        Zprava(QStringLiteral("Nepodařilo se zjistit práva uživatele (fce Has_Select_Privil)\r\n") + DejTextVyjimky(e));
    }
    return false;
}

bool TStartAplikace::KontrolaVerzi()
{
    if (FDbZakl.GlobInfo().VersionTest(false) >= 0)
        return true;
    Zprava(QStringLiteral("Zjištěny rozdíly verzí, které brání spuštění, Lumravia bude ukončena"));
    if (!FDbZakl.WDbLumravia().JeVyvojovyServer())
        return false;
    Zprava(QStringLiteral("Aplikace by se měla ukončit. Ale na vývojářské databázi jedeme dál"));
    return true;
}

bool TStartAplikace::KontrolaIdOffset()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    try {
        if (session.JeMasterServer())
            return true;
        const QString offset = session.GetPropertyValueEx(Lumravia, QStringLiteral("Id_Offset"), 0).trimmed();
        if (session.JeVyvojovyServer()) {
            if (offset.isEmpty() || offset == QLatin1String("0")) {
                session.SetPropertyValueEx(Lumravia, QStringLiteral("Id_Offset"), QStringLiteral("03000000000000"), 0);
                Zprava(QStringLiteral("Id_Offset v tabulce __PropTab bylo nastaveno na 03000000000000(přidělený rozsah "
                                      "pro vývojáře)"));
            }
        } else if (offset.isEmpty()) {
            Zprava(QStringLiteral("Není zadán Id_Offset v tabulce __PropTab !!!"));
        } else if (offset.toLongLong() < NejmensiIdOffset) {
            Zprava(QStringLiteral("Id_Offset v tabulce __PropTab je nastaven na hodnotu menší než 1.000.000.000.000!!!"));
        }
        return true;
    } catch (const std::exception& e) {
        Zprava(QStringLiteral("Chyba při ověřování ID_Offset\r\n") + DejTextVyjimky(e));
        return false;
    }
}

bool TStartAplikace::KontrolaVlastniOrganizace()
{
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    if (session.Application().toUpper() == MasterVetev)
        return true;
    try {
        const QString organizace = QStringLiteral("Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN'))");
        if (session.DejSQLBool(QStringLiteral("SET :Result = (%1 IS NULL OR %1 = "
                                              "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN')))")
                                   .arg(organizace),
                               false))
            Zprava(QStringLiteral("Není nastavena vlastní organizace - nastavte ji v globální konfiguraci!"));
        return true;
    } catch (const std::exception& e) {
        Zprava(QStringLiteral("Nepodařilo se zkontrolovat vlastní organizaci (fce GLINF_GetString)\r\n")
               + DejTextVyjimky(e));
        return false;
    }
}

// The server starts no service session over a branch, so nothing the
// user could answer depends on it: the finding is the administrator's and
// goes to the client log, and the start goes on.
void TStartAplikace::ZapisStavServisnichVlaken(TKSQLConnection& session)
{
    if (session.Application().toUpper() == MasterVetev || session.ServisniVlaknaBezi())
        return;
    session.LogWriteLumraKlient(
        QStringLiteral("Servisní vlákna nad datovou větví %1 nejsou v pořádku: na serveru neběží žádné oddělené "
                       "pracovní vlákno uživatele CONFIG_ADMIN nad touto větví.")
            .arg(session.Application()),
        0);
}

void TStartAplikace::ZapisPosledniPrihlaseni()
{
    const TKSQLConnection& session = FDbZakl.WDbLumravia();
    const QString login = session.UserName();
    if (!ZapisujePrihlaseni(login))
        return;
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey(KlicProgramu + QLatin1Char('\\') + session.ServerName(), true)) {
        reg.WriteString(QStringLiteral("User"), login);
        reg.WriteString(QStringLiteral("Appl"), session.Application());
    }
    if (reg.OpenKey(KlicProgramu, false))
        reg.WriteString(QStringLiteral("LastServer"), session.ServerName());
}

bool TStartAplikace::Inicializuj()
{
    FOkna.ZobrazSplash();
    TKUserLumra& user = FDbZakl.UserLumra();
    // The start-up reports each of its steps: the user's initialisation is
    // the fourth, the dictionary the fifth.
    int krok = 0;
    user.OnPokrok = [this, &krok](TKUserLumra*) {
        ++krok;
        if (krok == 4)
            FOkna.SplashPokrok(20);
        else if (krok == 5)
            FOkna.SplashPokrok(60);
    };
    bool ok = false;
    try {
        ok = user.StartujVsechno(FIdObdobi.toInt());
    } catch (const std::exception& e) {
        user.OnPokrok = nullptr;
        FOkna.ZavriSplash();
        Zprava(DejTextVyjimky(e));
        return false;
    }
    user.OnPokrok = nullptr;
    if (ok) {
        NastavSirkuNazvuDokladu();
        const TKDatovySlovnik* slovnik = FDbZakl.GlobInfo().DatovySlovnik();
        if (slovnik && slovnik->SeznamCiselniku())
            RegistrujRamceCiselniku(*slovnik->SeznamCiselniku());
        if (const auto& texty = TRegistryShellu::Current().NactiTextyCinnosti)
            texty();
        FDbZakl.PripojilSeServer();
        FMainForm.CMInitTree();
        PredejPozadavky();
        FOkna.SplashPokrok(100);
    }
    FDbZakl.InitKomplet();
    FOkna.DokonciStart(FDbZakl.WDbLumravia());
    FMainForm.setWindowTitle(FDbZakl.Titulek());
    for (const QString& varovani : FDbZakl.Prepinace().Varovani)
        FDbZakl.WDbLumravia().LogWriteLumraKlient(varovani, 0);
    FOkna.ZavriSplash();
    return ok;
}

void TStartAplikace::PredejPozadavky()
{
    const std::vector<TPozadavekStartu> pozadavky = DejPozadavkyStartu(FArgumenty);
    const TKMemIniData* preference = FDbZakl.UserLumra().Preference();
    const QString kod = StartovniModul(
        FDbZakl.Prepinace().Modul,
        preference ? preference->ReadString(QStringLiteral("UNIV"), QStringLiteral("VYCHOZI_MODUL"), QString()) : QString(),
        !pozadavky.empty());
    // Handled by the event loop, after the start has returned.
    IPrijemceStartu* prijemce = &FPrijemce;
    QTimer::singleShot(0, &FMainForm, [prijemce, pozadavky, kod] {
        for (const TPozadavekStartu& p : pozadavky) {
            switch (p.Druh) {
            case TPozadavekStartu::Avizo: prijemce->OtevriAvizo(p.Id); break;
            case TPozadavekStartu::Prohlizec: prijemce->OtevriProhlizec(p.Id); break;
            case TPozadavekStartu::NovaPosta: prijemce->NovaPosta(); break;
            }
        }
        if (!kod.isEmpty())
            prijemce->OtevriModul(DejPopiskuModulu(kod), kod);
    });
}
