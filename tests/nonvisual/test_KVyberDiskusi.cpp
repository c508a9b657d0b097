// The discussion choice's condition and description, read by the server of
// the master branch over the discussions' columns.
#include "nonvisual/datasets/KVyberDiskusi.h"

#include "nonvisual/framework/KUtils.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "platform/FormatUtils.h"

#include <gtest/gtest.h>

namespace {

class KVyberDiskusiTest : public MasterSessionFixture {};

const TDateTime Dnes = EncodeDate(2026, 3, 10);

TKVyberDiskusi Vyber(bool probihajici, int druh, TDateTime od, TDateTime doDne, const QString& moderator = QString(),
                     const QString& tema = QString(), const QString& clenove = QString())
{
    TKVyberDiskusi v;
    v.Probihajici = probihajici;
    v.DruhData = druh;
    v.Od = od;
    v.Do = doDne;
    v.Objekty[0] = {moderator, QStringLiteral("Jan Moderátor")};
    v.Objekty[1] = {tema, QStringLiteral("Faktura 7")};
    v.Objekty[2] = {clenove, QStringLiteral("Obchod")};
    return v;
}

TEST_F(KVyberDiskusiTest, ConditionsAndDescriptionsOfTheChoice)
{
    const QString dnes = SQLDatumCas(0, Dnes);
    const QString od = SQLDatumCas(0, 46000);
    const QString doDne = SQLDatumCas(0, 46100);
    const struct {
        const char* Nazev;
        TKVyberDiskusi Vyber;
        QString Vyraz;
        QString Popis;
    } pripady[] = {
        {"running today", Vyber(true, 2, 46000, 0),
         QStringLiteral("DAT_VZNIK_OBJCT<>null and DAT_VZNIK_OBJCT<=%1 and (DAT_ZANIK_OBJCT=null or DAT_ZANIK_OBJCT>%1)")
             .arg(dnes),
         QStringLiteral("Právě probíhající diskuse")},
        {"begun from", Vyber(false, 2, 46000, 0), QStringLiteral("DAT_VZNIK_OBJCT>=") + od,
         QStringLiteral(" \r\nDatum začátku je větší nebo rovno ") + DateToStr(46000)},
        {"made from and to", Vyber(false, 1, 46000, 46100),
         QStringLiteral("DAT_CREATE_OBJCT>=%1 and DAT_CREATE_OBJCT<=%2").arg(od, doDne),
         QStringLiteral(" \r\nDatum vzniku je větší nebo rovno %1 a současně\r\nDatum vzniku je menší nebo rovno %2")
             .arg(DateToStr(46000), DateToStr(46100))},
        {"an end not set", Vyber(false, 3, 0, 48579), QString(), QString()},
        {"no kind of date", Vyber(false, 0, 46000, 46100), QString(), QString()},
        {"a kind there is not", Vyber(false, 7, 46000, 46100), QString(), QString()},
        {"the objects that are IDs", Vyber(false, 0, 0, 0, QStringLiteral("91"), QStringLiteral("1 or 1=1"),
                                           QStringLiteral("93")),
         QStringLiteral("ID_AUTOR_OBJCT=91 and ID_SESUB_DISKU=93"),
         QStringLiteral(" \r\nModerátorem je Jan Moderátor a současně\r\nČleny diskuse jsou kontakty ze složky Obchod")},
        {"running about a subject", Vyber(true, 0, 0, 0, QString(), QStringLiteral("92")),
         QStringLiteral("DAT_VZNIK_OBJCT<>null and DAT_VZNIK_OBJCT<=%1 and (DAT_ZANIK_OBJCT=null or DAT_ZANIK_OBJCT>%1) "
                        "and ID_OBJCT_DISKU=92")
             .arg(dnes),
         QStringLiteral("Právě probíhající diskuse a současně\r\nTématem je Faktura 7")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        TKFilter filtr;
        NastavVyberDiskusi(filtr, p.Vyber, Dnes);
        EXPECT_EQ(filtr.Vyraz(), p.Vyraz);
        EXPECT_EQ(filtr.Popis(), p.Popis);
        if (!p.Vyraz.isEmpty()) {
            EXPECT_NO_THROW(session->ProvedSQL(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT, TDISKU WHERE ID_DISKU = "
                                                              "ID_OBJCT AND ")
                                               + p.Vyraz));
        }
    }
}

} // namespace
