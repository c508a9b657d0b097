#pragma once

#include "mail/core/TKUserPostovniDemon.h"
#include "nonvisual/mail/KPop3Schranky.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class TKImportZasilek;
class TKPrijemIsds;
class TKPop3Klient;

// Where a received message comes from.
enum TKDruhZdroje { dz_Pop3 = 0, dz_Soubor = 1 };

// One message to receive: of a POP3 mailbox in the order of its list, or
// an EML file.
struct TKPolozkaPrijmu {
    int Cislo = 0;
    qint64 Velikost = 0;
    QString Soubor;
    int Druh = dz_Pop3;
    // The folder an imported file's mail is linked into; 0 for none.
    qint64 IdSlozky = 0;
    // A POP3 message's record (its mailbox's key and UIDL) for the storing
    // to write with the stored mail; empty for none.
    QString SchrankaUidl;
    QString Uidl;
};

// What the storing did with a mail: not taken (it stays on the server and
// comes again at the next pass), dealt with for good (stored, or refused
// and recorded), so that the receiver may delete it from the server, or
// dealt with and its POP3 record written with it.
enum TKVysledekUlozeni { vu_Neprevzato, vu_Vyrizeno, vu_VyrizenoSeZaznamem };

// Stores a received mail as a mail object.
class IKUlozeniZasilky {
public:
    virtual ~IKUlozeniZasilky() = default;
    virtual TKVysledekUlozeni UlozZasilku(const QByteArray& zprava, const TKPolozkaPrijmu& polozka,
        const TKPop3Schranka& schranka) = 0;
};

// The receiving engine: logged in as the mail user, it reads at each pass
// every configured POP3 mailbox and hands each message to the storing, and
// runs the further steps of a pass (faxes, import files, every n-th pass
// the data box, the released spams) through their hooks. Every step is a
// Czech log line through OnLogWrite; a step's failure is an error block and
// the pass goes on.
class TKUserMailReceiver : public TKUserPostovniDemon {
    Q_OBJECT
public:
    explicit TKUserMailReceiver(TComponent* owner = nullptr);
    ~TKUserMailReceiver() override;

    bool StartujVsechno(int obdobi = 0) override;
    void UkonciVsechno() override;
    // One receive pass; a pass asked for while one runs does nothing.
    void VyberZasilek();
    // The messages in the current mailbox; -1 when it cannot be read.
    int PocetZasilekVeSchrance();
    void ZpracujPOP3();

    void SetMazatZeServeru(bool value) { FMazatZeServeru = value; }
    void SetPrijimatFaxy(bool value) { FPrijimatFaxy = value; }

    // Seconds between passes, as the setting says (the driver keeps a floor).
    int IntervalPOP3() const { return FIntervalPop3; }
    int NasobekISDS() const { return FNasobekIsds; }
    const QVector<TKPop3Schranka>& SchrankyPOP3() const { return FSchranky; }
    // POP3_ADDR_NORCV: addresses whose mail the storing refuses.
    const QStringList& NeprijimaneAdresy() const { return FNeprijimat; }

    void SetUlozeni(IKUlozeniZasilky* ulozeni) { FUlozeni = ulozeni; }
    IKUlozeniZasilky* Ulozeni() const { return FUlozeni; }
    // The files and released spams of a pass; made by the start.
    TKImportZasilek* Importy() const { return FImporty.get(); }
    // The data box; made by the start unless it is off.
    TKPrijemIsds* Isds() const { return FIsds.get(); }

    // The further steps of a pass, each when set.
    std::function<void()> OnZpracujFaxy;
    std::function<void()> OnImportSouboru;
    std::function<void()> OnZpracujISDS;
    std::function<void()> OnZpracujSpamy;

private:
    void NactiSchranky();
    void NactiDalsiSchranky(const QString& radky);
    // The login to the first mailbox; a failure is an error block.
    bool TestPop3();
    void NastavKlienta(const TKPop3Schranka& schranka);
    void PrijmiMail(const TKPolozkaPrijmu& polozka, const QString& uidl, const QSet<QString>& ulozene);
    void SmazNaServeru(int cislo);
    // The UIDLs of the current mailbox's messages, empty when the server
    // gives none; the records of those stored are read and the records of
    // messages gone from the server dropped.
    QHash<int, QString> NactiUidl(QSet<QString>& ulozene);
    QString KlicSchranky() const;
    bool ZapisUidl(const QString& uidl);
    void ChybaPrihlaseni(const QString& uvod);
    // Runs a step of a pass; its failure is logged and the pass goes on.
    void Krok(const QString& nazev, const std::function<void()>& krok);
    // Logs out; a connection that broke is just closed.
    void Odhlas();

    std::unique_ptr<TKPop3Klient> FPop3;
    TKPop3Schranka FAktualni;
    QVector<TKPop3Schranka> FSchranky;
    QStringList FNeprijimat;
    IKUlozeniZasilky* FUlozeni = nullptr;
    // The engine's own storing, unless another one is set.
    std::unique_ptr<IKUlozeniZasilky> FVlastniUlozeni;
    std::unique_ptr<TKImportZasilek> FImporty;
    std::unique_ptr<TKPrijemIsds> FIsds;
    bool FMazatZeServeru = true;
    bool FPrijimatFaxy = false;
    bool FProbihaVyber = false;
    int FIntervalPop3 = 0;
    int FNasobekIsds = 60;
    int FPocitadloIsds = 0;
};
