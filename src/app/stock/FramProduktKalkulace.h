#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TKDatObjekt;
class TKWQuery;

// The production calculation of a manufactured product: its method, the
// rates and parameters of the binding and the working calculation, the
// cost totals the method's procedure computed, the internal price and the
// full own costs derived from them and their difference against the
// product's production price. Recalculated by the registered activity.
class TFrameProduktKalkulace : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktKalkulace(QWidget* owner = nullptr);
    ~TFrameProduktKalkulace() override;

    // The product, whether it is a template, and whether the user may change it.
    void NastavObjekt(const TKDatObjekt* produkt, bool sablona, bool smiMenit);
    void Obnov();
    bool ZrusEditaci();
    // "Přepočet kalkulace": true when the calculation was recomputed.
    bool Prepocet();
    void SablonaNaVyrobky();

    TKWQuery& QueKalkulace() const { return *FQue; }
    QAction* Akce(const char* jmeno) const;
    QComboBox* KLoCoKalkMetody() const { return FMetody; }
    // "Vnitropodniková cena", "Úplné vlastní náklady" and the difference of X ("ZAV" or "PRAC").
    QLabel* LblVnitropodnikova(const QString& x) const;
    QLabel* LblUplneNaklady(const QString& x) const;
    QLabel* LblRozdil(const QString& x) const;
    QCheckBox* ChBoxKonzistentni(const QString& x) const;
    // When the production price last changed.
    QLabel* LblDatumVyrobniCeny() const { return FLblDatumCeny; }

private:
    QAction* NovaAkce(const char* jmeno, const QString& text, void (TFrameProduktKalkulace::*metoda)());
    QWidget* VytvorKalkulaci(const QString& x);
    void Edituj();
    void Zrus();
    void Uloz();
    void NaplnMetody();
    void NastavKalkMetodu();
    void RefrKalkulace();
    bool Edituje() const;

    std::unique_ptr<TKDatObjekt> FProdukt;
    bool FSablona = false;
    bool FSmiMenit = false;
    QString FIdNacteny;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    QComboBox* FMetody = nullptr;
    QLabel* FLblVyrobniCena = nullptr;
    QLabel* FLblDatumCeny = nullptr;
};
