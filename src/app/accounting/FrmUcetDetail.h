#pragma once

#include "app/accounting/model/KUcetDetail.h"
#include "visual/forms/TKForm.h"

#include <QSet>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TDataSource;
class TFrameObraty;
class TFrameUcetniDenik;
class TKComboDilciObdobi;
class TKComboUcObdobi;
class TKDBGrid;
class TKLabel;
class TKRichEdit;
class TKWQuery;

// "Podrobnosti účtu": one analytic account in one accounting period over a
// range of its part periods, for the whole organisation, a division or a
// centre: its attributes and balances, and on tabs its turnovers, journal,
// movements with the running balance, the pairable documents that make up
// the opening and the closing balance, where it is used and its
// description. The openers set the period, the part periods and the
// account, then show it modally; nothing is read before it is shown.
class TFormUcetDetail : public TKForm {
    Q_OBJECT
public:
    enum TRezimUS { rusOrganizace = 0, rusUsek = 1, rusStredisko = 2 };

    explicit TFormUcetDetail(QWidget* owner = nullptr);
    ~TFormUcetDetail() override;

    QString Ucet() const { return FUcet; }
    void SetUcet(const QString& ucet);
    int Obdobi() const { return FIdiObdobi; }
    void SetObdobi(int idiUcObd);
    void SetDucobOd(int idi);
    void SetDucobDo(int idi);
    void SetRezimUS(int rezim);
    void SetUsek(const QString& usek);
    void SetStredisko(const QString& stredisko);
    QString DejUsek() const;
    QString DejStredisko() const;
    // Switched on by the first showing; it never goes off again.
    void SetReaguj(bool value);

    // Reads the account and its balances and marks every tab for reloading.
    void NactiUcet();
    KUcetDetail::TZustatky Zustatky() const { return FZustatky; }

    // The movements' filter from the edits; false (with the message) when
    // an amount is not one.
    bool Filtruj();
    void VycistiFiltr();

    // The description.
    void EditujPopis();
    void ZrusPopis();
    void UlozPopisUctu();
    bool PopisEditovan() const { return !FPopisJenProCteni; }
    // Whether the form may close (or the period change): an edited
    // description is asked about.
    bool PopisUlozen();

    void ZvolVyskyt(KUcetDetail::TVyskyt vyskyt);
    void SpustPoradce();
    // The correspondence of the occurrence under the cursor in its tree.
    void ZobrazSouvztaznost();
    void ZobrazDruhDph();
    // The analytic account's editor, for account administrators.
    void EditAnalUcet();

    QString NazevPohybovky() const { return FTabulka; }
    TKWQuery* QueUcet() const { return FQueUcet.get(); }
    TKWQuery* QuePohyby() const { return FQuePohyby.get(); }
    TKWQuery* QueDoklPoc() const { return FQueDoklPoc.get(); }
    TKWQuery* QueDoklKonc() const { return FQueDoklKonc.get(); }
    TKWQuery* QueVyskyt() const { return FQueVyskyt.get(); }
    TFrameObraty* FrameObraty() const { return FObraty; }
    TFrameUcetniDenik* FrameDenik() const { return FDenik; }
    QTabWidget* PgCtrUcet() const { return FStranky; }
    QWidget* Stranka(const QString& jmeno) const;
    QLabel* LblNazev() const { return FLblNazev; }
    TKLabel* LblPocatek() const { return FLblPocatek; }
    TKLabel* LblObratMd() const { return FLblObratMd; }
    TKLabel* LblObratDal() const { return FLblObratDal; }
    TKLabel* LblKonec() const { return FLblKonec; }
    QLabel* LblRozdilPoc() const { return FLblRozdilPoc; }
    QLabel* LblRozdilKon() const { return FLblRozdilKon; }
    QCheckBox* ChBoxKorekce() const { return FKorekce; }
    QCheckBox* ChBoxInvent() const { return FInvent; }
    QCheckBox* ChBoxDzpr() const { return FDzpr; }
    QCheckBox* ChBoxParovProbl() const { return FParovProbl; }
    QComboBox* ComboUsekStred() const { return FComboUsekStred; }
    QComboBox* ComboUS() const { return FComboUS; }
    TKComboUcObdobi* ComboObdobi() const { return FComboObdobi; }
    TKComboDilciObdobi* ComboDucobOd() const { return FComboOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FComboDo; }
    QRadioButton* RbPoAkterechPoc() const { return FPoAkterechPoc; }
    TKRichEdit* EdPopis() const { return FPopis; }
    QPushButton* BtnPoradce() const { return FBtnPoradce; }
    QPushButton* BtnPrepocet() const { return FBtnPrepocet; }
    QLineEdit* EdFiltr(const QString& jmeno) const;
    QAction* Akce(const QString& jmeno) const;

protected:
    bool CloseQuery() override;
    void DoShow() override;

private:
    void VytvorHlavicku();
    void VytvorStranky();
    QWidget* VytvorPohyby();
    QWidget* VytvorDoklady(bool pocatek);
    QWidget* VytvorVyskyty();
    QWidget* VytvorPopis();
    void OznacKObnove();
    void ObnovStranku(QWidget* stranka);
    void NactiObraty();
    void NactiDenik();
    void NactiPohyby();
    void NactiDoklady(bool pocatek);
    void NactiPopis();
    void PopisJenProCteni(bool value);
    void ComboObdobiChange();
    void ComboUsekStredChange();
    void ZmenaFiltru(QLineEdit* edit);
    void ProhlizecDokladuPohybu();
    KUcetDetail::TRozsah Rozsah(bool sUsekem) const;
    QString NazevObdobi() const;
    bool Strediskova() const;
    bool SpravceUctu() const;

    QString FUcet;
    int FIdiObdobi = 0;
    QString FNazevObdobi;
    int FRezimUS = rusOrganizace;
    bool FReaguj = false;
    bool FPopisJenProCteni = true;
    QString FTabulka;
    KUcetDetail::TVyskyt FVyskyt = KUcetDetail::TVyskyt::Souvztaznosti;
    KUcetDetail::TZustatky FZustatky;
    QSet<QWidget*> FKObnove;

    std::unique_ptr<TKWQuery> FQueUcet;
    std::unique_ptr<TKWQuery> FQuePohyby;
    std::unique_ptr<TDataSource> FDsPohyby;
    std::unique_ptr<TKWQuery> FQueDoklPoc;
    std::unique_ptr<TDataSource> FDsDoklPoc;
    std::unique_ptr<TKWQuery> FQueDoklKonc;
    std::unique_ptr<TDataSource> FDsDoklKonc;
    std::unique_ptr<TKWQuery> FQueVyskyt;
    std::unique_ptr<TDataSource> FDsVyskyt;

    QLineEdit* FEdUcet = nullptr;
    TKComboUcObdobi* FComboObdobi = nullptr;
    TKComboDilciObdobi* FComboOd = nullptr;
    TKComboDilciObdobi* FComboDo = nullptr;
    QComboBox* FComboUsekStred = nullptr;
    QComboBox* FComboUS = nullptr;
    QLabel* FLblNazev = nullptr;
    QLabel* FLblTyp = nullptr;
    QLabel* FLblVynosy = nullptr;
    QCheckBox* FKorekce = nullptr;
    QCheckBox* FInvent = nullptr;
    QCheckBox* FDzpr = nullptr;
    TKLabel* FLblPocatek = nullptr;
    TKLabel* FLblObratMd = nullptr;
    TKLabel* FLblObratDal = nullptr;
    TKLabel* FLblKonec = nullptr;
    QPushButton* FBtnPrepocet = nullptr;
    QPushButton* FBtnPoradce = nullptr;
    QTabWidget* FStranky = nullptr;
    TFrameObraty* FObraty = nullptr;
    TFrameUcetniDenik* FDenik = nullptr;
    TKDBGrid* FGridPohyby = nullptr;
    QWidget* FPanelFiltru = nullptr;
    QCheckBox* FParovProbl = nullptr;
    QLabel* FLblRozdilPoc = nullptr;
    QLabel* FLblRozdilKon = nullptr;
    QRadioButton* FPoAkterechPoc = nullptr;
    QRadioButton* FPoAkterechKon = nullptr;
    QTabWidget* FVyskyty = nullptr;
    TKDBGrid* FGridVyskyt = nullptr;
    TKRichEdit* FPopis = nullptr;
};

// Opens the account's detail modally (the account detail service's window).
void OtevriDetailUctu(QWidget* vlastnik, const QString& ucet, int obdobi, int dilciOd, int dilciDo);
