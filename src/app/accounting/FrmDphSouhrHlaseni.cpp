/*
 * Shows the stored VAT summary for the number in FDic and lets the user fill it, correct a value,
 * export it and print its source data. Pages are refreshed lazily: OznacVseKObnove marks both as
 * stale and ObnovStranku reloads a page only while it is marked, when it is shown or becomes
 * current. A correction runs Edituj, then Uloz or Zrus, and NastavEditaci is the one place that
 * switches the controls between browsing and editing. Button and action handlers run through
 * Chranene, which turns exceptions into a report. The dates chosen in the header feed the filling
 * and the printing, while the shown data depend on FDic alone.
 */
#include "app/accounting/FrmDphSouhrHlaseni.h"

#include "app/accounting/FramDphSouhrHlasParams.h"
#include "app/accounting/model/KSouhrnneHlaseni.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SessionHlaseni()
{
    return TDbZakl::Current().WDbLumravia();
}

// Date 0 stands for "not chosen". The picker is allowed to hold it and starts with it, and
// DataUrcena tests for the same 0.
TKSpecialDatePicker* DatumHlaseni(QWidget* rodic, const char* jmeno)
{
    auto* d = new TKSpecialDatePicker(rodic);
    d->setObjectName(QLatin1String(jmeno));
    d->SetPovolNeurceno(true);
    d->SetDate(0);
    return d;
}

QPushButton* TlacitkoHlaseni(QWidget* rodic, const char* jmeno, const QString& text, const QString& napoveda)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setToolTip(napoveda);
    return b;
}

} // namespace

TFormDphSouhrHlaseni::TFormDphSouhrHlaseni(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDphSouhrHlaseni"));
    setWindowTitle(QStringLiteral("Souhrnné hlášení DPH"));
    FDic = KSouhrnneHlaseni::DicVlastniZeme(TDbZakl::Current().GlobInfo());
    const auto dotaz = [](const QString& text) {
        auto q = std::make_unique<TKWQuery>();
        q->SetConnection(&SessionHlaseni());
        q->SetReadOnly(true);
        q->SetCommandText(text);
        return q;
    };
    // The queries and the data source have to exist before VytvorOvladani runs: VytvorData binds
    // the grid to FDsRadky, hangs handlers on FRadky, and NastavEditaci asks FRadky whether it is
    // active.
    FRadky = dotaz(KSouhrnneHlaseni::SqlRadky());
    FSumar = dotaz(KSouhrnneHlaseni::SqlSumar());
    FDsRadky = std::make_unique<TDataSource>();
    FDsRadky->SetDataSet(FRadky.get());
    VytvorOvladani();
}

TFormDphSouhrHlaseni::~TFormDphSouhrHlaseni()
{
    // The grid is a child widget, so it is deleted by the QWidget base only after the members
    // here, FDsRadky among them, are gone; it must let go of the source first. AfterScroll
    // captures this and is dropped before Close, so that closing cannot call back into a form
    // being destroyed.
    FGrid->SetDataSource(nullptr);
    FRadky->AfterScroll = nullptr;
    // The frame is created on the first refresh of its tab, so it may still be null here and in
    // the other places that test it.
    if (FParametry)
        FParametry->Odpojit();
    FRadky->Close();
    FSumar->Close();
}

QAction* TFormDphSouhrHlaseni::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

QPushButton* TFormDphSouhrHlaseni::Tlacitko(const QString& jmeno) const
{
    return findChild<QPushButton*>(jmeno);
}

// Runs one step of the form and reports a std::exception under the given routine name, so that it
// does not travel out of a Qt slot into the event loop. The exception ends there: code after a
// call to Chranene runs even when the step failed.
void TFormDphSouhrHlaseni::Chranene(const char* rutina, void (TFormDphSouhrHlaseni::*krok)())
{
    try {
        (this->*krok)();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

void TFormDphSouhrHlaseni::VytvorOvladani()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* hlavicka = new QHBoxLayout;
    FPocatek = DatumHlaseni(this, "KSpDtPickerPocatek");
    FKonec = DatumHlaseni(this, "KSpDtPickerKonec");
    hlavicka->addWidget(new QLabel(QStringLiteral("Počáteční datum"), this));
    hlavicka->addWidget(FPocatek);
    hlavicka->addWidget(new QLabel(QStringLiteral("Koncové datum"), this));
    hlavicka->addWidget(FKonec);
    const struct {
        const char* Jmeno;
        const char* Text;
        const char* Napoveda;
        void (TFormDphSouhrHlaseni::*Obsluha)();
    } tlacitka[] = {
        {"BtnGenData", "Generování dat pro hlášení",
         "Pro zvolené období načíst data a zaznamenat je do pracovních tabulek pro následný export",
         &TFormDphSouhrHlaseni::GenerujData},
        {"BtnExportXml", "Export XML",
         "Vygenerovaná data vyexportovat do souboru ve formátu XML, určeného pro finanční úřad",
         &TFormDphSouhrHlaseni::ExportujXml},
        {"BtnKontrolniTisk", "Tisk zdrojových dat", "Tisk zdrojových dat", &TFormDphSouhrHlaseni::TiskniZdrojovaData},
    };
    for (const auto& t : tlacitka) {
        QPushButton* b =
            TlacitkoHlaseni(this, t.Jmeno, QString::fromUtf8(t.Text), QString::fromUtf8(t.Napoveda));
        const QString rutina = QLatin1String(t.Jmeno) + QStringLiteral("Click");
        // The table of buttons is a local of this method, so the lambda keeps its own copies of
        // the name and the member pointer. The temporary byte array from toLatin1 lives until
        // Chranene returns, which keeps the passed pointer valid for the whole step.
        connect(b, &QPushButton::clicked, this,
                [this, rutina, obsluha = t.Obsluha] { Chranene(rutina.toLatin1().constData(), obsluha); });
        hlavicka->addWidget(b);
    }
    hlavicka->addStretch(1);
    rozvrh->addLayout(hlavicka);

    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPgCtrSouhrnneHlaseni"));
    FTabParametry = new QWidget(FStranky);
    FTabParametry->setObjectName(QStringLiteral("KTabShParametry"));
    new QVBoxLayout(FTabParametry);
    FStranky->addTab(FTabParametry, QStringLiteral("Parametry"));
    FTabData = VytvorData();
    FStranky->addTab(FTabData, QStringLiteral("Data"));
    // Connected only once both pages are in, because QTabWidget emits currentChanged already for
    // the first page added.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovStranku(); });
    rozvrh->addWidget(FStranky, 1);
    resize(900, 560);
}

QWidget* TFormDphSouhrHlaseni::VytvorData()
{
    auto* stranka = new QWidget(FStranky);
    stranka->setObjectName(QStringLiteral("KTabShData"));
    auto* rozvrh = new QVBoxLayout(stranka);
    FSouhrn = new QLabel(stranka);
    FSouhrn->setObjectName(QStringLiteral("PanelSumar"));
    FSouhrn->setTextFormat(Qt::PlainText);
    rozvrh->addWidget(FSouhrn);

    auto* lista = new QToolBar(stranka);
    lista->setObjectName(QStringLiteral("ToolBarRadky"));
    const struct {
        const char* Jmeno;
        const char* Text;
        QKeySequence Zkratka;
        void (TFormDphSouhrHlaseni::*Obsluha)();
    } akce[] = {
        {"ActEdit", "Edit", QKeySequence(Qt::Key_F2), &TFormDphSouhrHlaseni::Edituj},
        {"ActPost", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_S), &TFormDphSouhrHlaseni::Uloz},
        {"ActCancel", "Odvolat změny", QKeySequence(Qt::CTRL | Qt::Key_Backspace), &TFormDphSouhrHlaseni::Zrus},
    };
    for (const auto& a : akce) {
        auto* q = new QAction(QString::fromUtf8(a.Text), this);
        q->setObjectName(QLatin1String(a.Jmeno));
        q->setShortcut(a.Zkratka);
        // The shortcuts work only while the focus is inside the data page. Ctrl+S pressed on the
        // parameters page therefore does not reach Uloz.
        q->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const QString rutina = QLatin1String(a.Jmeno) + QStringLiteral("Execute");
        connect(q, &QAction::triggered, this,
                [this, rutina, obsluha = a.Obsluha] { Chranene(rutina.toLatin1().constData(), obsluha); });
        stranka->addAction(q);
        lista->addAction(q);
    }
    // Only the value of the supplies is corrected; the rest is the documents'.
    lista->addWidget(new QLabel(QStringLiteral(" Hodnota plnění "), lista));
    FHodnota = new QSpinBox(lista);
    FHodnota->setObjectName(QStringLiteral("EdtPlnHodnota"));
    // Negative values are accepted too, and both limits fit the int in which Uloz sends the value.
    FHodnota->setRange(-999999999, 999999999);
    lista->addWidget(FHodnota);
    rozvrh->addWidget(lista);

    FGrid = new TKDBGrid(stranka);
    FGrid->setObjectName(QStringLiteral("DbGridHlaseniRadky"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDsRadky.get());
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] { Chranene("ActEditExecute", &TFormDphSouhrHlaseni::Edituj); });
    rozvrh->addWidget(FGrid, 1);
    // ObnovData closes and reopens the query, so the choice and captions of the columns are
    // applied again at each opening.
    FRadky->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"C_RAD_XSHVR", "Řádek"}, {"K_STORNO_XSHVR", "Storno"}, {"K_STAT_XSHVR", "Stát"},
                              {"C_VAT_XSHVR", "DIČ odběratele"}, {"K_PLN_EU_XSHVR", "Kód plnění"},
                              {"PLN_POCET_XSHVR", "Počet plnění"}, {"PLN_HODNOTA_XSHVR", "Hodnota plnění"}});
    };
    // Moving to another row loads its value into the spin box. During an edit this is skipped,
    // since it would end the edit and overwrite the number being typed.
    FRadky->AfterScroll = [this](TDataSet*) {
        if (!FEdituje && !FRadky->ControlsDisabled())
            NastavEditaci(false);
    };
    // Needs the three actions, the spin box and the grid to exist already: it finds the actions by
    // object name among the children of the form and uses the results without a null test.
    NastavEditaci(false);
    return stranka;
}

void TFormDphSouhrHlaseni::DoShow()
{
    TKForm::DoShow();
    OznacVseKObnove();
    // Without a last closed VAT period both pickers stay at 0, and the user has to choose the days
    // before generating or printing.
    if (const TKDphObdobi* obdobi = TDbZakl::Current().GlobInfo().PosledniUzavreneDphObdobi) {
        FPocatek->SetDate(obdobi->DtStart);
        FKonec->SetDate(obdobi->DtEnd);
    }
    ObnovStranku();
}

void TFormDphSouhrHlaseni::OznacVseKObnove()
{
    FKObnove = {FTabParametry, FTabData};
}

// Erasing returns 0 for a page that is not marked, so switching to and fro does not query again.
// The mark goes before the refresh starts, so a failed refresh is not repeated until the page is
// marked again. After GenerujData, for example, the current page reloads at once and the other one
// when it is next chosen.
void TFormDphSouhrHlaseni::ObnovStranku()
{
    QWidget* stranka = FStranky->currentWidget();
    if (!FKObnove.erase(stranka))
        return;
    Chranene("RefreshObsahu",
             stranka == FTabParametry ? &TFormDphSouhrHlaseni::ObnovParametry : &TFormDphSouhrHlaseni::ObnovData);
}

void TFormDphSouhrHlaseni::ObnovParametry()
{
    if (!FParametry) {
        FParametry = new TFrameDphSouhrHlasParams(FTabParametry);
        FTabParametry->layout()->addWidget(FParametry);
        FParametry->Pripojit(FDic);
        return;
    }
    FParametry->Obnov();
}

// Editing is left first, which drops a number not yet saved and lets AfterScroll work again. The
// final NastavEditaci then takes the enabled states and the value from the newly opened rows, also
// when there are none.
void TFormDphSouhrHlaseni::ObnovData()
{
    NastavEditaci(false);
    FRadky->Close();
    FRadky->ParamByName(QStringLiteral("VatNo"))->SetAsString(FDic);
    FRadky->Open();
    FSumar->Close();
    FSumar->ParamByName(QStringLiteral("VatNo"))->SetAsString(FDic);
    FSumar->Open();
    ZobrazSouhrn();
    NastavEditaci(false);
}

void TFormDphSouhrHlaseni::ZobrazSouhrn()
{
    if (!FSumar->Active() || FSumar->IsEmpty()) {
        FSouhrn->setText(QStringLiteral("Hlášení pro DIČ ") + FDic + QStringLiteral(" zatím nebylo vytvořeno."));
        return;
    }
    const auto t = [this](const char* sloupec) { return FSumar->FieldByName(QLatin1String(sloupec))->AsString(); };
    // The call of arg with nine strings fills %1 to %9 in one pass and leaves %10 as the only
    // marker, which the second call fills with the sum.
    FSouhrn->setText(QStringLiteral("DIČ %1    Okamžik generování %2    Datum od - do %3 => %4\n"
                                    "Počet řádků %5    Měsíc %6    Čtvrtletí %7    Rok %8    Počet plnění %9    "
                                    "Částka plnění %10")
                         .arg(FDic, t("TS_GENER_XSHVD"), t("DATUM_OD_XSHVD"), t("DATUM_DO_XSHVD"),
                              t("POC_RADKU_XSHVD"), t("MESIC_XSHVD"), t("CTVRT_XSHVD"), t("ROK_XSHVD"),
                              t("POC_PLN_CELK_XSHVD"))
                         .arg(t("SUMA_PLN_XSHVD")));
}

// Being in edit disables the grid, which holds the current row still, and Uloz relies on that when
// it reads the row number. Leaving edit reloads the spin box from the current row, or sets 0
// without one; that reload is what discards the typed number in Zrus.
void TFormDphSouhrHlaseni::NastavEditaci(bool edituje)
{
    FEdituje = edituje;
    const bool radek = FRadky->Active() && !FRadky->IsEmpty();
    Akce(QStringLiteral("ActEdit"))->setEnabled(radek && !edituje);
    Akce(QStringLiteral("ActPost"))->setEnabled(edituje);
    Akce(QStringLiteral("ActCancel"))->setEnabled(edituje);
    FHodnota->setEnabled(edituje);
    FGrid->setEnabled(!edituje);
    if (!edituje)
        FHodnota->setValue(radek ? int(FRadky->FieldByName(QStringLiteral("PLN_HODNOTA_XSHVR"))->AsFloat()) : 0);
}

void TFormDphSouhrHlaseni::Edituj()
{
    if (!FEdituje && FRadky->Active() && !FRadky->IsEmpty()) {
        NastavEditaci(true);
        FHodnota->setFocus();
        FHodnota->selectAll();
    }
}

void TFormDphSouhrHlaseni::Uloz()
{
    if (!FEdituje)
        return;
    // The row number is read before ObnovData, which reopens the query and loses the position;
    // Locate then returns to the row. Reopening also brings the totals up to date. If the write
    // throws, the lines below do not run, so the form stays in edit with the typed value.
    const int rad = FRadky->FieldByName(QStringLiteral("C_RAD_XSHVR"))->AsInteger();
    SessionHlaseni().ProvedSQL(KSouhrnneHlaseni::SqlZapisHodnotu(),
                               {SQLArgText(QStringLiteral("VatNo"), FDic), SQLArgInt(QStringLiteral("Rad"), rad),
                                SQLArgInt(QStringLiteral("Hodnota"), FHodnota->value())});
    ObnovData();
    FRadky->Locate(QStringLiteral("C_RAD_XSHVR"), rad, {});
    NastavEditaci(false);
}

void TFormDphSouhrHlaseni::Zrus()
{
    if (FEdituje)
        NastavEditaci(false);
}

// Both days chosen and in order; told otherwise.
bool TFormDphSouhrHlaseni::DataUrcena(QDate& od, QDate& ddo)
{
    // The test for 0 comes before the conversion to QDate. A single day is a valid range, because
    // only od > ddo is refused: 5 March to 5 March passes, 6 March to 5 March does not. The output
    // values are meant for use only after true is returned.
    if (FPocatek->Date() == 0 || FKonec->Date() == 0) {
        TDbZakl::Current().ZpravaVarovani(KSouhrnneHlaseni::ChybaNeurcenaData());
        return false;
    }
    od = ToQDate(FPocatek->Date());
    ddo = ToQDate(FKonec->Date());
    if (od > ddo) {
        TDbZakl::Current().ZpravaVarovani(KSouhrnneHlaseni::ChybaPoradiDat());
        return false;
    }
    return true;
}

void TFormDphSouhrHlaseni::GenerujData()
{
    QDate od, ddo;
    if (!DataUrcena(od, ddo))
        return;
    // A frame that does not report its data as saved stops the generation before the server is
    // touched. The inner block below ends the wait cursor before the closing message, and an
    // exception from Execute skips both the refresh and that message.
    if (FParametry && !FParametry->DataUlozena())
        return;
    {
        TWaitCursor kurzor;
        TKSQLQuovaStoredProc& proc = *SessionHlaseni().StProcPomocny();
        proc.SetProcName(QStringLiteral("SHVIES_Tables_Napln"));
        proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(FDic);
        proc.ParamByName(QStringLiteral("DatumOd"))->SetAsDate(od);
        proc.ParamByName(QStringLiteral("DatumDo"))->SetAsDate(ddo);
        proc.Execute();
    }
    OznacVseKObnove();
    ObnovStranku();
    TDbZakl::Current().ZpravaInfo(KSouhrnneHlaseni::ZpravaHotovo());
}

void TFormDphSouhrHlaseni::ExportujXml()
{
    if (FParametry && !FParametry->DataUlozena())
        return;
    // The export call carries no VAT number in its arguments. FDic goes to the server in this
    // statement, so it has to come first and on the same session.
    SessionHlaseni().ProvedSQL(KSouhrnneHlaseni::SqlPromennaDic(), {SQLArgText(QStringLiteral("Dic"), FDic)});
    TGlobAkce::Current().ExportujDleDaD(QStringLiteral("DPH_SHVIES"), nullptr, QString(), false, QString(), QString());
}

void TFormDphSouhrHlaseni::TiskniZdrojovaData()
{
    QDate od, ddo;
    if (!DataUrcena(od, ddo))
        return;
    TKWQueryTisk tisk;
    tisk.SetConnection(&SessionHlaseni());
    // The report is chosen by the first day of the range. The print variables are set on the
    // loaded definition, before printing starts.
    tisk.NactiPopisTiskSest(KSouhrnneHlaseni::SestavaZdrojovychDat(od), QString(), QString());
    tisk.SetPrn(QStringLiteral("PrnDatumOd"), od);
    tisk.SetPrn(QStringLiteral("PrnDatumDo"), ddo);
    tisk.SetPrn(QStringLiteral("PrnString1"), FDic);
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
}

bool TFormDphSouhrHlaseni::CloseQuery()
{
    // The window stays open while the parameters frame does not report its data as saved; the base
    // class is asked only afterwards.
    if (FParametry && !FParametry->DataUlozena())
        return false;
    return TKForm::CloseQuery();
}

void OtevriSouhrnneHlaseni(QWidget* vlastnik)
{
    // The form lives on the stack, so its destructor closes the queries as soon as the modal run
    // returns.
    TFormDphSouhrHlaseni okno(vlastnik);
    TKModalRunner::Current().Spust(okno);
}
