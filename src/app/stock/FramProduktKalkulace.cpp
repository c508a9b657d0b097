/*
 * Shows and edits the cost calculation of one product in two variants, ZAV and PRAC, laid out as
 * two tabs of the same shape over a single dataset row. NastavObjekt takes the product and the
 * rights, Obnov opens or refreshes the row, and RefrKalkulace then recomputes the labels and
 * enables the actions by the dataset's state. Edits bind to the row through the data source, while
 * the method combo is synchronised by hand in both directions. Widgets and actions are found again
 * by object name, so the names given at creation and those used in lookups must stay the same.
 */
#include "app/stock/FramProduktKalkulace.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/CinnostiProduktu.h"
#include "app/stock/model/KKalkulace.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The three flags say which of the grid columns 2 to 4 a cost group gets; the total in column 1 is
// made for every group.
struct TSkupinaNakladu {
    const char* Kod;
    const char* Popis;
    bool Soucet, Dalsi, Sazba;
};

// The order here is the order of rows on the page. RefrKalkulace lists the same codes by itself,
// so a group added only here would be displayed but would not enter the computed prices.
constexpr TSkupinaNakladu SkupinyNakladu[] = {
    {"MATER", "Materiálové náklady", true, true, true},   {"ENERGIE", "Náklady na energii", true, false, false},
    {"ZPRACOV", "Zpracovatelské náklady", true, true, true}, {"OSTPRIM", "Ostatní přímé náklady", true, false, false},
    {"VYMET", "Technologický výmět", false, false, true},   {"SPREZ", "Správní režie", false, false, true},
    {"REALIZ", "Náklady na realizaci", false, false, true}};

// Builds a column name from variant, group and kind: "ZAV", "MATER" and "CELK" give
// "ZAV_MATER_CELK_PRVYR". The result must match a column of the calculation query.
QString Pole(const QString& x, const char* skupina, const char* druh)
{
    return x + u'_' + QLatin1String(skupina) + u'_' + QLatin1String(druh) + QStringLiteral("_PRVYR");
}

TKSQLConnection& SpojeniKalkulace()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFrameProduktKalkulace::TFrameProduktKalkulace(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktKalkulace"));
    FQue->SetName(QStringLiteral("QueKalkulace"));
    FQue->SetConnection(&SpojeniKalkulace());
    FQue->SetCommandText(KKalkulace::SqlKalkulace);
    FQue->AfterOpen = [this](TDataSet*) { RefrKalkulace(); };
    // The combo is not bound to the data source, so its choice is put into the row just before it
    // is written. The item with data 0 is stored as null; an item with data 3 stores 3.
    FQue->BeforePost = [this](TDataSet*) {
        const int metoda = FMetody->currentData().toInt();
        TField* pole = FQue->FieldByName(QStringLiteral("IDI_PRKAV_PRVYR"));
        if (metoda > 0)
            pole->SetAsInteger(metoda);
        else
            pole->Clear();
    };
    FDs->SetDataSet(FQue.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("TBarKalkulace"));
    lista->addAction(NovaAkce("ActKalkEdit", QStringLiteral("Editace"), &TFrameProduktKalkulace::Edituj));
    lista->addAction(NovaAkce("ActKalkCancel", QStringLiteral("Konec editace bez uložení změn"), &TFrameProduktKalkulace::Zrus));
    lista->addAction(NovaAkce("ActKalkPost", QStringLiteral("Uložení změn"), &TFrameProduktKalkulace::Uloz));
    // Prepocet returns bool and so does not fit the void member pointer of NovaAkce. It is
    // connected here instead, and it refreshes the labels itself.
    QAction* prepocet = NovaAkce("ActKalkPrepocet", QStringLiteral("Přepočet kalkulace"), nullptr);
    connect(prepocet, &QAction::triggered, this, [this] { Prepocet(); });
    lista->addAction(prepocet);
    QAction* sablona = NovaAkce("ActKalkSablToVyrobky", QStringLiteral("Parametry => dceřinné objekty"),
                                &TFrameProduktKalkulace::SablonaNaVyrobky);
    sablona->setToolTip(QStringLiteral("Přepis \"hlavičkových\" parametrů kalkulace\nu objektů vytvořených z této šablony"));
    lista->addAction(sablona);
    rozvrh->addWidget(lista);

    auto* hlavicka = new QFormLayout;
    FMetody = new QComboBox(this);
    FMetody->setObjectName(QStringLiteral("KLoCoKalkMetody"));
    hlavicka->addRow(QStringLiteral("Kalkulační metoda"), FMetody);
    FLblVyrobniCena = new QLabel(this);
    FLblVyrobniCena->setObjectName(QStringLiteral("LblVyrobniCena"));
    QFont tucne = FLblVyrobniCena->font();
    tucne.setBold(true);
    FLblVyrobniCena->setFont(tucne);
    FLblDatumCeny = new QLabel(QStringLiteral("? dořešit ?"), this);
    FLblDatumCeny->setObjectName(QStringLiteral("LblDatumVyrobniCeny"));
    auto* cena = new QHBoxLayout;
    cena->addWidget(FLblVyrobniCena);
    cena->addWidget(FLblDatumCeny);
    cena->addStretch(1);
    hlavicka->addRow(QStringLiteral("Aktuání aplikovaná \"výrobní cena\""), cena);
    rozvrh->addLayout(hlavicka);
    auto* kalkulace = new QTabWidget(this);
    kalkulace->setObjectName(QStringLiteral("PgCtrKalkulace"));
    // The string passed is both the prefix of the variant's columns and the suffix of its widget
    // names; RefrKalkulace walks through the same two strings.
    kalkulace->addTab(VytvorKalkulaci(QStringLiteral("ZAV")), QStringLiteral("Kalkulace závazná"));
    kalkulace->addTab(VytvorKalkulaci(QStringLiteral("PRAC")), QStringLiteral("Kalkulace pracovní"));
    rozvrh->addWidget(kalkulace, 1);
    // These come last because RefrKalkulace reaches for the actions, the combo and the labels of
    // both tabs, all of which must exist by then. The query is still closed, so the editing
    // actions start disabled.
    NaplnMetody();
    RefrKalkulace();
}

TFrameProduktKalkulace::~TFrameProduktKalkulace()
{
    FQue->Close();
}

// Creates an action owned by the frame and named so that Akce can find it. A null metoda leaves it
// unconnected for the caller to wire up. The handler keeps the jmeno pointer itself, so it must
// outlive the action, as a string literal does.
QAction* TFrameProduktKalkulace::NovaAkce(const char* jmeno, const QString& text, void (TFrameProduktKalkulace::*metoda)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(text);
    addAction(a);
    if (metoda)
        connect(a, &QAction::triggered, this, [this, metoda, jmeno] {
            // An exception is reported here under a name such as "ActKalkPostExecute" and does not
            // leave the Qt signal handler.
            try {
                (this->*metoda)();
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QLatin1String(jmeno) + QStringLiteral("Execute"));
            }
            // Runs after a failure too, so that the enabled actions match whatever state the
            // dataset was left in.
            RefrKalkulace();
        });
    return a;
}

// Gives null for an unknown name, and the callers use the result without a test, so a renamed
// action must be renamed in NastavObjekt and RefrKalkulace as well.
QAction* TFrameProduktKalkulace::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

QWidget* TFrameProduktKalkulace::VytvorKalkulaci(const QString& x)
{
    auto* stranka = new QWidget(this);
    stranka->setObjectName(QStringLiteral("TabSh") + x);
    auto* mrizka = new QGridLayout(stranka);
    const char* sloupce[] = {"Celkem", "Součet položek", "Další", "Sazba"};
    for (int i = 0; i < 4; ++i)
        mrizka->addWidget(new QLabel(QString::fromUtf8(sloupce[i]), stranka), 0, i + 1);
    // Binds an edit to a column by name and names the widget after it, e.g.
    // "DBEdZAV_MATER_SUM_PRVYR".
    const auto edit = [&](const QString& pole, bool jenCteni) {
        auto* e = new TKDBEdit(stranka);
        e->setObjectName(QStringLiteral("DBEd") + pole);
        e->SetDataSource(FDs.get());
        e->SetDataField(pole);
        e->setReadOnly(jenCteni);
        return e;
    };
    // Adds a row for a computed value that has no column of its own; RefrKalkulace fills the
    // label.
    const auto hodnota = [&](const QString& jmeno, int radek, const QString& popis) {
        mrizka->addWidget(new QLabel(popis, stranka), radek, 0);
        auto* l = new QLabel(stranka);
        l->setObjectName(jmeno + x);
        mrizka->addWidget(l, radek, 1);
    };
    // Row 0 holds the column headings. With the present table the groups take rows 1 to 5, the
    // in-house price 6, the last two groups 7 and 8, the full costs 9, the parameters 10 to 12 and
    // the consistency box 13.
    int radek = 1;
    for (const TSkupinaNakladu& s : SkupinyNakladu) {
        if (QLatin1String(s.Kod) == QLatin1String("SPREZ"))
            hodnota(QStringLiteral("LblVnitropodnikova"), radek++, QStringLiteral("Vnitropodniková cena"));
        mrizka->addWidget(new QLabel(QString::fromUtf8(s.Popis), stranka), radek, 0);
        mrizka->addWidget(edit(Pole(x, s.Kod, "CELK"), true), radek, 1);
        if (s.Soucet)
            mrizka->addWidget(edit(Pole(x, s.Kod, "SUM"), true), radek, 2);
        if (s.Dalsi)
            mrizka->addWidget(edit(Pole(x, s.Kod, "OST"), true), radek, 3);
        // Rates and the three parameters below are the only edits open to typing; totals, sums and
        // the further costs are read-only.
        if (s.Sazba)
            mrizka->addWidget(edit(Pole(x, s.Kod, "SAZBA"), false), radek, 4);
        ++radek;
    }
    hodnota(QStringLiteral("LblUplneNaklady"), radek++, QStringLiteral("Úplné vlastní náklady"));
    // The working calculation's parameters bear the binding one's names.
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    // Parameter 1 takes its caption from the global variable KALK_NAZ_PAR1 and its value from
    // ZAV_KALK_PAR1_PRVYR or the PRAC column. The row number moves on only with the edit, so that
    // caption and edit share a row.
    for (int i = 1; i <= 3; ++i) {
        auto* popis = new QLabel(
            KKalkulace::NazevParametru(i, glob.DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("KALK_NAZ_PAR%1").arg(i))),
            stranka);
        popis->setObjectName(QStringLiteral("LblKalkPar%1").arg(i) + x);
        mrizka->addWidget(popis, radek, 0);
        mrizka->addWidget(edit(x + QStringLiteral("_KALK_PAR%1_PRVYR").arg(i), false), radek++, 1, 1, 2);
    }
    auto* konzistentni = new TKDBCheckBox(stranka);
    konzistentni->setObjectName(QStringLiteral("ChBoxKonzistentni") + x);
    konzistentni->SetDataSource(FDs.get());
    konzistentni->SetDataField(x + QStringLiteral("_KALK_VALID_PRVYR"));
    konzistentni->SetReadOnly(true);
    mrizka->addWidget(konzistentni, radek, 0, 1, 3);
    auto* rozdil = new QLabel(stranka);
    // This name uses "Zav" or "Prac", unlike the other labels, which append the variant string as
    // it is. LblRozdil builds the same name and must change along with it.
    rozdil->setObjectName(QStringLiteral("KLbl") + (x == QLatin1String("ZAV") ? QStringLiteral("Zav") : QStringLiteral("Prac")) +
                          QStringLiteral("DiffUvnVyrCnValue"));
    mrizka->addWidget(rozdil, radek, 3, 1, 2);
    // An empty row below the content takes the spare height, which keeps the rows together at the
    // top.
    mrizka->setRowStretch(radek + 1, 1);
    return stranka;
}

QLabel* TFrameProduktKalkulace::LblVnitropodnikova(const QString& x) const
{
    return findChild<QLabel*>(QStringLiteral("LblVnitropodnikova") + x);
}

QLabel* TFrameProduktKalkulace::LblUplneNaklady(const QString& x) const
{
    return findChild<QLabel*>(QStringLiteral("LblUplneNaklady") + x);
}

QLabel* TFrameProduktKalkulace::LblRozdil(const QString& x) const
{
    return findChild<QLabel*>(QStringLiteral("KLbl") + (x == QLatin1String("ZAV") ? QStringLiteral("Zav") : QStringLiteral("Prac")) +
                              QStringLiteral("DiffUvnVyrCnValue"));
}

QCheckBox* TFrameProduktKalkulace::ChBoxKonzistentni(const QString& x) const
{
    return findChild<QCheckBox*>(QStringLiteral("ChBoxKonzistentni") + x);
}

// The undetermined item goes in before the query runs, so index 0 exists even if loading fails;
// NastavKalkMetodu falls back to it. An error is reported and not passed on, which lets the
// constructor finish.
void TFrameProduktKalkulace::NaplnMetody()
{
    FMetody->clear();
    FMetody->addItem(QStringLiteral("<neurčeno>"), 0);
    try {
        TKWQuery metody;
        metody.SetConnection(&SpojeniKalkulace());
        metody.SetCommandText(KKalkulace::SqlMetod);
        metody.Open();
        for (metody.First(); !metody.Eof(); metody.Next())
            FMetody->addItem(metody.FieldByName(QStringLiteral("NAZEV_PRKAV"))->AsString(),
                             metody.FieldByName(QStringLiteral("IDI_PRKAV"))->AsInteger());
        metody.Close();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnMetody"));
    }
}

// A null product empties the frame. The rights are stored before Obnov, which reads them when it
// loads another product.
void TFrameProduktKalkulace::NastavObjekt(const TKDatObjekt* produkt, bool sablona, bool smiMenit)
{
    if (produkt)
        FProdukt->Assign(produkt);
    else
        FProdukt->Clear();
    FSablona = sablona;
    FSmiMenit = smiMenit;
    Akce("ActKalkSablToVyrobky")->setVisible(FSablona);
    Obnov();
}

// FIdNacteny tells a change of product from a repeated call. Another id closes the query and loads
// anew, the same id only refreshes the row, and during editing the same id leaves the row alone so
// that unsaved values stay.
void TFrameProduktKalkulace::Obnov()
{
    const QString id = FProdukt->Id();
    if (id != FIdNacteny) {
        FIdNacteny = id;
        FQue->Close();
        if (!id.isEmpty()) {
            // The command has to run before the query opens, so that the query reads its result.
            // Without the right to change, the product is only read.
            if (FSmiMenit) {
                const TKDotaz zaloz = KKalkulace::PrikazZaloz(id);
                SpojeniKalkulace().ProvedSQL(zaloz.Sql, zaloz.Args);
            }
            FQue->ParamByName(QStringLiteral("IdVyr"))->SetAsLargeInt(id.toLongLong());
            FQue->Open();
        }
        // Needed for an empty id as well: with the query closed, the combo returns to the
        // undetermined item.
        NastavKalkMetodu();
    } else if (FQue->Active() && !Edituje()) {
        FQue->Refresh();
    }
    RefrKalkulace();
}

bool TFrameProduktKalkulace::Edituje() const
{
    return FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert;
}

// Cancelling the row does not touch the unbound combo, so the method is set back separately. The
// result is true in every case, so a caller is never held back by a running edit.
bool TFrameProduktKalkulace::ZrusEditaci()
{
    if (Edituje()) {
        FQue->Cancel();
        NastavKalkMetodu();
    }
    RefrKalkulace();
    return true;
}

void TFrameProduktKalkulace::Edituj()
{
    FQue->Edit();
}

void TFrameProduktKalkulace::Zrus()
{
    FQue->Cancel();
    NastavKalkMetodu();
}

// Post passes through the BeforePost handler, which adds the method. EAbort is the silent
// exception and ends here without a message; other exceptions go on to the handler in NovaAkce.
void TFrameProduktKalkulace::Uloz()
{
    try {
        FQue->Post();
    } catch (EAbort&) {
    }
}

// No row, a null field and a method absent from the list all end at index 0. For example, a stored
// 7 that is not among the items makes findData return -1, which selects the undetermined item.
void TFrameProduktKalkulace::NastavKalkMetodu()
{
    TField* pole = FQue->Active() && !FQue->IsEmpty() ? FQue->FindField(QStringLiteral("IDI_PRKAV_PRVYR")) : nullptr;
    const int metoda = pole && !pole->IsNull() ? pole->AsInteger() : 0;
    const int index = FMetody->findData(metoda);
    FMetody->setCurrentIndex(index < 0 ? 0 : index);
}

// Returns false without a product or when the activity was not carried out. The row is read again
// only after success, since the activity works outside this dataset.
bool TFrameProduktKalkulace::Prepocet()
{
    if (FProdukt->Id().isEmpty())
        return false;
    TKActCinnostResetKalk cinnost;
    cinnost.SetAktObjekt(FProdukt.get());
    const bool hotovo = cinnost.ExecuteCinnost();
    if (hotovo && FQue->Active())
        FQue->Refresh();
    RefrKalkulace();
    return hotovo;
}

void TFrameProduktKalkulace::SablonaNaVyrobky()
{
    TKRadioButtonDialog volba;
    volba.SetTitle(QStringLiteral("Přepis atributů kalkulace"));
    volba.SetRadioGroupTitle(QStringLiteral("Volba činnosti"));
    volba.SetInfoText(QStringLiteral("Přepis \"hlavičkových\" parametrů kalkulace u objektů vytvořených z této šablony"));
    // The part after the bar is the code that SelectedItem returns and that goes into the command;
    // "N" is treated like a cancelled dialog.
    volba.SetItems({QStringLiteral("Přepsat pro závaznou i pracovní kalkulaci|*"),
                    QStringLiteral("Přepsat pouze pro závaznou kalkulaci|Z"),
                    QStringLiteral("Přepsat pouze pro pracovní kalkulaci|P"), QStringLiteral("Nepřepočítávat nic|N")});
    volba.SetSelectedItem(QStringLiteral("P"));
    if (!volba.Execute() || volba.SelectedItem() == QLatin1String("N"))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const TKDotaz reset = KKalkulace::PrikazResetDleSablony(FProdukt->Id(), volba.SelectedItem());
        SpojeniKalkulace().ProvedSQL(reset.Sql, reset.Args);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Brings everything not bound to the data source into line with the current row. It is called on
// opening and after the actions, and must also work with a closed or empty query.
void TFrameProduktKalkulace::RefrKalkulace()
{
    const bool radek = FQue->Active() && !FQue->IsEmpty();
    const bool edituje = Edituje();
    // A missing row, a missing column and a null all give a default amount, so the prices below
    // can be computed without further tests.
    const auto castka = [&](const QString& jmeno) {
        TField* pole = radek ? FQue->FindField(jmeno) : nullptr;
        return pole && !pole->IsNull() ? pole->AsCurrency() : Currency();
    };
    const Currency vyrobni = castka(QStringLiteral("CENA_PREDP_NAK_PRODU"));
    FLblVyrobniCena->setText(radek ? QLocale(QLocale::Czech).toString(vyrobni.ToDouble(), 'f', 2) : QString());
    FLblDatumCeny->setText(QStringLiteral("? dořešit ?"));
    // This asks the database on each refresh while a product is set, even if the calculation row
    // is missing.
    if (!FProdukt->Id().isEmpty()) {
        const TKDotaz zmena = KKalkulace::DotazZmenaVyrobniCeny(FProdukt->Id());
        FLblDatumCeny->setText(SpojeniKalkulace().DejSQLStr(zmena.Sql, QString(), zmena.Args));
    }
    for (const QString& x : {QStringLiteral("ZAV"), QStringLiteral("PRAC")}) {
        // The amounts are passed by position, so their order must follow the members of TNaklady;
        // swapping two would compile and give wrong prices.
        const KKalkulace::TNaklady n{castka(Pole(x, "MATER", "CELK")),   castka(Pole(x, "ENERGIE", "CELK")),
                                     castka(Pole(x, "ZPRACOV", "CELK")), castka(Pole(x, "OSTPRIM", "CELK")),
                                     castka(Pole(x, "VYMET", "CELK")),   castka(Pole(x, "SPREZ", "CELK")),
                                     castka(Pole(x, "REALIZ", "CELK"))};
        const QLocale cesky(QLocale::Czech);
        LblVnitropodnikova(x)->setText(cesky.toString(KKalkulace::VnitropodnikovaCena(n).ToDouble(), 'f', 2));
        LblUplneNaklady(x)->setText(cesky.toString(KKalkulace::UplneVlastniNaklady(n).ToDouble(), 'f', 2));
        // Both variants are compared with the same applied price, read once above.
        LblRozdil(x)->setText(KKalkulace::RozdilProtiVyrobniCene(KKalkulace::UplneVlastniNaklady(n), vyrobni));
        TField* datum = radek ? FQue->FindField(x + QStringLiteral("_KALK_DATE_PRVYR")) : nullptr;
        QCheckBox* konzistentni = ChBoxKonzistentni(x);
        // A null date means that the calculation has never been generated; the caption then
        // carries no time and the hint says so.
        if (!datum || datum->IsNull()) {
            konzistentni->setText(QStringLiteral("Kalkulace je konzistentní ?"));
            konzistentni->setToolTip(QStringLiteral("Kalkulace ještě nebyla nikdy generována"));
        } else {
            konzistentni->setText(QStringLiteral("Kalkulace je konzistentní ? (") +
                                  datum->AsDateTime().toString(QStringLiteral("d.M.yyyy h:mm")) + u')');
            konzistentni->setToolTip(QStringLiteral("Údaj v závorce informuje o datu posledního generování kalkulace"));
        }
    }
    FMetody->setEnabled(edituje);
    // Changes need both the right and a loaded row. Editing and recalculation are offered only
    // outside an edit, cancelling and saving only within one, so the two groups are never enabled
    // together.
    const bool meni = FSmiMenit && radek;
    Akce("ActKalkEdit")->setEnabled(meni && !edituje);
    Akce("ActKalkPrepocet")->setEnabled(meni && !edituje);
    Akce("ActKalkCancel")->setEnabled(edituje);
    Akce("ActKalkPost")->setEnabled(edituje);
    Akce("ActKalkSablToVyrobky")->setEnabled(meni && !edituje);
}
