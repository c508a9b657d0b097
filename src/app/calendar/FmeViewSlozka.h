#pragma once

#include "app/viewers/base/FmeView.h"

#include <QMetaObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QAction;
class TDataSource;
class TFmManyViewObjct;
class TFrameSlozkaWeb;
class TFrameUDenikObj;
class TKDBComboTypyVazeb;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBGrid;
class TKEditObjekt;
class TKLookupCombo;
class TKBaseZadostOprohlizec;
class TKWQuery;

// The viewer of a folder ("OBSL", also the discussion folders "OBSLSKDI"):
// its name, path and parent, its content as the list of the objects linked into
// it, and the picture document shown with it (a relation of type 238 made,
// changed or removed when the folder is saved), a search folder's
// conditions; a document folder that is
// a delivery shows and exports it, one that is an Intrastat period lists
// its delivery notes' items for the report. A new folder is made only
// under a parent folder, from a delivery or Intrastat folder, or by a
// developer.
class TFmViewSlozka : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewSlozka(QWidget* owner);
    ~TFmViewSlozka() override;

    static void Registruj();
    // The class's check of a request: a control folder opened at the day's
    // first start that is to stay empty and is empty is not shown at all.
    static bool ZpracujZadostSlozky(TKBaseZadostOprohlizec& zadost);

    // The folder's full path.
    QLabel* LblCesta() const { return FCesta; }
    // "Zobrazit při prvním startu" and "Zobrazit v oblíbených složkách":
    // the folder among the user's control folders of the day's first start
    // or the user's overviews (a relation of type 225 or 227 to the user),
    // checked by it.
    QAction* ItMnZobrazitStartLumra() const { return FActPrvniStart; }
    QAction* ItMnZobrazitVprehledech() const { return FActVprehledech; }
    // Opened as a control folder and to stay empty (so not empty): the menu
    // is fuchsia.
    bool VarujeKontrolniSlozka() const { return FVarujeKontrolni; }
    // Over the content of the large-mail folder opened as a control folder:
    // the plea to delete some of them. Null otherwise.
    QLabel* LblVelkeZasilky() const { return FVelkeZasilky; }
    // "Vyhledávací podmínky": shown for a search folder only, its stored
    // conditions with the sample text and where to look for it.
    QWidget* TabShVyhledavaci() const { return FTabVyhledavaci; }
    QComboBox* CoKdeHledat() const { return FKdeHledat; }
    QLabel* LblDruhObsahu() const { return FDruhObsahu; }
    // The relation type of the search: enabled while editing with a master.
    TKDBComboTypyVazeb* KCmbTypyVazeb() const { return FTypyVazeb; }
    // "Fulltextový filtr", "Standardní filtr", "Uživatelský filtr" and
    // "First subselect", each marked when it holds something.
    QTabWidget* PgCtrFiltry() const { return FFiltry; }

    QWidget* TabShObsah() const { return FTabObsah; }
    QWidget* TabShObrazek() const { return FTabObrazek; }
    // Made on the first showing of its tab.
    TFmManyViewObjct* FrameObsah() const { return FObsah; }
    TKEditObjekt* EdObrazek() const { return FEdObrazek; }
    QLabel* Obrazek() const { return FObrazek; }
    QLabel* KLblOdkazNaOtce() const { return FOdkazNaOtce; }
    // The class icon beside the name: image 171 of the global list for a
    // search folder, else the class's image for the folder; its number.
    QLabel* FileIcon() const { return FIkona; }
    int CisloIkony() const { return FCisloIkony; }
    // "Web design pro obsah" of a document folder ("OBSLDS"), hidden for
    // other folders: "X" for none, else the design the folder gives the
    // HTML documents in it when it passes them its rights.
    TKLookupCombo* KLoCoWebDesign() const { return FWebDesign; }
    // Shown for a document folder that is a delivery.
    QWidget* TabShDodavka() const { return FTabDodavka; }
    // Shown when the folder asks for it; the action toggles it and keeps
    // the choice with a stored folder.
    QWidget* TabShUcObraz() const { return FTabUcObraz; }
    TFrameUDenikObj* FrameUcObraz() const { return FUcObraz; }
    QAction* KXItemZobrUcObraz() const { return FActUcObraz; }
    void PrepniUcetniObraz();
    QComboBox* KLoCoMetodaExpDodav() const { return FMetodaExportu; }
    QPushButton* BtnExportovat() const { return FBtnExportovat; }
    // Exports the delivery by the chosen definition into the template's
    // export folder; asks for the folder and the mask when either is
    // missing or when asked to (Ctrl held on the button).
    void Exportovat(bool zadatCil);
    // "Webové rozhraní" of a plain folder (a databox has it among its
    // agendas' tabs): the frame is made on the first showing of the tab.
    QWidget* TabShWeboveRozhrani() const { return FTabWeb; }
    TFrameSlozkaWeb* FrameWeb() const { return FWeb; }
    // Shown for a document folder that is an Intrastat period: its month,
    // year and closing, and the items of its delivery notes with their
    // Intrastat records; the check box asks the server for the incomplete
    // ones only.
    QWidget* TabShIntrastat() const { return FTabIntrastat; }
    TKWQuery* QueIstPolozky() const { return FQueIst.get(); }
    TKDBGrid* KDBGridIstPolozky() const { return FGridIst; }
    QCheckBox* KChBoxFiltrNaProblematicke() const { return FJenProblematicke; }
    // The picture document the folder had when the tab was filled.
    qint64 PuvodniObrazek() const { return FPuvodniObrazek; }

    bool LzeZalozitObjekt(QString& duvod) override;
    void NactiDataPoZmeneObjektu() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;

protected:
    // A viewer of a folder class of its own (its query reads the class's tables).
    TFmViewSlozka(QWidget* owner, const QString& kodTridy);

private:
    void VytvorDetail();
    void NaplnWebDesigny();
    void NactiWebDesign();
    void NastavIkonu();
    void VytvorZalozky();
    QWidget* VytvorVyhledavaciPodminky();
    void NactiVyhledavaciPodminky();
    void NastavTypyVazeb();
    void VytvorMenuZobrazeni();
    // The user's relation of the type to the folder made or removed; the
    // item's check goes back when it cannot be.
    void NastavVazbuSlozky(QAction* akce, int typVazby, bool zobrazit);
    void NactiZobrazeniSlozky(const QString& id);
    void OznacKontrolniSlozku(const QString& id);
    void ObnovZalozku();
    void NaplnObsah();
    void NaplnObrazek();
    void UkazObrazek(qint64 idDokumentu);
    QWidget* VytvorDodavku();
    void NaplnDodavku();
    void NaplnUcetniObraz();
    void NaplnWeb();
    QWidget* VytvorIntrastat();
    void NaplnIntrastat();
    void NactiIstPolozky();
    qint64 IdSlozky() const;

    QLabel* FCesta = nullptr;
    QAction* FActPrvniStart = nullptr;
    QAction* FActVprehledech = nullptr;
    bool FVarujeKontrolni = false;
    QLabel* FVelkeZasilky = nullptr;
    QWidget* FTabVyhledavaci = nullptr;
    QComboBox* FKdeHledat = nullptr;
    TKDBEditObjekt* FMaster = nullptr;
    TKDBComboTypyVazeb* FTypyVazeb = nullptr;
    QTabWidget* FFiltry = nullptr;
    // The columns of each filter page, in the pages' order.
    std::vector<QStringList> FPoleFiltru;
    QLabel* FDruhObsahu = nullptr;
    // Binds the conditions' controls to the viewer's row, or unbinds them.
    std::vector<std::function<void(TDataSource*)>> FVazbyVyhledavani;
    QWidget* FTabObsah = nullptr;
    QWidget* FTabObrazek = nullptr;
    TFmManyViewObjct* FObsah = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    QLabel* FOdkazNaOtce = nullptr;
    QLabel* FLblWebDesign = nullptr;
    QLabel* FIkona = nullptr;
    int FCisloIkony = 0;
    TKLookupCombo* FWebDesign = nullptr;
    TKEditObjekt* FEdObrazek = nullptr;
    QLabel* FObrazek = nullptr;
    QWidget* FTabDodavka = nullptr;
    QWidget* FTabUcObraz = nullptr;
    TFrameUDenikObj* FUcObraz = nullptr;
    QAction* FActUcObraz = nullptr;
    qint64 FSlozkaUcObrazu = 0;
    QComboBox* FMetodaExportu = nullptr;
    QPushButton* FBtnExportovat = nullptr;
    bool FMetodyNacteny = false;
    // The folder whose picture the tab holds, and its picture then.
    qint64 FSlozkaObrazku = 0;
    qint64 FPuvodniObrazek = 0;
    QWidget* FTabWeb = nullptr;
    TFrameSlozkaWeb* FWeb = nullptr;
    // The folder the web frame was given; none yet.
    qint64 FSlozkaWebu = -1;
    QWidget* FTabIntrastat = nullptr;
    std::unique_ptr<TKWQuery> FQueIst;
    std::unique_ptr<TDataSource> FDsIst;
    TKDBGrid* FGridIst = nullptr;
    QCheckBox* FJenProblematicke = nullptr;
    // The period whose items the grid lists.
    qint64 FSlozkaIst = 0;
    QMetaObject::Connection FZmenaZalozky;
};
