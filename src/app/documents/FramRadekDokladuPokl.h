#pragma once

#include "platform/Currency.h"

#include <QFrame>
#include <QString>
#include <QVariantMap>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class TDataSource;
class TField;
class TFrameMenaBankaKurzy;
class TKComboCiselnik;
class TKEdit;
class TKEditObjekt;
class TKForm;
class TKWQueryObsah;
class TKWQueryRadekObsahuPenDokl;
class TKWQueryTridaDoklPokl;

// One row of a cash document: the amount paid in the payment currency of
// the document (the row's quantity), its ratio to the document currency
// and the amounts in the document's and the home currency, the item type
// with the paired document, the name and the base pre-contation. The
// cash-document viewer and the row window drive it through ProvedAkci;
// it follows the content's current row. A row is saved only when it has a
// means of payment, a positive amount (a template may carry 0), a positive
// ratio and, for type "P", a paired document: the checks run for every
// post, the rows VytvorRadek makes included.
class TFrameRadekDokladuPokl : public QFrame {
    Q_OBJECT
public:
    enum TAkce : int { akVlozit = 0, akEditovat = 1, akZrusit = 2, akUlozit = 3, akUlozitAObnovit = 4, akOtevrit = 5,
                       akZavrit = 6 };

    explicit TFrameRadekDokladuPokl(QWidget* parent = nullptr);
    ~TFrameRadekDokladuPokl() override;

    // The document query and the content of its rows (or none).
    void Pripojit(TKWQueryTridaDoklPokl* doklad, TKWQueryObsah* obsah);
    // Drops a pending edit and closes the row.
    void Odpojit();
    // Posts a pending edit; false when the post did not happen.
    bool UlozZmeny();
    // Runs one of TAkce; parameters of an insert: "IDPARDO" (the paired
    // document) and "CASTKAPLATBY" (the amount). Only an open runs while the
    // row query is closed.
    void ProvedAkci(int akce, const QVariantMap& parametry = {});
    // A row made in one step; its id, or empty when it was not saved.
    QString VytvorRadek(QChar typPolozky, const QString& nazev, Currency castka, const QString& idParDokladu);
    void SetIdRadku(const QString& idRadku);
    bool JeOtevreno() const;
    TKWQueryTridaDoklPokl* DejQueDoklad() const { return FDoklad; }
    void SetQueDoklad(TKWQueryTridaDoklPokl* doklad) { Pripojit(doklad, FObsah); }
    TKWQueryObsah* DejQueObsah() const { return FObsah; }
    void SetQueObsah(TKWQueryObsah* obsah) { Pripojit(FDoklad, obsah); }
    TKWQueryRadekObsahuPenDokl* QueRadek() const { return FQueRadek.get(); }

    // The document allows its rows to change: neither issued nor posted.
    bool DokladOtevreny() const;
    bool Edituje() const;
    bool ZobrazujeOceneni() const;

    // The handlers the controls run; public for the viewer's keys and tests.
    void EdMnozstviExit();
    void TypPolozkyZmena();
    void Predkontace();
    void ZobrazKurzovniListek();

    TKComboCiselnik* DbCmbCiselnikTypPolozky() const { return FTypPolozky; }
    TKEditObjekt* DbEdCisObjParDo() const { return FParDo; }
    QLabel* LblParDo() const { return FLblParDo; }
    TKEdit* EdMnozstvi() const { return FMnozstvi; }
    QLineEdit* DbEdNazev() const { return FNazev; }
    QLabel* LblKodMeny() const { return FLblKodMeny; }
    QPushButton* BtnPredkontace() const { return FBtnPredkontace; }
    QPushButton* BtnKurzy() const { return FBtnKurzy; }
    QGroupBox* GbOceneni() const { return FGbOceneni; }
    QLabel* LblNeniCoZobrazovat() const { return FLblNeniCo; }
    QLabel* LblPomer() const { return FLblPomer; }
    QLabel* LblPomerHodnota() const { return FPomer; }
    QLabel* LblCastkaNM() const { return FCastkaNM; }
    QLabel* LblCastkaOM() const { return FCastkaOM; }
    QLabel* LblPredkontace() const { return FPredkontace; }
    QLabel* LblUcty() const { return FUcty; }
    // The rate window, once it was first shown.
    TKForm* OknoKurzu() const { return FOknoKurzu.get(); }
    TFrameMenaBankaKurzy* FrameKurzy() const { return FKurzy; }

private:
    void VytvorOvladace();
    void PripojUdalostiRadku();
    void ZkontrolujRadek();
    void ZobrazRadek();
    void RefreshParovani();
    void RefreshOceneni();
    void RefrCastky();
    void RefrPredkontace();
    void RefrTlacitka();
    void ObnovObsah(bool bylVlozen);
    bool JeSablona() const;
    QString MenaDokladu() const;
    QString MenaPlatby() const;
    [[noreturn]] void Odmitni(const QString& kod);

    TKWQueryTridaDoklPokl* FDoklad = nullptr;
    TKWQueryObsah* FObsah = nullptr;
    QString FMenaDokladu;
    bool FZobrazuje = false;
    std::unique_ptr<TDataSource> FDsDoklad;
    std::unique_ptr<TDataSource> FDsObsah;
    std::unique_ptr<TKWQueryRadekObsahuPenDokl> FQueRadek;
    std::unique_ptr<TDataSource> FDsRadek;
    std::unique_ptr<TKForm> FOknoKurzu;
    TFrameMenaBankaKurzy* FKurzy = nullptr;

    TKComboCiselnik* FTypPolozky = nullptr;
    QLabel* FLblParDo = nullptr;
    TKEditObjekt* FParDo = nullptr;
    TKEdit* FMnozstvi = nullptr;
    QLabel* FLblKodMeny = nullptr;
    QPushButton* FBtnKurzy = nullptr;
    QLineEdit* FNazev = nullptr;
    QLabel* FPredkontace = nullptr;
    QLabel* FUcty = nullptr;
    QPushButton* FBtnPredkontace = nullptr;
    QGroupBox* FGbOceneni = nullptr;
    QLabel* FLblPomer = nullptr;
    QLabel* FPomer = nullptr;
    QLabel* FLblNM = nullptr;
    QLabel* FCastkaNM = nullptr;
    QLabel* FLblOM = nullptr;
    QLabel* FCastkaOM = nullptr;
    QLabel* FLblNeniCo = nullptr;
};
