/*
 * Shows one call-off read-only, its header fields and the two parties on the detail page and its
 * imported data on two more pages, one as a grid and one as the original text. The constructor
 * builds the widgets and leaves the row query closed. When the viewed object changes,
 * NactiDataPoZmeneObjektu fills the header and refreshes just the page in front. The other page
 * loads when the user switches to it, through the tab signal and ObnovZalozku. Each data page
 * remembers the id it last loaded, so going back and forth does not read the same data again.
 */
#include "app/orders/FmeViewOdvolavka.h"

#include "app/orders/model/KOdvolavka.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <iterator>
#include <tuple>

namespace {

// The base viewer, the object query and the registration all take this one code, so they cannot
// drift apart.
const QString KodOdvolavky = QStringLiteral("OBDMSMOD");

struct TUdaj {
    const char* Jmeno;
    const char* Popis;
};
// The order is tied to the array hodnoty in NactiDataPoZmeneObjektu, which pairs by position:
// index 3, EdCislo, receives h.Cislo. A row added, removed or moved here needs the same change
// there, because the loop runs to the length of this table.
const TUdaj Udaje[] = {{"EdCisloZakaznika", "Číslo odvol. u zákaníka:"},
                       {"EdNazev", "Název"},
                       {"EdNazevExt", ""},
                       {"EdCislo", "Naše číslo"},
                       {"EdZodpovida", "Zodpovídá"},
                       {"EdVytvoreno", "Vytvořeno:"},
                       {"EdAutor", "Autor:"},
                       {"EdObjednavka", "Promítnuto do zákaznické objednávky"},
                       {"EdPocetPrenosu", "Počet přenosů do zákaz. objednávky"}};

} // namespace

TFmViewOdvolavka::TFmViewOdvolavka(QWidget* owner)
    : TFmView(owner, KodOdvolavky, true),
      FQueDodvo(std::make_unique<TKWQuery>()),
      FDsDodvo(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmViewOdvolavka"));
    auto* query = new TKWQueryTrida(nullptr);
    // The window becomes the Qt parent and so deletes the query; FQueDodvo and FDsDodvo are
    // instead held by smart pointers.
    query->setParent(this);
    query->setObjectName(QStringLiteral("QueObjct"));
    query->SetConnection(DejKSQLConnection());
    query->SetKodTridy(KodOdvolavky);
    SetQueObjekt(query);

    auto* skupina = new QGroupBox(TabShDetail());
    skupina->setObjectName(QStringLiteral("GrBoxOdvolavka"));
    auto* formular = new QFormLayout(skupina);
    for (const TUdaj& u : Udaje) {
        auto* edit = new QLineEdit(skupina);
        edit->setObjectName(QLatin1String(u.Jmeno));
        edit->setReadOnly(true);
        formular->addRow(QString::fromUtf8(u.Popis), edit);
    }
    // The page may already have a layout from the base viewer; a second one would not be installed
    // by Qt, so a new one is made just when there is none.
    QLayout* rozvrh = TabShDetail()->layout();
    if (!rozvrh)
        rozvrh = new QVBoxLayout(TabShDetail());
    rozvrh->addWidget(skupina);
    // The customer and the recipient with their addresses, as the call-off
    // names them; the viewer only shows them.
    for (const auto& [jmeno, pole, titulek] : {std::tuple{"KBoxAdrZakaznik", "ID_SML_PARTNER_SMLOU", "Zákazník"},
                                               std::tuple{"KBoxAdrPrijemce", "ID_PRIJEMCE_SMLOU", "Příjemce"}}) {
        auto* box = new TKBoxAdresa(TabShDetail());
        box->setObjectName(QLatin1String(jmeno));
        box->setTitle(QString::fromUtf8(titulek));
        box->SetKodTridy(QStringLiteral("OBSU"));
        box->SetRezim(k_raKomplet);
        box->SetRezimMuzeMenit(false);
        box->SetDataSource(DsObjekt());
        box->SetDataFieldSubjc(QLatin1String(pole));
        box->EditObjekt()->setReadOnly(true);
        box->setMinimumHeight(box->VyskaKomplet());
        rozvrh->addWidget(box);
    }

    FQueDodvo->setObjectName(QStringLiteral("QueDodvo"));
    FQueDodvo->SetConnection(DejKSQLConnection());
    // The text is set once; its parameter IdHlava is bound later, at each load for another
    // call-off.
    FQueDodvo->SetCommandText(KOdvolavka::TextRadku());
    FDsDodvo->SetDataSet(FQueDodvo.get());
    FTabShTabulka = NovaZalozka("KTabShImpDataTabulka", QStringLiteral("Importovaná data v tabulkové podobě"));
    FGrid = new TKDBGrid(FTabShTabulka);
    FGrid->setObjectName(QStringLiteral("GridDodvo"));
    FGrid->SetDataSource(FDsDodvo.get());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabShTabulka->layout()->addWidget(FGrid);
    FTabShOriginal = NovaZalozka("KTabShImpDataOrig", QStringLiteral("Importovaná data v pův.tvaru"));
    FOriginal = new QPlainTextEdit(FTabShOriginal);
    FOriginal->setObjectName(QStringLiteral("MemoObsah"));
    FOriginal->setReadOnly(true);
    FTabShOriginal->layout()->addWidget(FOriginal);
    // The connection is kept so that the destructor can break it. Page changes before the window
    // is initialised load nothing.
    FZmenaZalozky = connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (Inicializovan())
            ObnovZalozku();
    });
    // Grows the window but does not shrink it: 900 x 400 becomes 900 x 520.
    resize(size().expandedTo(QSize(760, 520)));
}

TFmViewOdvolavka::~TFmViewOdvolavka()
{
    // Child widgets are deleted by the base destructor, after this class's members are gone. A
    // page change signalled then would run the lambda on a half-destroyed window, and the grid
    // would still point to the deleted FDsDodvo, so both links are cut first.
    disconnect(FZmenaZalozky);
    FGrid->SetDataSource(nullptr);
}

void TFmViewOdvolavka::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewOdvolavka(vlastnik); };
    RegistrujProhlizec(KodOdvolavky, QStringLiteral("TFmViewOdvolavka"), QStringLiteral("Prohlížeč odvolávky"), trida,
                       false, 0);
}

// Gives the page a layout without margins; the constructor relies on it when it adds the grid or
// the text box through layout().
QWidget* TFmViewOdvolavka::NovaZalozka(const char* jmeno, const QString& titulek)
{
    auto* zalozka = new QWidget(PgCtrViewObjct());
    zalozka->setObjectName(QLatin1String(jmeno));
    (new QVBoxLayout(zalozka))->setContentsMargins(0, 0, 0, 0);
    PgCtrViewObjct()->addTab(zalozka, titulek);
    return zalozka;
}

QLineEdit* TFmViewOdvolavka::Udaj(const char* jmeno) const
{
    // Searches by the object name given in the constructor and returns null when no line edit has
    // it.
    return findChild<QLineEdit*>(QLatin1String(jmeno));
}

void TFmViewOdvolavka::NactiDataPoZmeneObjektu()
{
    TFmView::NactiDataPoZmeneObjektu();
    // Without an object the id is empty, no header is read and the fields take the values of a
    // default header, so nothing of the previous call-off stays on screen.
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    const KOdvolavka::THlavicka h = id.isEmpty() ? KOdvolavka::THlavicka() : KOdvolavka::Hlavicka(*DejKSQLConnection(), id);
    const QString hodnoty[] = {h.CisloZakaznika, h.Nazev,     h.NazevExt,   h.Cislo,
                               h.Zodpovida,      h.Vytvoreno, h.Autor,      h.Objednavka,
                               QString::number(h.PocetPrenosu)};
    for (int i = 0; i < int(std::size(Udaje)); ++i)
        if (QLineEdit* edit = Udaj(Udaje[i].Jmeno))
            edit->setText(hodnoty[i]);
    ObnovZalozku();
}

void TFmViewOdvolavka::ObnovZalozku()
{
    QWidget* zalozka = PgCtrViewObjct()->currentWidget();
    if (zalozka == FTabShTabulka)
        KTabShImpDataTabulkaRefreshObsahu();
    else if (zalozka == FTabShOriginal)
        KTabShImpDataOrigRefreshObsahu();
}

void TFmViewOdvolavka::KTabShImpDataTabulkaRefreshObsahu()
{
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // The id alone is not enough: before the first load, or if opening failed, the query is
    // inactive and the load has to go on. For example, id 15 opens the query once, and a return to
    // this page with 15 stops here.
    if (id == FIdRadku && FQueDodvo->Active())
        return;
    FIdRadku = id;
    // Closed before the empty check, so that a viewer without an object drops the old rows too.
    FQueDodvo->Close();
    if (id.isEmpty())
        return;
    FQueDodvo->ParamByName(QStringLiteral("IdHlava"))->SetValue(id.toLongLong());
    FQueDodvo->Open();
    FGrid->SetColumnVisible(QStringLiteral("ID_DODVO"), false);
    const std::pair<const char*, const char*> popisy[] = {{"NAZEV_PRODU", "Produkt"},
                                                          {"MNOZSTVI_DODVO", "Množství"},
                                                          {"TS_POZAD_TERMIN_DODVO", "Požadovaný termín"}};
    // The labels are set after opening, when the fields are looked up; a column the query does not
    // return is skipped.
    for (const auto& [pole, popis] : popisy)
        if (TField* f = FQueDodvo->FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popis));
}

void TFmViewOdvolavka::KTabShImpDataOrigRefreshObsahu()
{
    const QString id = GetAktObj() ? GetAktObj()->Id() : QString();
    // The text is read again just when the id differs from the last one shown; an empty id clears
    // the box without a database read.
    if (id == FIdOriginalu)
        return;
    FIdOriginalu = id;
    FOriginal->setPlainText(id.isEmpty() ? QString() : KOdvolavka::Hlavicka(*DejKSQLConnection(), id).Obsah);
}
