/*
 * Builds the gallery pages that show a filter panel beside the list it filters. One builder serves
 * them all and is told the section of filters and the class of objects to list. The standard pages
 * differ only in these arguments, and the general page adds a button for the filter editor. The
 * list and its source are not widgets, so they hang on a separate owner that is deleted when the
 * page is destroyed.
 */
#include "GalleryFiltersPage.h"

#include "TGalerie.h"
#include "app/documents/RegistrujDoklady.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormFilterEditace.h"
#include "visual/filters/TFrameFiltPanelDokum.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QPlainTextEdit>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

QWidget* StrankaPaneluFiltru(TGalerie& g, quint8 sekce, const QString& kodTridy = QStringLiteral("OBSUOR"))
{
    // Both registrations come before the panel is created and given its class, so the filter
    // frames are known by the time it may look for them.
    RegistrujFramyFiltru();
    RegistrujDoklady();
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    auto* dock = new TKXDock(stranka);
    sloupec->addWidget(dock);
    auto* radek = new QHBoxLayout;
    sloupec->addLayout(radek, 1);
    // The page owns the list and its source; they go with it.
    auto* vlastnik = new TComponent;
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&g.Session());
    seznam->SetKodTridy(kodTridy);
    auto* zdroj = new TDataSource(vlastnik);
    zdroj->SetDataSet(seznam);
    auto* panel = new TKPanelFiltry(stranka);
    panel->setFixedWidth(220);
    // The quick bar of the general section has its own dock setting; the other sections share the
    // standard one.
    if (sekce == kfsObecny)
        panel->SetDockObecny(dock);
    else
        panel->SetDockStandard(dock);
    // The panel gets the list while it is still closed, so the filter set-up is in place before
    // the first rows are read.
    panel->SetQueData(seznam);
    panel->SetKodTridy(kodTridy);
    panel->SetAktivniSekce(sekce);
    auto* grid = new TKDBGrid(stranka);
    radek->addWidget(panel);
    radek->addWidget(grid, 1);
    if (sekce == kfsStandardni && kodTridy == QLatin1String("OBSUOR")) {
        // A document frame lends the dock its bar.
        auto* dokumenty = new TFrameFiltPanelDokum(stranka);
        // The frame itself stays hidden, as only its bar is wanted on the page.
        dokumenty->hide();
        dokumenty->NastavDock(dock);
    }
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj] {
        // The source lets go of the list before the owner deletes both, so it is not left pointing
        // at a deleted dataset whichever goes first.
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
    });
    seznam->Open();
    // The grid is bound once the list is open, so that the fitting of columns below has rows to
    // measure.
    grid->SetDataSource(zdroj);
    grid->verticalHeader()->hide();
    grid->resizeColumnsToContents();
    return stranka;
}

// The user filter editor over the columns of an organisation list.
void DialogEditorFiltru(TGalerie& g)
{
    // The query is declared before the editor and so destroyed after it; the editor holds its
    // address while it runs.
    TKWQuerySezDO dotaz;
    dotaz.SetConnection(&g.Session());
    dotaz.SetKodTridy(QStringLiteral("OBSUOR"));
    dotaz.Open();
    TFormFilterEditace editor;
    editor.SetFilterName(QStringLiteral("Pekárny v Brně"));
    editor.SetQueryData(&dotaz);
    // The sample joins a bracketed AND pair with a second branch by OR, so the editor has nested
    // conditions to show.
    editor.MemoDefinice()->setPlainText(QStringLiteral("( ( NAZEV_OBJCT .=. \"pekárna\" ) AND\n"
                                                       "  ( TRIDA_OBJCT .= \"OBSUOR\" ) ) OR\n"
                                                       "( ( DAT_MODIF_OBJCT >= DATE'2026-01-01' ) ) "));
    TKModalRunner::Current().Spust(editor);
}

} // namespace

TStrankaGalerie StrankaFiltru()
{
    return {QStringLiteral("filtry"), QStringLiteral("Filtry seznamu"),
            [](TGalerie& g) { return StrankaPaneluFiltru(g, kfsStandardni); }, {}};
}

std::vector<TStrankaGalerie> StrankyStandardnichFiltru()
{
    // Adding a standard page takes one row here: the page ID, its title and the class code of the
    // list.
    const struct {
        const char* Id;
        const char* Titulek;
        const char* KodTridy;
    } stranky[] = {
        {"filtry-doklady", "Filtr faktur vydaných", "OBDODDPR"},
        {"filtry-posta", "Filtr běžné pošty", "OBKOBP"},
        {"filtry-objednavky", "Filtr objednávek od zákazníků", "OBDMSMBZ"},
        {"filtry-vyroba", "Filtr výrobních zakázek", "OBDMSMBV"},
        {"filtry-majetek", "Filtr dlouhodobého majetku", "OBPRMJ"},
        {"filtry-produkty", "Filtr produktů", "OBPD"},
        {"filtry-zpravy", "Filtr e-mailových zpráv", "OBKOEM"},
    };
    std::vector<TStrankaGalerie> vysledek;
    for (const auto& s : stranky) {
        const QString kod = QString::fromLatin1(s.KodTridy);
        // The titles hold accented letters and are read as UTF-8; Latin-1 is enough for the plain
        // IDs and codes. The class code is captured by value, so each page keeps its own after the
        // loop has moved on.
        vysledek.push_back({QString::fromLatin1(s.Id), QString::fromUtf8(s.Titulek),
                            [kod](TGalerie& g) { return StrankaPaneluFiltru(g, kfsStandardni, kod); }, {}});
    }
    return vysledek;
}

TStrankaGalerie StrankaObecnehoFiltru()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("editor"), QStringLiteral("Editace filtru…"), DialogEditorFiltru}};
    return {QStringLiteral("filtry-obecny"), QStringLiteral("Obecný filtr a editor filtru"),
            [dialogy](TGalerie& g) {
                QWidget* stranka = StrankaPaneluFiltru(g, kfsObecny);
                // The cast is unchecked and holds because StrankaPaneluFiltru gives its page a
                // QVBoxLayout. With a layout not derived from QBoxLayout it would be undefined
                // behaviour.
                PridejTlacitkaDialogu(g, stranka, static_cast<QBoxLayout*>(stranka->layout()), dialogy);
                return stranka;
            },
            dialogy};
}
