/*
 * Lists the price lists that contain a product and, for the selected one, the history of the
 * product's prices. The class is a common base: FStrana supplies the SQL, parameter names, titles
 * and ini section. Sestav builds the widgets from named actions, and SetProdukt then loads the
 * lists. Moving in the list leads to QueCenikyAfterScroll; NactiPolozku finds the item and the
 * rights, and OtevriHistorii uses that item to open the history. Work that may fail runs through
 * Proved, which also refreshes the actions.
 */
#include "app/stock/FramProduktCeniky.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KCenyNakupuOvladace;

// Prepares only the session, the queries and their handlers; the widgets come later from Sestav.
// The right to create price lists is read once here, for the class code of the given side.
TFrameProduktCeniky::TFrameProduktCeniky(QWidget* owner, const TStranaCenikuProduktu& strana)
    : QWidget(owner), FStrana(strana), FProdukt(std::make_unique<TKDatObjekt>()),
      FCenik(std::make_unique<TKDatObjekt>()), FQueCeniky(std::make_unique<TKWQuery>()),
      FDsCeniky(std::make_unique<TDataSource>()), FQueHistorie(std::make_unique<TKWQuery>()),
      FDsHistorie(std::make_unique<TDataSource>())
{
    TKSQLConnection* session = DejKSQLConnection();
    FMuzeTvoritCeniky = session->PravoUzivInsert(FStrana.KodTridy, QString(), false);
    FQueCeniky->SetName(QStringLiteral("QueCeniky"));
    FQueCeniky->SetConnection(session);
    FQueCeniky->SetCommandText(FStrana.SqlCeniky);
    FQueCeniky->SetReadOnly(true);
    FQueCeniky->AfterScroll = [this](TDataSet*) { QueCenikyAfterScroll(); };
    FDsCeniky->SetDataSet(FQueCeniky.get());
    FQueHistorie->SetName(QStringLiteral("QueHistorie"));
    FQueHistorie->SetConnection(session);
    FQueHistorie->SetCommandText(FStrana.SqlHistorie);
    FQueHistorie->SetReadOnly(true);
    FDsHistorie->SetDataSet(FQueHistorie.get());
    FQueCeniky->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = FStrana.NadpisCeniku(FProdukt->Nazev());
    };
    FQueHistorie->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = NadpisHistorie(); };
}

TFrameProduktCeniky::~TFrameProduktCeniky()
{
    // The handlers capture this frame, so they are removed before closing, which could otherwise
    // still trigger them.
    FQueCeniky->AfterScroll = nullptr;
    FQueCeniky->AfterOpen = nullptr;
    FQueHistorie->AfterScroll = nullptr;
    FQueHistorie->AfterOpen = nullptr;
    FQueCeniky->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->OnGetTiskSestNadpis = nullptr;
    FQueHistorie->Close();
    FQueCeniky->Close();
}

// To be called once, after the actions exist, because both toolbars look them up by name.
// NastavAkce comes last, when the widgets it may depend on are in place.
void TFrameProduktCeniky::Sestav(std::initializer_list<const char*> nastrojeCeniku,
                                 std::initializer_list<const char*> nastrojeHistorie)
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Horizontal, this);
    auto* levy = new QGroupBox(QStringLiteral("Ceníky obsahující produkt"), delic);
    auto* levyRozvrh = new QVBoxLayout(levy);
    auto* nastroje = new QToolBar(levy);
    for (const char* jmeno : nastrojeCeniku)
        nastroje->addAction(Akce(jmeno));
    DoplnNastrojeCeniku(nastroje);
    levyRozvrh->addWidget(nastroje);
    FGridCeniky = new TKDBGrid(levy);
    FGridCeniky->setObjectName(QStringLiteral("KDBGridCeniky"));
    FGridCeniky->SetDataSource(FDsCeniky.get());
    levyRozvrh->addWidget(FGridCeniky, 1);
    FStranky = new QTabWidget(levy);
    FStranky->setObjectName(QStringLiteral("PgCtrlCeniky"));
    FStranky->addTab(VytvorDetail(), QStringLiteral("Detail ceníku"));
    FTabCizi = new QWidget(FStranky);
    FTabCizi->setObjectName(QLatin1String(FStrana.JmenoCizichUdaju));
    // The page gets just an empty layout here; UkazCiziUdaje puts the content in when it is first
    // needed.
    new QVBoxLayout(FTabCizi);
    FStranky->addTab(FTabCizi, FStrana.TitulekCizichUdaju);
    PridejStranky();
    levyRozvrh->addWidget(FStranky);
    delic->addWidget(levy);

    auto* pravy = new QWidget(delic);
    auto* pravyRozvrh = new QVBoxLayout(pravy);
    FLblHistorie = new QLabel(QStringLiteral("Historie cen produktu v ceníku"), pravy);
    FLblHistorie->setObjectName(QStringLiteral("LblHistorie"));
    pravyRozvrh->addWidget(FLblHistorie);
    auto* histNastroje = new QToolBar(pravy);
    for (const char* jmeno : nastrojeHistorie)
        histNastroje->addAction(Akce(jmeno));
    DoplnNastrojeHistorie(histNastroje);
    pravyRozvrh->addWidget(histNastroje);
    FGridHistorie = new TKDBGrid(pravy);
    FGridHistorie->setObjectName(QStringLiteral("KDBGridHistorie"));
    FGridHistorie->SetDataSource(FDsHistorie.get());
    pravyRozvrh->addWidget(FGridHistorie, 1);
    auto* popis = new QGroupBox(QStringLiteral("Detailní popis"), pravy);
    VytvorPopis(popis, new QFormLayout(popis));
    pravyRozvrh->addWidget(popis);
    delic->addWidget(pravy);
    delic->setStretchFactor(1, 1);
    rozvrh->addWidget(delic);
    NastavAkce();
}

void TFrameProduktCeniky::PridejNabidku(QToolBar* lista, const char* jmeno, const QString& text,
                                        std::initializer_list<const char*> akce)
{
    auto* tlacitko = new QToolButton(lista);
    tlacitko->setObjectName(QLatin1String(jmeno));
    tlacitko->setText(text);
    tlacitko->setPopupMode(QToolButton::InstantPopup);
    // The menu belongs to the button and the button to the toolbar. The actions are only shown in
    // the menu, which does not own them.
    auto* nabidka = new QMenu(tlacitko);
    for (const char* a : akce)
        nabidka->addAction(Akce(a));
    tlacitko->setMenu(nabidka);
    lista->addWidget(tlacitko);
}

QAction* TFrameProduktCeniky::Akce(const char* jmeno) const
{
    return AkceRamce(this, jmeno);
}

// Runs a step and keeps its exceptions from the caller. EAbort means a silent stop and has to be
// caught ahead of the general handler, otherwise the user would get a message. NastavAkce follows
// in either case, so the actions match the state even after a failure.
void TFrameProduktCeniky::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    NastavAkce();
}

// Gives an empty text when the list is closed or has no rows, so callers can test for emptiness
// without checking the query.
QString TFrameProduktCeniky::Pole(const char* jmeno) const
{
    return FQueCeniky->Active() && !FQueCeniky->IsEmpty() ? FQueCeniky->FieldByName(QLatin1String(jmeno))->AsString()
                                                          : QString();
}

QString TFrameProduktCeniky::IdCeniku() const
{
    return Pole("ID_OBJCT");
}

void TFrameProduktCeniky::SetProdukt(const TKDatObjekt* produkt)
{
    Proved("SetProdukt", [&] {
        // With FUkazInfo off, the frame behaves as if no product were given, and nothing is
        // loaded.
        if (produkt && !produkt->Id().isEmpty() && FUkazInfo)
            FProdukt->Assign(produkt);
        else
            FProdukt->Vymaz();
        // Both queries are closed and the item forgotten before loading, so data of the previous
        // product cannot stay beside the new one.
        FQueHistorie->Close();
        FQueCeniky->Close();
        FSablona = false;
        FIdPolozky.clear();
        ZapomenProdukt();
        // The return leaves only the lambda; Proved still updates the actions.
        if (FProdukt->Id().isEmpty()) {
            UkazBezProduktu();
            return;
        }
        NactiProdukt(*DejKSQLConnection());
        FQueCeniky->ParamByName(QLatin1String(FStrana.ParametrProduktu))->SetAsLargeInt(FProdukt->Id().toLongLong());
        FQueCeniky->Open();
        FQueCeniky->First();
        // Called directly as well, so that the detail is set even when First causes no scroll
        // event, for example in an empty list.
        QueCenikyAfterScroll();
    });
}

void TFrameProduktCeniky::NactiSablonu(TKSQLConnection& session)
{
    const TKDotaz sablona = KCenikNak::DotazSablona(FProdukt->Id());
    FSablona = session.DejSQLBool(sablona.Sql, false, sablona.Args);
}

void TFrameProduktCeniky::Obnov()
{
    // The id must be read before SetProdukt, which closes the list it comes from and then starts
    // on the first row. It is then handed to OtevriCenik to return to the same price list.
    const QString cenik = IdCeniku();
    SetProdukt(FProdukt.get());
    if (!cenik.isEmpty())
        OtevriCenik(cenik);
}

void TFrameProduktCeniky::NactiPolozku(const QString& idCeniku)
{
    // Item, rights and history are reset first, so an empty id or a failed query leaves no rights
    // from the previous price list.
    FIdPolozky.clear();
    FPravaR = FPravaW = FPravaD = false;
    FQueHistorie->Close();
    FCenik->Vymaz();
    if (idCeniku.isEmpty())
        return;
    const TKDotaz polozka = FStrana.DotazIdPolozky(idCeniku, FProdukt->Id());
    const qint64 id = DejKSQLConnection()->DejSQLInt64(polozka.Sql, 0, polozka.Args);
    // An id of 15 becomes "15", while 0 becomes an empty text, which OtevriHistorii takes as
    // nothing to open.
    FIdPolozky = id > 0 ? QString::number(id) : QString();
    FCenik->Stabilizuj(idCeniku, QString(), false);
    // The rights are those of the selected price list and have to be read after Stabilizuj has set
    // its id.
    FPravaR = FCenik->MaPravo(0);
    FPravaW = FCenik->MaPravo(1);
    FPravaD = FCenik->MaPravo(2);
}

// Needs FIdPolozky from NactiPolozku, which also closes the previous history. The cursor is then
// moved to the row whose start equals that of the valid price; with no such start (0) it stays
// where the opening left it.
void TFrameProduktCeniky::OtevriHistorii()
{
    if (FIdPolozky.isEmpty())
        return;
    FQueHistorie->ParamByName(QLatin1String(FStrana.ParametrHistorie))->SetAsLargeInt(FIdPolozky.toLongLong());
    FQueHistorie->Open();
    const TKDotaz platna = FStrana.DotazZacatekPlatne(FIdPolozky);
    const TDateTime zacatek = DejKSQLConnection()->DejSQLDateTime(platna.Sql, 0, platna.Args);
    if (zacatek > 0)
        FQueHistorie->Locate(QLatin1String(FStrana.ZacatekCeny), ToQDateTime(zacatek), {});
}

bool TFrameProduktCeniky::CiziUdajeUkazany(const QString& idSubjektu) const
{
    return FCiziUdaje && idSubjektu == FIdCiziUdaju;
}

void TFrameProduktCeniky::UkazCiziUdaje(const QString& idSubjektu)
{
    // The inner frame is created on first use and then kept; later calls only give it new values.
    if (!FCiziUdaje) {
        FCiziUdaje = new TFrameProduktCiziUdaje(FTabCizi);
        FCiziUdaje->SetZobrazitNazev(false);
        FTabCizi->layout()->addWidget(FCiziUdaje);
    }
    FCiziUdaje->SetProdukt(FProdukt.get());
    FCiziUdaje->SetIdSubjektu(idSubjektu);
    // Uses the write right of the price list loaded last, so NactiPolozku must run before this
    // method.
    FCiziUdaje->SetPravoZmen(FPravaW);
    FCiziUdaje->Obnov();
    // Stored last: if loading throws, CiziUdajeUkazany does not report the new subject as shown.
    FIdCiziUdaju = idSubjektu;
}

void TFrameProduktCeniky::UkazCenik(const char* rutina, bool modalne)
{
    Proved(rutina, [this, modalne] {
        const QString cenik = IdCeniku();
        if (!cenik.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(cenik, window(), modalne);
    });
}

void TFrameProduktCeniky::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const int sirka = ini->ReadInteger(FStrana.SekceIni, QStringLiteral("PnlLeftWidth"), FStrana.SirkaCeniku);
    // A stored width of 400 in a frame 1000 wide gives 400 and 600. At a frame width of 500 the
    // rest would be 100, so the right side is given 200 and the splitter fits the sizes to the
    // space. Before Sestav there is no splitter and nothing happens.
    if (auto* delic = findChild<QSplitter*>())
        delic->setSizes({sirka, qMax(width() - sirka, 200)});
}

void TFrameProduktCeniky::UlozIni(TKIniFile* ini)
{
    // Saves the width of the left side, the value NactiIni reads back under the same key; without
    // an ini file or a splitter nothing is written.
    if (auto* delic = findChild<QSplitter*>(); ini && delic)
        ini->WriteInteger(FStrana.SekceIni, QStringLiteral("PnlLeftWidth"), delic->sizes().value(0));
}
