// Purchase price lists over the demonstration branch: the server's rules
// of items and prices, the list's products frame (a product once, new
// prices from the start of their day, deletes, the actions' states, the
// amounts in the home currency) and the insert dialog (prices proposed in
// the list's currency, the supplier's data stored with the item, all or
// nothing), also under a client and server of other date formats.
#include "app/products/FramProduktCiziUdaje.h"
#include "app/stock/FmeViewCenikNak.h"
#include "app/stock/FmeViewProdukt.h"
#include "app/stock/FramCenikNakExterni.h"
#include "app/stock/FramCenikNakupProdukty.h"
#include "app/stock/FramProduktCenikyNakup.h"
#include "app/stock/FrmDialogNovyExtCenik.h"
#include "app/stock/FrmDialogPopisImportu.h"
#include "app/stock/FrmVlozProduktDoCenNakup.h"
#include "app/stock/RegistrujSklad.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikNakExterni.h"
#include "app/stock/model/KUlozeniProduktu.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"
#include "report/ImportDat.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/grid/TKcxGrid.h"
#include "platform/data/DataSetModel.h"
#include "visual/trees/TKTreeVsechnyTridy.h"
#include "visual/trees/KNabidkaKategorii.h"
#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDragObject.h"
#include "common/WaitUntil.h"

#include <QAction>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdlib>

TEST(KCenikNak, AmountsGoAsDecimalTextAndIdsAsDigitsOnly)
{
    // The raw value counts ten-thousandths: -1 becomes -0.0001 and 123456789 becomes 12345.6789.
    // The text has a decimal point and four places whatever the locale, so "12,5" typed with a
    // comma goes out as 12.5000. A missing price becomes a null argument, not zero.
    const std::pair<std::optional<Currency>, QVariant> ceny[] = {
        {Currency::FromString(QStringLiteral("12,5")), QStringLiteral("12.5000")},
        {Currency::FromRaw(-1), QStringLiteral("-0.0001")},
        {Currency::FromInteger(0), QStringLiteral("0.0000")},
        {Currency::FromRaw(123456789), QStringLiteral("12345.6789")},
        {std::nullopt, QVariant()},
    };
    for (const auto& [cena, text] : ceny) {
        const TKSQLArg arg = KCenikNak::CenaArg(QStringLiteral("Cena"), cena);
        EXPECT_EQ(arg.Value.isNull(), text.isNull());
        // A null argument has no text worth comparing; the check above has already settled that
        // both sides are null.
        if (!text.isNull()) {
            EXPECT_EQ(arg.Value.toString(), text.toString());
        }
    }
    // These three builders write the id straight into the statement text instead of binding it,
    // which is why they have to insist on digits.
    EXPECT_EQ(KCenikNak::PrvniPoddotaz(QStringLiteral("42")),
              QStringLiteral("SELECT ID_PRODU_CNNOB as ID_FIRST_OBJCT from TCNNOB where ID_CNNAK_CNNOB = 42"));
    EXPECT_EQ(KCenikNak::SloupecAktualniCeny(QStringLiteral("42")),
              QStringLiteral("Cen_dej_nak_cenik_cenu ( ID_OBJCT, 42 ) as CENA_CISTA_NAK_CNNOC"));
    EXPECT_EQ(KCenikNak::PodminkaPolozek(QStringLiteral("42")),
              QStringLiteral("Exists (SELECT * from TCNNOB where ID_CNNAK_CNNOB=42 and ID_PRODU_CNNOB = ID_OBJCT)"));
    // Text that merely begins with digits is refused, and so is an empty id, which would otherwise
    // leave an incomplete condition.
    EXPECT_THROW(KCenikNak::PrvniPoddotaz(QStringLiteral("42 or 1=1")), std::exception);
    EXPECT_THROW(KCenikNak::PodminkaPolozek(QString()), std::exception);
    EXPECT_EQ(KCenikNak::ZacatekDne(QDateTime(QDate(2026, 3, 5), QTime(15, 30, 12))),
              QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // The price comes right after the name, wherever the class puts the name.
    const QString cena = QStringLiteral("KOD_PRODU, Cen_dej_nak_cenik_cenu ( ID_OBJCT, 42 ) as CENA_CISTA_NAK_CNNOC, MER_JED_PRODU");
    // Four shapes of a class's column list. Leading blanks and line breaks go away; a name built
    // by an expression gets the price after its alias, not after the first NAZEV_OBJCT inside the
    // CAST; a bare star is replaced by name, price and id; and a list without the name gets the
    // price at its end.
    const std::pair<QString, QString> sloupce[] = {
        {QStringLiteral("\r\n  TYP_OBJCT, NAZEV_OBJCT, DAT_MODIF_OBJCT"),
         QStringLiteral("TYP_OBJCT, NAZEV_OBJCT, %1, DAT_MODIF_OBJCT").arg(cena)},
        {QStringLiteral("CAST( (NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for 16)) as Char(80) COLLATE CSISTRING ) "
                        "as NAZEV_OBJCT, ID_OBJCT"),
         QStringLiteral("CAST( (NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for 16)) as Char(80) COLLATE CSISTRING ) "
                        "as NAZEV_OBJCT, %1, ID_OBJCT").arg(cena)},
        {QStringLiteral(" * "), QStringLiteral("NAZEV_OBJCT, %1, ID_OBJCT").arg(cena)},
        {QStringLiteral("ID_OBJCT, TRIDA_OBJCT"), QStringLiteral("ID_OBJCT, TRIDA_OBJCT, %1").arg(cena)},
    };
    for (const auto& [tridy, ocekavane] : sloupce)
        EXPECT_EQ(KCenikNak::SloupceProduktu(tridy, QStringLiteral("42")), ocekavane) << tridy.toStdString();
    // A list without a supplier still titles the product's history.
    const std::pair<QString, QString> nadpisy[] = {
        {QStringLiteral("Papírna"), QStringLiteral("Historie cen produktu \"Toner\"\r\nu dodavatele \"Papírna\"")},
        {QStringLiteral(" "), QStringLiteral("Historie cen produktu \"Toner\"\r\nu dodavatele \"Produkt nemá dodavatele\"")},
    };
    // The supplier " " shows that a name of blanks counts as none and is replaced by the fixed
    // words.
    for (const auto& [dodavatel, nadpis] : nadpisy)
        EXPECT_EQ(KCenikNak::NadpisHistorieProduktu(QStringLiteral("Toner"), dodavatel), nadpis);
}

namespace {

// A supplier with a list of its own in a currency (EUR at 25 until
// yesterday, 20 from today), the toner planned at 100 CZK and sold by the
// basic list for whatever the demo firm says.
// An external list's names and statements come from its code, letters
// only; its table's columns only of the offered types.
TEST(KCenikNakExterni, TheCodeNamesTheObjectsAndOnlyLettersReachAStatement)
{
    namespace E = KCenikNakExterni;
    // The code is put into upper case, so "ab", "Ab" and "AB" lead to the same table, description
    // and conversions.
    EXPECT_EQ(E::NazevTabulky(QStringLiteral("ab")), QStringLiteral("TCICEN_AB"));
    EXPECT_EQ(E::NazevPopisu(QStringLiteral("ab")), QStringLiteral("CICEN_AB_Import"));
    EXPECT_EQ(E::NazevC2K(QStringLiteral("ab")), QStringLiteral("CICEN_AB_Kod_C2K"));
    EXPECT_EQ(E::NazevK2C(QStringLiteral("ab")), QStringLiteral("CICEN_AB_Kod_K2C"));
    // The eight fixed columns come first in each external list; a user's own columns are appended
    // behind them.
    std::vector<E::TSloupec> sloupce = E::PevneSloupce();
    ASSERT_EQ(E::Nazvy(sloupce),
              QStringList({"KOD_PRODU_CICEN", "NAZEV_PRODU_CICEN", "CENA_NAKUP_CICEN", "CENA_DOPOR_CICEN",
                           "CENA_PRODEJ_CICEN", "MER_JED_CICEN", "BALENI_CICEN", "MIN_ODBER_CICEN"}));
    // The list is cut to code and name and gets one column with a backquote in its name, which
    // must come out doubled. The three constraints are fixed text: the index on CENA_NAKUP_CICEN
    // is there although that column was cut, so this statement is only compared and never run.
    sloupce.resize(2);
    sloupce.push_back({QStringLiteral("POZN`X"), QStringLiteral("CHAR(12)")});
    EXPECT_EQ(E::SqlZalozTabulku(QStringLiteral("Ab"), sloupce),
              QStringLiteral("DROP IF EXISTS TABLE TCICEN_AB;\r\nCREATE TABLE TCICEN_AB(\r\n"
                             "`KOD_PRODU_CICEN` CHAR(20), \r\n`NAZEV_PRODU_CICEN` CHAR(64) IGNORE_CASE, \r\n"
                             "`POZN``X` CHAR(12), \r\n"
                             "CONSTRAINT `IDX_KOD_PRODU_CICEN_AB` PRIMARY KEY(`KOD_PRODU_CICEN`),\r\n"
                             "CONSTRAINT `IDX_NAZEV_PRODU_CICEN_AB` INDEX(`NAZEV_PRODU_CICEN`),\r\n"
                             "CONSTRAINT `IDX_CENA_NAKUP_CICEN_AB` INDEX(`CENA_NAKUP_CICEN`) );"));
    // Each DROP tolerates a missing object, so a definition that was made only in part can still
    // be cancelled.
    EXPECT_EQ(E::SqlZrusDefinici(QStringLiteral("Ab")),
              QStringLiteral("DROP IF EXISTS TABLE TCICEN_AB;\r\nDROP IF EXISTS PROCEDURE CICEN_AB_Kod_C2K;\r\n"
                             "DROP IF EXISTS PROCEDURE CICEN_AB_Kod_K2C;\r\n"
                             "DROP IF EXISTS FRONT_OBJECT CICEN_AB_Import IN CATEG_PGMSRC;"));
    // List 7, supplier 9. The supplier's code is looked up in TPROCI to find the product; min
    // picks one if several products carry the code and gives null if none does. From the product
    // follow the item in the list and its present price. The outer select turns these computed
    // values into plain columns, which the filters below refer to by name.
    EXPECT_EQ(E::SqlRadky(QStringLiteral("Ab"), 7, 9),
              QStringLiteral("SELECT * FROM (SELECT `TCICEN_AB`.*, (SELECT min(ID_PRODU_PROCI) from TPROCI where IDENT_PROCI = "
                             "KOD_PRODU_CICEN and ID_SUBJC_PROCI = 9 ) AS ID_PRODU, (SELECT ID_CNNOB FROM TCNNOB WHERE "
                             "ID_PRODU_CNNOB = (SELECT min(ID_PRODU_PROCI) from TPROCI where IDENT_PROCI = "
                             "KOD_PRODU_CICEN and ID_SUBJC_PROCI = 9 ) AND ID_CNNAK_CNNOB = 7) AS ID_CNNOB, "
                             "Cen_Dej_Nak_Cenu_V_Ceniku ( (SELECT min(ID_PRODU_PROCI) from TPROCI where IDENT_PROCI "
                             "= KOD_PRODU_CICEN and ID_SUBJC_PROCI = 9 ), 7 ) AS CENA_CISTA_NAK_CNNOC from `TCICEN_AB`) R"));
    EXPECT_TRUE(E::VychoziK2C(QStringLiteral("ab")).startsWith(
        QStringLiteral("FUNCTION `Cicen_AB_kod_k2c`( IN LumraKod Char(20) ) RETURNS Char(20);\r\nBEGIN\r\n")));
    // The routine is first made as an empty placeholder and filed in its folder; its real text is
    // written afterwards by a separate update.
    EXPECT_EQ(E::SqlZalozKonverzi(QStringLiteral("ab"), QStringLiteral("CICEN_AB_Kod_K2C")),
              QStringLiteral("CREATE IF NOT EXISTS PROCEDURE CICEN_AB_Kod_K2C();\r\nUPDATE OBJTAB SET FOLDER_NAME=\"CENIKY\" "
                             "WHERE OBJ_NAME =\"CICEN_AB_Kod_K2C\" AND CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"));
    // Only the list's own conversions are written.
    EXPECT_THROW(E::PrikazUlozKonverzi(QStringLiteral("ab"), QStringLiteral("Kontrola_Komponent"), QString()), Exception);
    // The quotation mark in the code never shows up in the statement: the value travels as the
    // argument Kod, and only the routine's name is built from the list's code.
    EXPECT_EQ(E::DotazKodLumra(QStringLiteral("ab"), QStringLiteral("X\"1")).Sql,
              QStringLiteral("SET :Result = CICEN_AB_Kod_C2K(:<Kod)"));
    EXPECT_EQ(E::SqlRefrCeny(true), QStringLiteral("CALL U_Cicen_Refr_Ceny_Produktu(:<CiziKodProduktu, :<IdCeniku, :<DtPlatOd)"));
    // The code is checked on saving too, not just when a name is built from it: a blank inside is
    // refused.
    EXPECT_THROW(E::PrikazUlozUdaje(1, QStringLiteral("A B"), QString(), QDateTime()), Exception);
    // The column name becomes part of the statement, so anything but a plain known column throws.
    EXPECT_THROW(E::DotazUdaj(1, "ID_CNNAK; DROP TABLE TCNNAK"), Exception);
    // Filters are numbered 0 to 4, and 0 means all rows. Filter 3 keeps rows already in the
    // purchase list whose price there differs from the supplier's file.
    EXPECT_EQ(E::Filtr(0), QString());
    EXPECT_EQ(E::Filtr(3), QStringLiteral("ID_CNNOB <> NULL and CENA_CISTA_NAK_CNNOC <> CENA_NAKUP_CICEN"));
    EXPECT_EQ(E::NazvyFiltru.size(), 5);

    // Empty, with a digit, with other signs, with an accented letter, and 21 letters long. The
    // table name answers such a code with an empty string, while the builders of statements throw,
    // so no statement with half a name can be made.
    for (const char* kod : {"", "A1", "A;DROP TABLE TOBJCT", "Ž", "ABCDEFGHIJKLMNOPQRSTU"}) {
        EXPECT_EQ(E::NazevTabulky(QString::fromUtf8(kod)), QString()) << kod;
        EXPECT_THROW(E::SqlZalozTabulku(QString::fromUtf8(kod), E::PevneSloupce()), Exception) << kod;
        EXPECT_THROW(E::SqlZrusDefinici(QString::fromUtf8(kod)), Exception) << kod;
        EXPECT_THROW(E::SqlRadky(QString::fromUtf8(kod), 1, 1), Exception) << kod;
        EXPECT_THROW(E::VychoziC2K(QString::fromUtf8(kod)), Exception) << kod;
    }
    // A zero length, a type not offered, and valid types followed by more text. The whole type
    // text has to match, not just its beginning.
    for (const char* typ : {"CHAR(0)", "TEXT", "INT); DROP TABLE TOBJCT; --", "CHAR(20) NOT NULL"}) {
        EXPECT_THROW(E::SqlZalozTabulku(QStringLiteral("A"), {{QStringLiteral("X"), QString::fromUtf8(typ)}}), Exception)
            << typ;
    }
}

// Common ground of the price list cases. The expected amounts rest on what SetUp stores: the
// toner's planned purchase price is 100, and one EUR is 25 CZK from 2020 and 20 CZK from the
// server's today. So 100 CZK is proposed as 4 EUR for an older date and as 5 EUR for today.
class CenikNakTest : public ProhlizeceTest {
protected:
    void SetUp() override
    {
        ProhlizeceTest::SetUp();
        // The stock classes are registered before signing in and before any viewer or frame of
        // theirs is made.
        RegistrujSklad();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // A new supplier is created for each case, so product codes stored for him by earlier
        // cases cannot be found under his id. The lists' items are cleared separately by name,
        // hence every list in these cases has a name starting with "Ceník Beta".
        dodavatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Papírna Beta')");
        toner = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'TON-01'");
        papir = Hodnota("SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = 'PAP-A4'");
        // The lists of the cases before are left empty.
        Pg(QStringLiteral("DELETE FROM TCNNOB WHERE ID_CNNAK_CNNOB IN (SELECT ID_OBJCT FROM TOBJCT "
                          "WHERE NAZEV_OBJCT LIKE 'Ceník Beta%');"
                          "UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = 100 WHERE ID_PRODU = %1;"
                          "DELETE FROM TKURZY WHERE MENA_KURZY = 'EUR';"
                          "INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY) VALUES "
                          "('EUR', date '2020-01-01', 25), ('EUR', Curr_Lumra_Date(), 20)")
               .arg(toner));
    }
    // A list of the supplier valid from the date ("today" for today).
    QString NovyCenik(const char* nazev, const char* mena, const char* od)
    {
        const QString id = Hodnota("SELECT CREATE_OBJCT('OBDMSMCN', $1, NULL, "
                                   "Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))",
                                   {QString::fromUtf8(nazev)});
        // The word "today" becomes the server's own date function, so the start agrees with the
        // exchange rate stored for the same function, even if the client's clock shows another
        // day.
        const QString zacatek = QLatin1String(od) == QLatin1String("today") ? QStringLiteral("Curr_Lumra_Date()")
                                                                             : QStringLiteral("timestamp '%1'").arg(QLatin1String(od));
        // An empty currency is stored as NULL, which the frames and dialogs show as the home
        // currency CZK. The start is inserted as an SQL expression and therefore carries its own
        // quotes.
        Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1, MENA_SMLOU = %2, DAT_START_SMLOU = %3 "
                          "WHERE ID_SMLOU = %4")
               .arg(dodavatel, *mena ? QStringLiteral("'%1'").arg(QLatin1String(mena)) : QStringLiteral("NULL"),
                    zacatek, id));
        return id;
    }
    // Prices of the product in the list: the item's prices by start ("od
    // net"), one line each.
    QString Ceny(const QString& cenik, const QString& produkt)
    {
        // Gives for example "2026-01-01 00:00 90;2026-03-05 00:00 92.5": prices in order of their
        // start, trailing zeros cut off by trim_scale. A product without prices, or not in the
        // list at all, gives an empty string, never null.
        return Hodnota("SELECT coalesce(string_agg(to_char(DT_START_CNNOC, 'YYYY-MM-DD HH24:MI') || ' ' || "
                       "trim_scale(CENA_CISTA_NAK_CNNOC), ';' ORDER BY DT_START_CNNOC), '') FROM TCNNOC "
                       "JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC WHERE ID_CNNAK_CNNOB = $1 AND ID_PRODU_CNNOB = $2",
                       {cenik, produkt});
    }
    QString Polozek(const QString& cenik)
    {
        // Counts the items, not their prices, so a product with three prices still counts as "1".
        return Hodnota("SELECT count(*) FROM TCNNOB WHERE ID_CNNAK_CNNOB = $1", {cenik});
    }
    // Writes the rows directly, past the application's own checks. An item that exists is left
    // alone by ON CONFLICT, so calling this again for the same product adds another price to the
    // same item. The start is an SQL expression, such as "timestamp '2026-01-01'" or
    // "Curr_Lumra_Date() - 1".
    void Vloz(const QString& cenik, const QString& produkt, const char* od, const char* cena)
    {
        Pg(QStringLiteral("INSERT INTO TCNNOB (ID_CNNAK_CNNOB, ID_PRODU_CNNOB) VALUES (%1, %2) ON CONFLICT DO NOTHING;"
                          "INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC) SELECT ID_CNNOB, %3, %4 "
                          "FROM TCNNOB WHERE ID_CNNAK_CNNOB = %1 AND ID_PRODU_CNNOB = %2")
               .arg(cenik, produkt, QLatin1String(od), QLatin1String(cena)));
    }
    TKDatObjekt Objekt(const QString& id)
    {
        TKDatObjekt objekt;
        // A fatal assertion cannot be used in a function that returns a value, so a failed lookup
        // is reported here and an unfilled object goes back to the case.
        EXPECT_TRUE(objekt.Stabilizuj(id));
        return objekt;
    }
    bool Povoleno(TFrameCenikNakupProdukty& ramec, const char* akce) { return ramec.Akce(akce)->isEnabled(); }
    // Everybody may change the branch's application (make and drop its
    // tables and routines), or nobody but its owner again.
    static void PravoMenitAplikaci(bool dat)
    {
        // The right concerns the schema of the branch and goes to PUBLIC, so it holds for whoever
        // is signed in. Other cases share the branch, which is why each grant has to be followed
        // by a withdrawal.
        Pg(QStringLiteral("%1 CREATE ON SCHEMA \"%2\" %3 PUBLIC")
               .arg(dat ? QStringLiteral("GRANT") : QStringLiteral("REVOKE"), Hodnota("SELECT current_schema()"),
                    dat ? QStringLiteral("TO") : QStringLiteral("FROM")));
    }
    // As the user types it.
    static void Napis(TKEdit* edit, const char* text)
    {
        // setText clears the edit's modified flag, so the flag is set after it. In the other order
        // the text would look like one put there by the program.
        edit->setText(QString::fromUtf8(text));
        edit->setModified(true);
    }

    QString dodavatel;
    QString toner;
    QString papir;
};

} // namespace

TEST_F(CenikNakTest, TheServerKeepsAProductOnceAndItsPricesGoWithIt)
{
    // No currency, so the prices below are in CZK.
    const QString cenik = NovyCenik("Ceník Beta", "", "2026-01-01");
    // The supplier is the list's relation 165 too, and follows the partner.
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_A_VAZBY::text, ',') FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 165",
                      {cenik}),
              dodavatel);
    TKSQLConnection& session = Session();
    // Net price 90, no gross price, recommended price 150, valid from 1 February at 10:00. The
    // time of day is kept by this route.
    const TCenaNakupu cena{Currency::FromInteger(90), std::nullopt, Currency::FromInteger(150),
                           QDateTime(QDate(2026, 2, 1), QTime(10, 0))};
    KCenikNak::VlozDoCeniku(session, cenik, toner, cena);
    // A second insert of the product is refused and leaves nothing of it.
    EXPECT_THROW(KCenikNak::VlozDoCeniku(session, cenik, toner, cena), std::exception);
    // The refused insert may leave neither a second item nor a second price on the first one, so
    // both are checked.
    EXPECT_EQ(Polozek(cenik), QStringLiteral("1"));
    EXPECT_EQ(Ceny(cenik, toner), QStringLiteral("2026-02-01 10:00 90"));
    // The gross price left out is the net one; the user is the server's.
    EXPECT_EQ(Hodnota("SELECT trim_scale(CENA_HRUBA_NAK_CNNOC) || '/' || (ID_USER_CNNOC IS NOT NULL) FROM TCNNOC "
                      "JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC WHERE ID_CNNAK_CNNOB = $1",
                      {cenik}),
              QStringLiteral("90/true"));
    // A second price for the same item, so the first one gets an end and there is something to
    // choose from by date.
    Vloz(cenik, toner, "timestamp '2026-05-01'", "95");
    // A price ends where the next starts; the omitted arguments mean the
    // net price now, "DPC" the recommended one.
    EXPECT_EQ(Hodnota("SELECT string_agg(coalesce(Platnost_nakceny_produ_do(ID_CNNOB_CNNOC, DT_START_CNNOC)::text, '-'), "
                      "';' ORDER BY DT_START_CNNOC) FROM TCNNOC JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC "
                      "WHERE ID_CNNAK_CNNOB = $1",
                      {cenik}),
              QStringLiteral("2026-05-01 00:00:00;-"));
    // Expected 95/150/0. With the moment left out the later price applies; 1 March falls between
    // the two, so the recommended price of the first is found; 15 January comes before any price
    // and gives 0, not null.
    EXPECT_EQ(Hodnota("SELECT trim_scale(Cen_dej_nak_cenik_cenu($1, $2)) || '/' || "
                      "trim_scale(Cen_dej_nak_cenik_cenu($1, $2, 'DPC', NULL, timestamp '2026-03-01')) || '/' || "
                      "trim_scale(Cen_dej_nak_cenik_cenu($1, $2, 'NAK', NULL, timestamp '2026-01-15'))",
                      {toner, cenik}),
              QStringLiteral("95/150/0"));
    // The search the other way round: from product and supplier to the list that holds the
    // product.
    EXPECT_EQ(Hodnota("SELECT Cen_dej_nak_cenik($1, $2)", {toner, dodavatel}), cenik);
    // Deleting the item takes its prices along.
    const QString polozka = Hodnota("SELECT ID_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = $1", {cenik});
    // The item's id was read beforehand, because once the item is gone its prices could no longer
    // be found through it.
    const TKDotaz smaz = KCenikNak::PrikazSmazProdukt(cenik, toner);
    session.ProvedSQL(smaz.Sql, smaz.Args);
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNNOC WHERE ID_CNNOB_CNNOC = $1", {polozka}), QStringLiteral("0"));
    // Another partner moves the relation.
    const QString jiny = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Papírna Gama')");
    // Only the partner on the contract is changed here; that the relation moves along is the
    // server's doing.
    Pg(QStringLiteral("UPDATE TSMLOU SET ID_SML_PARTNER_SMLOU = %1 WHERE ID_SMLOU = %2").arg(jiny, cenik));
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_A_VAZBY::text, ',') FROM TVAZBY WHERE ID_B_VAZBY = $1 AND ID_ROLES_VAZBY = 165",
                      {cenik}),
              jiny);
}

// An external list made by its statements on the server, its file loaded,
// its rows shown against the purchase list and filtered, and the whole
// definition cancelled again.
TEST_F(CenikNakTest, AnExternalListIsMadeLoadedComparedAndCancelled)
{
    namespace E = KCenikNakExterni;
    const QString cenik = NovyCenik("Ceník Beta externí", "", "2026-01-01");
    TKSQLConnection& session = Session();
    std::vector<E::TSloupec> sloupce = E::PevneSloupce();
    // One column beyond the fixed ones, to see it carried through the table, the import
    // description and the load.
    sloupce.push_back({QStringLiteral("POZNAMKA"), QStringLiteral("CHAR(12)")});
    // Only who may change the application makes the table.
    EXPECT_THROW(session.SQLExecute(E::SqlZalozTabulku(QStringLiteral("Bx"), sloupce)), std::exception);
    // The refused statement must not leave the table behind, or the creation further down would
    // prove nothing.
    EXPECT_FALSE(session.ExistujeWbObjekt(QStringLiteral("TCICEN_BX"), 0));
    PravoMenitAplikaci(true);
    // A guard for the end of the scope: the deleter withdraws the right even when a fatal
    // assertion leaves the case early. The pointer serves only to be non-null, since unique_ptr
    // does not call its deleter for null.
    const std::unique_ptr<void, std::function<void(void*)>> odeber(&session, [](void*) { PravoMenitAplikaci(false); });
    session.SQLExecute(E::SqlZalozTabulku(QStringLiteral("Bx"), sloupce));
    EXPECT_TRUE(session.ExistujeWbObjekt(QStringLiteral("TCICEN_BX"), 0));
    // The description needs two steps: this makes the object in the catalogue, and SqlUlozPopis
    // further down writes its text.
    session.SQLExecute(E::SqlZalozPopis(QStringLiteral("Bx")));
    QTemporaryDir adresar;
    const QString soubor = adresar.filePath(QStringLiteral("beta.csv"));
    // The description ties the file to the table and names the target columns in the order of the
    // file, so the list of columns must be the one the table was made with.
    const TPopisImportu popis = NovyPopisImportu(TTypImportu::Csv, soubor, E::NazevTabulky(QStringLiteral("Bx")),
                                                 E::Nazvy(sloupce));
    session.ProvedSQL(E::SqlUlozPopis(QStringLiteral("Bx")), {SQLArgText(QStringLiteral("Definice"),
                                                                         TextPopisuImportu(popis))});
    EXPECT_TRUE(session.ExistujeWbObjekt(QStringLiteral("CICEN_BX_Import"), 4));
    EXPECT_EQ(Hodnota("SELECT DEFIN || '|' || FOLDER_NAME FROM OBJTAB WHERE OBJ_NAME = 'CICEN_BX_Import'"),
              TextPopisuImportu(popis) + QStringLiteral("|CENIKY"));

    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is written in code page 1250 and the prices use a decimal comma. The first line
    // holds headings, which is why the four lines load as three rows.
    f.write(UnicodeToCp1250(QStringLiteral("Kód;Název;Cena;;;;;;Pozn\r\nT-1;Toner;99,5;;;ks;;;\r\n"
                                           "T-2;Toner stejný;95;;;;;;\r\nX-2;Neznámý;3;;;;;;nový\r\n")));
    f.close();
    const TKDotaz popisDotaz = E::DotazPopis(QStringLiteral("Bx"));
    // The import runs from the description read back from the server, not from the one in memory,
    // so storing and parsing it are covered too.
    const QString ulozeny = PrvniText(&session, popisDotaz.Sql, popisDotaz.Args);
    EXPECT_EQ(ulozeny, TextPopisuImportu(popis));
    EXPECT_EQ(NactiImport(session, CtiPopisImportu(QStringLiteral("D"), ulozeny), soubor), 3);
    // T-1 becomes the supplier's code of the toner and T-2 that of the paper. X-2 stays unknown,
    // so all three kinds of rows are present.
    Pg(QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, IDENT_PROCI, ID_SUBJC_PROCI) VALUES (%1, 'T-1', %3), "
                      "(%2, 'T-2', %3)")
           .arg(toner, papir, dodavatel));
    // Both products cost 95 in the purchase list, while the file says 99.5 for T-1 and 95 for T-2:
    // one price changed, one equal.
    Vloz(cenik, toner, "timestamp '2026-01-01'", "95");
    Vloz(cenik, papir, "timestamp '2026-01-01'", "95");

    TSQLQuovaDataSet radky;
    radky.SetConnection(&session);
    radky.SetReadOnly(true);
    radky.SetCommandText(E::SqlRadky(QStringLiteral("Bx"), cenik.toLongLong(), dodavatel.toLongLong()));
    radky.Open();
    // One entry per row: the code, then C when the product has an item in the list or a dash when
    // not, then its price in the list. "T-1 C95" is in the list at 95; "X-2 -" has neither item
    // nor price.
    const auto obsah = [&] {
        QStringList r;
        for (radky.First(); !radky.Eof(); radky.Next())
            r << radky.FieldByName(QStringLiteral("KOD_PRODU_CICEN"))->AsString() + u' '
                     + (radky.FieldByName(QStringLiteral("ID_CNNOB"))->IsNull() ? u'-' : u'C')
                     + radky.FieldByName(QStringLiteral("CENA_CISTA_NAK_CNNOC"))->AsString();
        return r.join(u',');
    };
    EXPECT_EQ(obsah(), QStringLiteral("T-1 C95,T-2 C95,X-2 -"));
    // The expected rows per filter number. Filter 3 keeps T-1 alone, as 99.5 differs from 95 while
    // T-2 agrees; filter 4 keeps X-2, the one row without a product.
    const struct {
        int Filtr;
        const char* Radky;
    } filtry[] = {{0, "T-1 C95,T-2 C95,X-2 -"}, {1, "T-1 C95,T-2 C95"}, {2, "T-1 C95,T-2 C95"}, {3, "T-1 C95"},
                  {4, "X-2 -"}};
    for (const auto& fi : filtry) {
        radky.SetFilter(E::Filtr(fi.Filtr));
        // Filtering is switched on only with an expression at hand; number 0 has none and
        // therefore shows all rows.
        radky.SetFilteredValue(!radky.Filter().isEmpty());
        EXPECT_EQ(obsah(), QString::fromUtf8(fi.Radky)) << fi.Filtr;
    }
    // The rows are released before the table under them is dropped at the end of the case.
    radky.Close();

    // The conversions as a new list gets them: a placeholder routine each,
    // then its default text, which returns the code unchanged.
    for (const auto& [nazev, text] : {std::pair{E::NazevC2K(QStringLiteral("Bx")), E::VychoziC2K(QStringLiteral("Bx"))},
                                      std::pair{E::NazevK2C(QStringLiteral("Bx")), E::VychoziK2C(QStringLiteral("Bx"))}}) {
        // The placeholder gives the catalogue a row for the routine; the update that follows finds
        // it by name and would change nothing without it.
        session.SQLExecute(QStringLiteral("CREATE IF NOT EXISTS PROCEDURE %1();").arg(nazev));
        session.ProvedSQL(QStringLiteral("UPDATE OBJTAB SET DEFIN = :<Definice WHERE OBJ_NAME = :<Jmeno AND "
                                         "CATEGORY=CHR(CATEG_PROC) AND APL_UUID = SCHEMA_UUID(\"\")"),
                          {SQLArgText(QStringLiteral("Definice"), text), SQLArgText(QStringLiteral("Jmeno"), nazev)});
    }
    // The call shows that writing the text into the catalogue really made a working routine, and
    // that the default one hands the code back as it came.
    EXPECT_EQ(session.DejSQLStr(QStringLiteral("SET :Result = CICEN_BX_Kod_C2K(\"T-1\")")), QStringLiteral("T-1"));

    session.SQLExecute(E::SqlZrusDefinici(QStringLiteral("Bx")));
    // One statement has to take away all four objects: both conversions, the table and the
    // description.
    EXPECT_FALSE(session.ExistujeWbObjekt(E::NazevC2K(QStringLiteral("Bx")), 16));
    EXPECT_FALSE(session.ExistujeWbObjekt(E::NazevK2C(QStringLiteral("Bx")), 16));
    EXPECT_FALSE(session.ExistujeWbObjekt(QStringLiteral("TCICEN_BX"), 0));
    EXPECT_FALSE(session.ExistujeWbObjekt(QStringLiteral("CICEN_BX_Import"), 4));
}

// The external list through its frame and dialogs: the code saved first,
// the definition counting only once its description was saved in the
// editor, the file loaded, products made from the rows that have none,
// prices put into the list; a failing conversion and a failed cancel are
// told and change nothing.
TEST_F(CenikNakTest, TheFrameDefinesLoadsAndCancelsAnExternalList)
{
    const QString id = NovyCenik("Ceník Beta rámec", "", "2026-01-01");
    PravoMenitAplikaci(true);
    // Withdraws the right on every way out of the case. The pointer to the fixture is only a
    // non-null value that makes the deleter run.
    const std::unique_ptr<void, std::function<void(void*)>> odeber(this, [](void*) { PravoMenitAplikaci(false); });
    // Declared before the frame that gets its address, so it is destroyed after the frame.
    const TKDatObjekt cenik = Objekt(id);
    TFrameCenikNakExterni ramec;
    ramec.SetCenik(&cenik);
    EXPECT_FALSE(ramec.TabulkaExistuje());
    VymazZpravy();
    // The names of the table and routines are built from the list's code, so without a saved code
    // there is nothing to define and the frame only says so.
    ramec.ActExtCenikZalozitExecute();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Není zadán kód externího ceníku")));
    ramec.ActEditExecute();
    ramec.EdKod()->setText(QStringLiteral("FR"));
    // This date comes back near the end of the case: a price taken over from the file starts on
    // it, not on the list's own start of 1 January.
    ramec.DtPickPlatCicen()->setDateTime(QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    ramec.ActPostExecute();
    EXPECT_EQ(Hodnota("SELECT KOD_CICEN_CNNAK || ' ' || DT_PLAT_CICEN_CNNAK::date FROM TCNNAK WHERE ID_CNNAK = $1", {id}),
              QStringLiteral("FR 2026-02-01"))
        << Zpravy().join(u'\n').toStdString();

    QTemporaryDir adresar;
    // The extension is in capitals on purpose. Together with the "all files" filter chosen in the
    // file dialog, it leaves the extension to decide the type whatever its case.
    const QString soubor = adresar.filePath(QStringLiteral("beta.CSV"));
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // T-1 belongs to a known product, N-1 has all the columns filled, and N-2 has a price but
    // neither recommended price nor package. The differences are what the later checks read.
    f.write(UnicodeToCp1250(QStringLiteral("Kód;Název;Cena;Dop;Prod;MJ;Bal;Min\r\nT-1;Toner;99,5;;;ks;;\r\n"
                                           "N-1;Nový papír;12;15;20;bal;5;2\r\nN-2;Nová obálka;1,5;;;ks;;\r\n")));
    f.close();
    Pg(QStringLiteral("INSERT INTO TPROCI (ID_PRODU_PROCI, IDENT_PROCI, ID_SUBJC_PROCI) VALUES (%1, 'T-1', %2)")
           .arg(toner, dodavatel));
    // The file under "all files" by its extension; the editor left without
    // saving, then saved.
    int editor = 0;
    // Called for every dialog the runner shows, so it tells them apart by type. The file dialog
    // gets the file each time; the description editor is counted and saved only at its second
    // showing.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<QFileDialog*>(&okno)) {
            d->selectNameFilter(FiltrySouboruImportu().constLast());
            d->selectFile(soubor);
        }
        auto* e = qobject_cast<TFormDialogPopisImportu*>(&okno);
        if (e && ++editor == 2) {
            EXPECT_EQ(e->EdSoubor()->text(), soubor);
            EXPECT_TRUE(e->BtnUlozitClick());
        }
    };
    {
        TFormDialogNovyExtCenik dialog;
        dialog.SetKodCeniku(QStringLiteral("FR"));
        // Only the columns after the fixed ones are the user's.
        dialog.ListViewFlds()->setCurrentItem(dialog.ListViewFlds()->topLevelItem(3));
        // A fixed column such as the recommended price can be neither changed nor deleted.
        EXPECT_FALSE(dialog.Akce("ActFieldsEdit")->isEnabled());
        EXPECT_FALSE(dialog.Akce("ActFieldsDelete")->isEnabled());
        // A column begun and cancelled leaves the eight fixed ones.
        dialog.ActFieldsInsExecute();
        dialog.ActFieldsCancelExecute();
        EXPECT_EQ(dialog.Sloupce().size(), 8u);
        // The code column is an exception among the fixed ones as its length may be set; the 24
        // given here is looked for in the real table further down.
        dialog.ListViewFlds()->setCurrentItem(dialog.ListViewFlds()->topLevelItem(0));
        dialog.ActFieldsEditExecute();
        dialog.SpinDelka()->setValue(24);
        dialog.ActFieldsSaveExecute();
        EXPECT_EQ(dialog.Sloupce()[0].Typ, QStringLiteral("CHAR(24)"));
        // The answers are used up in the order the windows come: first the file dialog is
        // confirmed, then the editor is closed without saving.
        runner->Odpovez(mrOk);
        runner->Odpovez(mrCancel);
        VymazZpravy();
        EXPECT_FALSE(dialog.BtnZalozitClick());
        EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Popis převodu dat nebyl uložen - import nelze provést")))
            << Zpravy().join(u'\n').toStdString();
        // The table was made before the description was refused, and it stays. A second attempt
        // works all the same, because the creating statement begins by dropping the table if it
        // exists.
        EXPECT_TRUE(Session().ExistujeWbObjekt(QStringLiteral("TCICEN_FR"), 0));
        runner->Odpovez(mrOk);
        runner->Odpovez(mrOk);
        EXPECT_TRUE(dialog.BtnZalozitClick()) << Zpravy().join(u'\n').toStdString();
    }
    // The handler is removed so that the dialogs of the next steps are not answered by it.
    runner->OnZobrazeno = nullptr;
    // The server keeps the names in lower case, so the catalogue has to be asked that way.
    EXPECT_EQ(Hodnota("SELECT character_maximum_length FROM information_schema.columns WHERE table_schema = "
                      "current_schema() AND table_name = 'tcicen_fr' AND column_name = 'kod_produ_cicen'"),
              QStringLiteral("24"));
    // Row security as every table of the branch: the rights check of each
    // upgrade step refuses a table without it.
    EXPECT_EQ(Hodnota("SELECT relrowsecurity::text FROM pg_class WHERE oid = 'tcicen_fr'::regclass"),
              QStringLiteral("true"));
    // The frame takes the dialog's OK: both conversions made, the rows loaded.
    runner->Odpovez(mrOk);
    // The definition itself is complete already; with the dialog confirmed, the frame adds the two
    // conversions and notices that table and description exist.
    ramec.ActExtCenikZalozitExecute();
    EXPECT_TRUE(ramec.TabulkaExistuje() && ramec.PopisExistuje());
    EXPECT_TRUE(Session().ExistujeWbObjekt(QStringLiteral("CICEN_FR_Kod_K2C"), 16)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT DEFIN FROM OBJTAB WHERE OBJ_NAME = 'CICEN_FR_Kod_C2K'"),
              KCenikNakExterni::VychoziC2K(QStringLiteral("FR")));
    // The load asks first, and without an answer in the queue it would not run.
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActExtCenikRefreshExecute();
    ASSERT_TRUE(ramec.QueExtCenik()->Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec.QueExtCenik()->RecordCount(), 3);
    // N-1 and N-2 remain, since T-1 already leads to the toner.
    ramec.NastavFiltr(4);
    EXPECT_EQ(ramec.QueExtCenik()->RecordCount(), 2);
    ramec.NastavFiltr(0);
    // The check compiles each text and keeps none; cancel reads them back.
    ramec.ActEditExecute();
    // The closing bracket after CiziKod is missing, so this text cannot compile, while the other
    // conversion is still sound.
    ramec.MemoC2K()->setPlainText(QStringLiteral("FUNCTION `Cicen_FR_kod_c2k`( IN CiziKod Char(20) ) RETURNS Char(20);\n"
                                                 "BEGIN\n  Return(CiziKod;\nEND"));
    VymazZpravy();
    ramec.ActCompileExecute();
    const QString kontrola = Zpravy().join(u'\n');
    // Both texts are checked even though the first one fails, and each gets its own message. The
    // fault in C2K must not hide the result for K2C.
    EXPECT_TRUE(kontrola.contains(QStringLiteral("C2K: ")) && kontrola.contains(QStringLiteral("K2C - v pořádku"))
                && !kontrola.contains(QStringLiteral("C2K - v pořádku")))
        << kontrola.toStdString();
    ramec.ActCancelExecute();
    EXPECT_FALSE(ramec.MemoC2K()->toPlainText().contains(QStringLiteral("Return(CiziKod;")));

    // Products: no template of the class yet, then one; the row with a
    // product is passed over.
    const QString trida = Hodnota("SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {papir});
    // When the class dialog appears, the class of the paper is chosen in it, the product that
    // later serves as the template.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<TFormDialogVyberTridu*>(&okno))
            d->TreeTridy()->SelectKodTridy(trida);
    };
    // Makes products from all rows at once: the question is answered yes and the class dialog
    // confirmed. Messages are cleared just before the action, so what a check finds afterwards
    // comes from this run.
    const auto vytvorVse = [&] {
        ramec.GridExtCenik()->selectAll();
        dialog->Odpovedi.push_back(mrYes);
        runner->Odpovez(mrOk);
        VymazZpravy();
        ramec.ActECZazn2ProdExecute();
    };
    // The suite's branch is shared: its templates and products come back.
    const QString sablony = Hodnota("SELECT coalesce(string_agg(ID_OBJCT::text, ','), '0') FROM TOBJCT "
                                    "WHERE SABLONA_OBJCT AND TRIDA_OBJCT LIKE 'OBPD%'");
    // Puts the shared branch back however the case ends: the paper's template entry goes, the
    // template flags return to exactly the set noted before, and the products made under codes
    // "N-" are deleted. The variables are captured by reference and are declared earlier, so they
    // still exist when this runs.
    const std::unique_ptr<void, std::function<void(void*)>> uklid(this, [&](void*) {
        Pg(QStringLiteral("DELETE FROM TSABLO WHERE ID_SABLO = %1;"
                          "UPDATE TOBJCT SET SABLONA_OBJCT = (ID_OBJCT IN (%2)) WHERE ID_OBJCT IN (%1, %2);"
                          "DELETE FROM TOBJCT WHERE ID_OBJCT IN (SELECT ID_PRODU_PROCI FROM TPROCI "
                          "WHERE ID_SUBJC_PROCI = %3 AND IDENT_PROCI LIKE 'N-%')")
               .arg(papir, sablony, dodavatel));
    });
    // No product class has a template from here on, which the first run over all rows needs for
    // its refusal. An empty set was noted as 0, so the list in brackets is never empty.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = false WHERE ID_OBJCT IN (%1)").arg(sablony));
    // One row opens a new product filled from the row: left unsaved it
    // makes nothing, saved it is the supplier's product of that code.
    ASSERT_TRUE(ramec.QueExtCenik()->Locate(QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("N-1"), {}));
    // With nothing selected the action works on the current row, N-1, and opens the product's
    // viewer instead of making products in bulk.
    ramec.GridExtCenik()->clearSelection();
    const TKDotaz seznamy = KUlozeniProduktu::DotazPocetNakupnichCeniku(dodavatel);
    // After a save the product is offered to each purchase list of the supplier. Their number is
    // asked beforehand, because each offer is a dialog that needs its answer in the queue.
    const int nabidek = Session().DejSQLInt(seznamy.Sql, 0, seznamy.Args);
    QString vyplneno;
    // The supplier's lists offered after the save, with the recommended
    // price proposed in each.
    QStringList doporucene;
    // First the new product is thrown away, then it is saved, so the same checks show both that
    // nothing and that everything was stored.
    for (const bool ulozit : {false, true}) {
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* d = qobject_cast<TFormDialogVyberTridu*>(&okno))
                d->TreeTridy()->SelectKodTridy(QStringLiteral("OBPDSKHM"));
            // Notes the currency and the proposed recommended price of each offered list, for
            // example "CZK 15". The first pass adds nothing here, as a cancelled product is
            // offered to no list.
            if (auto* v = qobject_cast<TFormVlozProduktDoCenNakup*>(&okno))
                doporucene << v->Mena() + u' ' + QString::number(v->EdCenaDoporuc()->UserValue().toDouble());
            auto* p = qobject_cast<TFmViewProdukt*>(&okno);
            if (!p)
                return;
            TDataSet* que = p->QueObjekt();
            // The viewer reaches its inserting state some time after it is shown, and the fields
            // are not to be read before. A failed wait leaves just this handler, not the case.
            ASSERT_TRUE(test::WaitUntil([&] { return que->State() == TDataSetState::dsInsert; }))
                << Zpravy().join(u'\n').toStdString();
            vyplneno = QStringLiteral("%1 %2 %3 %4 %5").arg(que->FieldByName(QStringLiteral("KOD_PRODU"))->AsString(),
                que->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                que->FieldByName(QStringLiteral("MER_JED_PRODU"))->AsString(),
                que->FieldByName(QStringLiteral("CENA_PREDP_NAK_PRODU"))->AsString(),
                que->FieldByName(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"))->AsString() == dodavatel
                    ? QStringLiteral("dodavatel") : QStringLiteral("jiný"));
            if (ulozit) {
                // The kind asks the product's number.
                interaction->AnswerInput(true, QStringLiteral("EXT-N-1"));
                // The viewer is saved by its own action, so the number asked for by the product's
                // kind is answered from the queue set just before.
                p->Akce().ActSaveObjekt->trigger();
            }
            else
                p->Akce().ActCancelObjekt->trigger();
        };
        // The queue follows the order of windows: the class dialog confirmed, the product's viewer
        // closed, and after a save one cancelled dialog for each list, so the product enters none
        // of them.
        runner->Odpovez(mrOk);
        runner->Odpovez(mrCancel);
        for (int i = 0; ulozit && i < nabidek; ++i)
            runner->Odpovez(mrCancel);
        VymazZpravy();
        ramec.ActECZazn2ProdExecute();
        // Code, name, unit and planned price come from the row, and the list's supplier becomes
        // the primary one.
        EXPECT_EQ(vyplneno, QStringLiteral("N-1 Nový papír bal 12 dodavatel")) << Zpravy().join(u'\n').toStdString();
        // Saved, this reads "N-1 N-1 bal 2 5": the supplier's code, the product's code, the unit,
        // the least order of 2 and the package of 5. Not saved, no row exists and the dash stands
        // for it.
        EXPECT_EQ(Hodnota("SELECT coalesce(string_agg(i.IDENT_PROCI || ' ' || p.KOD_PRODU || ' ' || i.MER_JED_PROCI || "
                          "' ' || trim_scale(i.MIN_ODBER_PROCI) || ' ' || trim_scale(i.BALENI_PROCI), ','), '-') "
                          "FROM TPROCI i JOIN TPRODU p ON p.ID_PRODU = i.ID_PRODU_PROCI "
                          "WHERE i.ID_SUBJC_PROCI = $1 AND i.IDENT_PROCI = 'N-1'", {dodavatel}),
                  ulozit ? QStringLiteral("N-1 N-1 bal 2 5") : QStringLiteral("-"))
            << Zpravy().join(u'\n').toStdString();
        // The frame has read its rows again: after the save the row knows its product, after the
        // cancel it still does not.
        EXPECT_EQ(ramec.QueExtCenik()->FieldByName(QStringLiteral("ID_PRODU"))->IsNull(), !ulozit);
    }
    // The row's recommended price, not the product's selling one (20).
    EXPECT_EQ(doporucene.size(), nabidek);
    EXPECT_TRUE(doporucene.contains(QStringLiteral("CZK 15")))
        << doporucene.join(u'|').toStdString();
    // Back to the paper's class; the handler used for the single row captured the loop's variable
    // and must not be called any more.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* d = qobject_cast<TFormDialogVyberTridu*>(&okno))
            d->TreeTridy()->SelectKodTridy(trida);
    };
    vytvorVse();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("nelze zjistit výchozí šablonu")))
        << Zpravy().join(u'\n').toStdString();
    // The paper becomes a template, so the earlier obstacle is gone, and the conversion is renamed
    // away to make the next run fail at that point instead.
    Pg(QStringLiteral("UPDATE TOBJCT SET SABLONA_OBJCT = true WHERE ID_OBJCT = %1;"
                      "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO) VALUES (%1, 'Vzor') ON CONFLICT DO NOTHING;"
                      "ALTER ROUTINE cicen_fr_kod_c2k RENAME TO cicen_fr_kod_c2k_pryc")
           .arg(papir));
    // A conversion that fails is told and makes nothing.
    vytvorVse();
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("cicen_fr_kod_c2k"))) << Zpravy().join(u'\n').toStdString();
    // Lists what exists under codes "N-" as code=product code, planned price and package, with a
    // dash for a missing package.
    const char* const vyrobene = "SELECT coalesce(string_agg(i.IDENT_PROCI || '=' || p.KOD_PRODU || ' ' || "
                                 "trim_scale(p.CENA_PREDP_NAK_PRODU) || ' ' || coalesce(trim_scale(i.BALENI_PROCI)::text, "
                                 "'-'), ',' ORDER BY i.IDENT_PROCI), '') FROM TPROCI i JOIN TPRODU p ON p.ID_PRODU = "
                                 "i.ID_PRODU_PROCI WHERE i.ID_SUBJC_PROCI = $1 AND i.IDENT_PROCI LIKE 'N-%'";
    // Just the product saved from the single row is there; the failed run has not added N-2.
    EXPECT_EQ(Hodnota(vyrobene, {dodavatel}), QStringLiteral("N-1=N-1 12 5"));
    Pg(QStringLiteral("ALTER ROUTINE cicen_fr_kod_c2k_pryc RENAME TO cicen_fr_kod_c2k"));
    vytvorVse();
    // N-2 is made with its price of 1.5 and no package. N-1 is unchanged, since a row that has a
    // product is passed over.
    EXPECT_EQ(Hodnota(vyrobene, {dodavatel}), QStringLiteral("N-1=N-1 12 5,N-2=N-2 1.5 -")) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TPROCI WHERE IDENT_PROCI = 'T-1' AND ID_SUBJC_PROCI = $1", {dodavatel}),
              QStringLiteral("1"));
    runner->OnZobrazeno = nullptr;

    // The toner in the list at another price than the file's: its prices
    // red, only it under "changed"; then its price from the file, from the
    // list's date, through the user's own routine once there is one.
    Vloz(id, toner, "timestamp '2026-01-01'", "95");
    // The price was written straight into the tables, so the frame has to read its rows again to
    // know about it.
    ramec.Obnov();
    ramec.NastavFiltr(3);
    ASSERT_EQ(ramec.QueExtCenik()->RecordCount(), 1);
    // The code comes from a CHAR column and may be padded, hence the trimming.
    EXPECT_EQ(ramec.QueExtCenik()->FieldByName(QStringLiteral("KOD_PRODU_CICEN"))->AsString().trimmed(), QStringLiteral("T-1"));
    ramec.NastavFiltr(0);
    ASSERT_TRUE(ramec.QueExtCenik()->Locate(QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("T-1"), {}));
    const int radek = ramec.GridExtCenik()->Model()->CurrentRow();
    // The toner costs 95 in the list and 99.5 in the file. Red marks the price cell alone; the
    // name in the same row keeps the ordinary blue.
    EXPECT_EQ(ramec.BarvaBunky(radek, QStringLiteral("CENA_NAKUP_CICEN")), QColor(Qt::red));
    EXPECT_EQ(ramec.BarvaBunky(radek, QStringLiteral("NAZEV_PRODU_CICEN")), QColor(Qt::blue));
    ASSERT_TRUE(ramec.QueExtCenik()->Locate(QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("N-2"), {}));
    // N-2 has a product but no item in the list, so there is nothing to differ from and its price
    // stays blue.
    EXPECT_EQ(ramec.BarvaBunky(ramec.GridExtCenik()->Model()->CurrentRow(), QStringLiteral("CENA_NAKUP_CICEN")),
              QColor(Qt::blue));
    ASSERT_TRUE(ramec.QueExtCenik()->Locate(QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("T-1"), {}));
    ramec.GridExtCenik()->clearSelection();
    // With no selection the current row decides: T-1 has a product and an item, so its price can
    // be refreshed but no product can be made from it.
    EXPECT_TRUE(ramec.Akce("ActECRefrCenu")->isEnabled());
    EXPECT_FALSE(ramec.Akce("ActECZazn2Prod")->isEnabled());
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActECProd2CenExecute();
    // The old price of 95 stays in the history and 99.5 is added from 1 February, the validity
    // entered for the external list.
    EXPECT_EQ(Ceny(id, toner), QStringLiteral("2026-01-01 00:00 95;2026-02-01 00:00 99.5"))
        << Zpravy().join(u'\n').toStdString();
    // As soon as a routine of this name exists, the frame calls it in place of its own update.
    // This one leaves a mark with the product code in the list's row, which proves both the call
    // and its arguments.
    Pg(QStringLiteral("CREATE PROCEDURE U_Cicen_Refr_Ceny_Produktu(k text, c bigint, d timestamp) LANGUAGE sql AS "
                      "$$ UPDATE TCNNAK SET PATH_CICEN_CNNAK = 'U:' || k WHERE ID_CNNAK = c $$"));
    ASSERT_TRUE(ramec.QueExtCenik()->Locate(QStringLiteral("KOD_PRODU_CICEN"), QStringLiteral("T-1"), {}));
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActECProd2CenExecute();
    // Dropped before the result is checked, so that the shared branch does not keep it when the
    // check fails.
    Pg(QStringLiteral("DROP PROCEDURE U_Cicen_Refr_Ceny_Produktu"));
    EXPECT_EQ(Hodnota("SELECT PATH_CICEN_CNNAK FROM TCNNAK WHERE ID_CNNAK = $1", {id}), QStringLiteral("U:T-1"))
        << Zpravy().join(u'\n').toStdString();

    // Cancelling without the right fails, is told, and keeps the code.
    PravoMenitAplikaci(false);
    // The question is answered yes, so the failure comes from the server refusing to drop the
    // objects and not from the user.
    dialog->Odpovedi.push_back(mrYes);
    VymazZpravy();
    ramec.ActExtCenikZrusitExecute();
    EXPECT_FALSE(Zpravy().isEmpty());
    // The code must survive a failed cancel: the names of the table and routines are built from
    // it, and without it they could not be found for another try.
    EXPECT_EQ(Hodnota("SELECT KOD_CICEN_CNNAK FROM TCNNAK WHERE ID_CNNAK = $1", {id}), QStringLiteral("FR"));
    EXPECT_TRUE(ramec.TabulkaExistuje());
    PravoMenitAplikaci(true);
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActExtCenikZrusitExecute();
    // A successful cancel empties the code and the path of the file as well, so both nulls show as
    // dashes.
    EXPECT_EQ(Hodnota("SELECT coalesce(KOD_CICEN_CNNAK, '-') || coalesce(PATH_CICEN_CNNAK, '-') FROM TCNNAK "
                      "WHERE ID_CNNAK = $1", {id}),
              QStringLiteral("--"))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(ramec.TabulkaExistuje());
    EXPECT_FALSE(Session().ExistujeWbObjekt(QStringLiteral("CICEN_FR_Kod_C2K"), 16));
    EXPECT_FALSE(Session().ExistujeWbObjekt(QStringLiteral("CICEN_FR_Import"), 4));
}

TEST_F(CenikNakTest, TheProductsFrameRefusesADuplicateAndKeepsPricesByTheDay)
{
    const QString cenik = NovyCenik("Ceník Beta", "", "2026-01-01");
    Vloz(cenik, toner, "timestamp '2026-01-01'", "90");
    TFrameCenikNakupProdukty ramec;
    ramec.resize(900, 600);
    const TKDatObjekt objekt = Objekt(cenik);

    // Without a list nothing can be done; with one the user may write.
    const struct {
        // The states of the toolbar in three situations: no list set, a list with one product
        // chosen, and a new price being entered. The last action is off in all three, because the
        // only price of an item cannot be deleted from the history.
        const char* Akce;
        bool BezCeniku, SCenikem, PriNoveCene;
    } stavy[] = {
        {"ActProduktVlozitDoCeniku", false, true, false}, {"ActProduktVyraditZceniku", false, true, false},
        {"ActProduktZobrazit", false, true, false},       {"ActProdNovaCenaIns", false, true, false},
        {"ActProdNovaCenaStorno", false, false, true},    {"ActProdNovaCenaUlozit", false, false, true},
        {"ActProdSmazatCenu", false, false, false},
    };
    for (const auto& s : stavy)
        EXPECT_EQ(Povoleno(ramec, s.Akce), s.BezCeniku) << s.Akce;
    // Setting the list opens its products and the tree of categories, so every check that follows
    // depends on this call.
    ramec.SetCenik(&objekt);
    // The categories' tree starts on its all-products node: the list's products.
    EXPECT_TRUE(ramec.KDBTreeFoldersProdukty()->Active());
    EXPECT_GT(ramec.KDBTreeFoldersProdukty()->topLevelItemCount(), 0) << Zpravy().join(u'\n').toStdString();
    // No folder of its own there: the popup offers only expanding and collapsing.
    Q_EMIT ramec.PopMnTreeProdukty()->aboutToShow();
    // The popup works out its items when it is about to show. The signal was sent by hand, so the
    // states are set without a menu on the screen.
    for (const char* polozka : {"MnItemInfoSlozka", "MnItemPoradi", "MnItemNovaSlozka"})
        EXPECT_FALSE(ramec.PopMnTreeProdukty()->findChild<QAction*>(QLatin1String(polozka))->isEnabled()) << polozka;
    EXPECT_TRUE(ramec.PopMnTreeProdukty()->findChild<QAction*>(QStringLiteral("MnItemRozbalit"))->isEnabled());
    // A product dropped on a folder: a right-button drag lets the user
    // move it from its folder (no copies here), a cancelled choice does
    // nothing; a left-button one only moves, which a product from no
    // folder cannot, quietly: the tree says that nothing is written.
    {
        // The tree asks this callback what a drop means. It is called directly here, which spares
        // the case a simulated drag with the mouse.
        const auto& volba = ramec.KDBTreeFoldersProdukty()->OnVolbaAkce;
        ASSERT_TRUE(volba);
        TKDatObjekt zdroj;
        // The lowest and the highest id of the folders give the source and the target of the drag.
        ASSERT_TRUE(zdroj.Stabilizuj(Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSL%'")));
        TKDatObjekt slozka;
        ASSERT_TRUE(slozka.Stabilizuj(Hodnota("SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSL%'")));
        TKDragObject tazeni;
        tazeni.DejPrvniObjekt()->Stabilizuj(toner, QString(), false);
        // The source folder makes the move possible: without one there is nothing to move from, as
        // the last part of this block shows.
        tazeni.SetMaster(&zdroj);
        tazeni.Tlacitko = Qt::RightButton;
        QString nabidka;
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* f = qobject_cast<TFormCopyMoveDialog*>(&okno)) {
                // The two digits tell whether copying and moving are offered; "0 1" means moving
                // only.
                nabidka = QStringLiteral("%1 %2").arg(f->RBtnKopie()->isEnabled()).arg(f->RBtnPresunout()->isEnabled());
                f->RBtnPresunout()->setChecked(true);
            }
        };
        QString typ;
        runner->Odpovez(mrOk);
        EXPECT_EQ(volba(tazeni, slozka, TKDBTreeFolders::VolbyUpusteni(tazeni), typ), TKAkceUpusteni::Presunout)
            << Zpravy().join(u'\n').toStdString();
        EXPECT_EQ(nabidka, QStringLiteral("0 1"));
        runner->Odpovez(mrCancel);
        EXPECT_EQ(volba(tazeni, slozka, TKDBTreeFolders::VolbyUpusteni(tazeni), typ), TKAkceUpusteni::Nic);
        runner->OnZobrazeno = nullptr;
        // Now the product comes from no folder and the left button is used, which asks nothing.
        tazeni.SetMaster(nullptr);
        tazeni.Tlacitko = Qt::LeftButton;
        // The number of windows run so far is noted, so an unexpected question would be seen as an
        // increase even though the result is the same.
        const qsizetype okna = runner->Spustena().size();
        VymazZpravy();
        EXPECT_EQ(volba(tazeni, slozka, TKDBTreeFolders::VolbyUpusteni(tazeni), typ), TKAkceUpusteni::Nic);
        EXPECT_EQ(runner->Spustena().size(), okna);
        EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
    }
    ASSERT_TRUE(ramec.QueProdukty()->Active());
    ASSERT_FALSE(ramec.QueProdukty()->IsEmpty());
    // The only product in the list is also the current row.
    EXPECT_EQ(ramec.QueProdukty()->GetIdObjektu(), toner);
    EXPECT_EQ(ramec.QueProdukty()->FieldByName(QStringLiteral("CENA_CISTA_NAK_CNNOC"))->AsFloat(), 90.0);
    for (const auto& s : stavy)
        EXPECT_EQ(Povoleno(ramec, s.Akce), s.SCenikem) << s.Akce;
    // The home currency: no converted amounts.
    EXPECT_FALSE(ramec.PnlCastky()->isVisibleTo(&ramec));
    // There is no later price, so the current one has no end, and the label says so in words.
    EXPECT_EQ(ramec.LblPlatnostDo()->text(), QStringLiteral("Neomezeno"));

    // The product once: a second insert is refused with a warning.
    const TKDatObjekt produkt = Objekt(toner);
    VymazZpravy();
    // No answer is queued for a dialog: the duplicate is recognised before the insert dialog would
    // open.
    ramec.VlozProduktDoCeniku(nullptr, produkt);
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("již v tomto ceníku je - nelze jej vkládat podruhé")))
        << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Polozek(cenik), QStringLiteral("1"));

    // A new price typed with a time of day starts at the beginning of it.
    ramec.ActProdNovaCenaInsExecute();
    // While a price is being entered the toolbar is turned round: storing and dropping it are the
    // only actions left.
    for (const auto& s : stavy)
        EXPECT_EQ(Povoleno(ramec, s.Akce), s.PriNoveCene) << s.Akce;
    Napis(ramec.EdCenaCista(), "92,5");
    // The half past three typed here must not reach the table. The frame stores the start of the
    // day, unlike the insert dialog, which keeps the time.
    ramec.DtPickPlatnostOd()->setDateTime(QDateTime(QDate(2026, 3, 5), QTime(15, 30)));
    ramec.ActProdNovaCenaUlozitExecute();
    EXPECT_FALSE(ramec.VkladaCenu()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Ceny(cenik, toner), QStringLiteral("2026-01-01 00:00 90;2026-03-05 00:00 92.5"));

    // Two prices: one may go from the history, and the item stays.
    ramec.Stranky()->setCurrentWidget(ramec.TabShHistorie());
    ASSERT_TRUE(ramec.QueHistorie()->Active());
    EXPECT_TRUE(Povoleno(ramec, "ActProdSmazatCenu"));
    // The price that goes is the one from 5 March; afterwards a single price is left and the
    // action switches itself off.
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActProdSmazatCenuExecute();
    EXPECT_EQ(Ceny(cenik, toner), QStringLiteral("2026-01-01 00:00 90"));
    EXPECT_FALSE(Povoleno(ramec, "ActProdSmazatCenu"));
    // The last price deleted otherwise takes the item along.
    const QString polozka = Hodnota("SELECT ID_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = $1", {cenik});
    // True tells that the item went together with its last price. When other prices remain the
    // result is false.
    EXPECT_TRUE(KCenikNak::SmazCenu(Session(), polozka, QDateTime(QDate(2026, 1, 1), QTime(0, 0))));
    EXPECT_EQ(Polozek(cenik), QStringLiteral("0"));

    // "Smazat produkt" asks and takes the item with all its prices.
    Vloz(cenik, papir, "timestamp '2026-01-01'", "80");
    // Two prices under one item, so the deletion has to clear more than one row.
    Vloz(cenik, papir, "timestamp '2026-02-01'", "81");
    ramec.Obnov();
    ASSERT_FALSE(ramec.QueProdukty()->IsEmpty());
    // Answered no first: the item has to stay, which shows that nothing is deleted before the
    // question.
    dialog->Odpovedi.push_back(mrNo);
    ramec.ActProduktVyraditZcenikuExecute();
    EXPECT_EQ(Polozek(cenik), QStringLiteral("1"));
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActProduktVyraditZcenikuExecute();
    EXPECT_EQ(Polozek(cenik), QStringLiteral("0"));
    // Looks for prices without an item over the whole table, so leftovers of any of the deletions
    // above would be found.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNNOC c WHERE NOT EXISTS (SELECT 1 FROM TCNNOB WHERE ID_CNNOB = c.ID_CNNOB_CNNOC)"),
              QStringLiteral("0"));
}

TEST_F(CenikNakTest, AListInAnotherCurrencyShowsItsPricesInTheHomeOne)
{
    const QString cenik = NovyCenik("Ceník Beta v eurech", "EUR", "2026-01-01");
    // 4 EUR, which at today's rate of 20 makes the 80,00 CZK expected below; at the older rate of
    // 25 it would be 100.
    Vloz(cenik, toner, "timestamp '2026-01-01'", "4");
    TFrameCenikNakupProdukty ramec;
    const TKDatObjekt objekt = Objekt(cenik);
    ramec.SetCenik(&objekt);
    EXPECT_EQ(ramec.Mena(), QStringLiteral("EUR"));
    // The currency stands in the title of the history because the prices there are not converted.
    EXPECT_EQ(ramec.Stranky()->tabText(1), QStringLiteral("Historie cen [EUR]"));
    EXPECT_TRUE(ramec.PnlCastky()->isVisibleTo(&ramec));
    // Converted at the moment of display: today's rate.
    EXPECT_TRUE(ramec.LblCastka(0)->text().startsWith(QStringLiteral("80,00 "))) << ramec.LblCastka(0)->text().toStdString();
    EXPECT_TRUE(ramec.LblCastka(0)->text().endsWith(QStringLiteral("CZK")));
    // An organisation supplies it: its data of the product have a tab.
    EXPECT_TRUE(ramec.Stranky()->isTabVisible(2));
}

// The chosen product's pages are of this list and its supplier: the
// history holds this list's prices only, the supplier's page his own data
// of the product; the layout is kept in the frame's section, with the
// pages' height.
TEST_F(CenikNakTest, TheProductsPagesAreOfTheListAndItsSupplier)
{
    const QString id = NovyCenik("Ceník Beta", "", "2026-01-01");
    // A second list of the same supplier with the same product and two prices. If the history were
    // chosen by product or supplier alone, it would show three prices.
    const QString jiny = NovyCenik("Ceník Beta druhý", "", "2026-01-01");
    Vloz(id, toner, "timestamp '2026-01-01'", "90");
    Vloz(jiny, toner, "timestamp '2026-01-01'", "91");
    Vloz(jiny, toner, "timestamp '2026-02-01'", "92");
    TFrameCenikNakupProdukty ramec;
    const TKDatObjekt cenik = Objekt(id);
    ramec.SetCenik(&cenik);
    EXPECT_EQ(ramec.IdSubjektu(), dodavatel);
    ASSERT_EQ(ramec.QueProdukty()->GetIdObjektu(), toner);
    ramec.Stranky()->setCurrentWidget(ramec.TabShHistorie());
    ASSERT_TRUE(ramec.QueHistorie()->Active()) << Zpravy().join(u'\n').toStdString();
    // One price: the two from the other list are not mixed in.
    EXPECT_EQ(ramec.QueHistorie()->RecordCount(), 1);
    ASSERT_TRUE(ramec.Stranky()->isTabVisible(ramec.Stranky()->indexOf(ramec.TabShCiziUdaje())));
    // The supplier's page is made visible before its frame is asked for, as the frame is expected
    // to exist once the page is shown.
    ramec.Stranky()->setCurrentWidget(ramec.TabShCiziUdaje());
    ASSERT_NE(ramec.FrameCiziUdaje(), nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(ramec.FrameCiziUdaje()->GetIdSubjektu(), dodavatel);

    TKIniFile ini;
    ramec.UlozIni(&ini);
    // The height of the lower panel, the width of the left one and the chosen folder are looked
    // for under the frame's own section.
    for (const char* klic : {"PnlDolniHeight", "PnlLevyWidth", "FOLDER_PATH"})
        EXPECT_TRUE(ini.ValueExists(QStringLiteral("TFrameCenikNakupProdukty"), QLatin1String(klic))) << klic;
}

TEST_F(CenikNakTest, TheInsertDialogProposesPricesInTheListsCurrencyAtTheRightMoment)
{
    // The selling price for the product without naming a list. It depends on the demonstration
    // data, so it is read and not written here as a number.
    const QString prodejni = Hodnota("SELECT trim_scale(Cen_Dej_Prod_Cenik_Cenu($1, NULL))", {toner});
    // The rate follows the list's start: one from 2024 uses 25, so 100 CZK is proposed as 4 EUR,
    // and one from today uses 20, which gives 5 EUR. A product handed over by its own save uses
    // today's rate even for the older list.
    const struct {
        const char* Mena;
        const char* Od;
        bool ZUlozeniProduktu;
        double Kurs; // the home currency's amount divided by it
    } pripady[] = {
        {"", "2024-06-01", false, 1},
        {"EUR", "2024-06-01", false, 25},
        {"EUR", "today", false, 20},
        // Handed over by the product's save: now, whatever the validity says.
        {"EUR", "2024-06-01", true, 20},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Mena) + " " + p.Od);
        const TKDatObjekt cenik = Objekt(NovyCenik("Ceník Beta", p.Mena, p.Od));
        TKDatObjekt produkt = Objekt(toner);
        // This mark on the product object is what tells the dialog that it was opened by the
        // product's save.
        if (p.ZUlozeniProduktu)
            produkt.SetCele2(1);
        TFormVlozProduktDoCenNakup dlg;
        // The list goes first and the product second; the prices proposed need the currency and
        // start of the one and the planned price of the other.
        dlg.SetCenik(&cenik);
        dlg.SetProdukt(&produkt);
        EXPECT_EQ(dlg.Mena(), *p.Mena ? QLatin1String(p.Mena) : QStringLiteral("CZK"));
        // The tolerance is half of the fourth decimal place, the smallest unit a price can hold.
        EXPECT_NEAR(dlg.EdCenaCista()->UserValue().toDouble(), 100 / p.Kurs, 0.00005);
        EXPECT_NEAR(dlg.EdCenaDoporuc()->UserValue().toDouble(), prodejni.toDouble() / p.Kurs, 0.00005);
        EXPECT_TRUE(dlg.BitBtnOK()->isEnabled());
        // A validity set afterwards changes no proposed price.
        dlg.SetPlatnostOd(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        // Moving the validity to 2020 would mean the rate of 25 for a EUR list. The amounts stay,
        // since the user may already have changed them.
        EXPECT_NEAR(dlg.EdCenaCista()->UserValue().toDouble(), 100 / p.Kurs, 0.00005);
    }
}

TEST_F(CenikNakTest, TheItemItsPriceAndTheSuppliersDataAreStoredTogether)
{
    const QString id = NovyCenik("Ceník Beta", "", "2026-01-01");
    const TKDatObjekt cenik = Objekt(id);
    const TKDatObjekt produkt = Objekt(toner);
    TFormVlozProduktDoCenNakup dlg;
    dlg.SetCenik(&cenik);
    dlg.SetProdukt(&produkt);
    dlg.SetPlatnostOd(QDateTime(QDate(2026, 4, 2), QTime(8, 15)));
    // The dialog is not run here, so the step that belongs to its showing is called by hand; the
    // supplier's data are expected to be in insert state after it.
    dlg.FormShow();
    TKWQuery* udaje = dlg.FrameProduktCiziUdaje()->QueProci();
    ASSERT_TRUE(udaje->State() == TDataSetState::dsInsert) << Zpravy().join(u'\n').toStdString();
    // A bar code with a wrong check digit fails the supplier's data: nothing
    // of the item stays, and the dialog stays open.
    udaje->FieldByName(QStringLiteral("IDENT_PROCI"))->SetAsString(QStringLiteral("BETA-7"));
    // The supplier's data are refused by the server after the item was already put in, so an item
    // count of 0 proves that all of it is undone together.
    udaje->FieldByName(QStringLiteral("BAR_CODE_PROCI"))->SetAsString(QStringLiteral("8594000000001"));
    EXPECT_FALSE(dlg.BitBtnOKClick());
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("kontrolní číslici"))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Polozek(id), QStringLiteral("0"));
    // Mended, OK again stores one item, its price and the data.
    udaje->FieldByName(QStringLiteral("BAR_CODE_PROCI"))->SetAsString(QString());
    EXPECT_TRUE(dlg.BitBtnOKClick()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Polozek(id), QStringLiteral("1"));
    // The planned price of 100 is stored as proposed, and the start keeps its 08:15, since the
    // dialog does not cut the time off.
    EXPECT_EQ(Ceny(id, toner), QStringLiteral("2026-04-02 08:15 100"));
    // The code entered before the failed attempt has survived it and is stored by the second one.
    EXPECT_EQ(Hodnota("SELECT IDENT_PROCI FROM TPROCI WHERE ID_PRODU_PROCI = $1 AND ID_SUBJC_PROCI = $2", {toner, dodavatel}),
              QStringLiteral("BETA-7"));
}

TEST_F(CenikNakTest, TheFrameInsertsThroughTheDialogAndProposesTheLastValidity)
{
    const QString id = NovyCenik("Ceník Beta", "", "2026-01-01");
    const TKDatObjekt cenik = Objekt(id);
    TFrameCenikNakupProdukty ramec;
    ramec.SetCenik(&cenik);
    QDateTime navrzene;
    // Runs when the dialog is shown: it notes the validity the frame proposed and then puts in
    // another one, as a user would before confirming.
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* dlg = qobject_cast<TFormVlozProduktDoCenNakup*>(&okno)) {
            navrzene = dlg->GetPlatnostOd();
            dlg->SetPlatnostOd(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        }
    };
    runner->Odpovez(mrOk);
    ramec.VlozProduktDoCeniku(nullptr, Objekt(toner));
    // With no earlier insert the proposal is the start of the list itself.
    EXPECT_EQ(navrzene, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    // The frame remembers the confirmed date, not the one it proposed.
    EXPECT_EQ(ramec.PosledniPlatnostOd(), QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    runner->Odpovez(mrOk);
    ramec.VlozProduktDoCeniku(nullptr, Objekt(papir));
    // The second insert starts where the first one ended.
    EXPECT_EQ(navrzene, QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
    EXPECT_EQ(Polozek(id), QStringLiteral("2"));
    // The list of products stands on the one just inserted.
    EXPECT_EQ(ramec.QueProdukty()->GetIdObjektu(), papir);
}

TEST_F(CenikNakTest, OpenedFromTheClassTheViewerShowsTheProducts)
{
    const QString id = NovyCenik("Ceník Beta", "", "2026-01-01");
    Vloz(id, toner, "timestamp '2026-01-01'", "90");
    // Opens the viewer the way the application does, by the object's id, so the registration of
    // the class for this viewer is tested as well.
    GlobAkce().OtevriProhlizecId(id, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewCenikNak*>(Prohlizec(id));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(prohlizec->windowTitle().contains(QStringLiteral("Ceník Beta")), true);
    // The author by name, the list's own text beside the header.
    auto* autor = prohlizec->findChild<QLabel*>(QStringLiteral("DBID_AUTOR_OBJCT"));
    ASSERT_NE(autor, nullptr);
    // The author is expected by name; a list without one shows the word "Neurčeno", and the query
    // covers both.
    EXPECT_EQ(autor->text(), Hodnota("SELECT coalesce((SELECT a.NAZEV_OBJCT FROM TOBJCT a JOIN TOBJCT c "
                                     "ON a.ID_OBJCT = c.ID_AUTOR_OBJCT WHERE c.ID_OBJCT = $1), 'Neurčeno')",
                                     {id}));
    EXPECT_NE(prohlizec->findChild<QWidget*>(QStringLiteral("DBTEXT_OBJCT")), nullptr);
    // A list still valid: its name in the valid colour (blue), not the expired red.
    EXPECT_EQ(prohlizec->EdNazev()->palette().color(QPalette::Text), QColor(Qt::blue));
    // The page is chosen first, because its frame is asked for only after the page has been shown.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShProdukty());
    ASSERT_NE(prohlizec->FrameProdukty(), nullptr);
    EXPECT_EQ(prohlizec->FrameProdukty()->Cenik().Id(), id);
    EXPECT_EQ(prohlizec->FrameProdukty()->QueProdukty()->GetIdObjektu(), toner);
    // A list without an external one says how to make it.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShExtCenik());
    ASSERT_NE(prohlizec->FrameExtCenik(), nullptr);
    EXPECT_EQ(prohlizec->FrameExtCenik()->Cenik().Id(), id);
    // isHidden asks for the label's own state, so the answer does not depend on whether the window
    // above it is on the screen.
    EXPECT_FALSE(prohlizec->FrameExtCenik()->LblZadnyCenik()->isHidden());
    EXPECT_TRUE(prohlizec->FrameExtCenik()->Akce("ActExtCenikZalozit")->isEnabled());
    prohlizec->close();
}

// A product's lists: the history opens on the price valid now, a price is
// added and deleted, the product goes into another list of its primary
// supplier (not twice) and leaves one, each action by the right on the list.
TEST_F(CenikNakTest, AProductsListsShowItsPricesAndFollowTheRights)
{
    // Both lists below belong to this supplier, so the frame has to recognise them as lists of the
    // product's primary supplier.
    Pg(QStringLiteral("UPDATE TPRODU SET ID_PRIM_DODAVATEL_PRODU = %1 WHERE ID_PRODU = %2").arg(dodavatel, toner));
    const QString hlavni = NovyCenik("Ceník Beta A", "", "2026-01-01");
    const QString jiny = NovyCenik("Ceník Beta B", "", "2026-01-01");
    // Three prices: 90 from January, 95 since yesterday and 99 far ahead. The one valid now lies
    // in the middle, so taking the first or the last row would be noticed.
    Vloz(hlavni, toner, "timestamp '2026-01-01'", "90");
    Vloz(hlavni, toner, "Curr_Lumra_Date() - 1", "95");
    Vloz(hlavni, toner, "timestamp '2032-06-01'", "99");
    TKDatObjekt produkt = Objekt(toner);

    TFrameProduktCenikyNakup ramec;
    // Without the right to see purchase data: nothing to show or do.
    ramec.SetUkazInfo(false);
    ramec.SetProdukt(&produkt);
    EXPECT_FALSE(ramec.QueCeniky()->Active());
    for (const char* akce : {"ActNovyDodavatel", "ActNovaCena", "ActDelDodavatel", "ActDelCena", "ActViewNakCenik"})
        EXPECT_FALSE(ramec.Akce(akce)->isEnabled()) << akce;

    ramec.SetUkazInfo(true);
    ramec.SetProdukt(&produkt);
    ASSERT_TRUE(ramec.QueCeniky()->Active());
    EXPECT_EQ(ramec.QueCeniky()->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Ceník Beta A"));
    EXPECT_EQ(ramec.QueCeniky()->FieldByName(QStringLiteral("CENA_CISTA_NAK_CNNOC"))->AsFloat(), 95.0);
    EXPECT_TRUE(ramec.JePrimarni());
    EXPECT_EQ(ramec.LblHistorie()->text(), QStringLiteral("Historie cen v \"Ceník Beta A\""));
    // The history stands on the price valid now, not on the first or last.
    ASSERT_TRUE(ramec.QueHistorie()->Active());
    EXPECT_EQ(ramec.QueHistorie()->FieldByName(QStringLiteral("CENA_CISTA_NAK_CNNOC"))->AsFloat(), 95.0);
    EXPECT_EQ(ramec.EdCenaCista()->UserValue().toDouble(), 95.0);
    // With the administrator signed in and a list and a price chosen, every action is available,
    // the opposite of the state without the right.
    for (const char* akce : {"ActNovyDodavatel", "ActNovaCena", "ActDelDodavatel", "ActDelCena", "ActViewNakCenik"})
        EXPECT_TRUE(ramec.Akce(akce)->isEnabled()) << akce;

    // The print titles name the product and the list's supplier.
    EXPECT_EQ(ramec.QueCeniky()->TiskSestNadpis(), QStringLiteral("Dodavatelé produktu ") + produkt.Nazev());
    // The supplier's name in the title comes from the chosen list, not from the product.
    EXPECT_EQ(ramec.QueHistorie()->TiskSestNadpis(),
              QStringLiteral("Historie cen produktu \"%1\"\r\nu dodavatele \"Papírna Beta\"").arg(produkt.Nazev()));
    // The supplier's page shows his own data of the product; the lists'
    // width is kept in the frame's section.
    ASSERT_NE(ramec.FrameCiziUdaje(), nullptr);
    EXPECT_EQ(ramec.FrameCiziUdaje()->GetIdSubjektu(), dodavatel);
    {
        TKIniFile ini;
        ramec.UlozIni(&ini);
        EXPECT_TRUE(ini.ValueExists(QStringLiteral("TFrameProduktCenikyNakup"), QStringLiteral("PnlLeftWidth")));
    }

    // Escape in the history drops a price being entered; the toolbar's first
    // item follows.
    ramec.ActNovaCenaExecute();
    // Entering a price swaps two actions in the toolbar: the one for a new price is hidden and the
    // one for dropping it takes its place.
    EXPECT_TRUE(ramec.Akce("ActStornoCena")->isVisible());
    EXPECT_FALSE(ramec.Akce("ActNovaCena")->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the grid and not to the edit, and is handled before this call returns, so
    // the state can be checked at once.
    QApplication::sendEvent(ramec.KDBGridHistorie(), &escape);
    EXPECT_FALSE(ramec.VkladaCenu());
    EXPECT_TRUE(ramec.Akce("ActNovaCena")->isVisible());
    // A new price from today, then a price deleted: the item keeps the rest.
    ramec.ActNovaCenaExecute();
    EXPECT_TRUE(ramec.Akce("ActSaveCena")->isEnabled());
    EXPECT_FALSE(ramec.Akce("ActNovaCena")->isEnabled());
    Napis(ramec.EdCenaCista(), "97");
    ramec.ActSaveCenaExecute();
    EXPECT_FALSE(ramec.VkladaCenu()) << Zpravy().join(u'\n').toStdString();
    // 97 starts today and therefore replaces the 95 valid since yesterday.
    EXPECT_EQ(Hodnota("SELECT trim_scale(Cen_dej_nak_cenik_cenu($1, $2))", {toner, hlavni}), QStringLiteral("97"));
    // The new price starts at the server's date exactly, with no time of day; the answer comes as
    // the text of a logical value.
    EXPECT_EQ(Hodnota("SELECT DT_START_CNNOC = Curr_Lumra_Date() FROM TCNNOC JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC "
                      "WHERE ID_CNNAK_CNNOB = $1 AND CENA_CISTA_NAK_CNNOC = 97", {hlavni}),
              QStringLiteral("t"));
    dialog->Odpovedi.push_back(mrYes);
    ramec.ActDelCenaExecute();
    // Four prices were there after the insert, so one deletion leaves three.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TCNNOC JOIN TCNNOB ON ID_CNNOB = ID_CNNOB_CNNOC WHERE ID_CNNAK_CNNOB = $1",
                      {hlavni}),
              QStringLiteral("3"));

    // A list that holds it already is refused and chosen.
    VymazZpravy();
    // No dialog is answered here, as the refusal has to come before one would open.
    EXPECT_FALSE(ramec.VlozDoCeniku(Objekt(hlavni)));
    EXPECT_TRUE(Zpravy().join(u'\n').contains(QStringLiteral("Do ceníku \"Ceník Beta A\" nelze produkt vložit, již tam je!")))
        << Zpravy().join(u'\n').toStdString();
    // Another list of the primary supplier gets it through the dialog.
    runner->Odpovez(mrOk);
    EXPECT_TRUE(ramec.VlozDoCeniku(Objekt(jiny))) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(Polozek(jiny), QStringLiteral("1"));
    // After the insert the list that received the product becomes the chosen one, and the Delete
    // key below relies on that.
    EXPECT_EQ(ramec.QueCeniky()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), jiny);
    // Delete in the lists takes the product out of the chosen one.
    dialog->Odpovedi.push_back(mrYes);
    QKeyEvent smazat(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(ramec.KDBGridCeniky(), &smazat);
    // The product leaves the chosen list only; the other list still has it.
    EXPECT_EQ(Polozek(jiny), QStringLiteral("0"));
    EXPECT_EQ(Polozek(hlavni), QStringLiteral("1"));

    // A plain user who may change the list but not delete it.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = NULL, ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = 'RW' "
                      "WHERE ID_OBJCT = %1").arg(hlavni));
    // The rights were changed while the administrator was signed in. From here a new session of
    // another user is used, together with a new frame and a new product object.
    Odhlas();
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFrameProduktCenikyNakup obchodnik;
    TKDatObjekt produktObchodnika = Objekt(toner);
    obchodnik.SetProdukt(&produktObchodnika);
    ASSERT_TRUE(obchodnik.QueCeniky()->Active());
    ASSERT_FALSE(obchodnik.QueCeniky()->IsEmpty());
    // The list now has no owner and no group, so the user gets what is left to others: reading and
    // writing, but no deleting. A price may be added, the product may not be taken out.
    EXPECT_TRUE(obchodnik.Akce("ActNovaCena")->isEnabled());
    EXPECT_FALSE(obchodnik.Akce("ActDelDodavatel")->isEnabled());
}

TEST_F(CenikNakTest, TheProductViewerHostsItsPurchaseLists)
{
    const QString cenik = NovyCenik("Ceník Beta", "", "2026-01-01");
    Vloz(cenik, toner, "timestamp '2026-01-01'", "90");
    GlobAkce().OtevriProhlizecId(toner, nullptr, false);
    auto* prohlizec = qobject_cast<TFmViewProdukt*>(Prohlizec(toner));
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_TRUE(prohlizec->TabViditelna(prohlizec->TabShDodavatele()));
    // The page of suppliers is shown before its frame is asked for, and the frame is then expected
    // to hold the viewer's own product.
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShDodavatele());
    TFrameProduktCenikyNakup* ramec = prohlizec->FrameCenikyNakup();
    ASSERT_NE(ramec, nullptr);
    EXPECT_EQ(ramec->Produkt().Id(), toner);
    EXPECT_EQ(ramec->QueCeniky()->FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), cenik);
    prohlizec->close();
}

namespace {

// The cases of lists being created start from the fixture for new objects and not from
// CenikNakTest, so the toner, the rates and the helper for making lists are not available here.
class NovyCenikNakTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujSklad();
    }
};

} // namespace

// A list made from a supplier: his, named after him, supplying until the
// unlimited date, saved with his relation and no other link asked about.
TEST_F(NovyCenikNakTest, AListMadeFromASupplierIsHis)
{
    const QString dodavatel = Hodnota("SELECT CREATE_OBJCT('OBSUOR', 'Papírna Delta')");
    const TKDatObjekt master = Objekt(dodavatel);
    // QPointer becomes null by itself if the window is deleted, so the checks after opening cannot
    // touch a viewer that is gone.
    QPointer<TFmView> prohlizec =
        OtevriNovy(KCenikNak::KodTridy, kzp_Novy, [&](TKZadostOprohlizec& z) { z.SetMasterObjekt(&master); });
    ASSERT_TRUE(Vklada(prohlizec)) << Zpravy().join(u'\n').toStdString();
    ASSERT_NE(qobject_cast<TFmViewCenikNak*>(prohlizec.data()), nullptr);
    TKWQueryTrida* radek = prohlizec->QueObjekt();
    // Name, partner and position are filled in from the master supplier before anything is saved.
    EXPECT_EQ(radek->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(), QStringLiteral("Nákupní ceník - Papírna Delta"));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("ID_SML_PARTNER_SMLOU"))->AsString(), dodavatel);
    EXPECT_EQ(radek->FieldByName(QStringLiteral("SML_POZICE_SMLOU"))->AsString(), QStringLiteral("D"));
    EXPECT_EQ(radek->FieldByName(QStringLiteral("DAT_END_SMLOU"))->AsDateTime().date(), QDate(2032, 12, 31));
    const QString id = UlozPodNazvem(*prohlizec, QStringLiteral("Nákupní ceník - Papírna Delta"));
    ASSERT_FALSE(id.isEmpty()) << Zpravy().join(u'\n').toStdString();
    // Exactly one relation, 165 from the supplier to the list. A second one would mean that saving
    // had linked the list to something else too.
    EXPECT_EQ(Vazby(id), QStringList{QStringLiteral("165 ") + dodavatel + u' ' + id});
    prohlizec->close();
}

// The dates go bound: a client of another locale and a server writing
// dates month first store and find the same.
TEST_F(CenikNakTest, DatesHoldUnderAnotherLocaleAndServerDateStyle)
{
    // A setting of the database applies to sessions opened later, which is why the user signs out
    // and in again below.
    Pg(QStringLiteral("ALTER DATABASE \"%1\" SET DateStyle = 'ISO, MDY'").arg(Db->DatabaseName()));
    const char* puvodni = std::getenv("LC_TIME");
    // The value is copied because the pointer from getenv may no longer hold after setenv. The
    // pointer itself is kept just to tell an unset variable from an empty one.
    const std::string zaloha = puvodni ? puvodni : "";
    setenv("LC_TIME", "en_US.UTF-8", 1);
    Odhlas();
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = NovyCenik("Ceník Beta", "", "2026-01-01");
    // 3 February at 04:05 is a date whose day and month could be swapped without an error, so a
    // wrong reading would show as another date.
    KCenikNak::VlozDoCeniku(Session(), id, toner,
                            {Currency::FromInteger(90), std::nullopt, std::nullopt, QDateTime(QDate(2026, 2, 3), QTime(4, 5))});
    EXPECT_EQ(Ceny(id, toner), QStringLiteral("2026-02-03 04:05 90"));
    const QString polozka = Hodnota("SELECT ID_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = $1", {id});
    const TKDatObjekt cenik = Objekt(id);
    TFrameCenikNakupProdukty ramec;
    ramec.SetCenik(&cenik);
    ramec.ActProdNovaCenaInsExecute();
    Napis(ramec.EdCenaCista(), "91");
    // 12 March could be taken for 3 December in the other order; the time of day is again dropped
    // by the frame.
    ramec.DtPickPlatnostOd()->setDateTime(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    ramec.ActProdNovaCenaUlozitExecute();
    EXPECT_EQ(Ceny(id, toner), QStringLiteral("2026-02-03 04:05 90;2026-03-12 00:00 91"));
    // The product's lists stand on the price valid now.
    TFrameProduktCenikyNakup ceniky;
    TKDatObjekt produkt = Objekt(toner);
    ceniky.SetProdukt(&produkt);
    ASSERT_TRUE(ceniky.QueHistorie()->Active());
    EXPECT_EQ(ceniky.QueHistorie()->FieldByName(QStringLiteral("CENA_CISTA_NAK_CNNOC"))->AsFloat(), 91.0);
    // The price is found by its exact start, minute included. False says that the item stays,
    // since the price from March is still there.
    EXPECT_TRUE(KCenikNak::SmazCenu(Session(), polozka, QDateTime(QDate(2026, 2, 3), QTime(4, 5))) == false);
    EXPECT_EQ(Ceny(id, toner), QStringLiteral("2026-03-12 00:00 91"));
    // A variable that was not set before is removed again and not left empty, so later cases see
    // the environment as it was.
    if (puvodni)
        setenv("LC_TIME", zaloha.c_str(), 1);
    else
        unsetenv("LC_TIME");
    // The setting belongs to the database, not to this session, and would reach the sessions of
    // later cases if it were not taken back.
    Pg(QStringLiteral("ALTER DATABASE \"%1\" RESET DateStyle").arg(Db->DatabaseName()));
}
