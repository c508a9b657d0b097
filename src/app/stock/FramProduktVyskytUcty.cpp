/*
 * Provides the helpers shared by the occurrence sheets, and the frame that sums the accounting of
 * a product or an item per account. SetProdukt opens the recapitulation for the chosen periods;
 * each move in it passes the current account to the rows query, which opens only while the detail
 * box is checked. Both queries take their periods and id from NastavObdobi, so the totals and the
 * rows below cover the same range. A changed period goes through SetProdukt again, and the rows
 * are closed before the recapitulation.
 */
#include "app/stock/FramProduktVyskytUcty.h"

#include "app/shell/start/DmDbZakl.h"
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

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

const QString Sekce = QStringLiteral("TFrameProduktVyskytUcty");

// One caption list for both queries: the recapitulation and the rows return different columns, and
// a name not found in the result is skipped.
void PopisyUctu(TKWQuery& q)
{
    const std::pair<const char*, const char*> popisy[] = {{"UCET", "Účet"},
                                                          {"NAZEV_UROZA", "Název účtu"},
                                                          {"CASTKA_MD", "Částka MD"},
                                                          {"CASTKA_DAL", "Částka DAL"},
                                                          {"ROZDIL_MD_DAL", "Rozdíl MD-DAL"},
                                                          {"CISLO_OBJCT", "Doklad"},
                                                          {"DUCOB_OBJCT", "Dílčí období"},
                                                          {"NAZEV_DOKOV", "Název řádku"},
                                                          {"MNOZ_DOKOB", "Množství"}};
    for (const auto& [pole, popis] : popisy)
        if (TField* f = q.FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popis));
}

} // namespace

namespace KVyskytOvladace {

// The two combo pointers are references to the caller's members and are assigned before any signal
// is connected, so a callback that reads those members finds them set.
void PridejObdobi(QWidget* rodic, QBoxLayout* rozvrh, const QString& popis, TKComboDilciObdobi*& od,
                  TKComboDilciObdobi*& po, const std::function<void()>& zmena)
{
    od = new TKComboDilciObdobi(rodic);
    od->setObjectName(QStringLiteral("ComboDucobOd"));
    po = new TKComboDilciObdobi(rodic);
    po->setObjectName(QStringLiteral("ComboDucobDo"));
    SpojDvojiciObdobi(od, po, r_DveObdobi);
    // The callback is captured by value, since the caller passes a temporary that is gone once
    // this function returns. Qt emits activated for a choice made by the user, even when the same
    // entry is picked again.
    for (TKComboDilciObdobi* c : {od, po})
        QObject::connect(c, qOverload<int>(&QComboBox::activated), rodic, [zmena] { zmena(); });
    rozvrh->addWidget(new QLabel(popis, rodic));
    rozvrh->addWidget(od);
    rozvrh->addWidget(new QLabel(QStringLiteral("do"), rodic));
    rozvrh->addWidget(po);
}

// The two ends are read independently, so one saved period is restored even if the other is
// missing. Without an ini nothing changes.
void NactiObdobi(TKIniFile* ini, const QString& sekce, TKComboDilciObdobi* od, TKComboDilciObdobi* po)
{
    if (!ini)
        return;
    if (const int idi = ini->ReadInteger(sekce, QStringLiteral("IdiDucobOd"), 0); idi > 0)
        od->SetObdobi(idi);
    if (const int idi = ini->ReadInteger(sekce, QStringLiteral("IdiDucobDo"), 0); idi > 0)
        po->SetObdobi(idi);
}

void UlozObdobi(TKIniFile* ini, const QString& sekce, const TKComboDilciObdobi* od, const TKComboDilciObdobi* po)
{
    if (!ini)
        return;
    // No chosen period is written as 0, which NactiObdobi skips. A period with Idi 27 is saved as
    // 27 and selected again on loading; a saved 0 leaves the combo as it was built.
    ini->WriteInteger(sekce, QStringLiteral("IdiDucobOd"), od->GetObdobi() ? od->GetObdobi()->Idi : 0);
    ini->WriteInteger(sekce, QStringLiteral("IdiDucobDo"), po->GetObdobi() ? po->GetObdobi()->Idi : 0);
}

// The grid belongs to rodic, so a caller keeps the returned pointer only if it needs the grid
// later, as the accounts frame does to show and hide it.
TKDBGrid* Mrizka(QWidget* rodic, const char* jmeno, TDataSource* zdroj)
{
    auto* mrizka = new TKDBGrid(rodic);
    mrizka->setObjectName(QLatin1String(jmeno));
    mrizka->SetDataSource(zdroj);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return mrizka;
}

QString PopisObdobi(const TKComboDilciObdobi* od, const TKComboDilciObdobi* po)
{
    return QStringLiteral("Dílčí účetní období od ") + TKDilciUcObdobi::GetNazev(od->GetObdobi()) +
           QStringLiteral(" do ") + TKDilciUcObdobi::GetNazev(po->GetObdobi());
}

// The texts are produced when the query asks for them, not now, so a title follows the product and
// periods current at that moment. The functions passed in capture their frame, which owns the
// query and therefore must outlive its handlers.
void NastavTisk(TKWQuery& query, std::function<QString()> nadpis, std::function<QString()> popis)
{
    query.OnGetTiskSestNadpis = [nadpis = std::move(nadpis)](TKWQuery*, QString& text) { text = nadpis(); };
    query.OnGetTiskSestFiltPopis = [popis = std::move(popis)](TKWQuery*, QString& text) { text = popis(); };
}

} // namespace KVyskytOvladace

// The column name decides the SQL of both queries and cannot change afterwards; it is also kept
// for the title, which tells an item from a product.
TFrameProduktVyskytUcty::TFrameProduktVyskytUcty(QWidget* owner, const QString& sloupec)
    : QWidget(owner), FSloupec(sloupec), FProdukt(std::make_unique<TKDatObjekt>()),
      FQueRekap(std::make_unique<TKWQuery>()), FQueRadky(std::make_unique<TKWQuery>()),
      FDsRekap(std::make_unique<TDataSource>()), FDsRadky(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktVyskytUcty"));
    TKSQLConnection* spojeni = &TDbZakl::Current().WDbLumravia();
    FQueRekap->SetName(QStringLiteral("QueRekap"));
    FQueRekap->SetConnection(spojeni);
    FQueRekap->SetCommandText(KVyskytProduktu::SqlRekapitulace(sloupec));
    FQueRekap->AfterOpen = [this](TDataSet*) { PopisyUctu(*FQueRekap); };
    FQueRekap->AfterScroll = [this](TDataSet*) { QueRekapAfterScroll(); };
    FQueRadky->SetName(QStringLiteral("QueRadkyDokov"));
    FQueRadky->SetConnection(spojeni);
    FQueRadky->SetCommandText(KVyskytProduktu::SqlRozpisuUctu(sloupec));
    // The account is hidden in the rows because they all belong to the account current in the
    // upper grid; the two ids are hidden as well.
    FQueRadky->AfterOpen = [this](TDataSet*) {
        PopisyUctu(*FQueRadky);
        for (const char* skryte : {"UCET", "ID_PRODU_DOKOV", "ID_PREDM_DOKOV"})
            if (TField* f = FQueRadky->FindField(QLatin1String(skryte)))
                f->SetVisible(false);
    };
    FDsRekap->SetDataSet(FQueRekap.get());
    FDsRadky->SetDataSet(FQueRadky.get());
    for (TKWQuery* q : {FQueRekap.get(), FQueRadky.get()})
        KVyskytOvladace::NastavTisk(*q, [this] { return TitulekTisku(); }, [this] { return PopisFiltru(); });

    auto* rozvrh = new QVBoxLayout(this);
    auto* obdobi = new QHBoxLayout;
    KVyskytOvladace::PridejObdobi(this, obdobi, QStringLiteral("Dílčí účetní období od"), FDucobOd, FDucobDo,
                                  [this] { ComboDucobChange(); });
    FChBoxDetRozpis = new QCheckBox(QStringLiteral("Zobrazovat detailní rozpis"), this);
    FChBoxDetRozpis->setObjectName(QStringLiteral("ChBoxDetRozpis"));
    connect(FChBoxDetRozpis, &QCheckBox::toggled, this, [this] { ChBoxDetRozpisChange(); });
    obdobi->addWidget(FChBoxDetRozpis);
    obdobi->addStretch();
    rozvrh->addLayout(obdobi);
    auto* deleni = new QSplitter(Qt::Vertical, this);
    deleni->addWidget(KVyskytOvladace::Mrizka(deleni, "GridRekap", FDsRekap.get()));
    FGrRadky = KVyskytOvladace::Mrizka(deleni, "GridRadkyDokov", FDsRadky.get());
    deleni->addWidget(FGrRadky);
    // Matches the detail box, which starts unchecked; ChBoxDetRozpisChange shows the grid from
    // then on.
    FGrRadky->hide();
    rozvrh->addWidget(deleni, 1);
}

TFrameProduktVyskytUcty::~TFrameProduktVyskytUcty()
{
    FQueRadky->Close();
    FQueRekap->Close();
}

// Passes the periods by their Idi, with 0 for none, unlike the sales sheet, which turns them into
// dates. It does not open the query, which is left to the caller.
void TFrameProduktVyskytUcty::NastavObdobi(TKWQuery& query) const
{
    const TKDilciUcObdobi* od = FDucobOd->GetObdobi();
    const TKDilciUcObdobi* po = FDucobDo->GetObdobi();
    query.ParamByName(QStringLiteral("IdiDucobOd"))->SetAsInteger(od ? od->Idi : 0);
    query.ParamByName(QStringLiteral("IdiDucobDo"))->SetAsInteger(po ? po->Idi : 0);
    query.ParamByName(QStringLiteral("IdVyskytu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
}

// Closes both lists first, so null or an object without an id leaves the sheet empty. Otherwise
// the recapitulation opens here and the rows are left to QueRekapAfterScroll; an exception goes to
// ZpracujVyjimku.
void TFrameProduktVyskytUcty::SetProdukt(const TKDatObjekt* produkt)
{
    FQueRadky->Close();
    FQueRekap->Close();
    if (!produkt || produkt->Id().isEmpty()) {
        FProdukt->Clear();
        return;
    }
    FProdukt->Assign(produkt);
    try {
        NastavObdobi(*FQueRekap);
        FQueRekap->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetProdukt"));
    }
}

void TFrameProduktVyskytUcty::ComboDucobChange()
{
    // A separate object is needed because SetProdukt assigns its argument into FProdukt, and
    // passing FProdukt itself would make it both source and target. With no product set, the id is
    // empty and SetProdukt just leaves the lists closed.
    TKDatObjekt produkt;
    produkt.Assign(FProdukt.get());
    SetProdukt(&produkt);
}

void TFrameProduktVyskytUcty::Obnov()
{
    if (FQueRekap->Active())
        FQueRekap->Refresh();
}

void TFrameProduktVyskytUcty::QueRekapAfterScroll()
{
    // Closing comes before the guards, so an empty recapitulation leaves no rows of an earlier
    // account on view.
    FQueRadky->Close();
    if (FProdukt->Id().isEmpty() || !FQueRekap->Active() || FQueRekap->IsEmpty())
        return;
    NastavObdobi(*FQueRadky);
    // At most the first seven characters of the account are passed: "518100012" would give
    // "5181000", while "518100" goes through whole.
    FQueRadky->ParamByName(QStringLiteral("ParUcet"))->SetAsString(
        FQueRekap->FieldByName(QStringLiteral("UCET"))->AsString().left(7));
    // The parameters are set either way; the box only decides whether the rows are read, so moving
    // through the accounts with it off does not open the rows query.
    if (FChBoxDetRozpis->isChecked())
        FQueRadky->Open();
}

// Checking the box does not move the cursor, so the scroll handler is called directly to load the
// current account's rows. Unchecking closes the query as well as hiding the grid.
void TFrameProduktVyskytUcty::ChBoxDetRozpisChange()
{
    FGrRadky->setVisible(FChBoxDetRozpis->isChecked());
    if (FChBoxDetRozpis->isChecked())
        QueRekapAfterScroll();
    else
        FQueRadky->Close();
}

QString TFrameProduktVyskytUcty::TitulekTisku() const
{
    // Any column other than SloupecPredmetu is titled as a product.
    return (FSloupec == KVyskytProduktu::SloupecPredmetu ? QStringLiteral("Rekapitulace účtů předmětu ")
                                                          : QStringLiteral("Rekapitulace účtů produktu ")) +
           FProdukt->Nazev();
}

QString TFrameProduktVyskytUcty::PopisFiltru() const
{
    return KVyskytOvladace::PopisObdobi(FDucobOd, FDucobDo);
}

// Sets the combos without reopening anything; the periods take effect when NastavObdobi next reads
// them.
void TFrameProduktVyskytUcty::NactiNastaveni(TKIniFile* ini)
{
    KVyskytOvladace::NactiObdobi(ini, Sekce, FDucobOd, FDucobDo);
}

void TFrameProduktVyskytUcty::UlozNastaveni(TKIniFile* ini)
{
    KVyskytOvladace::UlozObdobi(ini, Sekce, FDucobOd, FDucobDo);
}
