#pragma once

#include <QVariantMap>
#include <QWidget>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class TDataSource;
class TField;
class TKDBGrid;
class TKWQuery;
class TKWQueryObsah;
class TKWQueryTridaDokla;

// The rows a bank statement's import wrote (TBANOX): what the import
// matched for each, paired rows first, then those processed by hand, the
// unprocessed ones last (in red). An unprocessed row is processed by hand
// in the statement's row editor and then counts as processed ("R"); a
// counterparty's account that is not recorded yet (its name in blue) can
// be recorded with the contact.
class TFrameBanVypImp : public QWidget {
    Q_OBJECT
public:
    explicit TFrameBanVypImp(QWidget* parent = nullptr);
    ~TFrameBanVypImp() override;

    void SetQueBanVyp(TKWQueryTridaDokla* query) { FQueBanVyp = query; }
    QString IdBanvy() const { return FIdBanvy; }
    void SetIdBanvy(const QString& id);
    void RefreshData();
    // The filter of the toggle and the two check boxes.
    void GenerujFiltr();
    // The heading of the grid's print: the statement's number.
    QString TitulekTisku() const;
    QString Filtr() const;

    TKWQuery* QueBanox() const { return FQueBanox.get(); }
    TKDBGrid* Grid() const { return FGrid; }
    QCheckBox* ChBoxPrijmy() const { return FPrijmy; }
    QCheckBox* ChBoxVydej() const { return FVydej; }
    QAction* ItemStatus() const { return FItemStatus; }
    QAction* ActZpracuj() const { return FActZpracuj; }
    QAction* ActEvidUcet() const { return FActEvidUcet; }
    QLabel* LblCastka() const { return FLblCastka; }
    QLabel* LblProtistrana() const { return FLblProtistrana; }

    // The row editor's presets for the current row.
    QVariantMap PripravParametry() const;
    void ActZpracujExecute();
    bool EvidujUcet();
    void NastavAkce();

    static QString SqlRadku();

private:
    void VytvorOvladani();
    void PoPosunu();
    void NajdiNezpracovany();
    void PrepniZobrazeni();
    QString Hodnota(const char* pole) const;

    std::unique_ptr<TKWQuery> FQueBanox;
    std::unique_ptr<TDataSource> FDsBanox;
    TKWQueryTridaDokla* FQueBanVyp = nullptr;
    QString FIdBanvy;
    bool FJenNezpracovane = false;
    TKDBGrid* FGrid = nullptr;
    QCheckBox* FPrijmy = nullptr;
    QCheckBox* FVydej = nullptr;
    QAction* FItemStatus = nullptr;
    QAction* FActZpracuj = nullptr;
    QAction* FActEvidUcet = nullptr;
    QLabel* FLblCastka = nullptr;
    QLabel* FLblProtistrana = nullptr;
    QLabel* FDetail = nullptr;
    QLabel* FShoda = nullptr;
};
