#pragma once

#include "app/documents/TRowSideFrame.h"
#include "platform/Currency.h"

#include <memory>

class QLabel;
class TDataSource;
class TKDBGrid;
class TKLabel;
class TKWQuery;

// "Rekapitulace pořízení": what was received into stock for a row against
// what was invoiced for it, each with its total, and the surplus on the
// side that is larger.
class TFrameDokovRekapPoriz : public TRowSideFrame {
    Q_OBJECT
public:
    explicit TFrameDokovRekapPoriz(QWidget* parent = nullptr);
    ~TFrameDokovRekapPoriz() override;

    void VypisZahlavi();

    TKWQuery* QueSklad() const { return FQueSklad.get(); }
    TKWQuery* QueFaktury() const { return FQueFaktury.get(); }
    TKLabel* KLblCelkemSklad() const { return FCelkemSklad; }
    TKLabel* KLblCelkemFaktury() const { return FCelkemFaktury; }
    QLabel* LblPrebyvaSklad() const { return FPrebyvaSkladPopis; }
    TKLabel* KLblPrebyvaSklad() const { return FPrebyvaSklad; }
    QLabel* LblPrebyvaFaktury() const { return FPrebyvaFakturyPopis; }
    TKLabel* KLblPrebyvaFaktury() const { return FPrebyvaFaktury; }

protected:
    void NactiRadek() override;
    void PoNastaveniRadku() override { VypisZahlavi(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    Currency Soucet(const QString& trida);
    static void UkazPrebytek(QLabel* popis, TKLabel* castka, Currency vice, Currency mene);

    std::unique_ptr<TKWQuery> FQueSklad;
    std::unique_ptr<TKWQuery> FQueFaktury;
    std::unique_ptr<TDataSource> FDsSklad;
    std::unique_ptr<TDataSource> FDsFaktury;
    QWidget* FLevy;
    TKDBGrid* FGridSklad;
    TKDBGrid* FGridFaktury;
    TKLabel* FCelkemSklad;
    TKLabel* FCelkemFaktury;
    QLabel* FPrebyvaSkladPopis;
    TKLabel* FPrebyvaSklad;
    QLabel* FPrebyvaFakturyPopis;
    TKLabel* FPrebyvaFaktury;
};
