/*
 * Declares a widget that owns two linked queries and the controls that steer them. A caller
 * creates it, may load the saved periods, and then passes a product to SetProdukt, which opens the
 * list; after that the private handlers answer the period combos, the two buttons and the cursor.
 */
#pragma once

#include <QWidget>
#include <memory>

class QRadioButton;
class TDataSource;
class TKComboDilciObdobi;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// A product's sales (issued invoices) or purchases (received ones) per
// partner in a range of part periods, the largest first, and the rows of
// the current partner below.
class TFrameProduktVyskytProdeje : public QWidget {
    Q_OBJECT
public:
    explicit TFrameProduktVyskytProdeje(QWidget* owner = nullptr);
    ~TFrameProduktVyskytProdeje() override;

    void SetProdukt(const TKDatObjekt* produkt);
    const TKDatObjekt& Produkt() const { return *FProdukt; }
    void Obnov();
    void NactiNastaveni(TKIniFile* ini);
    void UlozNastaveni(TKIniFile* ini);

    TKWQuery& QueProdeje() const { return *FQueProdeje; }
    TKWQuery& QueRozpad() const { return *FQueRozpad; }
    QRadioButton* RBtnProdeje() const { return FRBtnProdeje; }
    QRadioButton* RBtnNakupy() const { return FRBtnNakupy; }
    TKComboDilciObdobi* ComboDucobOd() const { return FDucobOd; }
    TKComboDilciObdobi* ComboDucobDo() const { return FDucobDo; }
    QString TitulekTisku() const;
    QString TitulekTiskuRozpadu() const;

private:
    void NastavObdobi();
    void ZmenaTridy();
    void QueProdejeAfterScroll();

    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKWQuery> FQueProdeje;
    std::unique_ptr<TKWQuery> FQueRozpad;
    // Declared after the queries and so destroyed before them, as each source points to one of the
    // queries.
    std::unique_ptr<TDataSource> FDsProdeje;
    std::unique_ptr<TDataSource> FDsRozpad;
    // Filled in by KVyskytOvladace::PridejObdobi in the constructor. The combos and buttons belong
    // to their Qt parent and are not deleted here.
    TKComboDilciObdobi* FDucobOd = nullptr;
    TKComboDilciObdobi* FDucobDo = nullptr;
    QRadioButton* FRBtnProdeje = nullptr;
    QRadioButton* FRBtnNakupy = nullptr;
};
