#pragma once

#include "mail/core/KPrepinacePrijmu.h"
#include "mail/core/TISDSRio.h"
#include "nonvisual/model/TKUserLumra.h"

#include <QString>
#include <functional>

using TOnLogWrite = std::function<void(const QString& text, bool cas, quint8 cil)>;

// What the receiving and the sending engine share: the user object of the
// mail program's session in the unattended mode (its dialogs become log
// lines), the log with its error blocks and exception reports, the check
// that the server still knows the session's user, and the switches both
// programs take.
class TKUserPostovniDemon : public TKUserLumra {
    Q_OBJECT
public:
    // program: the word the log calls the engine ("Přijímač", "Odesílač").
    TKUserPostovniDemon(const QString& program, TComponent* owner = nullptr);

    // The line of the log (the user object's lines come here too).
    void ZapisDoLogu(const QString& text, bool chyba, int rezerva) override;
    void Zapis(const QString& text, bool cas = true, quint8 cil = 0);
    void ZacniChybovyBlok();
    void UkonciChybovyBlok();
    // The exception report after an error block.
    void VypisVyjimku(const std::exception& e);
    // The error block of an exception and its report.
    void BlokVyjimky(const QString& uvod, const std::exception& e, const QString& odsazeni = QString());

    // Whether the server still knows the session's user; renews the
    // session state once when it does not, and when that fails ends the
    // program through OnAutoExit.
    bool JeServerStabilni();
    // Set when OnAutoExit was called because the session was not renewed.
    bool KonecPoChybe() const { return FKonecPoChybe; }

    void SetPouzeISDS(bool value) { FPouzeIsds = value; }
    bool PouzeISDS() const { return FPouzeIsds; }
    TKRezimIsds RezimISDS() const { return FRezimIsds; }
    // The service's hosts and the folder of the client certificates.
    void SetIsdsHostitele(const TKIsdsHostitele& hostitele) { FIsdsHostitele = hostitele; }
    void SetIsdsSlozkaCertifikatu(const QString& slozka) { FIsdsSlozka = slozka; }
    // What every data-box access of the engine shares: the hosts, the
    // environment, the certificates' folder, the authorities, the proxy.
    TKIsdsPristup ZakladIsds() const;
    void SetRezimISDS(TKRezimIsds value) { FRezimIsds = value; }
    void SetProxy(const QString& adresa, const QString& uzivatel, const QString& heslo);
    // The login goes over TLS (or STARTTLS) only unless plain text is allowed.
    void SetPovolitNesifrovane(bool value) { FPovolitNesifrovane = value; }
    // Authorities (PEM files) trusted besides the system's.
    void SetDuveryhodneCa(const QStringList& soubory) { FDuveryhodneCa = soubory; }

    TOnLogWrite OnLogWrite;
    // The server forbids work and the installation ends the mail programs,
    // or the session's state cannot be renewed.
    std::function<void()> OnAutoExit;

protected:
    // The section of the mail settings in TGLINF.
    static inline const QString SekcePosty = QStringLiteral("OBKOEM");
    // The server lost the connection (the session is then marked down).
    static constexpr int ChybaZtrataServeru = 156;
    static bool JeZtrataServeru(const std::exception& e);

    // The beginning of both engines' start: the session must be connected
    // (else an error block and false), the banner with the program, its
    // version and the login, and the user object's own start.
    bool ZacniStart(int obdobi);
    // Klient_smi_pracovat with the text of the postponed step; when the
    // server forbids work and AUTO_STOP_MAILERS is on, OnAutoExit.
    bool SmiPracovat(const QString& odlozeno);
    static QString TextChyby(const std::exception& e);

    QString FProgram;
    QString FProxyAdresa;
    QString FProxyUzivatel;
    QString FProxyHeslo;
    QStringList FDuveryhodneCa;
    bool FPouzeIsds = false;
    bool FPovolitNesifrovane = false;
    TKRezimIsds FRezimIsds = ri_Produkce;
    TKIsdsHostitele FIsdsHostitele;
    QString FIsdsSlozka = TKIsdsPristup().SlozkaCertifikatu;

private:
    bool StejnyUzivatel();

    bool FKonecPoChybe = false;
};
