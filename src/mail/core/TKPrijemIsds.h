#pragma once

#include "mail/core/TISDSRio.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QDateTime>
#include <QString>
#include <vector>

class TKUserMailReceiver;

// The access to one distribution list's data box: the system user's login
// of his membership in the list.
struct TKSeznamIsds : TKIsdsPrihlaseni {
    QString IdSeznamu;
    QString IdSchranky;
};

// A failed step of the data box: an ExceptLumravia of the routine with the
// severity and the text, as the log and the notices show it.
[[noreturn]] void SelhaniIsds(const QString& rutina, kve_Vaznost vaznost, const QString& text);
// The login mode of the data given (login, password, certificate): 1, 0, 3
// or 2; -1 when they make no login.
int ZpusobPrihlaseniIsds(const QString& login, const QString& heslo, const QString& certifikat);
// The certificate identification "name|hash" split; without "|" all of it
// is the hash.
void RozdelIdentifikaciCertifikatu(const QString& identifikace, QString& jmeno, QString& hash);

// The data box of the receiving engine: at start the access of every
// distribution list that is a data box is checked (InitISDS); each data-box
// pass lists the new messages of every usable box page by page, confirms
// the commercial ones, downloads each signed, stores it as a data-box mail
// object and marks it as downloaded (ZpracujISDS). A failure is an error
// block and, when serious, a notice to ID_USER_FOR_WARNING; the pass's
// window is then restored, so the next pass lists again.
class TKPrijemIsds {
public:
    // The states the listing asks for (delivered, by fiction, by login).
    static constexpr int FiltrStavu = 112;

    explicit TKPrijemIsds(TKUserMailReceiver& prijimac);

    // The hosts, the certificate folder, the authorities and the proxy of
    // every access.
    void SetPristup(const TKIsdsPristup& zaklad) { FZaklad = zaklad; }
    // The records one listing asks for; the service gives at most 128.
    void SetLimitVypisu(int limit) { FLimitVypisu = limit; }
    void InitISDS();
    bool Aktivni() const { return !FSeznamy.empty(); }
    const std::vector<TKSeznamIsds>& SeznamyISDS() const { return FSeznamy; }
    void ZpracujISDS();
    // Stores a data message given as the Base64 text of its signed form.
    bool PrijmiDatovouZpravu(const QByteArray& podepsana);

    QDateTime PosledniVyberISDS;

private:
    TKIsdsPristup Pristup(const TKSeznamIsds& seznam) const { return FZaklad.SPrihlasenim(seznam); }
    void OverSeznam(const QString& idSeznamu, const QString& idSchranky);
    void OverCertifikatem(const TKSeznamIsds& seznam);
    void OverLoginem(const TKSeznamIsds& seznam);
    void VyberSchranku(const TKSeznamIsds& seznam, const QDateTime& od, const QDateTime& doCasu);
    void ZpracujZpravu(TISDSRio& info, TISDSRio& operace, const TKIsdsZaznam& zaznam);
    // An error block, and a notice for severities 3 and 4 when a list is known.
    void Chyba(const std::exception& e, const QString& uvodAviza, const QString& idSeznamu);

    TKUserMailReceiver& FPrijimac;
    TKIsdsPristup FZaklad;
    std::vector<TKSeznamIsds> FSeznamy;
    int FLimitVypisu = 128;
    // The newest delivery time listed in the current pass.
    QDateTime FNejnovejsi;
};
