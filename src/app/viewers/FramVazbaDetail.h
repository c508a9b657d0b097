#pragma once

#include <QFrame>
#include <memory>

class TDataSource;
class TKWQuery;

// The base of the frames that show the kind-specific details of one link
// (a row of TVAZBY). The link frame chooses the descendant by the link's
// classes and type, loads it with NactiDetail when it shows a link, asks
// UlozDetail before it closes and calls ZavriDetail when it does.
class TFrameVazbaDetail : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVazbaDetail(QWidget* parent = nullptr);
    ~TFrameVazbaDetail() override;

    // The whole row of the link, on the main session.
    TKWQuery* QueVazba() const { return FQueVazba.get(); }
    TDataSource* DsVazba() const { return FDsVazba.get(); }

    // Reads the link's row.
    virtual void NactiDetail(qint64 idVazby);
    virtual void ZavriDetail();
    // Saves the detail's pending edit; false when the detail must stay
    // open (a descendant's post was aborted).
    virtual bool UlozDetail();

private:
    std::unique_ptr<TKWQuery> FQueVazba;
    std::unique_ptr<TDataSource> FDsVazba;
};
