/*
 * Shows the rows imported from an external price list and lets the user make products from them or
 * record their prices, next to a page that configures the list. The database objects of a list are
 * named from its code, so loading runs in a fixed order: CtiUdaje reads the code, CtiExistenci
 * finds which objects exist, and the pages and texts are then set from FKod, FTabulka and FPopis.
 * Handlers that change the list repeat the needed part of that chain. FEdituje and FMuzePsat
 * decide what can be changed, and Proved reports the errors of the actions other than the compile
 * check.
 */
#include "app/stock/FramCenikNakExterni.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FrmDialogNovyExtCenik.h"
#include "app/stock/FrmDialogPopisImportu.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikNakExterni.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/ImportDat.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/forms/KModalRunner.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QActionGroup>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

namespace E = KCenikNakExterni;
// The ini section that remembers the class last chosen for new products; under another name the
// stored choice would no longer be found.
const QString SekceExtCeniku = QStringLiteral("TFrameCenikNakExterni");

// A memo's text with the line breaks the stored texts have.
QString TextMema(const QPlainTextEdit* memo)
{
    return memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

// A column missing from the result counts as null too, so a row without ID_PRODU or ID_CNNOB is
// treated as having no product or no entry in the list.
bool JeNull(const TKWQuery& q, const char* pole)
{
    const TField* f = q.FindField(QLatin1String(pole));
    return !f || f->IsNull();
}

} // namespace

using KCenyNakupuOvladace::TAkceRamce;

// The actions come first because both pages take them by name for their toolbars. UkazRadky and
// NastavKonfiguraci come last because they set widgets of both pages; with no list chosen yet they
// show the empty message and lock the configuration.
TFrameCenikNakExterni::TFrameCenikNakExterni(QWidget* owner)
    : QWidget(owner), FCenik(std::make_unique<TKDatObjekt>()), FQueRadky(std::make_unique<TKWQuery>()),
      FDsRadky(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameCenikNakExterni"));
    FQueRadky->SetName(QStringLiteral("QueExtCenik"));
    FQueRadky->SetConnection(DejKSQLConnection());
    FQueRadky->SetReadOnly(true);
    FQueRadky->AfterScroll = [this](TDataSet*) { NastavAkceRadku(); };
    FDsRadky->SetDataSet(FQueRadky.get());
    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrlExtCenik"));
    FTabObsah = VytvorObsah();
    FStranky->addTab(FTabObsah, QStringLiteral("Obsah ext.ceníku"));
    FStranky->addTab(VytvorKonfiguraci(), QStringLiteral("Konfigurace"));
    rozvrh->addWidget(FStranky);
    UkazRadky();
    NastavKonfiguraci();
}

// The scroll handler is removed before the query is closed, so that nothing raised by closing can
// run NastavAkceRadku while the frame is going away.
TFrameCenikNakExterni::~TFrameCenikNakExterni()
{
    FQueRadky->AfterScroll = nullptr;
    FQueRadky->Close();
}

void TFrameCenikNakExterni::VytvorAkce()
{
    using F = TFrameCenikNakExterni;
    // Adding a product to the list and updating its price share one method. The two actions differ
    // in their texts and in the state of the row for which NastavAkceRadku enables them.
    const TAkceRamce<F> akce[] = {
        {"ActExtCenikZalozit", "Vytvořit definici externího ceníku", "Vytvořit definici externího ceníku",
         &F::ActExtCenikZalozitExecute},
        {"ActExtCenikZrusit", "Zrušit definici externího ceníku", "Zrušit definici externího ceníku",
         &F::ActExtCenikZrusitExecute},
        {"ActExtCenikRefresh", "Znovu načíst", "Znovu načíst řádky z externího souboru", &F::ActExtCenikRefreshExecute},
        {"ActECZazn2Prod", "Vytvořit produkt", "Podle hodnot ze zvoleného záznamu vyrobit nový produkt",
         &F::ActECZazn2ProdExecute},
        {"ActECProd2Cen", "Zařadit do ceníku", "Zařadit zvolený produkt do tohoto ceníku", &F::ActECProd2CenExecute},
        {"ActECRefrCenu", "Aktualizovat cenu", "U zvoleného produktu aktualizovat jeho cenu v tomto ceníku",
         &F::ActECProd2CenExecute},
        {"ActECViewProdukt", "prohlížeč produktu", "Zobrazit prohlížeč produktu", &F::ActECViewProduktExecute},
        {"ActEdit", "Edit", "Edit", &F::ActEditExecute},
        {"ActCancel", "Cancel", "Cancel", &F::ActCancelExecute},
        {"ActPost", "Post", "Post", &F::ActPostExecute},
        {"ActDefImport", "Definice importu", "Definice importu", &F::ActDefImportExecute},
        {"ActCompile", "Compile", "Compile", &F::ActCompileExecute},
    };
    KCenyNakupuOvladace::VytvorAkce(this, akce);
}

QAction* TFrameCenikNakExterni::Akce(const char* jmeno) const
{
    return KCenyNakupuOvladace::AkceRamce(this, jmeno);
}

// The page holds two alternatives, the rows with their toolbar and a message that there is no
// list; UkazRadky shows one of them according to FTabulka.
QWidget* TFrameCenikNakExterni::VytvorObsah()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TabShObsah"));
    auto* rozvrh = new QVBoxLayout(stranka);
    FObsah = new QWidget(stranka);
    auto* obsah = new QVBoxLayout(FObsah);
    obsah->setContentsMargins(0, 0, 0, 0);
    auto* nastroje = new QToolBar(FObsah);
    nastroje->setObjectName(QStringLiteral("TlbObsah"));
    nastroje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    nastroje->addAction(Akce("ActExtCenikRefresh"));
    FFiltry = new QMenu(QStringLiteral("Filtry"), FObsah);
    FFiltry->setObjectName(QStringLiteral("MnFiltry"));
    // The group makes the filters exclusive. The position in NazvyFiltru is also the index given
    // to E::Filtr and part of the object name by which NastavFiltr finds the item, so the names
    // and the filters must keep the same order.
    auto* skupina = new QActionGroup(FFiltry);
    for (int i = 0; i < E::NazvyFiltru.size(); ++i) {
        QAction* polozka = FFiltry->addAction(E::NazvyFiltru[i]);
        polozka->setObjectName(QStringLiteral("MnItECFiltr%1").arg(i));
        polozka->setCheckable(true);
        polozka->setChecked(i == 0);
        if (i == 0)
            polozka->setToolTip(QStringLiteral("Všechny řádky"));
        skupina->addAction(polozka);
        connect(polozka, &QAction::triggered, this, [this, i] { NastavFiltr(i); });
    }
    auto* filtry = new QToolButton(nastroje);
    filtry->setText(QStringLiteral("Filtry"));
    filtry->setMenu(FFiltry);
    filtry->setPopupMode(QToolButton::InstantPopup);
    nastroje->addWidget(filtry);
    // This button has no action of its own yet; NastavAkceRadku gives it the one that fits the
    // current row.
    FProduktovaAkce = new QToolButton(nastroje);
    FProduktovaAkce->setObjectName(QStringLiteral("TlbProduktovaAkce"));
    FProduktovaAkce->setText(QStringLiteral("produktova akce"));
    FProduktovaAkce->setEnabled(false);
    nastroje->addWidget(FProduktovaAkce);
    nastroje->addAction(Akce("ActECViewProdukt"));
    obsah->addWidget(nastroje);
    auto* informace = new QLabel(
        QStringLiteral("Tabulka s řádky naimportovanými z externího ceníku.\n"
                       "  - šedý řádek - v Lumravii neexistuje produkt se stejným kódem\n"
                       "  - černý řádek - v Lumravii existuje produkt se stejným kódem\n"
                       "  - modrý řádek - produkt se stejným kódem je zařazen v tomto ceníku"),
        FObsah);
    informace->setObjectName(QStringLiteral("LblInfo"));
    obsah->addWidget(informace);
    FGrid = new TKcxGrid(FObsah);
    FGrid->setObjectName(QStringLiteral("GridExtCenik"));
    FGrid->SetOptions(FGrid->Options() | TKcxDBGridOption::dgMultiSelect);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDsRadky.get());
    // The order is fixed by BarvaBunky, which reads these values by position 0 to 3. Reordering
    // them here would colour the rows by the wrong columns.
    FGrid->Model()->SetDoplnkovaPole({QStringLiteral("ID_PRODU"), QStringLiteral("ID_CNNOB"),
                                      QStringLiteral("CENA_NAKUP_CICEN"), QStringLiteral("CENA_CISTA_NAK_CNNOC")});
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_PRODU_CICEN"));
    FGrid->SetPovolVysilat(true);
    FGrid->SetActionDblClick(KCenyNakupuOvladace::KlavesaAkce(FGrid, Akce("ActECViewProdukt")));
    FGrid->SetActionEnter(FGrid->ActionDblClick());
    // The colour is chosen cell by cell, because a differing price marks only the price cells and
    // not the whole row. Columns without a field keep the grid's own colour.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        if (const TField* pole = FGrid->Model()->FieldOfColumn(index.column()))
            volby.palette.setColor(QPalette::Text, BarvaBunky(index.row(), pole->FieldName()));
    };
    obsah->addWidget(FGrid, 1);
    rozvrh->addWidget(FObsah, 1);
    FLblZadny = new QLabel(QStringLiteral("Není žádný externí ceník. Založte jej pomocí dialogu pro založení:)"), stranka);
    FLblZadny->setObjectName(QStringLiteral("LblZadnyCenik"));
    FLblZadny->setAlignment(Qt::AlignCenter);
    rozvrh->addWidget(FLblZadny, 1);
    return stranka;
}

QWidget* TFrameCenikNakExterni::VytvorKonfiguraci()
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TabShKonfigurace"));
    auto* rozvrh = new QVBoxLayout(stranka);
    auto* nastroje = new QToolBar(stranka);
    nastroje->setObjectName(QStringLiteral("TlbKonfigurace"));
    nastroje->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    nastroje->addAction(Akce("ActDefImport"));
    FEditCancel = nastroje->addAction(QStringLiteral("Edit"));
    FEditCancel->setObjectName(QStringLiteral("TlbEditCancel"));
    // One button serves both ways: the state at the time of the click decides, and
    // NastavKonfiguraci keeps the caption in step with it.
    connect(FEditCancel, &QAction::triggered, this, [this] { FEdituje ? ActCancelExecute() : ActEditExecute(); });
    nastroje->addAction(Akce("ActPost"));
    nastroje->addAction(Akce("ActCompile"));
    FZalozitZrusit = nastroje->addAction(QString());
    FZalozitZrusit->setObjectName(QStringLiteral("TlbZalozitZrusit"));
    // Likewise a toggle: with an existing table it drops the definition, otherwise it creates one.
    connect(FZalozitZrusit, &QAction::triggered, this,
            [this] { FTabulka ? ActExtCenikZrusitExecute() : ActExtCenikZalozitExecute(); });
    rozvrh->addWidget(nastroje);
    auto* formular = new QFormLayout;
    FEdKod = new QLineEdit(stranka);
    FEdKod->setObjectName(QStringLiteral("KDBEdKod"));
    // Accepts up to 20 unaccented letters, so a digit typed after ABC is refused. The code is a
    // part of database object names, so a wider pattern here would also have to suit those names.
    FEdKod->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,20}")), FEdKod));
    // textEdited is raised by the user's typing and not by setText, so writing the upper-case text
    // back does not call this handler again.
    connect(FEdKod, &QLineEdit::textEdited, this, [this](const QString& text) { FEdKod->setText(text.toUpper()); });
    formular->addRow(QStringLiteral("Kód externího ceníku"), FEdKod);
    auto* cesta = new QHBoxLayout;
    FEdCesta = new QLineEdit(stranka);
    FEdCesta->setObjectName(QStringLiteral("KDBEdCesta"));
    FBtnCesta = new QToolButton(stranka);
    FBtnCesta->setText(QStringLiteral("··"));
    // The chosen path only goes into the edit box; it is stored with the other data by
    // ActPostExecute and dropped by ActCancelExecute.
    connect(FBtnCesta, &QToolButton::clicked, this, [this] {
        if (!FEdituje)
            return;
        QFileDialog dialog(this, QStringLiteral("Otevřít externí ceník..."), FEdCesta->text());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (TKModalRunner::Current().Spust(dialog) == mrOk && !dialog.selectedFiles().isEmpty())
            FEdCesta->setText(dialog.selectedFiles().constFirst());
    });
    cesta->addWidget(FEdCesta, 1);
    cesta->addWidget(FBtnCesta);
    formular->addRow(QStringLiteral("Cesta"), cesta);
    FDtPlat = new QDateTimeEdit(stranka);
    FDtPlat->setObjectName(QStringLiteral("KDBDtPickPlatCicen"));
    FDtPlat->setCalendarPopup(true);
    FDtPlat->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    formular->addRow(QStringLiteral("Cizí ceník platí od"), FDtPlat);
    rozvrh->addLayout(formular);
    FKonverze = new QTabWidget(stranka);
    FKonverze->setObjectName(QStringLiteral("PgCtrlKonverze"));
    // The label and the memo are handed back through references to the member pointers, so
    // FMemoC2K and FMemoK2C are usable only after the two calls below. Lines are not wrapped, so
    // the function text keeps its own layout.
    const auto memo = [this](QLabel*& titulek, QPlainTextEdit*& text, const char* jmeno, const QString& zalozka) {
        auto* strana = new QWidget(FKonverze);
        auto* r = new QVBoxLayout(strana);
        titulek = new QLabel(strana);
        text = new QPlainTextEdit(strana);
        text->setObjectName(QLatin1String(jmeno));
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        r->addWidget(titulek);
        r->addWidget(text, 1);
        FKonverze->addTab(strana, zalozka);
    };
    memo(FLblC2K, FMemoC2K, "MemoC2K", QStringLiteral("Fce pro převod cizího kódu na Lumraviání kód"));
    memo(FLblK2C, FMemoK2C, "MemoK2C", QStringLiteral("Fce pro převod Lumraviáního kódu na cizí kód"));
    // The own-to-external conversion is read and saved, not shown.
    FKonverze->setTabVisible(1, false);
    rozvrh->addWidget(FKonverze, 1);
    return stranka;
}

// Runs an action so that neither an abort nor a standard exception leaves it: an abort ends the
// action silently, an error is reported under the routine's name. The caller continues afterwards
// and cannot tell that the action failed. The abort is caught first so that it is not reported as
// an error.
void TFrameCenikNakExterni::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

qint64 TFrameCenikNakExterni::IdCeniku() const
{
    return FCenik->Id().toLongLong();
}

// Null or an object without an id empties the frame. The rows are closed and an edit in progress
// is dropped before anything of the new list is read, so no value of the previous list stays
// behind.
void TFrameCenikNakExterni::SetCenik(const TKDatObjekt* cenik)
{
    Proved("SetCenik", [&] {
        FQueRadky->Close();
        FEdituje = false;
        FIdDodavatele.clear();
        FMena.clear();
        if (cenik && !cenik->Id().isEmpty()) {
            FCenik->Assign(cenik);
            FMuzePsat = FCenik->MaPravo(1);
            TKSQLConnection& session = *DejKSQLConnection();
            const TKDotaz dodavatel = KCenikNak::DotazDodavatel(cenik->Id());
            const qint64 id = session.DejSQLInt64(dodavatel.Sql, 0, dodavatel.Args);
            // Without a supplier the text stays empty, and UkazRadky then passes 0 as the
            // supplier's id.
            if (id > 0)
                FIdDodavatele = QString::number(id);
            const TKDotaz mena = KCenikNak::DotazMena(cenik->Id());
            FMena = session.DejSQLStr(mena.Sql, QString(), mena.Args).trimmed();
        } else {
            FCenik->Vymaz();
            FMuzePsat = false;
        }
        // The order matters: CtiExistenci tests the objects named from the code CtiUdaje has just
        // read, and the three calls after it depend on the FTabulka it sets.
        CtiUdaje();
        CtiExistenci();
        NastavKonfiguraci();
        NactiKonvProc();
        UkazRadky();
    });
}

// Reads the stored data into FKod and the edit boxes, so it also serves to throw away typed
// changes. FKod is trimmed and in upper case, so a stored " abc " becomes ABC.
void TFrameCenikNakExterni::CtiUdaje()
{
    FKod.clear();
    FEdCesta->clear();
    // The editor has to show some date, so a list without a stored one shows today. Whether a date
    // is really stored is told by PlatiOd, not by this editor.
    FDtPlat->setDateTime(QDate::currentDate().startOfDay());
    if (FCenik->Id().isEmpty()) {
        FEdKod->clear();
        return;
    }
    TKSQLConnection& session = *DejKSQLConnection();
    const TKDotaz kod = E::DotazUdaj(IdCeniku(), "KOD_CICEN_CNNAK");
    FKod = session.DejSQLStr(kod.Sql, QString(), kod.Args).trimmed().toUpper();
    FEdKod->setText(FKod);
    const TKDotaz cesta = E::DotazUdaj(IdCeniku(), "PATH_CICEN_CNNAK");
    FEdCesta->setText(session.DejSQLStr(cesta.Sql, QString(), cesta.Args));
    const QDateTime plati = PlatiOd();
    if (plati.isValid())
        FDtPlat->setDateTime(plati);
}

// The date from which the list's prices hold; none when not set.
QDateTime TFrameCenikNakExterni::PlatiOd() const
{
    // The value 0 stands for no date and becomes an invalid QDateTime, which the callers test with
    // isValid.
    const TKDotaz od = E::DotazUdaj(IdCeniku(), "DT_PLAT_CICEN_CNNAK");
    const TDateTime plati = DejKSQLConnection()->DejSQLDateTime(od.Sql, 0, od.Args);
    return plati != 0 ? ToQDateTime(plati) : QDateTime();
}

// Refreshes the two flags that tell whether the list's table and import description exist. With an
// unusable code both become false without asking the server. It must run again after the code
// changes and after the objects are created or dropped.
void TFrameCenikNakExterni::CtiExistenci()
{
    TKSQLConnection& session = *DejKSQLConnection();
    const bool kod = E::JeKodCeniku(FKod);
    FTabulka = kod && session.ExistujeWbObjekt(E::NazevTabulky(FKod), 0);
    FPopis = kod && session.ExistujeWbObjekt(E::NazevPopisu(FKod), 4);
    FLblC2K->setText(QStringLiteral("SQL Function ") + E::NazevC2K(FKod));
    FLblK2C->setText(QStringLiteral("SQL Function ") + E::NazevK2C(FKod));
    // The rows are the default page once there are any to show.
    const bool bylaSkryta = !FStranky->isTabVisible(0);
    // The switch to the rows happens only when their page changes from hidden to visible. A
    // repeated check with the table still there leaves the user on the configuration page.
    FStranky->setTabVisible(0, FTabulka);
    if (FTabulka && bylaSkryta)
        FStranky->setCurrentIndex(0);
}

// Derives the whole configuration page from the list, the right to write, the edit flag and the
// existence flags, so it has to be called after a change of any of them. Example: with a right, a
// table and no edit running, Edit and the drop are enabled, Post is not, and the code is
// read-only.
void TFrameCenikNakExterni::NastavKonfiguraci()
{
    const bool volno = !FEdituje && FMuzePsat && !FCenik->Id().isEmpty();
    FKonverze->setVisible(FTabulka);
    Akce("ActCompile")->setVisible(FTabulka);
    Akce("ActExtCenikZalozit")->setVisible(!FTabulka);
    Akce("ActExtCenikZrusit")->setVisible(FTabulka);
    // The toggle button borrows the caption of the action it would run.
    QAction* zalozitZrusit = Akce(FTabulka ? "ActExtCenikZrusit" : "ActExtCenikZalozit");
    FZalozitZrusit->setText(zalozitZrusit->text());
    for (const char* jmeno : {"ActExtCenikZalozit", "ActExtCenikZrusit", "ActEdit", "ActDefImport"})
        Akce(jmeno)->setEnabled(volno);
    // Must stay after the loop, which enables this action without regard to the description; here
    // it is narrowed to lists that have one.
    Akce("ActDefImport")->setEnabled(volno && FPopis);
    FZalozitZrusit->setEnabled(volno);
    Akce("ActCancel")->setEnabled(FEdituje);
    Akce("ActPost")->setEnabled(FEdituje && FMuzePsat);
    FEditCancel->setText(FEdituje ? Akce("ActCancel")->text() : Akce("ActEdit")->text());
    FEditCancel->setEnabled(FEdituje || volno);
    // The code stays while its table exists: the objects are named from it.
    FEdKod->setReadOnly(!FEdituje || FTabulka);
    FEdCesta->setReadOnly(!FEdituje);
    FBtnCesta->setEnabled(FEdituje);
    FDtPlat->setReadOnly(!FEdituje);
    // A memo that cannot be edited gets the window's background, so that the two states can be
    // told apart.
    for (QPlainTextEdit* memo : {FMemoC2K, FMemoK2C}) {
        memo->setReadOnly(!FEdituje);
        QPalette paleta = memo->palette();
        paleta.setColor(QPalette::Base, FEdituje ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
        memo->setPalette(paleta);
    }
}

void TFrameCenikNakExterni::Obnov()
{
    Proved("Obnov", [this] { UkazRadky(); });
}

// Reloads the rows and tries to return to the row that was current, found by the supplier's
// product code because the query is opened anew. When that code is gone, the list stays where the
// search left it. It also switches the page between the rows and the empty message.
void TFrameCenikNakExterni::UkazRadky()
{
    Akce("ActExtCenikRefresh")->setEnabled(FTabulka && FPopis && FMuzePsat);
    FObsah->setVisible(FTabulka);
    FLblZadny->setVisible(!FTabulka);
    const QString zpet = FQueRadky->Active() && !FQueRadky->IsEmpty()
        ? FQueRadky->FieldByName(QStringLiteral("KOD_PRODU_CICEN"))->AsString()
        : QString();
    // Closed even when there is no table, so that rows of the previous list do not remain. The
    // command is rebuilt on each load because the code, the list and the supplier may have
    // changed.
    FQueRadky->Close();
    if (FTabulka) {
        FQueRadky->SetCommandText(E::SqlRadky(FKod, IdCeniku(), FIdDodavatele.toLongLong()));
        FQueRadky->Open();
        if (!zpet.isEmpty())
            FQueRadky->Locate(QStringLiteral("KOD_PRODU_CICEN"), zpet, {});
    }
    // Called directly because without a table nothing is opened and no scroll would refresh the
    // actions.
    NastavAkceRadku();
}

void TFrameCenikNakExterni::NastavFiltr(int index)
{
    // The filter text is set before filtering is switched on, and an empty text switches it off.
    // The menu item is checked here as well, so the menu agrees even when the filter is set from
    // code.
    Proved("MnItECFiltrClick", [&] {
        const QString filtr = E::Filtr(index);
        FQueRadky->SetFilter(filtr);
        FQueRadky->SetFilteredValue(!filtr.isEmpty());
        if (QAction* polozka = FFiltry->findChild<QAction*>(QStringLiteral("MnItECFiltr%1").arg(index)))
            polozka->setChecked(true);
        NastavAkceRadku();
    });
}

// Sorts the current row into one of three states. No ID_PRODU means a product can be made;
// ID_PRODU without ID_CNNOB means it can be added to the list; both mean its price can be updated.
// The three actions therefore exclude one another, and each needs the right to write.
void TFrameCenikNakExterni::NastavAkceRadku()
{
    const bool radky = FTabulka && FQueRadky->Active() && !FQueRadky->IsEmpty();
    const bool p = radky && !JeNull(*FQueRadky, "ID_PRODU");
    const bool c = radky && !JeNull(*FQueRadky, "ID_CNNOB");
    Akce("ActECZazn2Prod")->setEnabled(radky && !p && FMuzePsat);
    Akce("ActECProd2Cen")->setEnabled(p && !c && FMuzePsat);
    Akce("ActECRefrCenu")->setEnabled(p && c && FMuzePsat);
    Akce("ActECViewProdukt")->setEnabled(p);
    // An empty list falls into the first case, so the button then shows the create action,
    // disabled.
    QAction* akce = Akce(!p ? "ActECZazn2Prod" : c ? "ActECRefrCenu" : "ActECProd2Cen");
    // The button takes its look and enabled state from the default action, so its own state is set
    // after this call.
    FProduktovaAkce->setDefaultAction(akce);
    FProduktovaAkce->setEnabled(radky && akce->isEnabled());
}

QColor TFrameCenikNakExterni::BarvaBunky(int radek, const QString& pole) const
{
    // The row's values as the grid read them (its extra fields), without
    // moving the list.
    const TDataSetModel* model = FGrid->Model();
    // The positions are those given to SetDoplnkovaPole in VytvorObsah: 0 product, 1 entry in the
    // list, 2 purchase price of the external list, 3 stored net purchase price.
    const auto hodnota = [&](int i) { return model ? model->DoplnkovaHodnota(radek, i) : QVariant(); };
    const auto je = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    const bool p = je(hodnota(0));
    const bool c = je(hodnota(1));
    const QVariant nakup = hodnota(2);
    const QVariant cista = hodnota(3);
    // Money fields carry a Currency, computed columns a double.
    const auto cislo = [](const QVariant& v) {
        return v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().ToDouble()
                                                                                           : v.toDouble();
    };
    // Red is decided before the row colours. With a product, 12.50 in the external list and 12.40
    // stored, the two price cells are red while the rest of the row stays blue or black. When a
    // price is missing there is no comparison. The tolerance keeps rounding of doubles from
    // marking equal prices.
    if (p && (pole == u"CENA_NAKUP_CICEN" || pole == u"CENA_CISTA_NAK_CNNOC") && je(nakup) && je(cista)
        && std::abs(cislo(nakup) - cislo(cista)) > 0.00001)
        return QColor(Qt::red);
    return c ? QColor(Qt::blue) : p ? palette().color(QPalette::WindowText) : QColor(Qt::gray);
}

void TFrameCenikNakExterni::NactiKonvProc()
{
    // Cleared before the test for the table, so the functions of another list cannot stay in the
    // memos and be saved under this one.
    FMemoC2K->clear();
    FMemoK2C->clear();
    if (!FTabulka)
        return;
    Proved("NactiKonvProc", [this] {
        TKSQLConnection* session = DejKSQLConnection();
        const TKDotaz c2k = E::DotazKonverze(FKod, E::NazevC2K(FKod));
        const TKDotaz k2c = E::DotazKonverze(FKod, E::NazevK2C(FKod));
        FMemoC2K->setPlainText(PrvniText(session, c2k.Sql, c2k.Args));
        FMemoK2C->setPlainText(PrvniText(session, k2c.Sql, k2c.Args));
        // A function with no stored text is offered with its default. This only fills the memo;
        // nothing is written until UlozKonvProc runs.
        if (FMemoC2K->toPlainText().isEmpty())
            FMemoC2K->setPlainText(E::VychoziC2K(FKod));
        if (FMemoK2C->toPlainText().isEmpty())
            FMemoK2C->setPlainText(E::VychoziK2C(FKod));
    });
}

// Runs two statements in this order for one function: the first readies it under its name, the
// second stores the text. No transaction is opened here, because ActCompileExecute calls this
// inside its own and rolls it back, while UlozKonvProc keeps the result.
void TFrameCenikNakExterni::UlozKonverzi(const QString& nazev, const QString& text)
{
    TKSQLConnection& session = *DejKSQLConnection();
    session.SQLExecute(E::SqlZalozKonverzi(FKod, nazev));
    const TKDotaz uloz = E::PrikazUlozKonverzi(FKod, nazev, text);
    session.ProvedSQL(uloz.Sql, uloz.Args);
}

// Does nothing without the table. A memo the user emptied gets the default text back first, so an
// empty text is not stored. The functions are saved one after the other, and an error in the first
// leaves the second unsaved.
void TFrameCenikNakExterni::UlozKonvProc()
{
    if (!FTabulka)
        return;
    if (FMemoC2K->toPlainText().isEmpty())
        FMemoC2K->setPlainText(E::VychoziC2K(FKod));
    if (FMemoK2C->toPlainText().isEmpty())
        FMemoK2C->setPlainText(E::VychoziK2C(FKod));
    UlozKonverzi(E::NazevC2K(FKod), TextMema(FMemoC2K));
    UlozKonverzi(E::NazevK2C(FKod), TextMema(FMemoK2C));
}

// Each text is compiled by the server in a transaction rolled back after;
// the server's message tells what is wrong.
void TFrameCenikNakExterni::ActCompileExecute()
{
    // Both memos are tested with the text they hold now, including unsaved changes and the K2C
    // text whose page is hidden.
    const std::pair<QString, QPlainTextEdit*> konverze[] = {{QStringLiteral("C2K"), FMemoC2K},
                                                            {QStringLiteral("K2C"), FMemoK2C}};
    TKSQLConnection& session = *DejKSQLConnection();
    for (const auto& [zkratka, memo] : konverze) {
        const QString nazev = zkratka == u"C2K" ? E::NazevC2K(FKod) : E::NazevK2C(FKod);
        try {
            // Started outside the inner try, so a failed start is reported without rolling back a
            // transaction that was not opened.
            session.StartTransaction();
            try {
                // An error is rolled back and then passed to the outer handler, which shows it
                // with the function's mark. The loop goes on, so a mistake in C2K does not hide
                // one in K2C.
                UlozKonverzi(nazev, TextMema(memo));
            } catch (...) {
                session.Rollback();
                throw;
            }
            session.Rollback();
            TDbZakl::Current().ZpravaInfo(zkratka + QStringLiteral(" - v pořádku"));
        } catch (std::exception& e) {
            TDbZakl::Current().ZpravaVarovani(zkratka + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
}

void TFrameCenikNakExterni::ActEditExecute()
{
    Proved("ActEditExecute", [this] {
        // Tested again here because the toggle button calls this method directly and not through
        // the enabled action.
        if (FCenik->Id().isEmpty() || !FMuzePsat)
            return;
        FEdituje = true;
        NastavKonfiguraci();
    });
}

void TFrameCenikNakExterni::ActCancelExecute()
{
    Proved("ActCancelExecute", [this] {
        // The flag is lowered first, then the stored values and functions are read again over the
        // typed ones. FTabulka needs no new check, since editing alone does not create or drop the
        // table.
        FEdituje = false;
        CtiUdaje();
        NastavKonfiguraci();
        NactiKonvProc();
    });
}

void TFrameCenikNakExterni::ActPostExecute()
{
    Proved("ActPostExecute", [this] {
        if (!FEdituje)
            return;
        // With an existing table the stored code wins over the edit box, because the table and the
        // functions carry it in their names. Otherwise the typed code is normalised the same way
        // as in CtiUdaje.
        const QString kod = FTabulka ? FKod : FEdKod->text().trimmed().toUpper();
        const TKDotaz uloz = E::PrikazUlozUdaje(IdCeniku(), kod, FEdCesta->text(), FDtPlat->dateTime());
        DejKSQLConnection()->ProvedSQL(uloz.Sql, uloz.Args);
        FEdituje = false;
        // Set before the functions are saved, since their names are made from FKod.
        FKod = kod;
        // The list's data are already stored at this point. An error in a function is therefore
        // reported on its own, and the page still leaves the edit mode.
        try {
            UlozKonvProc();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("UlozKonvProc"));
        }
        NastavKonfiguraci();
    });
}

void TFrameCenikNakExterni::ActDefImportExecute()
{
    Proved("ActDefImportExecute", [this] {
        TFormDialogPopisImportu editor(this);
        editor.SetKodCeniku(FKod);
        editor.Execute();
    });
}

void TFrameCenikNakExterni::ActExtCenikZalozitExecute()
{
    Proved("ActExtCenikZalozitExecute", [this] {
        // This is the stored code, not the one in the edit box, so a newly typed code has to be
        // posted before the definition can be created.
        if (FKod.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není zadán kód externího ceníku"), FCenik->Id(),
                                              FCenik->Nazev());
            return;
        }
        TFormDialogNovyExtCenik dialog(this);
        dialog.SetKodCeniku(FKod);
        const bool zalozen = dialog.Execute();
        if (!zalozen)
            return;
        // Must come before UlozKonvProc, which returns at once while FTabulka is false.
        CtiExistenci();
        NastavKonfiguraci();
        UkazRadky();
        // The memos are still empty here, as NactiKonvProc leaves them so without a table, and
        // UlozKonvProc therefore stores the default functions. NactiKonvProc below then reads back
        // what the server holds.
        try {
            UlozKonvProc();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("UlozKonvProc"));
        }
        NactiKonvProc();
    });
}

// All or nothing: when a drop fails the objects stay and the list keeps
// its code and path, so that the user can try again, and is told why.
void TFrameCenikNakExterni::ActExtCenikZrusitExecute()
{
    Proved("ActExtCenikZrusitExecute", [this] {
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu zcela zrušit tento externí ceník?"), FCenik->Id(),
                                          FCenik->Nazev())
            != mrYes)
            return;
        // The query reads the table that is about to be dropped, so it is closed before the
        // transaction starts.
        FQueRadky->Close();
        TKSQLConnection& session = *DejKSQLConnection();
        session.StartTransaction();
        try {
            // Dropping the objects and clearing the code are committed together. If only one of
            // them held, the list would point to missing objects, or the objects would belong to
            // no list.
            session.SQLExecute(E::SqlZrusDefinici(FKod));
            const TKDotaz vymaz = E::PrikazVymazKod(IdCeniku());
            session.ProvedSQL(vymaz.Sql, vymaz.Args);
            session.Commit();
        } catch (...) {
            // After the rollback the flags and the rows closed above are restored from the
            // database, and only then is the error passed on to Proved, which reports it.
            session.Rollback();
            CtiExistenci();
            NastavKonfiguraci();
            UkazRadky();
            throw;
        }
        // The code is blank in the database now, so reading it again leads CtiExistenci to find no
        // table and the page offers to create a definition.
        CtiUdaje();
        CtiExistenci();
        NastavKonfiguraci();
        NactiKonvProc();
        UkazRadky();
    });
}

void TFrameCenikNakExterni::ActExtCenikRefreshExecute()
{
    Proved("ActExtCenikRefreshExecute", [this] {
        TDbZakl& zakl = TDbZakl::Current();
        if (zakl.DotazAnoNe(QStringLiteral("Vyprázdnit tuto tabulku a znovu načíst její obsah z externího souboru?"),
                            FCenik->Id(), FCenik->Nazev())
            != mrYes)
            return;
        const QString popis = E::NazevPopisu(FKod);
        TKSQLConnection& session = *DejKSQLConnection();
        // Asked again at the server, because the FPopis flag dates from the last CtiExistenci and
        // the description may have gone since.
        if (!session.ExistujeWbObjekt(popis, 4)) {
            zakl.ZpravaVarovani(QStringLiteral("Znovunačtení nelze provést, popis převodu ") + popis + QStringLiteral(" nenalezen!"),
                                FCenik->Id(), FCenik->Nazev());
            return;
        }
        const TKDotaz dotaz = E::DotazPopis(FKod);
        // Read and parsed before the rows are closed, so an error here leaves the displayed list
        // as it was.
        const TPopisImportu nacteny = CtiPopisImportu(popis, PrvniText(&session, dotaz.Sql, dotaz.Args));
        FQueRadky->Close();
        try {
            // The file comes from the import description and not from the path in the
            // configuration page. On an error the rows are opened again before it is reported, so
            // the page shows what the table holds after the attempt.
            NactiImport(session, nacteny, nacteny.Soubor);
        } catch (...) {
            UkazRadky();
            throw;
        }
        UkazRadky();
    });
}

// Turns the supplier's product code into the own one with a query on the server. The text is empty
// when the query gives nothing, and it is not trimmed here; the callers do that.
QString TFrameCenikNakExterni::KodLumra(const QString& ciziKod)
{
    const TKDotaz dotaz = E::DotazKodLumra(FKod, ciziKod);
    return DejKSQLConnection()->DejSQLStr(dotaz.Sql, QString(), dotaz.Args);
}

// A price of the row in the home currency now (the list's own currency
// converted).
std::optional<Currency> TFrameCenikNakExterni::CenaDomaci(const char* pole) const
{
    // A missing price gives no value rather than zero, so that callers can leave it out. A list
    // without a currency is taken to be in the home one.
    const TField* f = FQueRadky->FindField(QLatin1String(pole));
    if (!f || f->IsNull())
        return std::nullopt;
    const QString domaci = KCenyNakupuOvladace::DomaciMena();
    if (FMena.isEmpty() || FMena == domaci)
        return f->AsCurrency();
    // Converts for the present moment, not for the date from which the list holds. Without a
    // logged-in user the local clock is used. Example: with CZK as the home currency, 10 in a CZK
    // list is returned as it is, while 10 in a EUR list goes through the conversion.
    const TDateTime ted = DejUzivatele() ? DejUzivatele()->CurrLumraTimeStamp() : Now();
    return DejKSQLConnection()->DejCastkuVMene(FMena, domaci, f->AsCurrency(), ted, QLatin1Char('D'), QString());
}

void TFrameCenikNakExterni::ActECZazn2ProdExecute()
{
    Proved("ActECZazn2ProdExecute", [this] {
        if (!FQueRadky->Active() || FQueRadky->IsEmpty())
            return;
        TDbZakl& zakl = TDbZakl::Current();
        // Only a selection of several rows is confirmed here, as those products are made without a
        // further step. A single row opens a viewer in which the user still decides.
        const QList<int> radky = FGrid->VybraneRadky();
        if (radky.size() > 1
            && zakl.DotazAnoNe(QStringLiteral("Počet označených položek : %1\r\nOpravdu se mají pro tyto položky vytvořit "
                                              "produkty Lumravie ?")
                                   .arg(radky.size()),
                               FCenik->Id(), FCenik->Nazev())
                != mrYes)
            return;
        TFormDialogVyberTridu vyber(window());
        vyber.setWindowTitle(QStringLiteral("Vyberte nový druh"));
        vyber.SetTridaRoot(QStringLiteral("OBPD"));
        // The class chosen last time is preselected, or a fixed one when none is remembered. FIni
        // may be null, and then the choice is simply not kept.
        const QString zapamatovana =
            FIni ? FIni->ReadString(SekceExtCeniku, QStringLiteral("UzelTridy"), QString()) : QString();
        vyber.TreeTridy()->SelectKodTridy(zapamatovana.isEmpty() ? QStringLiteral("OBPDSKHM") : zapamatovana);
        if (TKModalRunner::Current().Spust(vyber) != mrOk || !vyber.GetVybranaTrida())
            return;
        const QString trida = vyber.GetVybranaTrida()->KodTridy();
        if (FIni)
            FIni->WriteString(SekceExtCeniku, QStringLiteral("UzelTridy"), trida);
        if (radky.size() == 1)
            OtevriNovyProdukt(radky, trida);
        else
            VytvorProdukty(radky, trida);
    });
}

// One row opens the viewer of a new product filled from the row; the user
// completes and saves it, or leaves it unsaved.
void TFrameCenikNakExterni::OtevriNovyProdukt(const QList<int>& radek, const QString& trida)
{
    // The request is filled inside the callback because the query stands on the wanted row only
    // there. A row that already has a product sets bezProduktu to false and no viewer opens.
    TKZadostOprohlizec zadost;
    bool bezProduktu = false;
    FGrid->ProjdiRadky(radek, [&] {
        bezProduktu = JeNull(*FQueRadky, "ID_PRODU");
        if (bezProduktu)
            NaplnNovyProdukt(zadost);
    });
    if (!bezProduktu)
        return;
    zadost.SetRezim(kzp_Novy);
    zadost.SetKodTridy(trida);
    // The request refers to the frame's own FCenik, which therefore must not be replaced until the
    // viewer returns.
    zadost.SetMasterObjekt(FCenik.get());
    // Handed over, the request comes back with the product when it was saved.
    zadost.SetPredatZadost(2);
    TGlobAkce::Current().OtevriProhlizec(zadost, window());
    if (zadost.Objekt() && zadost.Objekt()->Nacten())
        UkazRadky();
}

// The new product's values from the current row, the prices in the home
// currency; the viewer takes those that name its fields, and the supplier's
// code, unit and minimum order for the supplier's data of the product.
void TFrameCenikNakExterni::NaplnNovyProdukt(TKZadostOprohlizec& zadost)
{
    TParams& parametry = *zadost.DejParams();
    const auto pridej = [&](TFieldType typ, const char* jmeno, const QVariant& hodnota) {
        parametry.CreateParam(typ, QLatin1String(jmeno), TParamType::ptInput)->SetValue(hodnota);
    };
    const auto pole = [&](const char* jmeno) { return FQueRadky->FieldByName(QLatin1String(jmeno)); };
    const QString ciziKod = pole("KOD_PRODU_CICEN")->AsString().trimmed();
    // The code is sent twice: converted as the product's own code, and unchanged as the supplier's
    // code.
    pridej(TFieldType::ftString, "KOD_PRODU", KodLumra(ciziKod).trimmed());
    pridej(TFieldType::ftString, "KOD_PRODU_CICEN", ciziKod);
    pridej(TFieldType::ftString, "NAZEV_OBJCT", pole("NAZEV_PRODU_CICEN")->AsString().trimmed());
    if (!pole("MER_JED_CICEN")->IsNull())
        pridej(TFieldType::ftString, "MER_JED_PRODU", pole("MER_JED_CICEN")->AsString().trimmed());
    const std::pair<const char*, const char*> ceny[] = {{"CENA_PREDP_NAK_PRODU", "CENA_NAKUP_CICEN"},
                                                        {"CENA_DOPOR_PROD_PRODU", "CENA_DOPOR_CICEN"},
                                                        {"CENA_PRODEJNI_PRODU", "CENA_PRODEJ_CICEN"}};
    // A price that is missing in the row creates no parameter, so the viewer does not receive a
    // zero in its place. The unit, package and minimum order are handled the same way.
    for (const auto& [parametr, sloupec] : ceny)
        if (const std::optional<Currency> cena = CenaDomaci(sloupec))
            pridej(TFieldType::ftFloat, parametr, cena->ToDouble());
    for (const char* sloupec : {"BALENI_CICEN", "MIN_ODBER_CICEN"})
        if (!pole(sloupec)->IsNull())
            pridej(TFieldType::ftFloat, sloupec, pole(sloupec)->AsFloat());
    pridej(TFieldType::ftLargeint, "ID_EXT_CENIK", IdCeniku());
    QString text;
    // The other columns are gathered into a note, one line for each, such as "X = 5" for a column
    // X holding 5. The first three are skipped by position, so the column order of SqlRadky
    // matters here; the two ids are skipped by name.
    for (int i = 3; i < FQueRadky->FieldCount(); ++i) {
        const TField* f = FQueRadky->Fields()[i];
        if (f->FieldName().compare(u"ID_PRODU", Qt::CaseInsensitive) != 0
            && f->FieldName().compare(u"ID_CNNOB", Qt::CaseInsensitive) != 0)
            text += f->FieldName() + QStringLiteral(" = ") + f->AsString().trimmed() + QStringLiteral("\r\n");
    }
    if (!text.isEmpty())
        pridej(TFieldType::ftMemo, "TEXT_OBJCT", text);
}

// Several rows make their products from the class's default template;
// rows that have a product are passed over.
void TFrameCenikNakExterni::VytvorProdukty(const QList<int>& radky, const QString& trida)
{
    TKSQLConnection& session = *DejKSQLConnection();
    const TKDotaz vychozi = E::DotazVychoziSablona(TKBaseUser::DejIdUzivatele(DejUzivatele()).toLongLong(), trida);
    const qint64 sablona = session.DejSQLInt64(vychozi.Sql, 0, vychozi.Args);
    // Checked before the first row, so without a template no product is made at all.
    if (sablona <= 0) {
        TDbZakl::Current().ZpravaVarovani(
            QStringLiteral("Pro zvolený druh produktů nelze zjistit výchozí šablonu.\r\nNELZE PROTO POKRAČOVAT"),
            FCenik->Id(), FCenik->Nazev());
        return;
    }
    const auto vytvor = [&] {
        // A mixed selection is allowed; rows that are already linked are left out without a
        // message.
        if (!JeNull(*FQueRadky, "ID_PRODU"))
            return;
        const auto text = [&](const char* pole) {
            return FQueRadky->FieldByName(QLatin1String(pole))->AsString().trimmed();
        };
        // Keeps an empty number apart from zero, as CenaDomaci does for the prices.
        const auto cislo = [&](const char* pole) {
            const TField* f = FQueRadky->FieldByName(QLatin1String(pole));
            return f->IsNull() ? std::nullopt : std::optional<double>(f->AsFloat());
        };
        E::TNovyProdukt produkt;
        produkt.IdSablony = sablona;
        produkt.Nazev = text("NAZEV_PRODU_CICEN");
        produkt.KodCizi = text("KOD_PRODU_CICEN");
        produkt.KodLumra = KodLumra(produkt.KodCizi).trimmed();
        produkt.IdCeniku = IdCeniku();
        // The three prices are converted to the home currency row by row, while the currency
        // itself belongs to the whole list.
        produkt.CenaNakupni = CenaDomaci("CENA_NAKUP_CICEN");
        produkt.CenaDoporProd = CenaDomaci("CENA_DOPOR_CICEN");
        produkt.CenaProdejni = CenaDomaci("CENA_PRODEJ_CICEN");
        produkt.MerJed = text("MER_JED_CICEN");
        produkt.Baleni = cislo("BALENI_CICEN");
        produkt.MinOdber = cislo("MIN_ODBER_CICEN");
        const TKDotaz vytvorit = E::DotazVytvorProdukt(produkt);
        session.DejSQLInt64(vytvorit.Sql, 0, vytvorit.Args);
    };
    // Products are made one by one and no transaction is opened around them here. The list is
    // therefore reloaded on an error as well, to show what became of the earlier rows, and the
    // error then goes to Proved.
    try {
        FGrid->ProjdiRadky(radky, vytvor);
    } catch (...) {
        UkazRadky();
        throw;
    }
    UkazRadky();
}

void TFrameCenikNakExterni::ActECProd2CenExecute()
{
    Proved("ActECProd2CenExecute", [this] {
        if (!FQueRadky->Active() || FQueRadky->IsEmpty())
            return;
        const QList<int> radky = FGrid->VybraneRadky();
        // With three rows the question begins with the count 3 and uses the plural; with one row
        // the count is left out.
        const QString otazka = (radky.size() > 1 ? QStringLiteral("Počet označených položek : %1\r\n").arg(radky.size())
                                                 : QString())
            + QStringLiteral("Opravdu se mají k ") + (radky.size() > 1 ? QStringLiteral("produktům") : QStringLiteral("produktu"))
            + QStringLiteral(" Lumravie zaznamenat\r\nceny z tohoto externího ceníku?");
        if (TDbZakl::Current().DotazAnoNe(otazka, FCenik->Id(), FCenik->Nazev()) != mrYes)
            return;
        TKSQLConnection& session = *DejKSQLConnection();
        // The command depends on whether the database has the object U_Cicen_Refr_Ceny_Produktu.
        // This and the date are found once, before the loop, so that the whole selection is
        // handled alike.
        const QString prikaz = E::SqlRefrCeny(session.ExistujeWbObjekt(QStringLiteral("U_Cicen_Refr_Ceny_Produktu"), 16));
        const QDateTime plati = PlatiOd();
        const auto zapis = [&] {
            // Prices are recorded to existing products, so selected rows without one are passed
            // over.
            if (JeNull(*FQueRadky, "ID_PRODU"))
                return;
            // A list without a date sends a null, but still typed as a timestamp. The code goes as
            // the supplier wrote it, without conversion.
            session.ProvedSQL(prikaz,
                {SQLArgText(QStringLiteral("CiziKodProduktu"),
                            FQueRadky->FieldByName(QStringLiteral("KOD_PRODU_CICEN"))->AsString()),
                 SQLArgInt(QStringLiteral("IdCeniku"), IdCeniku()),
                 TKSQLArg{QStringLiteral("DtPlatOd"), plati.isValid() ? QVariant(plati) : QVariant(), KT_TIMESTAMP}});
        };
        // Both outcomes reload the rows, so the colours and the offered action match the prices
        // recorded before a possible error.
        try {
            FGrid->ProjdiRadky(radky, zapis);
        } catch (...) {
            UkazRadky();
            throw;
        }
        UkazRadky();
    });
}

void TFrameCenikNakExterni::ActECViewProduktExecute()
{
    Proved("ActECViewProduktExecute", [this] {
        // Guards the use of ID_PRODU below: a closed or empty list, or a row without a product,
        // has nothing to open.
        if (!FQueRadky->Active() || FQueRadky->IsEmpty() || JeNull(*FQueRadky, "ID_PRODU"))
            return;
        TGlobAkce::Current().OtevriProhlizecId(FQueRadky->FieldByName(QStringLiteral("ID_PRODU"))->AsString(), window(),
                                               true);
        // The rows are read again because the product may have been changed in its viewer, which
        // can alter the state and colour of the row.
        UkazRadky();
    });
}
