/*
 * Keeps the contacts chosen for one label print in a temporary table that lives as long as its
 * TKTabulkaStitku object. Contacts are added with Pridej, and the statement from SelectStitku must
 * be run in the same session before the object is destroyed.
 */
#include "nonvisual/queries/KStitkyKontaktu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

namespace {

const QString TabulkaStitku = QStringLiteral("TSTITKY");

} // namespace

TKTabulkaStitku::TKTabulkaStitku(TKSQLConnection& session) : FSession(session)
{
    FSession.ProvedSQL(QStringLiteral("CREATE TEMPORARY TABLE ") + TabulkaStitku
                       + QStringLiteral(" (ID BIGINT NOT NULL)"));
}

TKTabulkaStitku::~TKTabulkaStitku()
{
    // An exception leaving a destructor would end the program, so a failed drop is only reported.
    try {
        FSession.ProvedSQL(QStringLiteral("DROP TABLE ") + TabulkaStitku);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TiskStitku"));
    }
}

void TKTabulkaStitku::Pridej(const QString& idKontaktu)
{
    // The table has no unique key, so a contact added twice is listed twice.
    FSession.ProvedSQL(QStringLiteral("INSERT INTO ") + TabulkaStitku + QStringLiteral(" (ID) VALUES (:<Id)"),
                       {SQLArgId(QStringLiteral("Id"), idKontaktu)});
}

QString SelectStitku()
{
    return QStringLiteral("SELECT ID, Dej_adresu(ID) AS Adresa FROM ") + TabulkaStitku + QStringLiteral(" ORDER BY ID");
}
