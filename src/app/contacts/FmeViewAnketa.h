#pragma once

#include <QHash>

#include "app/viewers/base/FmeView.h"

#include <memory>

class QAction;
class TDataSource;
class TKDBEdit;
class TKDBGrid;
class TKWQuery;

// The viewer of a survey ("OBKOAN"): its question and validity, its answer
// variants in their order, edited and moved on the viewer's own toolbar,
// and the answers recorded for the current variant.
class TFmViewAnketa : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewAnketa(QWidget* owner);
    ~TFmViewAnketa() override;

    static void Registruj();

    TKWQuery* QueVarianty() const { return FQueVarianty; }
    TKWQuery* QueOdpovedi() const { return FQueOdpovedi; }
    QAction* ActVariantaIns() const { return FActIns; }
    QAction* ActVariantaEdit() const { return FActEdit; }
    QAction* ActVariantaCancel() const { return FActCancel; }
    QAction* ActVariantaPost() const { return FActPost; }
    QAction* ActVariantaDel() const { return FActDel; }
    QAction* ActVariantaUp() const { return FActUp; }
    QAction* ActVariantaDown() const { return FActDown; }

    // Moves the current variant one place up (-1) or down (1).
    void PosunRadek(int smer);
    // Leaves the variants' edit: asks to save an unsaved one; true when
    // the variants are no longer edited.
    bool UlozVarianty();
    void NastavAkceVariant();

    bool ZkontrolujUlozeni() override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;

private:
    void VytvorDetail();
    QWidget* VytvorVarianty(QWidget* rodic);
    QWidget* VytvorOdpovedi(QWidget* rodic);
    void NactiVarianty();
    void QueVariantyAfterScroll();
    void QueOdpovediAfterOpen(TDataSet* dataSet);
    bool VariantyEditovany() const;
    qint64 IdAnkety() const;

    TKWQuery* FQueVarianty = nullptr;
    TKWQuery* FQueOdpovedi = nullptr;
    std::unique_ptr<TDataSource> FDsVarianty;
    std::unique_ptr<TDataSource> FDsOdpovedi;
    TKDBGrid* FGridVarianty = nullptr;
    TKDBEdit* FEdOdpoved = nullptr;
    QAction* FActIns = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActPost = nullptr;
    QAction* FActDel = nullptr;
    QAction* FActUp = nullptr;
    QAction* FActDown = nullptr;
    bool FNacita = false;
    // The names behind the answers' user and contact ids, of the variant shown.
    QHash<qint64, QString> FJmenaOdpovidajicich;
};
