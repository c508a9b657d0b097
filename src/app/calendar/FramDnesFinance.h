#pragma once

#include "app/calendar/model/DotazyDnesFinance.h"

#include <QFrame>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TBasicAction;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKLabel;
class TKLabelOdkazNaObjekt;
class TKSQLConnection;
class TKWQuery;

// The dashboard's sheet "Finance ...": the current liabilities,
// receivables, money and stock (the first two list their documents), the
// turnovers per account of the
// accounting documents created in a chosen period (issued and posted or
// not, as the check boxes say), the profit "Hospodářský výsledek" out of
// them and, from the profit's link, the margins; and the firm's mail
// statistics "Mail systém" (recomputed on a double click).
class TFrameDnesFinance : public QFrame {
    Q_OBJECT
public:
    TFrameDnesFinance(QWidget* parent, TKSQLConnection& session);
    ~TFrameDnesFinance() override;

    // "FILTR_OBDOBI": the period's choice.
    void NactiNastaveni(TKIniFile& ini);
    void UlozNastaveni(TKIniFile& ini);
    void ZobrazPro(const TKDatObjekt* vlastnik);
    void Obnov();
    void NactiObraty();
    // "Aktuální stavy"; every value in crowns.
    void NactiStavy();
    // The documents of the open liabilities (or receivables) listed.
    void UkazOtevrenePolozky(bool zavazky);
    void SpoctiHospVysledek();
    // "Mail systém": the firm's totals as last recomputed, its largest mail
    // the reader may read, the three largest mailboxes of users and of
    // distribution lists. Failures are reported, not thrown.
    void NactiMailSystem();
    // Asks, recomputes the firm's totals with every mailbox (mail
    // administrators only: the server refuses others) and reloads.
    void PrepoctiMailSystem();
    // Opens the largest mail; one gone meanwhile reloads the statistics.
    void OtevriNejvetsiZasilku();
    // Opens a mail by its id; tests take the id.
    std::function<void(const QString& id)> OnOtevriZasilku;
    // The margins of the turnovers shown; tests take the window.
    std::function<void(class TFormMarze& okno)> OnMarze;
    void OtevriMarze();
    // "Podrobnosti účtu" of the current row: the account window over the
    // part period of this or last month for those choices, else over none.
    void OtevriUcet();
    // Opens the account window; tests take the account and the periods.
    std::function<void(const QString& ucet, int obdobi, int dilciOd, int dilciDo)> OnOtevriUcet;

    QComboBox* ComboFiltr() const { return FFiltr; }
    QCheckBox* Vystaveno() const { return FVystaveno; }
    QCheckBox* Zauctovano() const { return FZauctovano; }
    QLabel* Titulek() const { return FTitulek; }
    TKLabel* Hodnota(int index) const { return FVysledek[index]; }
    // 0 liabilities, 1 receivables, 2 cash desks, 3 banks, 4 stock.
    TKLabel* Stav(int index) const { return FStav[index]; }
    TKWQuery* QueObraty() const { return FObraty.get(); }
    // 0 the count, 1 the volume, 2 the largest mail, 3 the largest 5 %.
    TKLabel* Mail(int index) const { return FMail[index]; }
    // The three largest mailboxes of users (seznamy false) or lists.
    TKLabelOdkazNaObjekt* Schranka(bool seznamy, int index) const { return FSchranka[seznamy][index]; }
    TKLabel* VelikostSchranky(bool seznamy, int index) const { return FVelikostSchranky[seznamy][index]; }
    // The list of the open items; tests take the window.
    std::function<void(class TFormDialogSqlUniv& okno, class TKWQuerySezDO& seznam)> OnSeznam;
    // Today as the frame sees it (the server's date).
    std::function<TDateTime()> Dnes;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Postav();
    QWidget* PostavStavy();
    QWidget* PostavMailSystem();
    void UpravSloupce();
    void NactiSchranky(bool seznamy);
    bool ZasilkaExistuje() const;

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FVlastnik;
    std::unique_ptr<TKWQuery> FObraty;
    std::unique_ptr<TDataSource> FZdroj;
    std::unique_ptr<TBasicAction> FActUcet;
    int FIdUcObd = 0;
    QComboBox* FFiltr = nullptr;
    QCheckBox* FVystaveno = nullptr;
    QCheckBox* FZauctovano = nullptr;
    QLabel* FTitulek = nullptr;
    TKLabel* FVysledek[4] = {};
    TKLabel* FStav[5] = {};
    QWidget* FPanelMail = nullptr;
    TKLabel* FMail[4] = {};
    TKLabelOdkazNaObjekt* FSchranka[2][3] = {};
    TKLabel* FVelikostSchranky[2][3] = {};
    QString FIdMaxZasilky;
    TKDBGrid* FGrid = nullptr;
};
