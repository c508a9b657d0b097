#pragma once

#include <QFrame>
#include <memory>

class TDataSource;
class TKDBGrid;
class TKWQuery;

// The number series of one class: every period's series of TCRADY with
// its name and the last number it gave, read-only.
class TFrameVelCisCisRady : public QFrame {
    Q_OBJECT
public:
    explicit TFrameVelCisCisRady(QWidget* parent = nullptr);
    ~TFrameVelCisCisRady() override;

    // The class's series, the newest period first; the given series (if
    // any) becomes the current row.
    void ZobrazRady(const QString& kodTridy, const QString& kodRady);

    TKWQuery* QueCisRady() const { return FQueCisRady.get(); }
    TKDBGrid* DbGrCisRady() const { return FDbGrCisRady; }

    static const char* SqlCisRady();

private:
    std::unique_ptr<TKWQuery> FQueCisRady;
    std::unique_ptr<TDataSource> FDsCisRady;
    TKDBGrid* FDbGrCisRady = nullptr;
};
