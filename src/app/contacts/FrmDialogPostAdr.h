#pragma once

#include "app/contacts/KZavislostiAdresy.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QListWidget;
class QPushButton;
class QTabWidget;
class TDataSource;
class TKDatObjekt;
class TKDBEditPSC;
class TKWQuery;
class TFormStatyMista;

// "Poštovní adresy kontaktu": the contact's further postal addresses
// (TPOADR, numbered from 3) listed with their secrecy colour, added,
// edited and deleted one at a time; their parts follow each other and the
// registers as in the contact viewer. A second tab lists the objects whose
// relations to the contact use the current address.
class TFormDialogPostAdr : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPostAdr(QWidget* owner = nullptr);
    ~TFormDialogPostAdr() override;

    // The contact whose addresses are shown (null: none).
    void SetKontakt(const TKDatObjekt* kontakt);
    // Shows the dialog modally; false.
    bool Execute();

    TKWQuery* QuePostAdr() const { return FQuePostAdr; }
    QListWidget* Seznam() const { return FSeznam; }
    QAction* ActNova() const { return FActNova; }
    QAction* ActUpravit() const { return FActUpravit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActUlozit() const { return FActUlozit; }
    QAction* ActSmazat() const { return FActSmazat; }
    QPushButton* BtnNova() const { return FBtnNova; }
    QPushButton* BtnUpravit() const { return FBtnUpravit; }
    TKDBEditPSC* EditPsc() const { return FEditPsc; }
    // The tab of the objects whose relations to the contact use the
    // current address; filled when it is shown.
    QTabWidget* PgCtr() const { return FPgCtr; }
    QWidget* TabShVyskyty() const { return FTabShVyskyty; }
    QListWidget* Vyskyty() const { return FVyskyty; }
    // The address numbers of the rows, in the list's order.
    int PocetAdres() const;
    void ObnovTlacitka();

protected:
    void DoClose(TCloseAction& action) override;

private:
    static const TKSloupceAdresy Sloupce;
    void VytvorAkce();
    QWidget* VytvorPanel();
    bool Edituje() const;
    void ObnovSeznam();
    void Nova();
    void Smazat();
    void ZmenaPole(TField* pole);
    QString Pole(const char* sloupec) const;
    void NastavTitulekVyskytu();
    void ObnovVyskyty();

    std::unique_ptr<TKDatObjekt> FKontakt;
    TKWQuery* FQuePostAdr = nullptr;
    std::unique_ptr<TDataSource> FDsPostAdr;
    std::unique_ptr<TFormStatyMista> FStatyMista;
    QListWidget* FSeznam = nullptr;
    QTabWidget* FPgCtr = nullptr;
    QWidget* FTabShVyskyty = nullptr;
    QListWidget* FVyskyty = nullptr;
    TKDBEditPSC* FEditPsc = nullptr;
    QAction* FActNova = nullptr;
    QAction* FActUpravit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActUlozit = nullptr;
    QAction* FActSmazat = nullptr;
    QPushButton* FBtnNova = nullptr;
    QPushButton* FBtnUpravit = nullptr;
    QPushButton* FBtnSmazat = nullptr;
    bool FPlniNovy = false;
};
