/*
 * Checks that the units of one product reach the callback as pairs of code and name, sorted by
 * coefficient, and that a product ID with more than a number in it throws. The rows are seeded
 * over Admin and read over the fixture's session.
 */
#include "nonvisual/queries/KJednotkyProduktu.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KJednotkyProduktuTest : public DatObjektFixture {};

// The units come in the order of their coefficients; another product's
// stay out.
TEST_F(KJednotkyProduktuTest, TheUnitsOfAProductInTheirCoefficientOrder)
{
    // The DELETE keeps units left from before out of the result. Coefficients go in as 100, 1,
    // 1000, so neither the order of insertion (BAL, KS, KRT) nor that of the codes (BAL, KRT, KS)
    // passes for the expected KS, BAL, KRT.
    test::PgPrikazy(Admin, S("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (91901, 'OBPDSK', "
                             "'Šroub M8') ON CONFLICT DO NOTHING; "
                             "INSERT INTO TPRODU (ID_PRODU, KOD_PRODU) VALUES (91901, 'SR-M8') ON CONFLICT DO NOTHING; "
                             "DELETE FROM TPROMJ WHERE ID_PRODU_PROMJ IN (91006, 91901); "
                             "INSERT INTO TPROMJ (ID_PRODU_PROMJ, IDS_PROMJ, NAZEV_PROMJ, KOEF_PROMJ) VALUES "
                             "(91006, 'BAL', 'Balení', 100), (91006, 'KS', 'Kus', 1), (91006, 'KRT', 'Karton', 1000), "
                             "(91901, 'X', 'Jiný', 2)"));
    QStringList jednotky;
    CtiJednotkyProduktu(*session, S("91006"),
                        [&](const QString& kod, const QString& nazev) { jednotky << kod + u':' + nazev; });
    EXPECT_EQ(jednotky, (QStringList{S("KS:Kus"), S("BAL:Balení"), S("KRT:Karton")}));
    EXPECT_THROW(CtiJednotkyProduktu(*session, S("91006 OR true"), [](const QString&, const QString&) {}),
                 ELumraValidValue);
}

} // namespace
