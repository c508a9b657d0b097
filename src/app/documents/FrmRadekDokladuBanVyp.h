#pragma once

#include "app/documents/FrmRadekParovani.h"
#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <QVariantMap>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TDataSource;
class TKComboCiselnik;
class TKDBEdit;
class TKEditObjekt;
class TKRadioButtonDialog;
class TKWQueryObsah;
class TKWQueryRadekBanVyp;
class TKWQueryRadekObsahu;
class TKWQueryTridaDokla;

// The window of one bank statement row: a receipt or an expense in the
// account's currency, the counter-account, the variable symbol that finds
// the paired document (a choice when several carry it), the payer or
// payee, and the paired document's forecast balance, which fills an empty
// amount with the movement's sign. A new contact can be made for an
// unregistered counter-account. Modes as the document row editor's: 1
// browses, 3 edits and 4 inserts and close after saving or cancelling.
class TFormRadekDokladuBanVyp : public TFormRadekParovani {
    Q_OBJECT
public:
    // The parameters named like a row field preset a new row (MNOZ_DOKOB
    // the amount too); JEDINY_RADEK true keeps the window on one row. A
    // document that is no bank statement leaves the window unusable. The
    // row id serves only without a content list.
    TFormRadekDokladuBanVyp(QWidget* owner, const QVariantMap& parametry, quint8 rezim, TKWQueryObsah* obsah,
                            TKWQueryTridaDokla* vypis, const QString& idRadku = QString());
    ~TFormRadekDokladuBanVyp() override;

    TKWQueryRadekBanVyp* QueRadek() const { return FQueRadek.get(); }
    QLineEdit* EdMnozstvi() const { return FEdMnozstvi; }
    QLabel* LblZustatek() const { return FLblZustatek; }
    QLabel* LblPlatce() const { return FLblPlatce; }

    // Leaving the amount: a zero amount is refused (false), another one
    // becomes the row's quantity.
    bool MnozstviExit();
    void PrepoctiZustatek() override;
    void RefrAkce() override;
    // "Nový" (new contact) and the contact button by the counter-account
    // and the payer given: the row's, or what is being typed.
    void RefrAkceKontakt(const QString& cislo, const QString& swift, const QString& platce);
    // The payer chosen: the counter-account from the payer's accounts when
    // the row lacks it, or the row's account linked to the payer (asked).
    void PlatceZvolen();
    // The currency group: shown when the statement's or the paired
    // document's currency is foreign, with the rates, their read-only
    // rules and the three amounts.
    void RefrMeny();
    // Leaving the statement-to-operative rate: a changed number becomes
    // the row's rate.
    void KursPedokExit();
    // The payer's viewer ("Kontakt"), or a message without one.
    void ZobrazPlatce();
    // The usage of the row's counter-account ("Účet"), or a message
    // without its number or bank code.
    void ZobrazUcet();
    // A paired document in another currency makes it the row's operative one.
    void PrevezmiMenuParovaneho();
    // The kind of a new paired document or contact, with "Zobrazit ...".
    TKRadioButtonDialog* DialogParDokl() const { return FDialogParDokl.get(); }
    TKEditObjekt* EdParDo() const { return FParDo; }
    QGroupBox* GrBoxMenaOper() const { return FGrMena; }
    QLineEdit* EdKursPedok() const { return FEdKursPedok; }
    TKDBEdit* EdKursDokla() const { return FKursDokla; }

protected:
    TKWQueryRadekObsahu* Radek() const override;
    // A new row starts at its item type.
    void Novy() override;
    // Keys released in the payer, account and SWIFT edits, the double click
    // on the payer's caption, and leaving the receipt/expense choice.
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorOvladace();
    void VytvorSkupinuMen(QVBoxLayout* rozvrh);
    void VytvorAkce();
    void PripojUdalosti();
    bool Ulozeni();
    void UlozeniAkce();
    void UlozeniADalsi();
    void Smazani();
    void NovyKontakt();
    void NovyParDoklad();
    // The template of the new paired document, checked; empty when none.
    QString ZvolSablonu(const QString& kodTridy);
    // The kind chosen in the radio dialog ("name|code" items); empty on
    // Cancel. The box below tells whether to show what is made.
    QString ZvolDruh(const QString& titulek, const QString& vyzva, const QString& zobrazit, const QStringList& druhy,
                     const QString& vychozi, bool& zobrazitVytvoreny);
    void PoUlozeni();
    void PoPosunu();
    void Titulek();
    void ZobrazRadek();
    QString ViceVarSymbolu(qint64 varSymbol);
    QString Pole(const char* jmeno) const;
    QChar PrijemVydej() const;
    QString MenaVypisu() const;
    bool VypisMenitelny() const;

    QVariantMap FParametry;
    bool FJedinyRadek = false;
    bool FZavritPoUlozeni = true;
    bool FNovyRadek = false;
    bool FBylNovy = false;
    bool FPocitaZustatek = false;
    Currency FUlozenaCastka;
    bool FMaUlozenouCastku = false;
    QChar FPosledniTyp = QLatin1Char('P');
    QChar FPosledniSmer = QLatin1Char('P');
    std::unique_ptr<TDataSource> FDsVypis;
    std::unique_ptr<TKWQueryRadekBanVyp> FQueRadek;
    std::unique_ptr<TDataSource> FDsRadek;

    QLabel* FHlavicka = nullptr;
    TKComboCiselnik* FTypPolozky = nullptr;
    TKEditObjekt* FParDo = nullptr;
    QLineEdit* FEdMnozstvi = nullptr;
    QLabel* FLblMnozstvi = nullptr;
    TKComboCiselnik* FSmer = nullptr;
    bool FSmerZamcen = false;
    TKDBEdit* FVarSymbol = nullptr;
    TKDBEdit* FNazev = nullptr;
    TKEditObjekt* FPlatce = nullptr;
    QLabel* FLblPlatce = nullptr;
    TKDBEdit* FUcet = nullptr;
    TKDBEdit* FSwift = nullptr;
    QLabel* FLblZustatek = nullptr;
    QWidget* FBtnKontakt = nullptr;
    std::unique_ptr<TKRadioButtonDialog> FDialogParDokl;
    QGroupBox* FGrMena = nullptr;
    TKDBEdit* FMenaOper = nullptr;
    TKDBEdit* FKursDokla = nullptr;
    QLineEdit* FEdKursPedok = nullptr;
    QLabel* FLblKursPedok = nullptr;
    QLabel* FLblKursDokla = nullptr;
    QLabel* FLblCastkaVypisu = nullptr;
    QLabel* FLblCastkaOper = nullptr;
    QLabel* FLblCastkaNm = nullptr;
};

// Opens the row editor over the statement's current content row in the
// mode, modally; true when a row was saved. The caller keeps both queries.
bool OtevriRadekBanVyp(QWidget* owner, TKWQueryObsah* obsah, TKWQueryTridaDokla* vypis, quint8 rezim,
                       const QVariantMap& parametry = {});
