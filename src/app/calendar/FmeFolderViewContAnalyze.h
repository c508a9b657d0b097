#pragma once

#include "app/calendar/model/DotazyAnalyzyObsahu.h"
#include "app/viewers/lists/FmeFolderView.h"

#include <memory>

class QLabel;
class QRadioButton;
class TDataSource;
class TKComboDilciObdobi;
class TKDBGrid;
class TKDatObjekt;
class TKVazba;
class TKWQuery;

// The content analysis ("SYS_CONT_ANALYZE"): the business partners with the
// costs and revenues that posted accounting documents brought over a range
// of part periods, and their balance. Which figures a user sees follows his
// roles; the server gives the rows of each side only to their holders, and
// a user with neither sees the red bar and no list.
class TFmFolderViewContAnalyze : public TFmFolderView {
    Q_OBJECT
public:
    explicit TFmFolderViewContAnalyze(QWidget* owner);
    ~TFmFolderViewContAnalyze() override;

    static TKTridaFolderView Trida();
    static void Registruj();

    void RefreshData() override;
    void ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel, const QString& kodTridy,
                      quint8 rezimVyberu) override;
    bool LzeFiltrovat() override { return false; }
    bool LzeVkladat() override { return false; }
    TKVazba* GetVazba() override;
    TKDatObjekt* GetAktObj() override;

    TVolbaAnalyzy Volba() const;
    QRadioButton* Tlacitko(TVolbaAnalyzy volba) const;
    QLabel* BarBezPrav() const { return FBezPrav; }
    TKWQuery* QuePrehled() const { return FDotaz.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    TKComboDilciObdobi* ComboOd() const { return FOd; }
    TKComboDilciObdobi* ComboDo() const { return FDo; }

private:
    void Postav();
    void NastavPrava();

    std::unique_ptr<TKDatObjekt> FAktObjekt;
    std::unique_ptr<TKVazba> FAktVazba;
    std::unique_ptr<TKWQuery> FDotaz;
    std::unique_ptr<TDataSource> FZdroj;
    TKComboDilciObdobi* FOd = nullptr;
    TKComboDilciObdobi* FDo = nullptr;
    QRadioButton* FVolby[3] = {};
    QLabel* FBezPrav = nullptr;
    TKDBGrid* FGrid = nullptr;
};
