// The electronic addresses dialog opened for an organisation with 2,000
// relations to persons (employees, type 141) and 6,000 addresses, three
// in each relation (mail, telephone, mobile), plus three of its own
// (`OpenDialog`): the dialog made, its contact set and its tree filled as
// it is shown, meaning the organisation at the root, its own addresses and
// its 2,000 linked contacts under it. The selection mode opens every node
// too (`OpenForSelection`): the relations' 6,000 addresses besides. Twin:
// the same selects through libpq, each as the dialog sends it: the
// organisation's class and name, the write right, the default address
// (twice: the dialog's and the root node's), the root's row of the contact
// list, the organisation's addresses, each read by its procedure, and the
// list of the linked contacts as a libpq cursor read to its end, plus, for
// the selection, each relation's addresses and each of them read. The two
// sides run in turn, which goes first alternating. Goal: within 2x of the
// twin, in the ratio of the medians; LUMRA_BENCH_ITERATIONS sets the
// iterations. Offscreen, master branch; the rows are written with the
// triggers off.
#include "BenchSession.h"
#include "app/contacts/FrmDialogElAdresy.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_eladresy";
const char* const Firma = "100000001";
constexpr int Vazeb = 2000;
// The kinds the dialog is opened with: every filter button checked.
const QString Typy = QStringLiteral("EMTFID");

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    FillOrganisations(admin, 1, "'Adresní s.r.o.'");
    Exec(admin, "SET session_replication_role = replica");
    const std::string osoby = std::to_string(Vazeb);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT 100000001 + g, 'OBSUOS', 'Osoba ' || lpad(g::text, 5, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + osoby + ") g").c_str());
    Exec(admin, "INSERT INTO TSUBJC (ID_SUBJC) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000001");
    Exec(admin, "INSERT INTO TOSOBY (ID_OSOBY, PRIJMENI_OSOBY) SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT "
                "WHERE ID_OBJCT > 100000001");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 200000000 + g, 141, 100000001 + g, " + std::string(Firma) + ", 'OBSUOS', 'OBSUOR' "
                 "FROM generate_series(1, " + osoby + ") g").c_str());
    Exec(admin, ("INSERT INTO TELADR (ID_ELADR, ID_VAZBY_ELADR, TYP_ELADR, ADR_ELADR) "
                 "SELECT 300000000 + 3 * g + k, 200000000 + g, (ARRAY['E', 'T', 'M'])[k + 1], "
                 "CASE k WHEN 0 THEN 'osoba' || g || '@adresni.example' ELSE (600000000 + 1000 * g + k)::text END "
                 "FROM generate_series(1, " + osoby + ") g, generate_series(0, 2) k").c_str());
    Exec(admin, ("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                 "(300000000, " + std::string(Firma) + ", 'E', 'info@adresni.example'), "
                 "(300000001, " + std::string(Firma) + ", 'T', '577000111'), "
                 "(300000002, " + std::string(Firma) + ", 'F', '577000112')").c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TSUBJC", "TOSOBY", "TVAZBY", "TELADR"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// A list of the tree as the session's login translates it, the
// organisation's id in place of its host variable, under the filter the
// tree sets: the twin reads what the tree reads.
std::string SeznamStromu(TKSQLConnection* session, bool propojene, const char* filtr)
{
    TKWQuerySezDO seznam;
    seznam.SetConnection(session);
    seznam.SetKodTridy(QStringLiteral("OBSU"));
    seznam.SetMasterNalehavost(QLatin1Char('3'));
    seznam.SetMasterTypVazby(0);
    if (propojene)
        seznam.SetMasterIdObjct(QString::fromLatin1(Firma));
    QByteArray select = PrekladPrihlaseni(session->Handle(), seznam.CommandText())->statements.front().sql.toUtf8();
    select.replace("$1", Firma);
    const std::string sql = "SELECT * FROM (" + select.toStdString() + ") AS _d1 WHERE (" + filtr
                            + ") ORDER BY nazev_objct";
    std::fprintf(stderr, "libpq twin: %s\n", sql.c_str());
    return sql;
}

// The plain side: the dialog's statements as the trace of its open shows
// them, the single rows prepared once as the kernel keeps its own, the
// lists as server cursors.
struct TDvojce {
    PGconn* Conn;
    std::string Uzivatel;
    std::string Koren;
    std::string Propojene;

    TDvojce(PGconn* conn, TKSQLConnection* session)
        : Conn(conn), Uzivatel(Value(conn, "SELECT Dej_Id_Uziv()")),
          Koren(SeznamStromu(session, false, "(trida_objct <> 'OBSUDL' AND trida_objct <> 'OBSUGR') AND (id_objct = "
                                             "100000001)")),
          Propojene(SeznamStromu(session, true, "(trida_objct <> 'OBSUDL' AND trida_objct <> 'OBSUGR') AND (NOT "
                                                "_lumra_sys.begins_with(trida_objct, 'OBSUOR'))"))
    {
        Priprav("objekt", "SELECT trida_objct, nazev_objct, cislo_objct, id_ownusr_objct, id_owngrp_objct, typ_objct, "
                          "EXISTS (SELECT * FROM tobprv WHERE id_objct_obprv = $1) AS exprv FROM tobjct "
                          "WHERE id_objct = $1::bigint");
        Priprav("pravo", "SELECT pravo_objct_uziv($1::bigint, 'W', NULL, $2::bigint)");
        Priprav("vychozi", "CALL nacti_dflt_el_adr($1::bigint, $2::bigint, $3::text, NULL, NULL, NULL, NULL, NULL, "
                           "NULL, NULL)");
        Priprav("adresa", "CALL nacti_el_adr($1::bigint, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
        Priprav("nastaveni", "SELECT (SELECT hodnota_glinf FROM tglinf WHERE sekce_glinf = $1 AND promenna_glinf = $2)");
        Priprav("trida", "SELECT (SELECT nazev_2p_smtri FROM tsmtri WHERE kod_tridy_smtri = $1)");
    }
    void Priprav(const char* jmeno, const char* sql)
    {
        PGresult* r = PQprepare(Conn, jmeno, sql, 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(Conn));
        PQclear(r);
    }
    void Proved(const char* jmeno, std::initializer_list<const char*> hodnoty)
    {
        const std::vector<const char*> p(hodnoty);
        PGresult* r = PQexecPrepared(Conn, jmeno, int(p.size()), p.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", jmeno, PQerrorMessage(Conn));
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                benchmark::DoNotOptimize(PQgetvalue(r, i, j));
        PQclear(r);
    }
    // A list through a server cursor read to its end, every value touched;
    // the columns named come back a row each.
    std::vector<std::vector<std::string>> Kurzor(const std::string& select, std::initializer_list<const char*> sloupce)
    {
        std::vector<std::vector<std::string>> radky;
        std::string prikaz = "BEGIN; DECLARE c SCROLL CURSOR WITH HOLD FOR " + select + "; FETCH FORWARD 2000 FROM c";
        for (;;) {
            PGresult* r = PQexec(Conn, prikaz.c_str());
            if (PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "%s: %s", select.c_str(), PQerrorMessage(Conn));
            for (int i = 0; i < PQntuples(r); ++i) {
                for (int j = 0; j < PQnfields(r); ++j)
                    benchmark::DoNotOptimize(PQgetvalue(r, i, j));
                auto& radek = radky.emplace_back();
                for (const char* sloupec : sloupce)
                    radek.emplace_back(PQgetvalue(r, i, PQfnumber(r, sloupec)));
            }
            const bool konec = PQntuples(r) < 2000;
            PQclear(r);
            if (konec)
                break;
            prikaz = "FETCH FORWARD 2000 FROM c";
        }
        Exec(Conn, "CLOSE c; COMMIT");
        return radky;
    }
    // The addresses of a contact or of a relation, each read by its procedure.
    void Adresy(const char* sloupec, const std::string& id)
    {
        const std::string select = std::string("SELECT * FROM teladr WHERE (") + sloupec + " = " + id
                                   + ") AND typ_eladr IN ('E', 'M', 'T', 'F', 'I', 'D') AND adr_eladr <> '' "
                                     "ORDER BY typ_eladr, poradi_eladr";
        for (const auto& adresa : Kurzor(select, {"id_eladr"}))
            Proved("adresa", {adresa[0].c_str()});
    }
    void Otevri(bool vsechno)
    {
        const std::string typy = Typy.toStdString();
        Kurzor("SELECT comp_prop_glifk FROM tglifk WHERE id_uziva_glifk = " + Uzivatel
                   + " AND form_name_glifk = 'FormDialogElAdresy'",
               {});
        Proved("objekt", {Firma});
        Proved("pravo", {Firma, Uzivatel.c_str()});
        Proved("vychozi", {Firma, nullptr, typy.c_str()});
        Proved("adresa", {"300000000"});
        for (const auto& koren : Kurzor(Koren, {"id_objct"})) {
            Proved("nastaveni", {"LUMRAVIA", "Vychozi"});
            Proved("trida", {"OBSUOR"});
            Proved("vychozi", {koren[0].c_str(), nullptr, typy.c_str()});
            Proved("adresa", {"300000000"});
        }
        Adresy("id_subjc_eladr", Firma);
        Proved("objekt", {Firma});
        for (const auto& propojeny : Kurzor(Propojene, {"id_vazby"}))
            if (vsechno)
                Adresy("id_vazby_eladr", propojeny[0]);
    }
};

void Otevri(benchmark::State& state, bool vyber)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    PGconn* conn = BranchConnect(application);
    TDvojce dvojce(conn, sezeni.Session.get());
    int uzlu = 0;
    Alternate(
        state,
        [&] {
            TFormDialogElAdresy dialog(nullptr, *sezeni.Session);
            dialog.SetTypyAdres(Typy);
            dialog.SetVyberAdresata(vyber);
            dialog.SetIdKontaktu(QString::fromLatin1(Firma));
            if (!dialog.PripravZobrazeni())
                state.SkipWithError("the dialog did not open");
            uzlu = int(dialog.Strom()->Items().size());
        },
        [&] { dvojce.Otevri(vyber); });
    state.counters["nodes"] = uzlu;
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}

void OpenDialog(benchmark::State& state)
{
    Otevri(state, false);
}
BENCHMARK(OpenDialog)->Apply(StepIterationsOf<20>);

void OpenForSelection(benchmark::State& state)
{
    Otevri(state, true);
}
BENCHMARK(OpenForSelection)->Apply(StepIterationsOf<5>);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
