#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKEdit;
class TKWQuery;

// A product's individual accounts: every supply purpose and document class
// the trade documents' accounting needs, with the global account and the
// product's own one, which the edit below sets (an account of the current
// period; another opens the account list) or removes (emptied). Each change
// is written at once, apart from the product's own save.
class TFrameUdoUcet : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUdoUcet(QWidget* owner = nullptr);
    ~TFrameUdoUcet() override;

    void SetProdukt(const TKDatObjekt* produkt);
    // Writes a pending change; false when the user chose no account.
    bool UlozZmeny();
    void Odemkni();
    void ZamkniAObnov();

    TKWQuery& QueUDO() const { return *FQue; }
    TKEdit* EdUcet() const { return FEdUcet; }
    QString TitulekTisku() const;
    // Leaving the edit: a pending change is written; false when it was not.
    bool EdUcetExit();

private:
    void ZapisUcet(const QString& ucet);
    QString Pole(const char* jmeno) const;

    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    bool FZmeneno = false;
    QLabel* FLblNazev = nullptr;
    QLabel* FLblUcel = nullptr;
    QLabel* FLblTrida = nullptr;
    TKDBGrid* FMrizka = nullptr;
    TKEdit* FEdUcet = nullptr;
};
