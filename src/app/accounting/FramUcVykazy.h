#pragma once

#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TDataSource.h"

#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabBar;
class QTabWidget;
class TKActCinnGlob;
class TKComboUcObdobi;
class TKDBGrid;

// The configuration of the accounting statements of a period: the
// statements (name, type, report, result row, check command), their rows
// (group, name, number, wave, sign), the accounts a first-wave row takes
// for a positive balance, a negative one or both, the expressions of a
// summation row, the report's view text and the renewal of a definition
// from the master branch's statement of the same type. Writing needs the
// accounting configuration right; the server's row security decides.
class TFrameUcVykazy : public QFrame {
    Q_OBJECT
public:
    explicit TFrameUcVykazy(QWidget* parent = nullptr);
    ~TFrameUcVykazy() override;

    void OtevriData();
    void ZavriData();
    // Saves a pending edit of the statement, then of the row, after asking;
    // false when the user stays (Cancel, or a save that failed).
    bool UlozRozpracovane();

    TKComboUcObdobi* ComboUcObdobi() const { return FComboObdobi; }
    TKWQuery& QueHlVykazu() { return FQueHlVykazu; }
    TKWQuery& QueRadkyVykazu() { return FQueRadky; }
    TKWQuery& QueUctyRadku() { return FQueUctyRadku; }
    TKWQuery& QueUctyMimo() { return FQueUctyMimo; }
    QAction* Akce(const QString& jmeno) const;
    QLineEdit* EditNazevVykazu() const { return FEdNazev; }
    QComboBox* ComboTyp() const { return FComboTyp; }
    QLineEdit* EditSestava() const { return FEdSestava; }
    QLineEdit* EditRadekHv() const { return FEdRadekHv; }
    QLineEdit* EditSkupina() const { return FEdSkupina; }
    QLineEdit* EditNazevRadku() const { return FEdNazevRadku; }
    QLineEdit* EditRadek() const { return FEdRadek; }
    QComboBox* ComboVlna() const { return FComboVlna; }
    QCheckBox* CheckOtocit() const { return FChOtocit; }
    QPlainTextEdit* MemoPlus() const { return FMemoPlus; }
    QPlainTextEdit* MemoMinus() const { return FMemoMinus; }
    QTabWidget* ZalozkyRadku() const { return FZalozky; }
    QTabBar* TabCtrUcty() const { return FTabUcty; }
    QLineEdit* EditVyberPoleUcet() const { return FEdHledat; }
    bool EditujeVykaz() const { return FEditHlavicka; }
    bool EditujeRadek() const { return FEditRadek; }

    // The branch whose model statements the renewal offers (empty: the
    // master branch).
    void SetAplikaceMastera(const QString& value) { FAplikaceMastera = value; }

    // The accounts' actions: the current unassigned account to the row
    // ("+", "-", or blank for both), the current assigned one away.
    void ZaradUcet(QChar znamenko);
    void UbratUcet();

private:
    QWidget* PostavLevy();
    QWidget* PostavStredni();
    QWidget* PostavPravy();
    void NastavZkratky(QWidget* panel, const char* ulozit, const char* editovat, const char* zrusit);
    QAction* PridejAkci(QWidget* lista, const char* jmeno, const QString& text, const QString& hint,
                        const std::function<void()>& obsluha, bool zapis = true);
    int Obdobi() const;
    qint64 IdVykazu() const;
    qint64 IdRadku() const;
    QString TypVykazu() const;
    QString VlnaRadku() const;

    void ComboUcObdobiClick();
    void PoPosunuVykazu();
    void PoPosunuRadku();
    void NaplnNezarazene();
    void NastavAkce();
    void NastavAkceUctu();
    void ZobrazVykaz();
    void ZobrazRadek();
    void TypZmenen();

    void NovyVykaz();
    void EditujVykaz();
    bool UlozVykaz();
    void ZrusVykaz();
    void SmazVykaz();
    void NavrhniSestavu();
    void EditujKontrolniPrikaz();
    void ObnovSestavu();
    void NovyRadek();
    void EditujRadek();
    bool UlozRadek();
    void ZrusRadek();
    void SmazRadek();
    void PosunRadek(int smer);
    void OtevriVykazy(qint64 naId);
    void OtevriRadky(qint64 naId);

    TKWQuery FQueHlVykazu;
    TKWQuery FQueRadky;
    TKWQuery FQueUctyRadku;
    TKWQuery FQueUctyMimo;
    TDataSource FDsHlVykazu;
    TDataSource FDsRadky;
    TDataSource FDsUctyRadku;
    TDataSource FDsUctyMimo;
    std::unique_ptr<TKActCinnGlob> FPravo;
    bool FEditHlavicka = false;
    bool FNovaHlavicka = false;
    bool FEditRadek = false;
    bool FNovyRadek = false;
    QString FKontrolniPrikaz;
    QString FAplikaceMastera;

    TKComboUcObdobi* FComboObdobi = nullptr;
    TKDBGrid* FGridVykazy = nullptr;
    QLineEdit* FEdNazev = nullptr;
    QComboBox* FComboTyp = nullptr;
    QLineEdit* FEdSestava = nullptr;
    QLabel* FLblRadekHv = nullptr;
    QLineEdit* FEdRadekHv = nullptr;
    TKDBGrid* FGridRadky = nullptr;
    QLineEdit* FEdSkupina = nullptr;
    QLineEdit* FEdNazevRadku = nullptr;
    QLineEdit* FEdRadek = nullptr;
    QComboBox* FComboVlna = nullptr;
    QCheckBox* FChOtocit = nullptr;
    QTabWidget* FZalozky = nullptr;
    QWidget* FTabPrirazeni = nullptr;
    QWidget* FTabSumarizace = nullptr;
    QLabel* FLblRadek = nullptr;
    TKDBGrid* FGridUctyRadku = nullptr;
    QLabel* FLblPlus = nullptr;
    QLabel* FLblMinus = nullptr;
    QLineEdit* FEdHledat = nullptr;
    QTabBar* FTabUcty = nullptr;
    TKDBGrid* FGridUctyMimo = nullptr;
    QPlainTextEdit* FMemoPlus = nullptr;
    QPlainTextEdit* FMemoMinus = nullptr;
};
