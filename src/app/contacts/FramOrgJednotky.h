#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class TKDBTreeViewTrida;
class TKDatObjekt;

// The organisational units of an organisation as a tree below it (their
// parents in the object tree), with a new unit (empty, a copy of the
// current one or from a template), its viewer to edit, view or delete it,
// and the current unit's name and first address under the tree.
class TFrameOrgJednotky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOrgJednotky(QWidget* owner = nullptr);
    ~TFrameOrgJednotky() override;

    // None (or one without an id) empties the frame.
    void SetKontakt(const TKDatObjekt* organizace);
    void Obnov();

    TKDBTreeViewTrida* Strom() const { return FStrom; }
    QAction* ActInsert() const { return FActInsert; }
    QAction* ActInsertKopie() const { return FActInsertKopie; }
    QAction* ActInsertSablona() const { return FActInsertSablona; }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActDelete() const { return FActDelete; }
    QAction* ActView() const { return FActView; }
    QLabel* LblNazev() const { return FLblNazev; }
    QLabel* LblAdresa() const { return FLblAdresa; }
    // The id of the current unit, empty without one.
    QString IdJednotky() const { return FIdJednotky; }

    // A new unit's viewer in mode 4, 5 or 6, modal; the tree is read again.
    void NovaJednotka(quint8 rezim);
    void EditujJednotku();
    void SmazJednotku();
    void ZobrazJednotku();

private:
    void ZmenaJednotky();
    void RefrAkce();

    std::unique_ptr<TKDatObjekt> FOrganizace;
    QString FIdJednotky;
    QString FIdOtceJednotky;
    TKDBTreeViewTrida* FStrom = nullptr;
    QLabel* FLblNazev = nullptr;
    QLabel* FLblAdresa = nullptr;
    QAction* FActInsert = nullptr;
    QAction* FActInsertKopie = nullptr;
    QAction* FActInsertSablona = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActDelete = nullptr;
    QAction* FActView = nullptr;
};
