#pragma once

#include "app/shell/modules/FrmModulLumra.h"

#include <memory>

class QComboBox;
class TKPageControl;
class TKDBGrid;
class TKDBTreeFolders;
class TKWQuery;

// The documents module ("DOC"): the documents of the folder chosen in the
// folder tree (page "Dokument.složky"), or of the knowledge-base object
// chosen on the page "Znalost.báze", where the knowledge groups (the
// objects linked to the knowledge base 6268 by relation type 156) list what
// is linked to each.
class TFormModulDokum : public TFormModulLumra {
    Q_OBJECT
public:
    explicit TFormModulDokum(QWidget* owner);
    ~TFormModulDokum() override;

    // The knowledge base's fixed object and the relation type of its groups.
    static constexpr const char* IdZnalostniBaze = "6268";
    static constexpr int RoleSkupinyZnalosti = 156;
    // The statement of the knowledge groups and of the objects of a group
    // (parameter PAR_ID_VAZBY: the group).
    static QString SqlSkupinZnalosti();
    static QString SqlObjektuZnalosti();

    TKPageControl* PgCtrStromy() const { return FStranky; }
    QWidget* TabShDocSlozky() const { return FTabSlozky; }
    QWidget* TabShKnowBase() const { return FTabZnalosti; }
    TKDBTreeFolders* KDBTrViSlozky() const { return FStrom; }
    QComboBox* KLoCoSkupZnalBase() const { return FComboSkupin; }
    TKDBGrid* DBGridObjektyZnalosti() const { return FGridZnalosti; }
    TKWQuery& QueSezObjctZnal() const { return *FQueZnalosti; }

    void OtevriData() override;
    void NaplnSkupinyZnalosti();
    void KLoCoSkupZnalBaseChange();
    void QueSezObjctZnalAfterScroll();
    void TabShDocSlozkyShow();
    // The folder page's content refresh: the folder tree is the grouping tree again.
    void TabShDocSlozkyRefreshObsahu();

private:
    TKPageControl* FStranky = nullptr;
    QWidget* FTabSlozky = nullptr;
    QWidget* FTabZnalosti = nullptr;
    TKDBTreeFolders* FStrom = nullptr;
    QComboBox* FComboSkupin = nullptr;
    TKDBGrid* FGridZnalosti = nullptr;
    std::unique_ptr<TKWQuery> FQueZnalosti;
    std::unique_ptr<TDataSource> FDsZnalosti;
};
