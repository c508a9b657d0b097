// The product viewer shown from the request (the opener, the viewer of the
// product's kind with its boxes and sheets, its class query, caption and
// open log, the window shown and painted), beside opening the same product
// by its class query alone (ViewerShown) and beside a plain window that
// does the user's work by plain means (ViewerShownPlain: the class query by
// libpq, its values in labelled edits of the viewer's first sheet, shown,
// painted and hidden). Goal: 1.3x. LUMRA_BENCH_STATEMENTS writes the
// server's statement statistics of the runs (both sides), with their
// planning times. One start of the
// main client by its switches serves every iteration; the viewer the user
// closed is kept for the next opening (LUMRA_BENCH_NOVE_OKNO=1 frees it).
// Starts a private server in a temporary folder and imports the built
// master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchStatistika.h"
#include "app/stock/RegistrujSklad.h"
#include "kernel/sql/TSqlTranslator.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_produkt";
std::string productId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    SledujPlanovani(admin);
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPDSKHM', 'Prohlížený toner')");
    Exec(admin, ("UPDATE TPRODU SET KOD_PRODU = 'PRH-01', MER_JED_PRODU = 'ks' WHERE ID_PRODU = " + productId).c_str());
    PQfinish(admin);
}

void ViewerShown(benchmark::State& state)
{
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    ProhlizecVedleDotazuTridy(state, application, RegistrujSklad, QStringLiteral("OBPDSKHM"),
                              QString::fromStdString(productId));
    ZapisStatistiku(conn);
    PQfinish(conn);
}
BENCHMARK(ViewerShown)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A field of the plain window: its label, the class query's column and how
// it shows.
enum class TPrvek { Edit, Combo, Check };
struct TPolePlain {
    const char* Popisek;
    const char* Sloupec;
    TPrvek Prvek = TPrvek::Edit;
};
struct TBoxPlain {
    const char* Titulek;
    bool Vpravo;
    std::vector<TPolePlain> Pole;
};

// The boxes and fields of the viewer's first sheet for a tangible stock
// product; the fields that the viewer fills from statements of its own
// (the basic price, the stock box) stand empty.
const std::vector<TBoxPlain>& BoxyPlain()
{
    static const std::vector<TBoxPlain> boxy{
        {"", false,
         {{"Název", "NAZEV_OBJCT"},
          {"", "NAZEV_EXT_OBJCT"},
          {"Číslo", "CISLO_OBJCT"},
          {"Měrná jedn.", "MER_JED_PRODU"},
          {"Prim.dod.", "ID_PRIM_DODAVATEL_PRODU"},
          {"Výrobce", "ID_VYROBCE_PRODU"},
          {"Kód", "KOD_PRODU"},
          {"Kód cel.sazeb.", "KOD_CS_PRODU"},
          {"Běžně dostup.", "ENABLED_PRODU", TPrvek::Check},
          {"Prodejnost", "", TPrvek::Combo},
          {"Excl.odběratel", "ID_EXCL_ODBERATEL_PRODU"},
          {"Původ", "ZEME_PUVODU_PRODU"},
          {"Překl.názvu", ""}}},
        {"Záruční údaje", false,
         {{"Typ záruky", "TYP_ZARUKY_PRODU", TPrvek::Combo},
          {"Poč.měs.záruky dodav.", "MES_ZAR_DOD_PRODU"},
          {"zákaz.:", "MES_ZAR_ZAK_PRODU"}}},
        {"Cenové údaje", true,
         {{"Zákl. prodejní cena", ""},
          {"Předpokládaná nákupní cena", "CENA_PREDP_NAK_PRODU"},
          {"Sazba provize realizátor", "SAZ_PROVIZ_REAL_PRODU"},
          {"prodejce", "SAZ_PROVIZ_PROD_PRODU"}}},
        {"Klasifikace", true,
         {{"Způsob zdanění", "ZPUS_ZDAN_PRODU", TPrvek::Combo},
          {"Specifikace", "SPEC_PROD_PRODU", TPrvek::Combo},
          {"Cenová skupina", "KOD_PROSK_PRODU"},
          {"Účet tržeb", ""},
          {"Kód EAN", "KOD_EAN13_PRODU"},
          {"Druh štítku", "LBL_TYP_PRODU", TPrvek::Combo},
          {"Pov.předm.", "POVINNY_PREDM_PRODU", TPrvek::Check}}},
        {"Produkt skladovatelný", true,
         {{"Minimum", ""},
          {"Optimum", ""},
          {"Maximum", ""},
          {"Druh", "", TPrvek::Combo},
          {"Další kalk.nákl. na m.j.", ""},
          {"Umístění", ""},
          {"Hmotnost", ""},
          {"Skl.cena", ""}}},
    };
    return boxy;
}

// The plain twin: a window with a sheet "Detail" of the boxes above; Ukaz
// reads the product by the class query through libpq (one round trip),
// puts its values into the fields, shows the window, lets it paint and
// hides it.
class TPlainOkno {
public:
    TPlainOkno(PGconn* conn, QByteArray select, const QSize& velikost) : FConn(conn), FSelect(std::move(select))
    {
        auto* zalozky = new QTabWidget(&FOkno);
        auto* detail = new QWidget;
        zalozky->addTab(detail, QStringLiteral("Detail"));
        for (const char* nazev : {"Text", "Souvisí", "Ceníky nákupní", "Ceníky prodejní", "Skladové karty", "Dodávky",
                                  "Výskyt v účetnictví", "Předměty", "Další..."})
            zalozky->addTab(new QWidget, QString::fromUtf8(nazev));
        auto* mrizka = new QHBoxLayout(detail);
        auto* levy = new QVBoxLayout;
        auto* pravy = new QVBoxLayout;
        mrizka->addLayout(levy);
        mrizka->addLayout(pravy);
        for (const TBoxPlain& box : BoxyPlain()) {
            auto* skupina = new QGroupBox(QString::fromUtf8(box.Titulek), detail);
            auto* form = new QFormLayout(skupina);
            for (const TPolePlain& pole : box.Pole)
                form->addRow(QString::fromUtf8(pole.Popisek), Prvek(skupina, pole));
            (box.Vpravo ? pravy : levy)->addWidget(skupina);
        }
        levy->addStretch();
        pravy->addStretch();
        (new QVBoxLayout(&FOkno))->addWidget(zalozky);
        FOkno.resize(velikost);
    }

    void Ukaz(const std::string& id)
    {
        const char* hodnoty[] = {id.c_str()};
        PGresult* res = PQexecParams(FConn, FSelect.constData(), 1, nullptr, hodnoty, nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_TUPLES_OK || PQntuples(res) != 1)
            std::fprintf(stderr, "plain twin: %s\n", PQresultErrorMessage(res));
        for (auto& [sloupec, prvek] : FPrvky) {
            const int i = PQfnumber(res, sloupec);
            const QString text = i < 0 || PQntuples(res) != 1 ? QString() : QString::fromUtf8(PQgetvalue(res, 0, i));
            if (auto* edit = qobject_cast<QLineEdit*>(prvek))
                edit->setText(text);
            else if (auto* combo = qobject_cast<QComboBox*>(prvek))
                combo->setItemText(0, text);
            else if (auto* check = qobject_cast<QCheckBox*>(prvek))
                check->setChecked(text == QLatin1String("1") || text == QLatin1String("t"));
        }
        PQclear(res);
        FOkno.show();
        QCoreApplication::processEvents();
        FOkno.hide();
    }

private:
    QWidget* Prvek(QWidget* rodic, const TPolePlain& pole)
    {
        QWidget* prvek = nullptr;
        if (pole.Prvek == TPrvek::Combo) {
            auto* combo = new QComboBox(rodic);
            combo->addItem(QString());
            prvek = combo;
        } else if (pole.Prvek == TPrvek::Check) {
            prvek = new QCheckBox(rodic);
        } else {
            prvek = new QLineEdit(rodic);
        }
        if (*pole.Sloupec)
            FPrvky.emplace_back(pole.Sloupec, prvek);
        return prvek;
    }

    PGconn* FConn;
    QByteArray FSelect;
    QWidget FOkno;
    std::vector<std::pair<const char*, QWidget*>> FPrvky;
};

// The class query as the dialect translates it, its parameters all the
// object's id.
QByteArray PrelozenyDotazTridy(TDbZakl& dbZakl)
{
    TKWQueryTrida query;
    query.SetConnection(&dbZakl.WDbLumravia());
    query.SetKodTridy(QStringLiteral("OBPDSKHM"));
    TSqlTranslator translator;
    const auto preklad = translator.Translate(query.CommandText());
    const QByteArray select = preklad->statements.front().sql.toUtf8();
    if (preklad->hostVariables.size() != 1)
        std::fprintf(stderr, "plain twin: %d parameters\n", int(preklad->hostVariables.size()));
    std::fprintf(stderr, "plain twin: %s\n", select.constData());
    return select;
}

void ViewerShownPlain(benchmark::State& state)
{
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    SKlientem(application, {}, RegistrujSklad, [&](TDbZakl& dbZakl, TGlobAkce& globAkce) {
        const QString id = QString::fromStdString(productId);
        // The first opening of a start, untimed, gives the window's size.
        QSize velikost(800, 600);
        ProhlizecZobrazenAZavren(globAkce, id, &velikost);
        TPlainOkno plain(conn, PrelozenyDotazTridy(dbZakl), velikost);
        plain.Ukaz(productId);
        Alternate(state, [&] { ProhlizecZobrazenAZavren(globAkce, id); }, [&] { plain.Ukaz(productId); });
    });
    ZapisStatistiku(conn);
    PQfinish(conn);
}
BENCHMARK(ViewerShownPlain)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
