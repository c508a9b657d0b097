#pragma once

#include <QSet>
#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class TKDatObjekt;

// "Práva uživ. k šabl.": the users and groups that may use one template (a
// template without any is everybody's). Additions and removals wait until
// they are saved; whoever may not write the template sees the list only,
// and the server refuses his changes.
class TFramePravaSablony : public QWidget {
    Q_OBJECT
public:
    explicit TFramePravaSablony(QWidget* parent = nullptr);
    ~TFramePravaSablony() override;

    // Copies the template; Nacti reads its list and drops pending changes.
    void SetObjekt(const TKDatObjekt* objekt);
    void Nacti();
    // The subjects listed now, pending changes included.
    QSet<QString> Subjekty() const { return FSubjekty; }
    void Pridej(const QString& idSubjektu);
    void Odeber(const QString& idSubjektu);
    // Writes the pending changes; false when the server refused them (they
    // stay pending).
    bool Uloz();
    // Pending changes are asked about; false keeps the dialog open.
    bool MuzeZavrit();
    bool SmiMenit() const { return FSmiMenit; }

    QAction* ActUlozit() const { return FActUlozit; }
    QListWidget* Seznam() const { return FSeznam; }
    QPushButton* BtnPridat() const { return FBtnPridat; }
    QPushButton* BtnOdebrat() const { return FBtnOdebrat; }

private:
    void ZobrazSeznam();
    void PridejVybrany();

    std::unique_ptr<TKDatObjekt> FObjekt;
    QSet<QString> FUlozene;
    QSet<QString> FSubjekty;
    bool FSmiMenit = false;
    QListWidget* FSeznam = nullptr;
    QLabel* FPoznamka = nullptr;
    QPushButton* FBtnPridat = nullptr;
    QPushButton* FBtnOdebrat = nullptr;
    QAction* FActUlozit = nullptr;
};
