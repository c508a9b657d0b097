#pragma once

#include "app/viewers/dialogs/KRamceVazeb.h"
#include "app/viewers/lists/FmeManyView.h"

#include <vector>

class QLabel;
class QTextDocument;
class TKActCinnost;
class TKBaseZadostOprohlizec;
class TKTreeNodePopisTridy;
class TKTreeVsechnyTridy;

// The "Souvisí" card of the viewers and module windows: every object linked
// with the host's current object, narrowed by the class chosen in the class
// tree at its left, the link type and the urgency. Beside the linked-object
// list's commands it makes the overview text of the listed objects, puts
// them all into the basket, makes a search folder of the list and sends a
// mail or a paper letter to the related contacts.
class TFrameSouvisi : public TFmManyView, public IFrameSouvisi {
    Q_OBJECT
public:
    explicit TFrameSouvisi(QWidget* owner);
    ~TFrameSouvisi() override;

    QWidget* Ramec() override { return this; }
    void Inicializuj(TKWQuery* queObjekt) override;
    void NastavObjekt(TKWQuery* queObjekt) override;
    void RefreshSeznam() override;
    void Zavri() override;
    void SetNalehavost(const QString& kod) override;
    QString DejNalehavost() const override;
    void SetTypVazby(int typ) override;

    TKWQuery* QueObjekt() const { return FQueObjekt; }
    TKTreeVsechnyTridy* TreeVsechnyTridy() const { return FTree; }
    QWidget* PanelLevy() const { return FPanelLevy; }
    QLabel* StTxtInfo() const { return FStTxtInfo; }
    // The class chosen in the tree; null before the first choice.
    TKDatovaTrida* VybranaTrida() const { return FVybranaTrida; }
    QAction* ActGenerujPreview() const { return FActPreview; }
    QAction* ActVseDoSchranky() const { return FActVseDoSchranky; }
    QAction* ActZasilkaKontaktum() const { return FActZasilka; }
    QAction* ActDopisKontaktum() const { return FActDopis; }
    QAction* ActVytvorVyhlSlozku() const { return FActVyhlSlozka; }
    QAction* TBXVisibilityTreeView() const { return FActStrom; }

    // Selects the class's node in the tree (the list follows).
    void VyberTridu(const QString& kodTridy) override;
    // The viewers open in the "Objekty" menu that may be linked: of the
    // chosen class, not the master, with a type chosen not joined by it yet.
    void NaplnSubMnObjekty();
    // The overview of the listed objects: each one's name, its dates and its
    // text, in the list's order; the list stays on its row.
    void SestavPrehlednyText(QTextDocument& dokument);
    void ActGenerujPreviewExecute();
    void ActVseDoSchrankyExecute();
    void ActZasilkaKontaktumExecute();
    void ActDopisKontaktumExecute();
    void ActVytvorVyhlSlozkuExecute();
    // What the mail and letter viewers need to address the related
    // contacts, in their order.
    void PridejParamSouvisejicich(TKBaseZadostOprohlizec& zadost);

protected:
    void RefrEnabAkce() override;
    void QueSeznamDOAfterOpen() override;

private:
    void Rozvrhni();
    void VytvorAkce();
    void DoplnMenu();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                  void (TFrameSouvisi::*obsluha)());
    void TreeVsechnyTridyChange(TKTreeNodePopisTridy* uzel);
    void PredPopupem();
    // The mail (OBKOEM) or the letter (OBKOBP) to the related contacts.
    void NovaZasilka(const QString& kodTridy, const QString& podminkaSablon);
    // Walks the rows from the first with the controls off and comes back.
    void ProjdiSeznam(const std::function<void()>& radek);

    TKWQuery* FQueObjekt = nullptr;
    TKDatovaTrida* FVybranaTrida = nullptr;
    QWidget* FPanelLevy = nullptr;
    TKTreeVsechnyTridy* FTree = nullptr;
    QLabel* FStTxtInfo = nullptr;
    QAction* FActPreview = nullptr;
    QAction* FActVseDoSchranky = nullptr;
    QAction* FActZasilka = nullptr;
    QAction* FActDopis = nullptr;
    QAction* FActVyhlSlozka = nullptr;
    QAction* FActStrom = nullptr;
    std::vector<TKActCinnost*> FCinnosti;
};
