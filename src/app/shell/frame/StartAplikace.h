#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class IStartOkna;
class TDbZakl;
class TKPopiskaModulu;
class TKSQLConnection;
class TKSeznamCiselniku;
class TMainForm;

// What the command line asks the running client to do once its event
// loop runs: "/AVI=id" open a notice, "/OBJCT=id" open a viewer,
// "/NEWMAIL" take over a new mail.
struct TPozadavekStartu {
    enum TDruh { Avizo, Prohlizec, NovaPosta };
    TDruh Druh;
    std::int64_t Id = 0;
    bool operator==(const TPozadavekStartu&) const = default;
};

// The requests of the arguments in their order; an id is the text after
// "=" (at most 20 characters) read as a 64-bit integer, 0 when it is none.
std::vector<TPozadavekStartu> DejPozadavkyStartu(const QStringList& argumenty);

// Who handles the start requests and the start module after the start
// (the global actions); called from the event loop, in the requests'
// order, the start module last.
class IPrijemceStartu {
public:
    virtual ~IPrijemceStartu();
    virtual void OtevriAvizo(std::int64_t idAviza) = 0;
    virtual void OtevriProhlizec(std::int64_t idObjektu) = 0;
    virtual void NovaPosta() = 0;
    // The start module's descriptor; null when its code is not registered.
    virtual void OtevriModul(TKPopiskaModulu* popiska, const QString& kod) = 0;
    // After the main window's first paint, for what the start leaves until
    // then.
    virtual void PoPrvniKresbe() {}
};

// The start of the main client: the login by the switches when they give
// server, branch, user and password (and no "/UPGRA"), else through the
// server form and the data-branch form; then the checks (reserved logins,
// rights, versions, ID range, own organisation, service sessions), the
// initialisation of the settings, the user and the dictionary, the module
// tree, and the requests of the command line and the start module handed
// to the receiver once the event loop runs. Runs once, before the loop.
class TStartAplikace {
public:
    TStartAplikace(TDbZakl& dbZakl, IStartOkna& okna, TMainForm& mainForm, IPrijemceStartu& prijemce,
                   const QStringList& argumenty);

    // True: logged in and initialised, the loop may run; false: the program
    // must end (the session is then disconnected).
    bool Proved();
    // The start module asked for: "/MOD=", else the user's preference
    // UNIV/VYCHOZI_MODUL, else "PRJ" when no request was passed on.
    static QString StartovniModul(const QString& prepinac, const QString& preference, bool pozadavky);
    // Whether the login leaves a last-login record: not an empty or the
    // anonymous one.
    static bool ZapisujePrihlaseni(const QString& login);
    // The font size of every window: 10 when the installation's setting
    // "VelkePismo" is 1, else 0 (the system's).
    static int DejVelikostPisma();
    // The installation's default font character set ("DfltCharset"), 0
    // when it is not set.
    static int DejVychoziCharset();
    // The editing frame class of each large code list that the branch has.
    static void RegistrujRamceCiselniku(TKSeznamCiselniku& seznam);

private:
    static void NastavFormaty();
    static void NastavPisma();
    void NastavSirkuNazvuDokladu();
    void PrihlasPrepinaci();
    void PrihlasDialogy();
    // Opens the requested branch with its current period; false when it
    // cannot be opened.
    bool OtevriVetev(const QString& vetev);
    void UrciObdobi();
    void Ukonci();
    void NastavFormatLoguKlienta();
    bool Kontroly();
    bool KontrolaVyhrazenehoJmena();
    bool KontrolaPrav();
    bool KontrolaVerzi();
    bool KontrolaIdOffset();
    bool KontrolaVlastniOrganizace();
    static void ZapisStavServisnichVlaken(TKSQLConnection& session);
    void PoPrvniKresbe();
    void ZapisPosledniPrihlaseni();
    bool Inicializuj();
    void PredejPozadavky();
    void Zprava(const QString& text);
    void Odpoj();

    TDbZakl& FDbZakl;
    IStartOkna& FOkna;
    TMainForm& FMainForm;
    IPrijemceStartu& FPrijemce;
    QStringList FArgumenty;
    QString FIdObdobi;
    bool FUkoncit = false;
};
