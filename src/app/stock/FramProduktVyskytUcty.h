#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QSplitter;
class TDataSource;
class TKComboDilciObdobi;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// What the occurrence sheets share: the pair of part-period combos (first
// and last period by default) after its caption, told of a change; their
// choice in the settings (0, the default, keeps the combos'); a read-only
// grid.
namespace KVyskytOvladace {
void PridejObdobi(QWidget* rodic, QBoxLayout* rozvrh, const QString& popis, TKComboDilciObdobi*& od,
                  TKComboDilciObdobi*& po, const std::function<void()>& zmena);
void NactiObdobi(TKIniFile* ini, const QString& sekce, TKComboDilciObdobi* od, TKComboDilciObdobi* po);
void UlozObdobi(TKIniFile* ini, const QString& sekce, const TKComboDilciObdobi* od, const TKComboDilciObdobi* po);
TKDBGrid* Mrizka(QWidget* rodic, const char* jmeno, TDataSource* zdroj);
// The printed lists' filter description: the range of part periods.
QString PopisObdobi(const TKComboDilciObdobi* od, const TKComboDilciObdobi* po);
// The lists print with the title and the filter description of the sheet.
void NastavTisk(TKWQuery& query, std::function<QString()> nadpis, std::function<QString()> popis);
} // namespace KVyskytOvladace

// The accounting of a product's or an item's rows in posted documents: the
// debit and credit totals per account in a range of part periods, and on
// demand the rows of the current account.
class TFrameProduktVyskytUcty : public QWidget {
    Q_OBJECT
public:
    TFrameProduktVyskytUcty(QWidget* owner, const QString& sloupec);
    ~TFrameProduktVyskytUcty() override;

    void SetProdukt(const TKDatObjekt* produkt);
    const TKDatObjekt& Produkt() const { return *FProdukt; }
    void Obnov();
    void NactiNastaveni(TKIniFile* ini);
    void UlozNastaveni(TKIniFile* ini);

    TKWQuery& QueRekap() const { return *FQueRekap; }
    TKWQuery& QueRadkyDokov() const { return *FQueRadky; }
    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    QCheckBox* ChBoxDetRozpis() const { return FChBoxDetRozpis; }
    QString TitulekTisku() const;
    QString PopisFiltru() const;

private:
    void ComboDucobChange();
    void QueRekapAfterScroll();
    void ChBoxDetRozpisChange();
    void NastavObdobi(TKWQuery& query) const;

    QString FSloupec;
    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKWQuery> FQueRekap;
    std::unique_ptr<TKWQuery> FQueRadky;
    std::unique_ptr<TDataSource> FDsRekap;
    std::unique_ptr<TDataSource> FDsRadky;
    TKComboDilciObdobi* FDucobOd = nullptr;
    TKComboDilciObdobi* FDucobDo = nullptr;
    QCheckBox* FChBoxDetRozpis = nullptr;
    TKDBGrid* FGrRadky = nullptr;
};
