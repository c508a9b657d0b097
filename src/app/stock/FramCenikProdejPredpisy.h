#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKDBComboCiselnik;
class TKDBEdit;
class TKDBGrid;
class TKDatObjekt;
class TKWQuery;

// "Předpisy" of a sale price list: its recalculation rules, one per price
// group of products (base, method and its parameter), kept by who may
// write the list.
class TFrameCenikProdejPredpisy : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCenikProdejPredpisy(QWidget* owner = nullptr);
    ~TFrameCenikProdejPredpisy() override;

    void SetCenik(const TKDatObjekt* cenik);
    const TKDatObjekt& Cenik() const { return *FCenik; }
    void Obnov();
    // Posts a pending rule; false when its check refused it.
    bool LzeZmenitAktObj();

    TKWQuery& QuePredpisy() const { return *FQue; }
    QAction* Akce(const char* jmeno) const;
    QLabel* LblParametr() const { return FLblParametr; }
    TKDBEdit* EdParametr() const { return FEdParametr; }
    TKDBComboCiselnik* CbMetoda() const { return FCbMetoda; }
    // The method combo's choice changed: the caption and, in edit, the
    // parameter's start value follow it.
    void MetodaZmenena();

private:
    QAction* NovaAkce(const char* jmeno, const QString& text, void (TFrameCenikProdejPredpisy::*metoda)());
    void Novy();
    void Edituj();
    void Storno();
    void Uloz();
    void Smaz();
    bool Edituje() const;
    void ObnovAkce();
    void ObnovPopis(bool zmenaVolby);
    void KontrolaParametru();

    std::unique_ptr<TKDatObjekt> FCenik;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    bool FPravoZapisu = false;
    TKDBGrid* FMrizka = nullptr;
    TKDBEdit* FEdSkupina = nullptr;
    TKDBEdit* FEdParametr = nullptr;
    TKDBComboCiselnik* FCbMetoda = nullptr;
    QLabel* FLblParametr = nullptr;
};
