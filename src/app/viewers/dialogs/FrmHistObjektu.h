#pragma once

#include "nonvisual/datasets/KHistorieObjektu.h"
#include "visual/forms/TKForm.h"

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class TDataSource;
class TKAppVazbaAVI;
class TKComboUzivatel;
class TKDatObjekt;
class TKDBGrid;
class TKDBTreeView;
class TKSpecialDatePicker;
class TKWQuery;

// "Historie objektu": the logged events of one object narrowed by type,
// user, dates and (with one type) subtype, value and routine; the changed
// values of its fields; the tree of notices sent about it with their
// responses. A viewer opening's comment may be edited, and the start of a
// person's or an organisation's value change moved back.
class TFormHistObjektu : public TKForm {
    Q_OBJECT
public:
    explicit TFormHistObjektu(QWidget* owner = nullptr);
    ~TFormHistObjektu() override;

    // The preset of the event filter (0 to 5), set before NastavObjekt.
    int Typ() const { return FTyp; }
    void SetTyp(int value) { FTyp = value; }
    // The notice record to show in the tree (mode 2; not owned), set
    // before NastavObjekt.
    const TKAppVazbaAVI* Avizo() const { return FZaznamAviza; }
    void SetAvizo(const TKAppVazbaAVI* value) { FZaznamAviza = value; }
    // Binds the window to a copy of the object and loads everything; null
    // forgets the object.
    void NastavObjekt(const TKDatObjekt* objekt);
    QString DejNadpis() const;

    // The event filter's state as its controls hold it, and its condition.
    TFiltrUdalosti FiltrUdalosti() const;
    TFiltrHodnot FiltrHodnot() const;
    void OsetriFiltrUdalosti(QObject* sender = nullptr);
    void ChBoxSpecialClick(QCheckBox* box);
    void OsetriFiltrHodnota();
    void BtnFiltrHodnotyClearClick();
    void LabelHodnotaClick();
    void ActEditaceTextuExecute();
    void ActStornoTextuExecute();
    void ActUlozeniTextuExecute();
    void ActZmenitDatumExecute();
    void TbShAviStromRefreshObsahu();
    // Posts a pending comment after asking; false keeps the window open.
    bool LzeZavrit();
    bool PovolEditDatStart() const;

    TKWQuery* QueUdalost() const { return FQueUdalost.get(); }
    TKWQuery* QueHodnoty() const { return FQueHodnoty.get(); }
    TKWQuery* QueHodnotyNahled() const { return FQueHodnotyNahled.get(); }
    QTabWidget* KPConHist() const { return FStranky; }
    QLabel* LbNadpis() const { return FNadpis; }
    QCheckBox* ChBoxVyjimka() const { return FVyjimka; }
    QComboBox* CBoxVyjimka() const { return FPuvodVyjimky; }
    QCheckBox* ChBoxDialog() const { return FDialog; }
    QCheckBox* ChBoxDialogBezny() const { return FDialogBezny; }
    QCheckBox* ChBoxProhl() const { return FProhl; }
    QCheckBox* ChBoxTisk() const { return FTisk; }
    QCheckBox* ChBoxHodnota() const { return FHodnota; }
    QCheckBox* ChBoxBezna() const { return FBezna; }
    QCheckBox* ChBoxProces() const { return FProces; }
    QCheckBox* ChBoxAvizo() const { return FAvizo; }
    QCheckBox* ChBoxOdeslane() const { return FOdeslane; }
    QCheckBox* ChBoxOdezva() const { return FOdezva; }
    TKComboUzivatel* ComboAutor() const { return FAutor; }
    TKSpecialDatePicker* DateOd() const { return FOd; }
    TKSpecialDatePicker* DateDo() const { return FDo; }
    QComboBox* ComboExCode() const { return FExCode; }
    QLineEdit* EditHodnota() const { return FEditHodnota; }
    QLineEdit* EditRutina() const { return FEditRutina; }
    TKDBGrid* KDBGridUdalost() const { return FGridUdalost; }
    QLabel* LbUdtypValue() const { return FUdTyp; }
    QLabel* LbUdDatum() const { return FLbZacatek; }
    QLabel* LbTextDatum() const { return FTextDatum; }
    QLabel* LbKonecUdal() const { return FLbKonec; }
    QLabel* LbUdValue() const { return FLbHodnota; }
    QLabel* DBTextHodnota() const { return FTextHodnota; }
    QLabel* ImageTyp() const { return FObrazekTypu; }
    QTextEdit* KDBRichEditPoznamka() const { return FKomentar; }
    TKDBGrid* KDBGridHodnotyNahled() const { return FGridNahled; }
    TKComboUzivatel* KComboUzivatelHodn() const { return FAutorHodn; }
    TKSpecialDatePicker* DateOdHodn() const { return FOdHodn; }
    TKSpecialDatePicker* DateDoHodn() const { return FDoHodn; }
    QComboBox* KLoCoUdaj(int i) const { return FUdaje[i]; }
    QPushButton* BtnFiltrHodnotyClear() const { return FVycistit; }
    QLabel* LbPrekladHodnoty() const { return FPrekladHodnoty; }
    TKDBTreeView* KDBTrViAvizovani() const { return FStrom; }
    QLabel* StTextWarning() const { return FVarovani; }
    QTextEdit* KRiEdTextPrimarni() const { return FTextPrimarni; }
    QTextEdit* KRiEdTextOdezvy() const { return FTextOdezvy; }
    QAction* ActEditaceTextu() const { return FActEditace; }
    QAction* ActStornoTextu() const { return FActStorno; }
    QAction* ActUlozeniTextu() const { return FActUlozeni; }
    QAction* ActZmenitDatum() const { return FActZmenitDatum; }

    // Closing keeps the window open while LzeZavrit says no.
    void done(int result) override;

private:
    QWidget* VytvorStrankuUdalosti();
    QWidget* VytvorStrankuHodnot();
    QWidget* VytvorStrankuAviz();
    QCheckBox* Box(const QString& jmeno, const QString& text, QWidget* rodic);
    void NastavTyp();
    void VycistiFiltrUdalosti();
    void NastavPovoleni();
    void SestavFiltrUdalosti();
    void NaplnComboExCode();
    void ZvolJenTyp(QCheckBox* box);
    void VycistiFiltrHodnot();
    void SestavFiltrHodnot();
    void NaplnComboUdaj();
    void QueUdalostAfterScroll();
    void ZobrazDetailUdalosti();
    void RefrEnabAkce();
    void QueHodnotyAfterScroll();
    void KDBTrViAvizovaniChange();
    void NastavAviza();
    bool JeUdalostProhlizece() const;
    bool Edituje() const { return FEdituje; }
    QString Pole(const QString& jmeno) const;
    QString Preklad(const QString& pole, const QString& hodnota) const;

    int FTyp = 0;
    const TKAppVazbaAVI* FZaznamAviza = nullptr;
    std::unique_ptr<TKDatObjekt> FObjekt;
    bool FFiltrUdalostiZapnut = false;
    bool FFiltrHodnotZapnut = false;
    QPointer<QCheckBox> FPosledniBox;
    QElapsedTimer FCasKliku;
    bool FEdituje = false;
    QString FPosledniPrimarni;
    std::unique_ptr<TKWQuery> FQueUdalost;
    std::unique_ptr<TKWQuery> FQueHodnoty;
    std::unique_ptr<TKWQuery> FQueHodnotyNahled;
    std::unique_ptr<TDataSource> FDsUdalost;
    std::unique_ptr<TDataSource> FDsHodnoty;
    std::unique_ptr<TDataSource> FDsNahled;
    QTabWidget* FStranky;
    QLabel* FNadpis;
    QCheckBox* FVyjimka = nullptr;
    QComboBox* FPuvodVyjimky = nullptr;
    QCheckBox* FDialog = nullptr;
    QCheckBox* FDialogBezny = nullptr;
    QCheckBox* FProhl = nullptr;
    QCheckBox* FTisk = nullptr;
    QCheckBox* FHodnota = nullptr;
    QCheckBox* FBezna = nullptr;
    QCheckBox* FProces = nullptr;
    QCheckBox* FAvizo = nullptr;
    QCheckBox* FOdeslane = nullptr;
    QCheckBox* FOdezva = nullptr;
    TKComboUzivatel* FAutor = nullptr;
    TKSpecialDatePicker* FOd = nullptr;
    TKSpecialDatePicker* FDo = nullptr;
    QComboBox* FExCode = nullptr;
    QLineEdit* FEditHodnota = nullptr;
    QLineEdit* FEditRutina = nullptr;
    TKDBGrid* FGridUdalost = nullptr;
    QLabel* FUdTyp = nullptr;
    QLabel* FLbZacatek = nullptr;
    QLabel* FTextDatum = nullptr;
    QLabel* FLbKonec = nullptr;
    QLabel* FTextKonec = nullptr;
    QLabel* FLbHodnota = nullptr;
    QLabel* FTextHodnota = nullptr;
    QLabel* FObrazekTypu = nullptr;
    QTextEdit* FKomentar = nullptr;
    TKDBGrid* FGridNahled = nullptr;
    TKComboUzivatel* FAutorHodn = nullptr;
    TKSpecialDatePicker* FOdHodn = nullptr;
    TKSpecialDatePicker* FDoHodn = nullptr;
    QComboBox* FUdaje[3] = {};
    QPushButton* FVycistit = nullptr;
    TKDBGrid* FGridHodnoty = nullptr;
    QLabel* FPrekladHodnoty = nullptr;
    TKDBTreeView* FStrom = nullptr;
    QLabel* FVarovani = nullptr;
    QTextEdit* FTextPrimarni = nullptr;
    QTextEdit* FTextOdezvy = nullptr;
    QAction* FActEditace = nullptr;
    QAction* FActStorno = nullptr;
    QAction* FActUlozeni = nullptr;
    QAction* FActZmenitDatum = nullptr;
};

// Shows the history of the object modally (typ: the event filter's
// preset, 0 to 5). The entry of the viewers, modules and activities.
void ZobrazHistoriiObjektu(const QString& idObjektu, QWidget* rodic, int typ = 0);
// The same for a loaded object; with a notice (preset 2) the window starts at it.
void ZobrazHistoriiObjektu(QWidget* rodic, const TKDatObjekt& objekt, int typ, const TKAppVazbaAVI* avizo);
