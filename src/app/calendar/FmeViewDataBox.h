#pragma once

#include "app/calendar/FmeViewSlozka.h"

#include <memory>

class QFormLayout;
class QTabWidget;
class TKDBCheckBox;
class TKDBComboCiselnik;
class TKDBEditObjekt;
class TKZalozkaProhlizece;
class TKZalozkyAgend;

// The viewer of a databox ("OBSLPS"): a folder that may be a case file
// ("S") or a receivable under collection ("P"). It shows its
// specialisation with the tab that belongs to it (the case
// file's actor, or the receivable's creditors and debtors), and the tabs
// the agendas register; a new case file or receivable made without a
// parent goes under its actor's root of case files, and a receivable is
// always booked.
class TFmViewDataBox : public TFmViewSlozka {
    Q_OBJECT
public:
    explicit TFmViewDataBox(QWidget* owner);
    ~TFmViewDataBox() override;

    static void Registruj();

    TKDBComboCiselnik* KDBCoCisSpecializace() const { return FSpecializace; }
    TKDBCheckBox* KDBChBUctovat() const { return FUctovat; }
    // The lower tabs of the detail: "Spis", the registered tabs of the
    // specialisation ("OBSLPS.Spis") and the comment.
    QTabWidget* PgCtrSpis() const { return FPgCtrSpis; }
    QWidget* TabShSpis() const { return FTabSpis; }
    // The folder's comment, captioned by the specialisation.
    QWidget* TabShKomentar() const { return FTabKomentar; }
    TKDBEditObjekt* KDBEdObjAkter() const { return FAkter; }
    // The tab of the name the agendas registered for databoxes: among the
    // viewer's tabs ("OBSLPS", the orders' "Rekapitulace" of a booked
    // one) or among the specialisation's ("OBSLPS.Spis", accounting's
    // "Spis - vymáhaná pohledávka" of a receivable); null for none.
    TKZalozkaProhlizece* ZalozkaAgendy(const QString& jmeno) const;
    // The specialisation's tabs follow the record: "Spis" for a case file,
    // the registered ones by their conditions; a tab that comes into view
    // is made current.
    void NastavZalozkySpecializace();

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void UlozFormProperty() override;

private:
    QFormLayout* VytvorSpecializaci();
    QTabWidget* VytvorZalozkySpisu();
    void ZobrazZalozkyAgend();

    TKDBComboCiselnik* FSpecializace = nullptr;
    TKDBCheckBox* FUctovat = nullptr;
    QTabWidget* FPgCtrSpis = nullptr;
    QWidget* FTabSpis = nullptr;
    QWidget* FTabKomentar = nullptr;
    TKDBEditObjekt* FAkter = nullptr;
    std::unique_ptr<TKZalozkyAgend> FZalozkyAgend;
    std::unique_ptr<TKZalozkyAgend> FZalozkySpisu;
};
