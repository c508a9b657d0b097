#include "nonvisual/support/PolozkyFixture.h"

void PolozkyFixture::SetUp()
{
    ProduktFixture::SetUp();
    zpravy = new test::TRecordingDialog(mrNo);
    uzivatel->SetDialog(zpravy);
    zakaznik = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Odběratel s.r.o.')");
    dodaciList = NovaHlava(QStringLiteral("OBDODLVY"), QStringLiteral("DL 1"));
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_ACTOR_OBJCT = %1, CISLO_OBJCT = 'DL-0001' WHERE ID_OBJCT = %2")
           .arg(zakaznik, dodaciList));
    papir = NovyProdukt(QStringLiteral("Papír A4"), QStringLiteral("OBPDSK"));
    servis = NovyProdukt(QStringLiteral("Servis"));
}

QString PolozkyFixture::NovaHlava(const QString& kod, const QString& nazev)
{
    return Hodnota("SELECT CREATE_OBJCT($1, $2)", {kod, nazev});
}

QString PolozkyFixture::NovaPolozka(const QString& sloupecHlavy, const QString& hlava, const QString& produkt,
                                    const QString& nazev, int poradi, int mnozstvi, int cena)
{
    // The column name is the test's own constant, never outside input.
    return Hodnota(QStringLiteral("INSERT INTO TDOKOV (%1, ID_PRODU_DOKOV, NAZEV_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, "
                                  "CENA_OBJED_DOKOV, STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) "
                                  "VALUES ($1, nullif($2, '')::bigint, $3, $4, $5, $6, 'N', 'PR') RETURNING ID_DOKOV")
                       .arg(sloupecHlavy),
                   {hlava, produkt, nazev, poradi, mnozstvi, cena});
}
