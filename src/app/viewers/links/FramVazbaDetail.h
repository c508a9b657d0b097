#pragma once

#include <QFrame>
#include <memory>

class QAction;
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
    // The link read last; 0 before the first.
    qint64 IdVazby() const { return FIdVazby; }

    // Reads the link's row.
    virtual void NactiDetail(qint64 idVazby);
    virtual void ZavriDetail();
    // Saves the detail's pending edit; false when the detail must stay
    // open (a descendant's post was aborted).
    virtual bool UlozDetail();

protected:
    // Opens the query again with its parameter :IdVazby bound to the link.
    static void OtevriProVazbu(TKWQuery& dotaz, qint64 idVazby);
    // An action of the frame, its shortcut held while the focus is inside.
    QAction* PridejAkci(const char* jmeno, const QString& text, const QString& klavesa = QString());

private:
    std::unique_ptr<TKWQuery> FQueVazba;
    std::unique_ptr<TDataSource> FDsVazba;
    qint64 FIdVazby = 0;
};
