#pragma once

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class TDataSource;
class TKDBEdit;
class TKDBGrid;
class TKDatObjekt;
class TKWQuery;

// The alternative units of a product, each with its coefficient to the
// base unit and its bar code (a bar code of a GTIN length must carry its
// check digit); for a currency object the same rows are its denominations,
// without bar codes. The server writes them only with the right to write
// the product.
class TFrameAlterJednotky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameAlterJednotky(QWidget* owner = nullptr);
    ~TFrameAlterJednotky() override;

    void Otevri();
    void SetProdukt(const TKDatObjekt* objekt);
    // Posts a pending edit; false when the post was refused (the row stays edited).
    bool UlozZmeny();
    void Zavri();

    TKWQuery& QueAlter() const { return *FQue; }
    QAction* Akce(const char* jmeno) const;
    QLabel* LblDruh() const { return FLblDruh; }
    QLabel* LblZakladni() const { return FLblZakladni; }
    QLabel* LblKoeficient() const { return FLblKoeficient; }
    QLabel* LblCarovyKod() const { return FLblCarovyKod; }
    TKDBEdit* EdCarovyKod() const { return FEdCarovyKod; }
    QString TitulekTisku() const;

private:
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda, const QKeySequence& klavesa,
                      void (TFrameAlterJednotky::*metoda)());
    void Vloz();
    void Edituj();
    void Zrus();
    void Uloz();
    void Smaz();
    bool Edituje() const;
    void ObnovAkce();
    void ObnovPopisky();

    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    QString FZakladni;
    bool FPlatidlo = false;
    TKDBGrid* FMrizka = nullptr;
    TKDBEdit* FEdKod = nullptr;
    TKDBEdit* FEdCarovyKod = nullptr;
    QLabel* FLblDruh = nullptr;
    QLabel* FLblObjekt = nullptr;
    QLabel* FLblNazevObjektu = nullptr;
    QLabel* FLblZakladniPopis = nullptr;
    QLabel* FLblZakladni = nullptr;
    QLabel* FLblKoeficient = nullptr;
    QLabel* FLblCarovyKod = nullptr;
};
