/*
 * Lists a product's trade per partner in two linked queries: the upper one holds the partners, the
 * lower one the rows of the partner under the upper cursor. Product, date range and document class
 * go as parameters into both queries, while the partner's id goes only into the lower one, from
 * the upper one's AfterScroll. A change of product, period or class closes the lower query, then
 * the upper, sets the parameters and opens the upper one alone. The lower query is opened nowhere
 * but in QueProdejeAfterScroll.
 */
#include "app/stock/FramProduktVyskytProdeje.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramProduktVyskytUcty.h"
#include "app/stock/model/KVyskytProduktu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/grid/TKDBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The accounts sheet saves its periods under the same two key names, so this section name is what
// keeps the two choices apart.
const QString SekceProdeju = QStringLiteral("TFrameProduktVyskytProdeje");

// Runs from AfterOpen of both queries. A column the result lacks gives a null field and is passed
// over, so one list of captions serves both column sets.
void PopisyProdeju(TKWQuery& q)
{
    const std::pair<const char*, const char*> popisy[] = {{"NAZEV_OBJCT", "Partner"},
                                                          {"MNOZ_DOKOB", "Množství"},
                                                          {"CASTKA_Z_NM_DOKOB", "Základ"},
                                                          {"CISLO_OBJCT", "Doklad"},
                                                          {"DUCOB_OBJCT", "Dílčí období"},
                                                          {"UCET_MD_DOKPU", "Účet MD"},
                                                          {"UCET_DAL_DOKPU", "Účet DAL"}};
    for (const auto& [pole, popis] : popisy)
        if (TField* f = q.FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popis));
    // ID_ACTOR_OBJCT is hidden, not dropped from the query: QueProdejeAfterScroll reads it to find
    // the current partner's rows.
    for (const char* skryte : {"ID_ACTOR_OBJCT", "ID_DOKLA_DOKOB"})
        if (TField* f = q.FindField(QLatin1String(skryte)))
            f->SetVisible(false);
    if (TField* f = q.FindField(QStringLiteral("IMG_IND_OBJCT"))) {
        f->SetDisplayLabel(QStringLiteral(" "));
        f->SetDisplayWidth(25);
    }
}

} // namespace

TFrameProduktVyskytProdeje::TFrameProduktVyskytProdeje(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FQueProdeje(std::make_unique<TKWQuery>()),
      FQueRozpad(std::make_unique<TKWQuery>()), FDsProdeje(std::make_unique<TDataSource>()),
      FDsRozpad(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktVyskytProdeje"));
    TKSQLConnection* spojeni = &TDbZakl::Current().WDbLumravia();
    FQueProdeje->SetName(QStringLiteral("QueProdeje"));
    FQueProdeje->SetConnection(spojeni);
    FQueProdeje->SetCommandText(KVyskytProduktu::SqlProdeju);
    FQueProdeje->AfterOpen = [this](TDataSet*) { PopisyProdeju(*FQueProdeje); };
    FQueProdeje->AfterScroll = [this](TDataSet*) { QueProdejeAfterScroll(); };
    FQueRozpad->SetName(QStringLiteral("QueRozpad"));
    FQueRozpad->SetConnection(spojeni);
    FQueRozpad->SetCommandText(KVyskytProduktu::SqlRozpaduProdeju);
    FQueRozpad->AfterOpen = [this](TDataSet*) { PopisyProdeju(*FQueRozpad); };
    // The class is set by hand here because the sales button is checked before its toggled signal
    // is connected, so ZmenaTridy does not run for the initial state. The two must agree: sales
    // checked, TridaProdeju in both queries.
    for (TKWQuery* q : {FQueProdeje.get(), FQueRozpad.get()})
        q->ParamByName(QStringLiteral("TridaDokladu"))->SetAsString(KVyskytProduktu::TridaProdeju);
    FDsProdeje->SetDataSet(FQueProdeje.get());
    FDsRozpad->SetDataSet(FQueRozpad.get());
    // The combos do not exist yet at this point. The lambda captures this and reads the members
    // only when a description is asked for, so it also gives the periods chosen at that time.
    const auto popis = [this] { return KVyskytOvladace::PopisObdobi(FDucobOd, FDucobDo); };
    KVyskytOvladace::NastavTisk(*FQueProdeje, [this] { return TitulekTisku(); }, popis);
    KVyskytOvladace::NastavTisk(*FQueRozpad, [this] { return TitulekTiskuRozpadu(); }, popis);

    auto* rozvrh = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    KVyskytOvladace::PridejObdobi(this, hlava, QStringLiteral("Dílčí úč.období od"), FDucobOd, FDucobDo,
                                  [this] { NastavObdobi(); });
    FRBtnProdeje = new QRadioButton(QStringLiteral("Prodeje"), this);
    FRBtnProdeje->setObjectName(QStringLiteral("RBtnProdeje"));
    FRBtnProdeje->setChecked(true);
    FRBtnNakupy = new QRadioButton(QStringLiteral("Nákupy"), this);
    FRBtnNakupy->setObjectName(QStringLiteral("RBtnNakupy"));
    for (QRadioButton* rb : {FRBtnProdeje, FRBtnNakupy}) {
        // Switching emits toggled twice, once for the button going off and once for the one going
        // on. Reacting only to the latter reloads the list once per switch.
        connect(rb, &QRadioButton::toggled, this, [this](bool zapnut) {
            if (zapnut)
                ZmenaTridy();
        });
        hlava->addWidget(rb);
    }
    hlava->addStretch();
    rozvrh->addLayout(hlava);
    auto* deleni = new QSplitter(Qt::Vertical, this);
    deleni->addWidget(KVyskytOvladace::Mrizka(deleni, "GridProdeje", FDsProdeje.get()));
    deleni->addWidget(KVyskytOvladace::Mrizka(deleni, "GridRozpad", FDsRozpad.get()));
    rozvrh->addWidget(deleni, 1);
}

// The queries are closed while all the members their handlers reach through this still exist, the
// dependent rows first.
TFrameProduktVyskytProdeje::~TFrameProduktVyskytProdeje()
{
    FQueRozpad->Close();
    FQueProdeje->Close();
}

// From the first day of the "od" period to the last second of the "do"
// period's last day.
void TFrameProduktVyskytProdeje::NastavObdobi()
{
    // Must be read before the Close below. A change in the combos finds the list open and reopens
    // it; SetProdukt has closed it already, so there only the parameters are set and SetProdukt
    // does the opening.
    const bool otevreny = FQueProdeje->Active();
    FQueRozpad->Close();
    FQueProdeje->Close();
    if (FProdukt->Id().isEmpty())
        return;
    const TKDilciUcObdobi* od = FDucobOd->GetObdobi();
    const TKDilciUcObdobi* po = FDucobDo->GetObdobi();
    const QDateTime zacatek = ToQDateTime(od ? DateOf(od->DtStart) : 0);
    // Times count in days, so one second is 1/86400. An end on day 45322, whatever its hour,
    // becomes 45322 + 1 - 1/86400, which is 23:59:59 of that day. A bound at the midnight that
    // starts the day would lie before documents dated later on it.
    const QDateTime konec = ToQDateTime(po ? DateOf(po->DtEnd) + 1 - 1.0 / SecsPerDay : 0);
    for (TKWQuery* q : {FQueProdeje.get(), FQueRozpad.get()}) {
        q->ParamByName(QStringLiteral("IdProduktu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
        q->ParamByName(QStringLiteral("DtOd"))->SetAsDateTime(zacatek);
        q->ParamByName(QStringLiteral("DtDo"))->SetAsDateTime(konec);
    }
    if (otevreny)
        FQueProdeje->Open();
}

// The pointer is not kept; FProdukt is filled from it. Null, or an object without an id, leaves
// both lists closed and the product cleared.
void TFrameProduktVyskytProdeje::SetProdukt(const TKDatObjekt* produkt)
{
    FQueRozpad->Close();
    FQueProdeje->Close();
    if (!produkt || produkt->Id().isEmpty()) {
        FProdukt->Clear();
        return;
    }
    FProdukt->Assign(produkt);
    try {
        // The parameters have to be in place before the Open. If either step throws, the error
        // goes to ZpracujVyjimku and the product stays set.
        NastavObdobi();
        FQueProdeje->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetProdukt"));
    }
}

void TFrameProduktVyskytProdeje::ZmenaTridy()
{
    FQueRozpad->Close();
    FQueProdeje->Close();
    const QString trida = FRBtnNakupy->isChecked() ? KVyskytProduktu::TridaNakupu : KVyskytProduktu::TridaProdeju;
    // Set even when there is no product: SetProdukt does not touch the class, so it relies on
    // finding the right one here.
    for (TKWQuery* q : {FQueProdeje.get(), FQueRozpad.get()})
        q->ParamByName(QStringLiteral("TridaDokladu"))->SetAsString(trida);
    if (!FProdukt->Id().isEmpty())
        FQueProdeje->Open();
}

void TFrameProduktVyskytProdeje::QueProdejeAfterScroll()
{
    // Closed before the guards, so that with no product or no partner the lower grid does not go
    // on showing the previous partner's rows. The period and class are in the query already; only
    // the partner changes with the cursor.
    FQueRozpad->Close();
    if (FProdukt->Id().isEmpty() || !FQueProdeje->Active() || FQueProdeje->IsEmpty())
        return;
    FQueRozpad->ParamByName(QStringLiteral("IdActor"))->SetAsLargeInt(
        FQueProdeje->FieldByName(QStringLiteral("ID_ACTOR_OBJCT"))->AsLargeInt());
    FQueRozpad->Open();
}

void TFrameProduktVyskytProdeje::Obnov()
{
    if (FQueProdeje->Active())
        FQueProdeje->Refresh();
}

QString TFrameProduktVyskytProdeje::TitulekTisku() const
{
    return (FRBtnNakupy->isChecked() ? QStringLiteral("Nákupy produktu ") : QStringLiteral("Prodeje produktu ")) +
           FProdukt->Nazev();
}

// The partner's rows: the list's title and whom they were sold to or
// bought from.
QString TFrameProduktVyskytProdeje::TitulekTiskuRozpadu() const
{
    // With no current partner the name stays empty and the title ends after the label. For a
    // partner P and a product X on the sales side it reads "Prodeje produktu X", then "Zákazník:
    // P" on a second line.
    const QString partner = FQueProdeje->Active() && !FQueProdeje->IsEmpty()
                                ? FQueProdeje->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
                                : QString();
    const QString kdo = FRBtnNakupy->isChecked() ? QStringLiteral("\r\nDodavatel: ") : QStringLiteral("\r\nZákazník: ");
    return TitulekTisku() + kdo + partner;
}

// Only the combos are set, no query is touched. SetProdukt reads the combos, so periods loaded
// before it apply to the first list it opens.
void TFrameProduktVyskytProdeje::NactiNastaveni(TKIniFile* ini)
{
    KVyskytOvladace::NactiObdobi(ini, SekceProdeju, FDucobOd, FDucobDo);
}

void TFrameProduktVyskytProdeje::UlozNastaveni(TKIniFile* ini)
{
    KVyskytOvladace::UlozObdobi(ini, SekceProdeju, FDucobOd, FDucobDo);
}
