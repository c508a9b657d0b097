#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;
class TDataSource;
class TKDatObjekt;
class TKWQuery;

// A supplier's or customer's own data of one product: its code, bar code,
// name, delivery term, least order, unit, package and label kind, one row
// of TPROCI per product and contact. A row that keeps nothing is deleted
// rather than stored. Hosts drive it by Obnov, Edituj, Uloz and Zrus, and
// hear of a saved or deleted row through OnPost and OnDelete.
class TFrameProduktCiziUdaje : public QWidget {
    Q_OBJECT
public:
    using TKOnPost = std::function<void(QObject* sender, bool bylInsert, const QString& idSubj, const QString& idProdu)>;
    using TKOnDelete = std::function<void(QObject* sender)>;

    explicit TFrameProduktCiziUdaje(QWidget* owner = nullptr);
    ~TFrameProduktCiziUdaje() override;

    void SetProdukt(const TKDatObjekt* produkt);
    void SetSubjekt(const TKDatObjekt* subjekt);
    // Loads the contact by its id (a missing one is reported); empty clears.
    void SetIdSubjektu(const QString& id);
    QString GetIdSubjektu() const;
    void SetPravoZmen(bool value);
    void SetZobrazitNastroje(bool value);
    bool GetZobrazitNastroje() const;
    void SetZobrazitNazev(bool value);

    // Reads the row of the product and the contact again.
    void Obnov();
    void Edituj();
    void Zrus();
    void Uloz();
    void Vymaz();

    TKWQuery* QueProci() const { return FQueProci.get(); }
    QAction* ActProciEdit() const { return FActEdit; }
    QAction* ActProciCancel() const { return FActCancel; }
    QAction* ActProciSave() const { return FActSave; }
    QAction* ActProciDelete() const { return FActDelete; }
    QToolButton* PrvniTlacitko() const { return FPrvni; }
    QLabel* LblNazev() const { return FLblNazev; }
    QLabel* KLblTiskStitku() const { return FLblTisk; }

    // "Vymazat" asks first; "Tisk" prints one label with the row's kind.
    void ActProciDeleteExecute();
    void KLblTiskStitkuClick();

    TKOnPost OnPost;
    TKOnDelete OnDelete;

private:
    void NastavAkce();
    void NastavTitulek();
    void NastavTisk();
    bool Edituje() const;
    void Proved(const char* rutina, const std::function<void()>& akce);

    std::unique_ptr<TKDatObjekt> FProdukt;
    std::unique_ptr<TKDatObjekt> FSubjekt;
    std::unique_ptr<TKWQuery> FQueProci;
    std::unique_ptr<TDataSource> FDsProci;
    bool FPravoZmen = true;
    bool FRusi = false;
    QWidget* FPanelNazev = nullptr;
    QLabel* FLblNazev = nullptr;
    QToolBar* FNastroje = nullptr;
    QToolButton* FPrvni = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActDelete = nullptr;
    QLabel* FLblTisk = nullptr;
};
