#pragma once

#include "app/viewers/links/FramVazbaDetail.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class QToolButton;
class QWidget;
class TKDBGrid;
class TKDBLookupComboBox;
class TKVazba;

// Whether a price condition is out of its validity on the day (grey in the list).
bool JeMimoPlatnost(const QDate& dnes, const QDateTime& od, const QDateTime& doKdy);

// The price conditions of a customer's link to a sale price list (TPPSPC):
// an ordered list of type prescriptions with their parameter and validity.
// Only who may write the price list (side B) changes them.
class TFrameCenPodm : public TFrameVazbaDetail {
    Q_OBJECT
public:
    explicit TFrameCenPodm(QWidget* parent = nullptr);
    ~TFrameCenPodm() override;

    TKWQuery* QueCenPodm() const { return FQueCenPodm.get(); }
    TKWQuery* QueLookTypPredp() const { return FQueLookTypPredp.get(); }
    TKDBGrid* KDBGridCenPodm() const { return FGrid; }
    QLabel* LbTypovyPredpis() const { return FLbTypovyPredpis; }
    QWidget* KPanelHlavicka() const { return FHlavicka; }
    QAction* ActNovy() const { return FActNovy; }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActUlozit() const { return FActUlozit; }
    QAction* ActDelete() const { return FActDelete; }
    QAction* ActUp() const { return FActUp; }
    QAction* ActDown() const { return FActDown; }
    bool PravoEditace() const { return FPravoEditace; }
    bool LzeEditovatCiselnik() const { return FLzeEditovatCiselnik; }

    void SetZobrazHlavicku(bool zobrazit);
    void RefreshData();
    QString DejIdVazby() const;
    void RefrEnabAkce();

    void NactiDetail(qint64 idVazby) override;
    void ZavriDetail() override;
    bool UlozDetail() override;

private:
    void VytvorAkce();
    bool Edituje() const;
    void Posun(bool nahoru);
    void OtevriCiselnik();
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKWQuery> FQueCenPodm;
    std::unique_ptr<TDataSource> FDsCenPodm;
    std::unique_ptr<TKWQuery> FQueLookTypPredp;
    std::unique_ptr<TDataSource> FDsLookTypPredp;
    std::unique_ptr<TKVazba> FVazba;
    bool FPravoEditace = false;
    bool FLzeEditovatCiselnik = false;
    QString FIdStranyB;
    QWidget* FHlavicka = nullptr;
    TKDBGrid* FGrid = nullptr;
    TKDBLookupComboBox* FTypPredp = nullptr;
    QLabel* FLbTypovyPredpis = nullptr;
    QToolButton* FItemEdit = nullptr;
    QAction* FActNovy = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActUlozit = nullptr;
    QAction* FActDelete = nullptr;
    QAction* FActUp = nullptr;
    QAction* FActDown = nullptr;
};
