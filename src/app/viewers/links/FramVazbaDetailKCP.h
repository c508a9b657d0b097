#pragma once

#include "app/viewers/links/FramVazbaDetail.h"

#include <memory>

class QAction;
class QToolButton;
class TKDBGrid;
class TKWQueryTisk;

// The price prescriptions of a link between a contact and a sale price
// list (type 179, TPPSPC): the list with its parameters, edited in place
// and printed by the link's stored print definition.
class TFrameVazbaDetailKCP : public TFrameVazbaDetail {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailKCP(QWidget* parent = nullptr);
    ~TFrameVazbaDetailKCP() override;

    TKWQuery* QuePredpis() const { return FQuePredpis.get(); }
    QAction* ActPredpisInsert() const { return FActInsert; }
    QAction* ActPredpisEdit() const { return FActEdit; }
    QAction* ActPredpisCancel() const { return FActCancel; }
    QAction* ActPredpisSave() const { return FActSave; }
    QAction* ActPredpisDelete() const { return FActDelete; }
    QAction* ActTisk() const { return FActTisk; }

    void NactiDetail(qint64 idVazby) override;
    void ZavriDetail() override;
    bool UlozDetail() override;
    void RefreshActionPredpis();

private:
    bool Edituje() const;
    void Proved(const char* rutina, const std::function<void()>& akce);
    void Tiskni();

    std::unique_ptr<TKWQuery> FQuePredpis;
    std::unique_ptr<TDataSource> FDsPredpis;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
    QToolButton* FItemEdit = nullptr;
    QAction* FActInsert = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActDelete = nullptr;
    QAction* FActTisk = nullptr;
};
