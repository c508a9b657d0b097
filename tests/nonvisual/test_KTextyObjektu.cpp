#include "nonvisual/model/KTextyObjektu.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KTextyObjektuTest : public DatObjektFixture {
protected:
    static QString Radky(const QString& podminka = S("true"))
    {
        return Hodnota(S("SELECT coalesce(string_agg(KOD_CLOBY || '=' || TXT_CLOBY, '|' ORDER BY KOD_CLOBY), '<nic>') "
                         "FROM TCLOBY WHERE ID_OBJCT_CLOBY = 91002 AND ")
                       + podminka);
    }
};

// Saved it is inserted, saved again replaced, empty deleted; a code with
// quotes is a value; a long text goes whole both ways; another code is
// another row.
TEST_F(KTextyObjektuTest, ATextIsInsertedReplacedReadAndDeleted)
{
    const QString kod = S("PO\"Z'N");
    const QString dlouhy = S("Změněno ") + QString(2000, u'ž');
    UlozTextObjektu(*session, S("91002"), kod, S("Řádek jedna\r\nŘádek dvě"));
    EXPECT_EQ(Radky(), kod + S("=Řádek jedna\r\nŘádek dvě"));
    UlozTextObjektu(*session, S("91002"), kod, dlouhy);
    UlozTextObjektu(*session, S("91002"), S("JINY"), S("jiný"));
    EXPECT_EQ(Radky(), S("JINY=jiný|") + kod + u'=' + dlouhy);
    EXPECT_EQ(NactiTextObjektu(*session, S("91002"), kod), dlouhy);
    EXPECT_EQ(NactiTextObjektu(*session, S("91002"), S("NIC")), QString());

    UlozTextObjektu(*session, S("91002"), kod, QString());
    EXPECT_EQ(Radky(), S("JINY=jiný"));
    UlozTextObjektu(*session, S("91002"), S("JINY"), QString());
    EXPECT_EQ(Radky(), S("<nic>"));
    EXPECT_EQ(odeslano.filter(S("DELETE")), (QStringList(2, S("DELETE FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND "
                                                                "KOD_CLOBY=:<Kod"))));
    EXPECT_EQ(odeslano.first(),
              S("IF EXISTS (SELECT * FROM TCLOBY WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod) \r\n"
                "THEN UPDATE TCLOBY SET TXT_CLOBY=:<Clobik WHERE ID_OBJCT_CLOBY=:<Id AND KOD_CLOBY=:<Kod; \r\n"
                "ELSE INSERT INTO TCLOBY (ID_OBJCT_CLOBY, TXT_CLOBY, KOD_CLOBY) values (:<Id,:<Clobik,:<Kod); "
                "\r\nEND IF;"));
}

TEST_F(KTextyObjektuTest, AnIdThatIsNoIdIsRefused)
{
    EXPECT_THROW(NactiTextObjektu(*session, S("9100 2"), S("POZN")), ELumraValidValue);
    EXPECT_THROW(UlozTextObjektu(*session, S("x"), S("POZN"), S("text")), ELumraValidValue);
    EXPECT_THROW(UlozTextObjektu(*session, QString(), S("POZN"), QString()), ELumraValidValue);
    EXPECT_TRUE(odeslano.isEmpty()) << odeslano.join(u'\n').toStdString();
}

} // namespace
