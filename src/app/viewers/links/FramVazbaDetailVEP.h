/*
 * Declares a link detail that owns a read-only query over TPEOBR and its data source.
 */
#pragma once

#include "app/viewers/links/FramVazbaDetail.h"

#include <memory>

class TKDBGrid;

// The turnovers in sub-periods (the whole of TPEOBR), read-only.
class TFrameVazbaDetailVEP : public TFrameVazbaDetail {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailVEP(QWidget* parent = nullptr);
    ~TFrameVazbaDetailVEP() override;

    TKWQuery* QueObraty() const { return FQueObraty.get(); }

    void NactiDetail(qint64 idVazby) override;
    void ZavriDetail() override;

private:
    // Declared before the data source, so it is destroyed after it.
    std::unique_ptr<TKWQuery> FQueObraty;
    std::unique_ptr<TDataSource> FDsObraty;
};
