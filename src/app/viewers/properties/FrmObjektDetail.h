#pragma once

#include "visual/forms/TKForm.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class TDataSource;
class TFormZobrazPrava;
class TFrameObjLoga;
class TFrameObjPrava;
class TFramePravaObjNastaveni;
class TFramePravaSablony;
class TFrameRPcache;
class TKDatObjekt;
class TKDBGrid;
class TKEditObjekt;
class TKLabel;
class TKLabelOdkazNaObjekt;
class TKWQuery;
class TKWQuerySezDO;

// "Vlastnosti souboru/objektu": the general record of one object (class,
// number, name, author, dates, size, template, owners, language), its
// summary, its rights (the settings page while object rights are in force,
// else the rights strings), who may use it as a template, its logo and its
// words in the full-text index; the owner and the language may be changed. PgUp and PgDn page through the list it was
// opened from. Every change is checked again by the server.
class TFrmObjektDetail : public TKForm {
    Q_OBJECT
public:
    explicit TFrmObjektDetail(QWidget* owner = nullptr);
    ~TFrmObjektDetail() override;

    // Folders (a six-character "OBSL.." code) and groups have no summary.
    static bool MaSouhrn(const QString& kodTridy);

    void NastavObjekt(const TKDatObjekt& objekt);
    const TKDatObjekt& Objekt() const { return *FObjekt; }
    // The list to page through (not owned), or null.
    void SetSeznam(TKWQuerySezDO* seznam) { FSeznam = seznam; }
    // 1 showing the owners, 2 editing them.
    int DejRezimVlastnika() const;
    // The pending changes asked about; false keeps the dialog open.
    bool MuzeZavrit();
    // PgDn (1) or PgUp (-1) through the list.
    void Listuj(int smer);

    void ActZmenitVlastExecute();
    void ActUlozitVlastnikaExecute();
    void LbJazykClick();
    // The top administrator's choice of another template of the class.
    void LbPredlohaClick();
    void BtnZobrPravaClick();
    void ActDelTwordsExecute();

    QTabWidget* PgCtrl() const { return FStranky; }
    QWidget* TabShFramRP() const { return FStrSouhrn; }
    QWidget* TabShObecne() const { return FStrObecne; }
    QWidget* TabShPrava() const { return FStrPravaNastaveni; }
    QWidget* TabShPravaAlter() const { return FStrPrava; }
    QWidget* TabShPravaSablona() const { return FStrPravaSablona; }
    QWidget* TabShLoga() const { return FStrLoga; }
    QWidget* TabShIndexNazvu() const { return FStrRejstrik; }
    TKEditObjekt* EdVlastnik() const { return FEdVlastnik; }
    TKEditObjekt* EdSkupina() const { return FEdSkupina; }
    TKLabel* LbVelikost() const { return FVelikost; }
    QLabel* LbPredloha() const { return FPredloha; }
    TKLabel* LbJazyk() const { return FJazyk; }
    QPushButton* BtnPomocne() const { return FBtnPomocne; }
    // The rights strings of the page shown (either rights page has them).
    TFrameObjPrava* FrameObjPrava() const { return FFramePrava; }
    TFramePravaObjNastaveni* FramePravaObjNastaveni() const { return FFramePravaNastaveni; }
    TFramePravaSablony* FramePravaSablony() const { return FFramePravaSablony; }
    TFrameObjLoga* FrameObjLoga() const { return FFrameLoga; }
    TFormZobrazPrava* FormZobrazPrava() const { return FZobrazPrava; }
    TKWQuery* QueWords() const { return FQueWords.get(); }

protected:
    void DoShow() override;
    bool CloseQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VytvorObecne();
    void VytvorRejstrik();
    QWidget* PridejStranku(const char* jmeno, const QString& titulek);
    QWidget* StrankaPrav() const;
    // The page's contents for the current object; its frame is made on the
    // first show.
    void ObnovStranku(QWidget* strana);
    void FormShow();
    void NactiZaznam();
    void NastavRezimVlastnika(int rezim);
    void RefrTlacitka();
    void NastavNapovedu();
    void PgCtrlChange();
    void LblPredlohaClick();
    void BtnStornoClick();
    void KLbDalsiPravaClick();
    void ObnovPrava();
    void ObnovPravaNastaveni();
    void ObnovPravaSablony();
    void ObnovLoga();
    void ObnovRejstrik();
    void UlozSkupinu(const QString& id);
    void UlozVlastnika(const QString& id);
    quint8 RezimSkupiny() const;
    bool JeSablona() const;

    std::unique_ptr<TKDatObjekt> FObjekt;
    TKWQuerySezDO* FSeznam = nullptr;
    std::unique_ptr<TKWQuery> FQueWords;
    std::unique_ptr<TDataSource> FDsWords;
    std::unique_ptr<TFrameRPcache> FCache;
    QString FIdOwnUsr;
    QString FIdOwnGrp;
    QString FIdSablony;
    bool FSablona = false;
    int FRezimVlastnika = 1;

    QTabWidget* FStranky = nullptr;
    QWidget* FStrSouhrn = nullptr;
    QWidget* FStrObecne = nullptr;
    QWidget* FStrPravaNastaveni = nullptr;
    QWidget* FStrPrava = nullptr;
    QWidget* FStrPravaSablona = nullptr;
    QWidget* FStrLoga = nullptr;
    QWidget* FStrRejstrik = nullptr;
    QLabel* FIkona = nullptr;
    TKLabel* FVytvoreno = nullptr;
    TKLabel* FZmeneno = nullptr;
    QLabel* FPredloha = nullptr;
    TKLabelOdkazNaObjekt* FAutor = nullptr;
    TKLabelOdkazNaObjekt* FSkupina = nullptr;
    TKLabelOdkazNaObjekt* FVlastnik = nullptr;
    QLabel* FDruh = nullptr;
    QLabel* FIdPopis = nullptr;
    QLabel* FId = nullptr;
    QLabel* FCislo = nullptr;
    QLabel* FNazev = nullptr;
    TKLabel* FDalsiPrava = nullptr;
    TKLabel* FJazyk = nullptr;
    TKLabel* FVelikost = nullptr;
    TKEditObjekt* FEdVlastnik = nullptr;
    TKEditObjekt* FEdSkupina = nullptr;
    TKDBGrid* FGridSlova = nullptr;
    TFrameObjPrava* FFramePrava = nullptr;
    TFramePravaObjNastaveni* FFramePravaNastaveni = nullptr;
    TFramePravaSablony* FFramePravaSablony = nullptr;
    TFrameObjLoga* FFrameLoga = nullptr;
    // The template rights page read the object it shows.
    bool FPravaSablonyNacteny = false;
    QPushButton* FBtnPomocne = nullptr;
    QPushButton* FBtnStorno = nullptr;
    QPushButton* FBtnZobrPrava = nullptr;
    QAction* FActZmenitVlast = nullptr;
    QAction* FActUlozitVlastnika = nullptr;
    QAction* FActDelTwords = nullptr;
    TFormZobrazPrava* FZobrazPrava = nullptr;
};

// Shows the dialog for the object, modally, over the owner (null: the
// active window); the list, when given, lets it page. An object without an
// id shows nothing.
void ZobrazVlastnostiObjektu(QWidget* vlastnik, const TKDatObjekt& objekt, TKWQuerySezDO* seznam);
// The same for an object known by its id only.
void ZobrazVlastnostiObjektu(QWidget* vlastnik, const QString& idObjct);
