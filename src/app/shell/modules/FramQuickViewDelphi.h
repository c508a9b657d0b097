#pragma once

#include <QFrame>
#include <QString>
#include <memory>

class TDataSource;
class TKDBMemo;
class TKWQuery;

// The plain-text quick view of an object under a module window's list:
// the object's TEXT_OBJCT, read only.
class TFrameQuickViewDelphi : public QFrame {
    Q_OBJECT
public:
    explicit TFrameQuickViewDelphi(QWidget* parent = nullptr);
    ~TFrameQuickViewDelphi() override;

    TKDBMemo* KDBRiEdQuickViewDelphi() const { return FText; }
    TKWQuery& QueText() const { return *FQueText; }

    // Shows the text of the object; an empty id shows nothing.
    void NactiText(const QString& idObjektu);

private:
    std::unique_ptr<TKWQuery> FQueText;
    std::unique_ptr<TDataSource> FDsText;
    TKDBMemo* FText;
};
