#pragma once

#include "app/calendar/FmeViewSlozka.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QFormLayout;
class QLabel;
class QTabWidget;
class TDataSource;
class TKDBCheckBox;
class TKDBComboCiselnik;
class TKDBEditObjekt;
class TKZalozkaProhlizece;
class TKZalozkyAgend;

// The viewer of a databox ("OBSLPS"): a folder that may be a case file
// ("S") or a receivable under collection ("P"). It shows the folder's full
// path, its specialisation with the tab that belongs to it (the case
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
    // The class's check of a request: a control folder opened at the day's
    // first start that is to stay empty and is empty is not shown at all.
    static bool ZpracujZadostDataboxu(TKBaseZadostOprohlizec& zadost);
    // "Zobrazit při prvním startu" and "Zobrazit v oblíbených složkách":
    // the folder among the user's control folders of the day's first start
    // or the user's overviews (a relation of type 225 or 227 to the user),
    // checked by it.
    QAction* ItMnZobrazitStartLumra() const { return FActPrvniStart; }
    QAction* ItMnZobrazitVprehledech() const { return FActVprehledech; }
    // Opened so and not empty: the menu is fuchsia.
    bool VarujeKontrolniSlozka() const { return FVarujeKontrolni; }

    QLabel* LblCesta() const { return FCesta; }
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

    // "Vyhledávací podmínky": shown for a search folder only, its stored
    // conditions with the sample text and where to look for it.
    QWidget* TabShVyhledavaci() const { return FTabVyhledavaci; }
    QComboBox* CoKdeHledat() const { return FKdeHledat; }
    QLabel* LblDruhObsahu() const { return FDruhObsahu; }

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;
    void UlozFormProperty() override;

private:
    QWidget* VytvorVyhledavaciPodminky();
    void NactiVyhledavaciPodminky();
    QFormLayout* VytvorSpecializaci();
    QTabWidget* VytvorZalozkySpisu();
    void VytvorMenuZobrazeni();
    // The user's relation of the type to the folder made or removed; the
    // item's check goes back when it cannot be.
    void NastavVazbuSlozky(QAction* akce, int typVazby, bool zobrazit);
    void OznacKontrolniSlozku(const QString& id);
    void ZobrazZalozkyAgend();

    QLabel* FCesta = nullptr;
    QWidget* FTabVyhledavaci = nullptr;
    QComboBox* FKdeHledat = nullptr;
    QLabel* FDruhObsahu = nullptr;
    // Binds the conditions' controls to the viewer's row, or unbinds them.
    std::vector<std::function<void(TDataSource*)>> FVazbyVyhledavani;
    TKDBComboCiselnik* FSpecializace = nullptr;
    TKDBCheckBox* FUctovat = nullptr;
    QTabWidget* FPgCtrSpis = nullptr;
    QWidget* FTabSpis = nullptr;
    QWidget* FTabKomentar = nullptr;
    TKDBEditObjekt* FAkter = nullptr;
    QAction* FActPrvniStart = nullptr;
    QAction* FActVprehledech = nullptr;
    bool FVarujeKontrolni = false;
    std::unique_ptr<TKZalozkyAgend> FZalozkyAgend;
    std::unique_ptr<TKZalozkyAgend> FZalozkySpisu;
};
