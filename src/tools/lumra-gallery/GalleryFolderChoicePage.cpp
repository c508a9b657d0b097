/*
 * Builds a page with a tree of folders from several classes and buttons for two folder dialogs.
 * The tree and both dialogs share one set of node images. The tree is configured while inactive
 * and then switched on, after which its upper nodes are expanded. The dialogs are made anew at
 * each opening, and what they return is not used, so nothing on the page depends on the choice
 * made in them.
 */
#include "GalleryFolderChoicePage.h"

#include "GalleryModulePage.h"
#include "TGalerie.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/TStringList.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TFolderChoiceDialog.h"
#include "visual/dialogs/TFolderConnectDialog.h"
#include "visual/trees/TKDBTreeMultiSlozky.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The folder classes' own root: the first level hangs under the classes.
QString IdTridySlozek(TKSQLConnection& session)
{
    // Looks the ID up by the class code, so it does not rely on a number that may differ between
    // databases.
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_SMTRI) FROM TSMTRI WHERE KOD_TRIDY_SMTRI = \"OBSL\")"));
}

// The document and accounting folders, each class with the user's own
// folder and the shared folders of the user's groups.
TKDBTreeMultiSlozky* StromSlozek(TKSQLConnection& session)
{
    // The tree starts without a parent; the layout of the group box takes it over when the page
    // adds it.
    auto* strom = new TKDBTreeMultiSlozky;
    strom->SetImages(ObrazkyUzlu());
    // The new options are added to those the tree already has, so its defaults stay on.
    strom->SetOptions(strom->Options() | tsoDelatRoot | tsoClovicek | tsoVetveTucne | tsoPovolPresun);
    // Kept inactive until the classes, the root and the database are all set, so the tree is not
    // loaded from half of its settings.
    strom->SetActive(false);
    strom->SetTridyDruheUrovne({QStringLiteral("OBSLDS"), QStringLiteral("OBSLPS")});
    strom->SetKorenId(IdTridySlozek(session));
    strom->SetDataBase(&session);
    strom->SetActive(true);
    // Only nodes present after activation are visited. Class nodes and the user's own folder are
    // opened; nodes of other types, such as shared folders, are left as the tree made them. The
    // cast relies on this tree's nodes being TKUzelMultiSlozky.
    for (TKWTreeNode* uzel : strom->Items())
        if (const TKTypUzluMulti typ = static_cast<TKUzelMultiSlozky*>(uzel)->Typ();
            typ == TKTypUzluMulti::Trida || typ == TKTypUzluMulti::Osobni)
            uzel->setExpanded(true);
    return strom;
}

void DialogVolbySlozky(TGalerie&)
{
    TFolderChoiceDialog dialog;
    dialog.SetImageList(ObrazkyUzlu());
    // The text is set as plain text, so the dashes and line breaks appear as written.
    dialog.RichEdit()->setPlainText(QStringLiteral("Proveďte následující kroky:\n"
                                                   "- zvolte složku, pod kterou se má vytvořit nová složka,\n"
                                                   "- zadejte název nové složky,\n"
                                                   "- stiskněte tlačítko OK."));
    dialog.SetKodTridy(QStringLiteral("OBSLDS"));
    dialog.SetKodTridy(QStringLiteral("OBSLPS"));
    // Turns on the part for a new folder, which the name set next belongs to.
    dialog.SetZobrazNovouSlozku(true);
    dialog.SetNazevNoveSlozky(QStringLiteral("Smlouvy 2027"));
    dialog.SetRadioCaption(QStringLiteral("Po vytvoření složky"));
    dialog.RadioItems()->Add(QStringLiteral("Otevřít prohlížeč vytvořené složky"));
    dialog.RadioItems()->Add(QStringLiteral("Pokračovat bez otevření prohlížeče"));
    dialog.Execute();
}

// The first demo document, in check-box mode with the Databox.
void DialogPropojeni(TGalerie& g)
{
    TKDatObjekt dokument;
    // The pattern OBDM% takes in every class whose code starts with OBDM, and templates are left
    // out. Of the rest, min picks the lowest ID.
    dokument.Stabilizuj(g.Session().DejSQLStr(QStringLiteral(
                            "SET :Result = (SELECT BigInt2Str(min(ID_OBJCT)) FROM TOBJCT WHERE TRIDA_OBJCT LIKE \"OBDM%\""
                            " AND NOT SABLONA_OBJCT)")),
                        QString(), false);
    TFolderConnectDialog dialog;
    dialog.SetImageList(ObrazkyUzlu());
    dialog.SetOptions(TFCDOptions(fcdMultiSelect) | fcdVcetneDataBoxu);
    dialog.SetObjekt(&dokument);
    dialog.Execute();
}

// The list of dialogs is passed in, so the buttons made here match the list the gallery receives
// from the entry function.
QWidget* VytvorStrankuVolbySlozky(TGalerie& g, const std::vector<TStrankaGalerie::TDialog>& dialogy)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    sloupec->addWidget(new QLabel(QStringLiteral("Strom více složek (dokumenty a účetní složky s vlastní složkou "
                                                 "uživatele a sdílenými složkami jeho skupin); volba složky a "
                                                 "propojení objektu do složek."),
                                  stranka));
    auto* ramecek = new QGroupBox(QStringLiteral("Strom více složek"), stranka);
    (new QVBoxLayout(ramecek))->addWidget(StromSlozek(g.Session()));
    // The stretch lets the tree grow with the window, while the text above and the buttons below
    // keep their height.
    sloupec->addWidget(ramecek, 1);
    PridejTlacitkaDialogu(g, stranka, sloupec, dialogy);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaVolbySlozky()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("vyber"), QStringLiteral("Výběr složky…"), DialogVolbySlozky},
        {QStringLiteral("propojeni"), QStringLiteral("Propojit do složek…"), DialogPropojeni}};
    // The lambda adapts the two-argument builder to the one-argument form the gallery calls, and
    // carries its own copy of the dialogs.
    return {QStringLiteral("volba-slozky"), QStringLiteral("Strom více složek a volba složky"),
            [dialogy](TGalerie& g) { return VytvorStrankuVolbySlozky(g, dialogy); }, dialogy};
}
