// Translation of a class query as the object lists send it: once per
// distinct text (cold) and from the cache (the usual case).
#include "kernel/sql/TSqlTranslator.h"

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks translate this one text and never send it to a server, so the tables need not
// exist. It packs many constructs of the dialect into one statement: index hints, `:<` host
// variables, the `.=` comparison, an unquoted date, strings in double quotes, a part in braces.
// Changing it shifts both timings, so earlier results stop being comparable. The line break after
// the `--` line must stay, since it ends that comment; without it the rest of the statement would
// be commented out.
const QString ClassSelect = QStringLiteral(
    "SELECT USER\r\n"
    "  TOBJCT.ID_OBJCT, TOBJCT.@, TOBJCT.TRIDA_OBJCT, TOBJCT.CISLO_OBJCT, TOBJCT.NAZEV_OBJCT,\r\n"
    "  TOBJCT.OTEC_OBJCT, TOBJCT.SABLONA_OBJCT, TOBJCT.DT_VYTVORENI_OBJCT, TOBJCT.ID_AUTOR_OBJCT,\r\n"
    "  TFIRMA.ICO_FIRMA, TFIRMA.DIC_FIRMA, TFIRMA.NAZEV_FIRMA + \" \" + TFIRMA.DOPLNEK_FIRMA AS JMENO,\r\n"
    "  CAST(TFIRMA.NAZEV_FIRMA AS Char(60) COLLATE CSISTRING) AS RAZENI,\r\n"
    "  (SELECT COUNT(*) FROM TVAZBY index IDX_ROLE_IDA_IDB_VAZBY\r\n"
    "     WHERE ID_ROLES_VAZBY = 180 AND ID_A_VAZBY = TOBJCT.ID_OBJCT) AS POCET_VAZEB,\r\n"
    "  CASE WHEN TFIRMA.PLATCE_DPH_FIRMA THEN 'A' ELSE 'N' END AS PLATCE,\r\n"
    "  ADR.ULICE_ADRES, ADR.MESTO_ADRES, ADR.PSC_ADRES\r\n"
    "FROM TOBJCT index IDX_ID_OBJCT\r\n"
    "  JOIN TFIRMA ON TFIRMA.ID_FIRMA = TOBJCT.ID_OBJCT\r\n"
    "  LEFT OUTER JOIN (SELECT ID_SUBJC_ADRES, ULICE_ADRES, MESTO_ADRES, PSC_ADRES\r\n"
    "                   FROM TADRES WHERE TYP_ADRES = 1) ADR ON ADR.ID_SUBJC_ADRES = TOBJCT.ID_OBJCT\r\n"
    "WHERE TOBJCT.TRIDA_OBJCT = :<Trida\r\n"
    "  AND TOBJCT.SABLONA_OBJCT = FALSE\r\n"
    "  AND TOBJCT.DT_VYTVORENI_OBJCT >= 1.1.2024\r\n"
    "  AND TFIRMA.NAZEV_FIRMA .= :<Prefix\r\n"
    "  AND TOBJCT.ID_AUTOR_OBJCT <> null\r\n"
    "  AND TOBJCT.CISLO_OBJCT IN ('A', 'B', \"C\")\r\n"
    "  AND EXISTS (SELECT * FROM TUROGR WHERE ID_UZIVA_UROGR = :<IdUser\r\n"
    "              AND ID_SMROU_UROGR = CATEG_ROLE)\r\n"
    "  {AND TOBJCT.ZRUSEN_OBJCT = FALSE}\r\n"
    "  -- only the living ones\r\n"
    "  AND NOT EXISTS (SELECT * FROM TZAMKY WHERE ID_ZAMKY = TOBJCT.ID_OBJCT)\r\n"
    "ORDER BY RAZENI, TOBJCT.CISLO_OBJCT DESC\r\n"
    "LIMIT 0, 500");

void TranslateCold(benchmark::State& state)
{
    TSqlTranslator translator;
    for (auto _ : state) {
        // Without this only the first iteration would be cold, as the translator outlives the
        // loop. The clearing itself falls inside the measured time.
        translator.ClearCache();
        benchmark::DoNotOptimize(translator.Translate(ClassSelect));
    }
}
BENCHMARK(TranslateCold);

void TranslateCached(benchmark::State& state)
{
    TSqlTranslator translator;
    // Fills the cache before timing starts, so even the first measured iteration repeats a known
    // text.
    translator.Translate(ClassSelect);
    for (auto _ : state)
        benchmark::DoNotOptimize(translator.Translate(ClassSelect));
}
BENCHMARK(TranslateCached);

} // namespace

// The stock main is enough here: translation needs neither a server nor a QApplication.
BENCHMARK_MAIN();
