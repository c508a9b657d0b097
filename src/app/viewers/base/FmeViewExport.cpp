// The viewer's print by a chosen definition and the object's export and
// import by definition: the definitions of TDEFPR and TDFIMP that serve the
// current object's class, the most specific classes first.
#include "app/viewers/base/FmeView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KExportObjektu.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <stdexcept>

// Returns the print definitions for the bound KodTridy. The sort puts longer class codes first and
// then sorts by the code itself, so rows of one class stay adjacent; KXSubMnTiskVolbaPopup relies
// on that to place its separators. ENAB_EXPR_DEFPR is only selected here, so the caller has to
// evaluate it for each row.
QString SelectTiskuDleVolby()
{
    return QStringLiteral("SELECT ID_DEFPR, NAZEV_DEFPR, QVNM_DOTAZ_DEFPR, KOD_TRIDY_DEFPR, ENAB_EXPR_DEFPR FROM TDEFPR "
                          "WHERE TYP_DEFPR = 4 AND :<KodTridy .= KOD_TRIDY_DEFPR AND ENABLED_DEFPR "
                          "AND QVNM_POHLED_DEFPR IS NOT NULL "
                          "ORDER BY StrLength(KOD_TRIDY_DEFPR) DESC, KOD_TRIDY_DEFPR, PORADI_DEFPR");
}

// Needs KodTridy and Druhy bound by the caller. A definition without EXP_TYPE_DEFPR counts as kind
// "P". With pdfTiskarna set, definitions with the HTML extension drop out unless they belong to
// class "OB"; the coalesce there keeps rows with a null extension, which a bare comparison with
// null would lose.
QString SelectExportu(bool pdfTiskarna)
{
    return QStringLiteral("SELECT ID_DEFPR, NAZEV_DEFPR, ENAB_EXPR_DEFPR FROM TDEFPR "
                          "WHERE :<KodTridy .= KOD_TRIDY_DEFPR AND TYP_DEFPR = 4 AND ENABLED_DEFPR "
                          "AND :<Druhy .=. coalesce(EXP_TYPE_DEFPR, \"P\") AND ID_DEFPR <> \"PROEX-1\"")
        + (pdfTiskarna ? QStringLiteral(" AND (coalesce(upper(FNM_EXT_DEFPR), \"\") <> \"HTML\" OR KOD_TRIDY_DEFPR = \"OB\")")
                       : QString())
        + QStringLiteral(" ORDER BY StrLength(KOD_TRIDY_DEFPR) DESC, PORADI_DEFPR");
}

// Starts at FROM so that ActObjImportExecute can put both its count and its column list in front
// of it; sharing the text guarantees that the row counted is the row read. A null
// NOVY_OBJEKT_DFIMP counts as false and keeps the definition.
QString PodminkaImportu()
{
    return QStringLiteral("FROM TDFIMP WHERE :<KodTridy .= KOD_TRIDY_DFIMP AND DRUH_DFIMP = \"R\" "
                          "AND NOT coalesce(NOVY_OBJEKT_DFIMP, false)");
}

// The submenu is created empty and filled only when it is about to open, because its items depend
// on the object shown at that moment. The import action starts out hidden.
void TFmView::VytvorAkceTiskuDleVolby(QMenu* tisk, QMenu* soubor)
{
    FSubMnTiskVolba = tisk->addMenu(QStringLiteral("Tisk podle volby ...."));
    FSubMnTiskVolba->setObjectName(QStringLiteral("KXSubMnTiskVolba"));
    FSubMnTiskVolba->setToolTip(QStringLiteral("Tisk podle volby typu sestavy"));
    connect(FSubMnTiskVolba, &QMenu::aboutToShow, this, [this] {
        // Called from a Qt signal, through which an exception must not escape, so it is reported
        // here.
        try {
            KXSubMnTiskVolbaPopup();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KXSubMnTiskVolbaPopup"));
        }
    });
    FAkce.ActObjExport = soubor->addAction(QStringLiteral("Export"));
    FAkce.ActObjExport->setObjectName(QStringLiteral("ActObjExport"));
    FAkce.ActObjExport->setToolTip(QStringLiteral("Export objektu do zvoleného diskového souboru"));
    connect(FAkce.ActObjExport, &QAction::triggered, this, [this] { ActObjExportExecute(); });
    FAkce.ActObjImport = soubor->addAction(QStringLiteral("Import obsahu"));
    FAkce.ActObjImport->setObjectName(QStringLiteral("ActObjImport"));
    FAkce.ActObjImport->setVisible(false);
    connect(FAkce.ActObjImport, &QAction::triggered, this, [this] {
        try {
            ActObjImportExecute();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("ActObjImportExecute"));
        }
    });
}

void TFmView::KXSubMnTiskVolbaPopup()
{
    // The items are kept per object: reopening the menu for the same id reuses them, including the
    // outcome of their enabling expressions.
    if (FTiskVolbaObjekt == FAktObj->Id())
        return;
    FSubMnTiskVolba->clear();
    TKCteni cteni(*Session().QuePomocny(), SelectTiskuDleVolby(),
        {SQLArgText(QStringLiteral("KodTridy"), FAktObj->KodTridy())});
    TSQLQuovaDataSet& data = cteni.Data();
    // Seeded with the first row's class so that no separator precedes that class's items.
    QString kodTridy = data.IsEmpty() ? QString() : data.FieldByName(QStringLiteral("KOD_TRIDY_DEFPR"))->AsString();
    for (data.First(); !data.Eof(); data.Next()) {
        // Tested before the class change is noticed, so a class whose definitions are all refused
        // adds no separator.
        if (!FAktObj->OverVyraz(data.FieldByName(QStringLiteral("ENAB_EXPR_DEFPR"))->AsString()))
            continue;
        const QString kod = data.FieldByName(QStringLiteral("KOD_TRIDY_DEFPR"))->AsString();
        if (kod != kodTridy) {
            FSubMnTiskVolba->addSeparator();
            kodTridy = kod;
        }
        QAction* polozka = FSubMnTiskVolba->addAction(data.FieldByName(QStringLiteral("NAZEV_DEFPR"))->AsString());
        // Copied into the lambda by value, since the reader is gone by the time the item is
        // clicked.
        const QString idDefinice = data.FieldByName(QStringLiteral("ID_DEFPR"))->AsString();
        polozka->setData(idDefinice);
        connect(polozka, &QAction::triggered, this, [this, idDefinice] { TiskniDleVolby(idDefinice); });
    }
    // Recorded last: if reading or evaluating throws, this object is not marked as done and the
    // next opening builds the menu again.
    FTiskVolbaObjekt = FAktObj->Id();
}

void TFmView::TiskniDleVolby(const QString& idDefinice)
{
    try {
        // The definition and the object's id are set on the print query first, because the Tiskni
        // call itself carries neither.
        TKWQueryTisk& tisk = TiskQuery();
        tisk.SetIdDefPrint(idDefinice);
        tisk.SetPrnID(FAktObj->Id());
        tisk.Tiskni(nullptr, true, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskniDleVolby"));
    }
}

// The export of the shown object is the same as that of a folder view's row.
void TFmView::ActObjExportExecute()
{
    ExportujObjektDleVolby(this, *FAktObj);
}

// The extension is passed without its dot and compared regardless of case: "a.PDF" with "pdf"
// stays as it is, while "a.txt" becomes "a.txt.pdf".
QString SouborSPriponou(const QString& soubor, const QString& pripona)
{
    return soubor.endsWith(u'.' + pripona, Qt::CaseInsensitive) ? soubor : soubor + u'.' + pripona;
}

// Finds the class's import definition, lets the user pick a file preset by the definition's mask,
// and hands the key, the file and the current object's id to FQueObjekt.
void TFmView::ActObjImportExecute()
{
    const TKSQLArgs trida{SQLArgText(QStringLiteral("KodTridy"), FAktObj->KodTridy())};
    // Goes on only with exactly one definition, as the code below reads a single row and offers no
    // choice between several.
    if (Session().DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) ") + PodminkaImportu() + u')', 0, trida) != 1) {
        FQueObjekt->ZpravaChyba(QStringLiteral("Je zde více druhů importů, to zatím není podporováno."), 0);
        return;
    }
    QString maska, klic;
    {
        // The inner block ends the reader's life before the dialog opens and the import runs; only
        // the two strings outlive it.
        TKCteni cteni(*Session().QuePomocny(),
            QStringLiteral("SELECT KOD_TRIDY_DFIMP, MATRICNI_DFIMP, KOD_DFIMP, FILE_NAME_MASK_DFIMP ") + PodminkaImportu(),
            trida);
        TSQLQuovaDataSet& data = cteni.Data();
        maska = data.FieldByName(QStringLiteral("FILE_NAME_MASK_DFIMP"))->AsString().trimmed();
        // The key is the three columns in this order joined by semicolons, for example "OB;1;X".
        klic = QStringList{data.FieldByName(QStringLiteral("KOD_TRIDY_DFIMP"))->AsString(),
            data.FieldByName(QStringLiteral("MATRICNI_DFIMP"))->AsString(),
            data.FieldByName(QStringLiteral("KOD_DFIMP"))->AsString()}
                   .join(u';');
    }
    QFileDialog dialog(this, QStringLiteral("Import obsahu"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!maska.isEmpty()) {
        const QFileInfo cesta(maska);
        dialog.setDirectory(cesta.path());
        if (!cesta.fileName().isEmpty())
            dialog.setNameFilters({QStringLiteral("Soubory pro import (%1)").arg(cesta.fileName()),
                QStringLiteral("Všechny soubory (*)")});
    }
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    QString idNovy;
    FQueObjekt->ImportPodleDefinice(klic, dialog.selectedFiles().constFirst(), idNovy, FAktObj->Id());
}
