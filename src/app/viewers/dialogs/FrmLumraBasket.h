#pragma once

#include "app/viewers/dialogs/KRamceVazeb.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QWidget;
class TKComboTypyVazeb;
class TKDatObjekt;
class TKDatObjList;
class TKRadioButtonDialog;

// "se " before a class name in the 7th case that begins with S or Z, else "s ".
QString PredlozkaS(const QString& slovo);
// Whether the master takes side A of the new links: by default the basket's
// objects take A; with class B shorter than A the sides swap when the
// master fits A, else when the basket's common class fits B.
bool MasterNaStraneA(const QString& tridaA, const QString& tridaB, const QString& tridaMastera,
                     const QString& tridaSchranky);
// A limit's parameter as the user types it: an integer, or a number with
// "." or "," as its decimal mark; empty when it is neither.
std::optional<int> CeleCislo(const QString& text);
std::optional<double> DesetinneCislo(const QString& text);

// "Obsah L-schránky": the objects of the user's basket and the bulk
// operations over all of them (linking with one object or a journal,
// posting, deleting, printing, exporting, product limits, letter dates,
// the developer's procedure). An object leaves the basket once done.
class TFormLumraBasket : public TKForm, public IFormLumraBasket {
    Q_OBJECT
public:
    explicit TFormLumraBasket(QWidget* owner = nullptr);
    ~TFormLumraBasket() override;

    // The window over the basket, modal; the master object may be null.
    static bool UkazObsahSchranky(QWidget* owner, const TKDatObjekt* master);

    void SetMasterObjekt(const TKDatObjekt* master);
    void NaplnSeznam(TKDatObjList* seznam);
    bool OmezNaTridu(const QString& kodTridy);
    bool NastavTypVazby(int idTypVazby);
    void NastavUcetniDenik(const QString& idDeniku);
    void RefrAkce();

    // The bulk run: the question (none: no question), then the statement
    // with each object's id for %1, the object leaving the basket once done.
    void DoThemAll(const QString& otazka, const QString& vzor);
    void ActPropojitExecute();
    void ActExportExecute();
    void ActNastavHraniceMnozProduExecute();
    void ActVyvojarExecute();

    // IFormLumraBasket
    void SetMaster(const TKDatObjekt& master) override { SetMasterObjekt(&master); }
    bool PrijmeTridu(const QString& kodTridy) override;
    bool PrijmeTypVazby(int idTypVazby) override { return NastavTypVazby(idTypVazby); }
    void ZobrazModalne() override;

    QTreeWidget* ListViewBasket() const { return FList; }
    QLabel* LblCount() const { return FLblCount; }
    QLabel* LbMaster() const { return FLbMaster; }
    QWidget* PnlPropoj() const { return FPnlPropoj; }
    TKComboTypyVazeb* ComboTypyVazeb() const { return FCombo; }
    QPushButton* BtnPropojit() const { return FBtnPropojit; }
    QMenu* SubMnTisk() const { return FSubMnTisk; }
    QAction* Akce(const char* jmeno) const;
    // The error dialog of the last link run (null before the first failure).
    TKRadioButtonDialog* ChybovyDialog() const { return FChybovyDialog.get(); }
    // The temporary table of the last export.
    QString TmpTabulka() const { return FTmpTabulka; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void VytvorAkce();
    QAction* NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                      const std::function<void()>& obsluha);
    void NaplnTiskoveSestavy(const QString& kodTridy);
    void TiskniDavku(const QString& idDefpr);
    TKDatObjekt* VybranyObjekt() const;
    void OdeberVybrany();
    bool MaObjekty() const;
    // The answer of the link error dialog: "1" interrupts, "0" goes on.
    QString OdpovedNaChybu(const QString& nazev, const QString& zprava, bool& ptatSe, QString& posledni);

    TKDatObjList* FSeznam = nullptr;
    std::unique_ptr<TKDatObjekt> FMaster;
    QString FKodTridy;
    QString FDenikSql;
    QString FTmpTabulka;
    std::unique_ptr<TKRadioButtonDialog> FChybovyDialog;
    QTreeWidget* FList = nullptr;
    QLabel* FLblCount = nullptr;
    QWidget* FPnlPropoj = nullptr;
    QLabel* FLbMaster = nullptr;
    QLabel* FLbDruhPropojeni = nullptr;
    TKComboTypyVazeb* FCombo = nullptr;
    QPushButton* FBtnPropojit = nullptr;
    QToolBar* FBar = nullptr;
    QMenu* FSubMnTisk = nullptr;
    QMenu* FSubMnUcto = nullptr;
    QAction* FItemUcto = nullptr;
    QAction* FItemTisk = nullptr;
};
