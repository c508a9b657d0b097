// Row entry: the document row editor opened on a row of an invoice of
// 10,000 rows beside the row's SELECTs through plain libpq (the row with
// its item, its comment, the related rows and its two pre-contations);
// "Uložení a další" over 100 rows beside the same inserts and server calls
// in plain SQL (the document lock, the item and the row in a transaction
// each, the comment's row and the content read again up to the new row's
// position); and the product offer's first screen over a folder of 100,000
// products (the list's first window and the current product's panel),
// shown and painted, beside the same cursor through libpq in a plain
// QTableView of the same size, painted. Each iteration runs both sides in
// turn (which goes first alternates); the counters give each side's mean
// and their ratio. Goals: 1.5x, 3x and 1.2x. Starts a private server in a
// temporary folder and imports the built master branch into it; the rows
// and products are written with the triggers off.
#include "BenchPlainView.h"
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/accounting/FramNabidkaProduktu.h"
#include "app/accounting/FrmRadekDokladu.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTableView>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_radekdokladu";
constexpr int Radku = 10000;
constexpr int Produktu = 100000;
constexpr int Ulozeni = 100;
constexpr long long PrvniProdukt = 100000000;
constexpr long long PrvniPolozka = 300000000;
std::string invoiceId;
std::string entryId;
std::string folderId;

void Dotaz(PGconn* conn, const std::string& sql)
{
    Exec(conn, sql.c_str());
}

// A header in the VAT agenda of January 2026.
std::string Faktura(PGconn* admin, const char* nazev)
{
    const std::string id = Value(admin, (std::string("SELECT CREATE_OBJCT('OBDODDPR', '") + nazev + "')").c_str());
    Dotaz(admin, "UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', "
                 "SAZ_DPH_ZAKL_DOKLA = 21, SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = " + id);
    Dotaz(admin, "INSERT INTO TPARDO (ID_PARDO) VALUES (" + id + ") ON CONFLICT DO NOTHING");
    return id;
}

// An invoice of 10,000 rows, an empty one for the saves, and a folder of
// 100,000 products.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    invoiceId = Faktura(admin, "Faktura");
    entryId = Faktura(admin, "Faktura zadávání");
    folderId = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Produkty')");
    Dotaz(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(Radku);
    const std::string polozka = std::to_string(PrvniPolozka);
    Dotaz(admin, "INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) SELECT " + polozka +
                     " + g, " + invoiceId + ", 'Položka ' || g, 'XX' FROM generate_series(1, " + n + ") g");
    Dotaz(admin, "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, FLAGS_DOKOB, MNOZ_DOKOB, "
                 "JEDN_ZAKL_DOKOB, JEDN_DPH_DOKOB, JEDN_SLB_DOKOB, JEDN_SLV_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) "
                 "SELECT " + invoiceId + ", " + polozka + " + g, g, 1, 2, 100, 21, 0, 0, 200, 42 "
                 "FROM generate_series(1, " + n + ") g");
    const std::string p = std::to_string(Produktu);
    const std::string prvni = std::to_string(PrvniProdukt);
    Dotaz(admin, "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) SELECT " +
                     prvni + " + g, 'OBPDSK', 'Produkt ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                     "FROM generate_series(1, " + p + ") g");
    Dotaz(admin, "INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, ZPUS_ZDAN_PRODU) SELECT ID_OBJCT, 'P' || ID_OBJCT, 'Z' "
                 "FROM TOBJCT WHERE ID_OBJCT > " + prvni);
    LinkOrganisationsIntoFolders(admin, folderId, folderId);
    Dotaz(admin, "UPDATE TVAZBY SET TRIDA_A_VAZBY = 'OBPDSK' WHERE ID_A_VAZBY > " + prvni);
    Dotaz(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TVAZBY", "TDOKOB", "TDOKOV"})
        Dotaz(admin, std::string("VACUUM ANALYZE ") + tabulka);
    Dotaz(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

// The header as the editor's callers hold it.
void OtevriHlavicku(TKWQueryTridaDokla& hlavicka, TKSQLConnection* session, const std::string& id)
{
    hlavicka.SetConnection(session);
    hlavicka.SetKodTridy(QStringLiteral("OBDODDPR"));
    hlavicka.SetCommandText(
        QStringLiteral("SELECT USER * from TOBJCT, TDOKLA where ID_OBJCT = :PAR_ID and ID_DOKLA = :PAR_ID"));
    hlavicka.SetIdObjektu(QString::fromStdString(id));
    hlavicka.Open();
}

void OtevriObsah(TKWQueryObsah& obsah, TKSQLConnection* session, const std::string& id)
{
    obsah.SetConnection(session);
    obsah.SetKodTridy(QStringLiteral("OBDODDPR"));
    obsah.SetIdObjektu(QString::fromStdString(id));
    obsah.Open();
}

// One statement with its parameters; a failure is printed.
void Prikaz(PGconn* conn, const char* sql, std::initializer_list<const char*> params)
{
    const std::vector<const char*> hodnoty(params);
    PGresult* result = PQexecParams(conn, sql, int(hodnoty.size()), nullptr, hodnoty.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
    PQclear(result);
}

void OpenEditor(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTridaDokla hlavicka;
    OtevriHlavicku(hlavicka, sezeni.Session.get(), invoiceId);
    TKWQueryObsah obsah;
    OtevriObsah(obsah, sezeni.Session.get(), invoiceId);
    const std::string radek = obsah.GetIdRadku().toStdString();
    const std::string polozka = obsah.FieldByName(QStringLiteral("ID_DOKOV_DOKOB"))->AsString().toStdString();
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    // As the content frame opens it: the first opening makes the editor,
    // the next ones take it kept from the one before.
    TKDrzeneOkno<TFormRadekDokladu> drzene;
    Alternate(
        state,
        [&] {
            TFormRadekDokladu& okno =
                TFormRadekDokladu::Priprav(drzene, nullptr, TFormRadekDokladu::RezimProhlizeni, &obsah, &hlavicka);
            if (!okno.QueRadek()->Active() || okno.QueRadek()->IdRadku().toStdString() != radek)
                state.SkipWithError("the editor shows another row");
            okno.reject();
            TFormRadekDokladu::Ponech(drzene);
        },
        [&] {
            Prikaz(conn,
                   "SELECT TDOKOB.*, TDOKOV.*, (SELECT DEC_MNOZ_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV), "
                   "(SELECT DEC_CENA_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV) FROM TDOKOB, TDOKOV "
                   "WHERE ID_DOKOB = $1::bigint AND ID_DOKOV_DOKOB = ID_DOKOV",
                   {radek.c_str()});
            Prikaz(conn, "SELECT EXT_KOMENT_DOKOW FROM TDOKOW WHERE ID_DOKOW = $1::bigint", {radek.c_str()});
            Prikaz(conn,
                   "SELECT TYP_OBJCT, CISLO_OBJCT, NAZEV_OBJCT, MNOZ_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB, "
                   "DAT_VZNIK_OBJCT, ID_DOKOB, ID_DOKLA_DOKOB, ID_DOKOV FROM TDOKOV, TDOKOB, TOBJCT "
                   "WHERE ID_DOKOV = $1::bigint AND ID_DOKOV_DOKOB = $1::bigint AND ID_DOKLA_DOKOB <> $2::bigint "
                   "AND ID_DOKLA_DOKOB = ID_OBJCT ORDER BY CISLO_OBJCT",
                   {polozka.c_str(), invoiceId.c_str()});
            for (const char* sloupec : {"ID_DOKPU_Z_DOKOB", "ID_DOKPU_D_DOKOB"}) {
                const std::string sql = std::string("SELECT IDI_DPHDR_DOKPU, NAZEV_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, "
                                                    "STRED_MD_DOKPU, STRED_DAL_DOKPU FROM TDOKPU WHERE ID_DOKPU = "
                                                    "(SELECT ") + sloupec + " FROM TDOKOB WHERE ID_DOKOB = $1::bigint)";
                Prikaz(conn, sql.c_str(), {radek.c_str()});
            }
        });
    drzene.Zahod();
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(OpenEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void SaveAndNext100(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTridaDokla hlavicka;
    OtevriHlavicku(hlavicka, sezeni.Session.get(), entryId);
    TKWQueryObsah obsah;
    OtevriObsah(obsah, sezeni.Session.get(), entryId);
    PGconn* conn = BranchConnect(application);
    const char* doklad = entryId.c_str();
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            TFormRadekDokladu okno(nullptr, QString(), TFormRadekDokladu::RezimNovy, &obsah, &hlavicka);
            okno.Loaded();
            for (int i = 0; i < Ulozeni; ++i) {
                TKWQueryRadekObsahu& radek = *okno.QueRadek();
                radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka"));
                radek.NastavDruhDph(1);
                radek.SetMnozstvi(Currency(2));
                radek.SetCkJednBez(100);
                okno.Akce(QStringLiteral("ActPostAndNextRadek"))->trigger();
                if (radek.State() != TDataSetState::dsInsert) {
                    state.SkipWithError("no next row after a save");
                    break;
                }
            }
            okno.Akce(QStringLiteral("ActCancelRadek"))->trigger();
        },
        [&] {
            for (int i = 0; i < Ulozeni; ++i) {
                Exec(conn, "BEGIN");
                const std::string polozka = Value(conn, "SELECT nextval('seq_id_radek')");
                Prikaz(conn, "CALL Lock_Doklad_Obsah_Ins_Del($1::bigint)", {doklad});
                Prikaz(conn,
                       "INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
                       "VALUES ($2::bigint, $1::bigint, 'Položka', 'XX')",
                       {doklad, polozka.c_str()});
                const std::string radek = Value(conn,
                                                ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, FLAGS_DOKOB, "
                                                 "MNOZ_DOKOB, JEDN_ZAKL_DOKOB, JEDN_DPH_DOKOB, JEDN_SLB_DOKOB, "
                                                 "JEDN_SLV_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) VALUES (" +
                                                 entryId + ", " + polozka + ", 1, 2, 100, 21, 0, 0, 200, 42) "
                                                 "RETURNING ID_DOKOB").c_str());
                Exec(conn, "COMMIT");
                Prikaz(conn, "SELECT EXT_KOMENT_DOKOW FROM TDOKOW WHERE ID_DOKOW = $1::bigint", {radek.c_str()});
                // The content read again up to the new row, its last, as
                // the editor has it positioned after a new row.
                Prikaz(conn,
                       ("SELECT TDOKOB.*, TDOKOV.* FROM TDOKOB, TDOKOV WHERE ID_DOKLA_DOKOB = " + entryId +
                        " AND ID_DOKOV_DOKOB = ID_DOKOV ORDER BY TYP_POL_DOKOB, PORADI_DOKOB").c_str(),
                       {});
            }
        });
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(SaveAndNext100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void OfferFirstScreen(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKDatObjekt faktura;
    faktura.Stabilizuj(QString::fromStdString(invoiceId));
    TFrameNabidkaProduktu nabidka;
    nabidka.Inicializovat(&faktura, nullptr);
    TKWQuerySezDO& seznam = *nabidka.QueProdukty();
    seznam.Close();
    seznam.SetMasterIdObjct(QString::fromStdString(folderId));
    QByteArray select = PrelozenyDotazSeznamu(seznam);
    select.replace("$1", QByteArray::fromStdString(folderId));
    PGconn* conn = BranchConnect(application);
    // Both sides shown and painted at the same size: the grid's texts and
    // widths are made for the rows a paint shows, as the user sees them.
    nabidka.resize(1000, 700);
    nabidka.show();
    QImage screen{nabidka.size(), QImage::Format_ARGB32_Premultiplied};
    TCursorModel model(conn);
    QTableView view;
    view.setModel(&model);
    view.resize(nabidka.size());
    view.show();
    int rows = 0;
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            // The list's first window and the first product's panel, as
            // the frame shows them; the grid reads the rows it paints
            // without moving the current one.
            seznam.Close();
            seznam.Open();
            rows = seznam.IsEmpty() ? 0 : 1;
            nabidka.render(&screen);
        },
        [&] {
            model.Close();
            model.Open(select.constData());
            view.render(&screen);
        });
    model.Close();
    state.counters["rows"] = rows;
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(OfferFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
