#pragma once

#include "app/viewers/lists/FmeManyView.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class TFramePracZaraz;
class TKDBEdit;
class TKWQuerySpojeVazby;

// The contacts linked to a master object, with a panel for the selected
// relation: the relation's own electronic addresses (telephone, mobile,
// fax, two mails, on-line), edited in place, each with its note and a
// secrecy marker; the relation's dates and note. From it the user marks an
// address as the master's default or as internal and opens the addresses
// dialog or the occurrences of an address. The connections are written by
// the server's procedures, which refuse an owner the user may not write.
class TFmManyViewSubjc : public TFmManyView {
    Q_OBJECT
public:
    // The rows of the tab "El. adresy", in their order.
    enum TRadek { RadTelefon, RadMobil, RadFax, RadMail1, RadMail2, RadOnLine, PocetRadku };
    // The panel's tabs, in their order.
    enum TZalozka { ZalAdresy, ZalPozice, ZalPropojeni };

    explicit TFmManyViewSubjc(QWidget* owner);
    ~TFmManyViewSubjc() override;

    void SetMasterObjekt(const TKDatObjekt* objekt) override;
    void RefreshSeznam() override;

    // Pending position edits are saved, then pending connection edits are
    // posted; true when nothing is left in
    // edit (a failure is reported and gives false).
    bool LzeZmenitAktObj();
    // 0 starts editing the connections, 1 cancels, 2 saves.
    void ProvedAkciSpoju(int druh);
    // A mail address of this relation may be internal: a user of the
    // users' own organisation who is internal.
    bool AdresaMuzeBytLokalni();
    // After the addresses dialog opened from here has closed.
    std::function<void(TKWQuerySpojeVazby& spoje)> OnZmenaElAdres;

    TKWQuerySpojeVazby& QueSpoje() const { return *FQueSpoje; }
    qint64 IdVychozi() const { return FIdVychozi; }
    TKDBEdit* EdtAdresa(TRadek radek) const { return FRadky[radek].Adresa; }
    QLabel* Popisek(TRadek radek) const { return FRadky[radek].Popisek; }
    QLabel* Znacka(TRadek radek) const { return FRadky[radek].Znacka; }
    QLabel* LblKontakt() const { return FLblKontakt; }
    QLabel* LblVazba() const { return FLblVazba; }
    QLabel* LblMaster() const { return FLblMaster; }
    QLabel* LblDatumy() const { return FLblDatumy; }
    QTabWidget* Zalozky() const { return FZalozky; }
    QAction* ActSpojeEdit() const { return FActEdit; }
    QAction* ActSpojeSave() const { return FActSave; }
    QAction* ActSpojeCancel() const { return FActCancel; }
    QAction* ActVychozi() const { return FActVychozi; }
    QAction* ActLokalni() const { return FActLokalni; }
    QAction* ActDialog() const { return FActDialog; }
    QAction* ActVyskyt() const { return FActVyskyt; }
    QAction* ActNovyMail() const { return FActNovyMail; }
    QAction* ActJenZarazeni() const { return FActJenZarazeni; }
    // The work positions' frame, made on first use.
    TFramePracZaraz* FramePozice();
    // "Pouze zařazení": only the contacts whose relation has positions.
    void SetJenZarazeni(bool jen);

    // The row whose address edit has the focus (or was focused last).
    void SetAktivniRadek(TRadek radek);
    // The marker's double click: the next secrecy key, entering edit.
    void DalsiUtajeni(TRadek radek);
    // "Výchozí elektronická adresa" of the active row's address.
    void PrepniVychozi();
    // The addresses dialog for the type letters and the address id.
    void DialogElAdresy(const QString& typy, const QString& idEladr);
    // "Nová zpráva (eMail)" to the active row's mail or fax address.
    void NovyMail();

protected:
    void QueSeznamDOAfterScroll() override;
    void RefrEnabAkce() override;
    bool eventFilter(QObject* cil, QEvent* udalost) override;

private:
    struct TRadekSpoje {
        TKDBEdit* Adresa = nullptr;
        TKDBEdit* Poznamka = nullptr;
        QLabel* Popisek = nullptr;
        QLabel* Znacka = nullptr;
    };

    void Vytvor();
    void VytvorAkce();
    QString IdVazbyRadku();
    QString IdPole(TRadek radek) const;
    bool Edituje() const;
    void Editovat();
    void Ulozit();
    bool UlozSpoje();
    void Zrusit();
    void PrepniLokalni();
    void Vyskyt();
    void ObnovVzhled();
    void ObnovPropojeni();
    void ObnovPozice();

    std::unique_ptr<TKWQuerySpojeVazby> FQueSpoje;
    std::unique_ptr<TDataSource> FDsSpoje;
    qint64 FIdVychozi = 0;
    QString FIdVazby;
    bool FDrziEladr = false;
    TRadek FAktivni = RadMail1;
    std::array<TRadekSpoje, PocetRadku> FRadky;
    std::array<QString, 2> FMailyPred;
    QLabel* FLblKontakt = nullptr;
    QLabel* FLblVazba = nullptr;
    QLabel* FLblMaster = nullptr;
    QLabel* FLblDatumy = nullptr;
    QLabel* FLblPoznamka = nullptr;
    QTabWidget* FZalozky = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActVychozi = nullptr;
    QAction* FActLokalni = nullptr;
    QAction* FActDialog = nullptr;
    QAction* FActVyskyt = nullptr;
    QAction* FActNovyMail = nullptr;
    QAction* FActJenZarazeni = nullptr;
    QWidget* FZalPozice = nullptr;
    TFramePracZaraz* FFramePozice = nullptr;
};
