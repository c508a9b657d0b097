/*
 * Loads the field dictionary, the entities, the code lists and the relation types, and turns each
 * field into the SQL text that lists, prints and web tables select. The rows can be read beside
 * the login's connection and the fields built on another thread; NaplnData takes over that work if
 * the login, statement and parameters still match, and otherwise reads through the session. Loaded
 * fields are sorted by technical name, which DejField's binary search and its cache of answers
 * depend on. The file also holds TKDatObjList, a list of object copies that counts its objects by
 * class to find their closest common class.
 */
#include "nonvisual/model/TKDatovySlovnik.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KModelData.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/data/TField.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <system_error>

namespace {

const QString PoleMnozstvi = QStringLiteral("MNOZ_SKLADEM_PRODU");
// Unordered: the load sorts the fields itself, and an order asked of a
// cursor makes the server plan for the first rows and scan the objects once
// for every field. The class is matched by a pattern, whose prefix the
// planner estimates from the class column's statistics (four objects in
// five): the begins-with function got a fixed estimate of one in two
// hundred, and the plan looked the fields' names up one field at a time.
const QString ZakladSelectu = QStringLiteral(
    "( SELECT USER *   from TOBJCT, TSMKOM, TSMFLD   where ID_SMKOM = ID_OBJCT and ID_SMFLD = ID_OBJCT and "
    "TRIDA_OBJCT LIKE \"OBSMFL%\" ) LEFT JOIN TSMTFL ON ID_TYPPOLE_SMFLD = ID_SMTFL");

// The one ordering of the dictionary's fields: ordinal, code unit by code
// unit, the same for sorting and for the search.
bool Pred(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// A display setting kept as text: "1".."9", then letters from "A" (10).
// A text that does not sort after "0" is not set.
int Zobrazeni(const QString& text)
{
    // The comparison is by text, so an empty string stops here and at(0) below never meets one.
    // "7" gives 7, "A" gives 65 - 55 = 10 and "C" gives 12.
    if (QString::compare(text, QStringLiteral("0")) <= 0)
        return 0;
    if (QString::compare(text, QStringLiteral("9")) > 0)
        return text.at(0).unicode() - 55;
    return text.toInt();
}

QString BoolovyDefault(const QString& text)
{
    // Brings the Czech and English words to one spelling, so " ano " becomes "True". Other text is
    // only trimmed.
    const QString upper = text.trimmed().toUpper();
    if (upper == QLatin1String("TRUE") || upper == QLatin1String("ANO"))
        return QStringLiteral("True");
    if (upper == QLatin1String("FALSE") || upper == QLatin1String("NE"))
        return QStringLiteral("False");
    return text.trimmed();
}

// The columns of the fields' statement in its order: those read as they
// are, the translated ones (sPrvniPrekladany on) and the technical name of a
// field's type.
enum TSloupecFieldu {
    sIdObjct, sNazevTech, sIdTypPole, sTyp, sMaska, sSirka, sDispWidth, sAlignment, sZobrazeni, sDefault,
    sCiselnik, sIdRoles, sMsRoles, sPovinny, sPovinUsr, sKopirovat, sLogovat, sPrekladat, sServisni, sTypovy,
    sViewExtUser, sVirtual, sVyhledavaci, sIdSmtfl, sTypTypu, sMaskaTypu, sSirkaTypu, sDispWidthTypu,
    sAlignmentTypu, sZobrazeniTypu, sDefaultTypu, sCiselnikTypu, sNazev, sLabel, sHint, sTitulek, sLabelTypu,
    sTitulekTypu, sHintTypu, sNazevTechTypu, sPocetSloupcu
};
// Columns from this position on are wrapped in a translation lookup, so a new untranslated column
// belongs before it in both the enum and the name table.
constexpr int sPrvniPrekladany = sNazev;

// Indexed by TSloupecFieldu, so the two orders must stay equal; a swapped pair would fill fields
// from the wrong columns without an error. The last name is the alias of a subselect and not a
// table column.
const char* const SloupceFieldu[sPocetSloupcu] = {"ID_OBJCT", "NAZEV_TECH_SMKOM", "ID_TYPPOLE_SMFLD", "TYP_SMFLD",
    "MASKA_SMFLD", "SIRKA_SMFLD", "DISP_WIDTH_SMFLD", "ALIGNMENT_SMFLD", "ZOBRAZENI_SMFLD", "DEFAULT_VALUE_SMFLD",
    "CISELNIK_SMFLD", "ID_ROLES_SMFLD", "MS_ROLES_SMFLD", "POVINNY_SMFLD", "POVIN_USR_SMFLD", "KOPIROVAT_SMFLD",
    "LOGOVAT_SMFLD", "PREKLADAT_SMFLD", "SERVISNI_SMFLD", "TYPOVY_SMFLD", "VIEW_EXT_USER_SMFLD", "VIRTUAL_SMFLD",
    "VYHLEDAVACI_SMFLD", "ID_SMTFL", "TYP_SMTFL", "MASKA_SMTFL", "SIRKA_SMTFL", "DISP_WIDTH_SMTFL",
    "ALIGNMENT_SMTFL", "ZOBRAZENI_SMTFL", "DEFAULT_VALUE_SMTFL", "CISELNIK_SMTFL", "NAZEV_OBJCT", "LABEL_SMFLD",
    "HINT_SMFLD", "TITULEK_SMFLD", "LABEL_SMTFL", "TITULEK_SMTFL", "HINT_SMTFL", "NAZEV_TECH_TYPU"};

// The technical name of a field's type, read with the field rather than
// asked for field by field.
const QString NazevTechTypu = QStringLiteral(
    "(SELECT NAZEV_TECH_SMKOM from TSMKOM where ID_SMKOM = ID_SMTFL) as NAZEV_TECH_TYPU");

// A translated column as Preklad answers it: the translation for the row's
// object, for a field type's column that of the field's type, else the
// column's own value. Set-based, so the statement is planned once, not once
// for every value.
QString PrelozenySloupec(const QString& sloupec, const QString& jazyk)
{
    const QString preklad = QStringLiteral("(SELECT TEXT_PREKL from TPREKL where ID_OBJCT_PREKL = %1 and "
                                           "SLOUPEC_PREKL = \"%2\" and JAZYK_PREKL = %3)");
    const QString kod = QuotedSQLStr(jazyk.toUpper());
    // For LABEL_SMTFL the order is the translation for the field, the translation for its type,
    // then the column itself; LABEL_SMFLD has no middle step. The alias keeps the column's name,
    // by which the row readers find it.
    QStringList moznosti = {preklad.arg(QStringLiteral("ID_OBJCT"), sloupec, kod)};
    if (sloupec.endsWith(QLatin1String("_SMTFL")))
        moznosti << preklad.arg(QStringLiteral("ID_TYPPOLE_SMFLD"), sloupec, kod);
    moznosti << sloupec;
    return QStringLiteral("coalesce(") + moznosti.join(QStringLiteral(", ")) + QStringLiteral(") as ") + sloupec;
}

} // namespace

// A row of the fields' statement, with the whole load's place in it: its
// columns are found by name once for the whole load, not once for every
// value.
class TRadekFieldu {
public:
    virtual ~TRadekFieldu() = default;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    virtual QString Text(TSloupecFieldu s) const = 0;
    virtual bool JeNull(TSloupecFieldu s) const = 0;
    // A logical column's null reads as false.
    virtual bool Ano(TSloupecFieldu s) const = 0;

    // Text that is empty or not a number gives 0, which the callers take as not set.
    int Cislo(TSloupecFieldu s) const { return Text(s).trimmed().toInt(); }
    // The field's own display setting, else its type's.
    int PrvniNastavene(TSloupecFieldu vlastni, TSloupecFieldu typu) const
    {
        // Zero means not set, so a field's own "0" also gives way to its type's setting.
        const int hodnota = Zobrazeni(Text(vlastni));
        return hodnota ? hodnota : Zobrazeni(Text(typu));
    }
    void DoplnPrazdne(QString& hodnota, TSloupecFieldu s) const
    {
        if (hodnota.isEmpty())
            hodnota = Text(s);
    }
};

namespace {

// The rows as a dataset of the login's connection reads them.
class TRadekDat : public TRadekFieldu {
public:
    explicit TRadekDat(TDataSet& data)
        : FData(data)
    {
        // Looks up each column once and notes whether it is logical, so that reading a row needs
        // no search by name.
        for (int i = 0; i < sPocetSloupcu; ++i) {
            FPole[size_t(i)] = data.FieldByName(QLatin1String(SloupceFieldu[i]));
            FLogicky[size_t(i)] = FPole[size_t(i)]->DataType() == TFieldType::ftBoolean;
        }
    }

    bool Eof() const override { return FData.Eof(); }
    void Next() override { FData.Next(); }
    QString Text(TSloupecFieldu s) const override { return FPole[s]->AsString(); }
    bool JeNull(TSloupecFieldu s) const override { return FPole[s]->IsNull(); }
    // Read once, not once for the null and again for the value (2,000 rows,
    // ten columns).
    bool Ano(TSloupecFieldu s) const override
    {
        return FLogicky[s] ? FPole[s]->AsBoolean() : !JeNull(s) && FPole[s]->AsBoolean();
    }

private:
    // Held by reference: the dataset must outlive this reader, and Next moves the dataset itself.
    TDataSet& FData;
    std::array<TField*, sPocetSloupcu> FPole{};
    std::array<bool, sPocetSloupcu> FLogicky{};
};

// The rows as read beside the login's connection, in the server's text.
class TRadekBokem : public TRadekFieldu {
public:
    // Null when a column of the statement is missing.
    static std::unique_ptr<TRadekBokem> Z(const TRowsBeside& radky)
    {
        // Uses new because the constructor is private and make_unique could not reach it.
        auto radek = std::unique_ptr<TRadekBokem>(new TRadekBokem(radky));
        const QStringList& sloupce = radky.Columns();
        for (int i = 0; i < sPocetSloupcu; ++i) {
            // The server's column order need not match the enum. The position found here is stored
            // under the enum value, and letter case is ignored.
            const auto shodny = std::find_if(sloupce.cbegin(), sloupce.cend(), [i](const QString& nazev) {
                return nazev.compare(QLatin1String(SloupceFieldu[i]), Qt::CaseInsensitive) == 0;
            });
            // The caller then falls back to reading through the session.
            if (shodny == sloupce.cend())
                return nullptr;
            radek->FSloupce[size_t(i)] = int(shodny - sloupce.cbegin());
        }
        return radek;
    }

    bool Eof() const override { return FRadek >= FRadky.Count(); }
    void Next() override { ++FRadek; }
    QString Text(TSloupecFieldu s) const override { return FRadky.Text(FRadek, FSloupce[s]); }
    bool JeNull(TSloupecFieldu s) const override { return FRadky.IsNull(FRadek, FSloupce[s]); }
    bool Ano(TSloupecFieldu s) const override { return FRadky.IsTrue(FRadek, FSloupce[s]); }

private:
    explicit TRadekBokem(const TRowsBeside& radky)
        : FRadky(radky)
    {
    }

    // Held by reference, so the rows must stay alive and in place for as long as this reader is
    // used.
    const TRowsBeside& FRadky;
    size_t FRadek = 0;
    std::array<int, sPocetSloupcu> FSloupce{};
};

} // namespace

void TWbField::Assign(const TWbField& z)
{
    IdObjct = z.IdObjct;
    NazevTech = z.NazevTech;
    Nazev = z.Nazev;
    Label = z.Label;
    Titulek = z.Titulek;
    Hint = z.Hint;
    TypSloupce = z.TypSloupce;
    Sirka = z.Sirka;
    DefaultValue = z.DefaultValue;
    Maska = z.Maska;
    Ciselnik = z.Ciselnik;
    CiselnikObj = z.CiselnikObj;
    Priznaky = z.Priznaky;
    Alignment = z.Alignment;
}

QString TWbField::DejVyrazBezParametru() const
{
    // A parameter runs from the colon to the next space, comma or closing bracket: "F(:ID, 1)"
    // becomes "F(null, 1)". The expression can then stand in a statement that binds no parameters.
    static const QRegularExpression parametr(QStringLiteral(":[^ ,)]*"));
    // Works on a copy, because replace changes the string in place.
    QString vyraz = DefaultValue;
    return vyraz.replace(parametr, QStringLiteral("null"));
}

QString TWbField::GetDefValuePrn() const
{
    const QString& n = NazevTech;
    // Display kinds not listed here fall through to the code list test below, and without a list
    // they give the bare column name.
    switch (ZobrazeniVSeznamu()) {
    case 1: return QStringLiteral("DejNazevObjct_I(") + n + QLatin1Char(')');
    case 2: return QStringLiteral("DejCisloObjct_I(") + n + QLatin1Char(')');
    case 6: return QStringLiteral("DejNazevTridy_I(") + n + QLatin1Char(')');
    case 7: return QStringLiteral("Dej_Nazev_Ducob_I(") + n + QLatin1Char(')');
    case 8: return QStringLiteral("Dej_Nazev_Ucobd_I(") + n + QLatin1Char(')');
    default: break;
    }
    // A large code list leaves the raw value, except for "TUDORE".
    if (!CiselnikObj || (!CiselnikObj->Maly && CiselnikObj->Kod != QLatin1String("TUDORE")))
        return n;
    const QString c = QuotedSQLStr(CiselnikObj->Kod);
    return JeCelociselnyTyp(TypSloupce) ? QStringLiteral("Dej_Text_Ciselnik_I(") + c + QStringLiteral(", Int2Str(") + n
            + QStringLiteral("))")
                                        : QStringLiteral("Dej_Text_Ciselnik_I(") + c + QStringLiteral(", ") + n
            + QLatin1Char(')');
}

QString TWbField::DejStylSirky() const
{
    // The width comes from DispWidth, then for type 7 from Sirka, and last from this table by
    // type. A type 5 field with no width gets 12ex; a type 7 field with neither value gets no
    // style at all.
    static const std::pair<int, int> sirky[] = {
        {1, 3}, {2, 2}, {3, 5}, {4, 8}, {5, 12}, {6, 12}, {11, 10}, {12, 6}, {13, 18}, {20, 30}, {45, 4}, {46, 15}};
    int w = DispWidth;
    if (!w && TypSloupce == 7)
        w = Sirka;
    for (const auto& [typ, sirka] : sirky)
        if (!w && typ == TypSloupce)
            w = sirka;
    return w ? QStringLiteral("style=\"width:") + QString::number(w) + QStringLiteral("ex;\"") : QString();
}

QString TWbField::DejTridaBunky() const
{
    // The first match wins, so a money or quantity type decides before the display kind does.
    if (NazevTechTypu == QLatin1String("_PENIZE_OPER_MENA") || NazevTechTypu == QLatin1String("_PENIZE_VLAST_MENA")
        || NazevTechTypu == QLatin1String("_PENIZE_MZD_AGENDA"))
        return QStringLiteral("class=\"pen\"");
    if (NazevTechTypu == QLatin1String("_MNOZSTVI"))
        return QStringLiteral("class=\"mnoz\"");
    if (NazevTechTypu == QLatin1String("_CENA_JEDNOTKOVA"))
        return QStringLiteral("class=\"cenj\"");
    if (Zobrazeni == 2)
        return QStringLiteral("class=\"csob\"");
    if (Zobrazeni == 1 || NazevTech == QLatin1String("NAZEV_OBJCT"))
        return QStringLiteral("style=\"white-space:normal;\"");
    return {};
}

QString TWbField::GetDefValueWeb() const
{
    const QString& n = NazevTech;
    QString e = n;
    // Holds the type of the expression as it is built, which can differ from the column's. Each
    // branch that yields text sets it to 7, so that VyrazJakoText leaves the result unconverted.
    int t = TypSloupce;
    // Entry 0 belongs to display kind 1, hence the index Zobrazeni - 1 below.
    static const char* const nazvy[] = {"Dej_Nazev_Objct(%1)", "(SELECT CISLO_OBJCT from TOBJCT where ID_OBJCT = %1)",
        "(SELECT NAME_STAGE from TSTAGE where ID_STAGE = %1)", "Sekundy_cas(%1, False)", "Dej_Nazev_Dphdr(%1)",
        "Dej_Nazev_Tridy(%1)", "(SELECT NAZEV_DUCOB FROM TDUCOB WHERE IDI_DUCOB = %1)",
        "(SELECT NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD=%1)"};
    if (n == QLatin1String("CENA_PRODEJ_PRODU")) {
        QString vyraz = DejVyrazBezParametru();
        // 17 is the length of CEN_DEJ_PROD_CENU, so only the function's name is swapped for the
        // variant returning text and its arguments stay.
        const qsizetype pos = vyraz.indexOf(QLatin1String("CEN_DEJ_PROD_CENU"), 0, Qt::CaseInsensitive);
        if (pos >= 0)
            vyraz.replace(pos, 17, QStringLiteral("Cen_Dej_Prod_CENU_AsString"));
        e = QLatin1Char('(') + vyraz + QLatin1Char(')');
        t = 7;
    } else if (n == PoleMnozstvi) {
        e = QStringLiteral("( Dej_Zust_Produ_Oper_Sum_AsStr(ID_OBJCT, TRIDA_OBJCT, Null ) )");
        t = 7;
    } else if (JeVirtualni()) {
        // The type stays as declared here, so a virtual field's result is still converted to text
        // below.
        e = QLatin1Char('(') + DejVyrazBezParametru() + QLatin1Char(')');
    } else if (Zobrazeni >= 1 && Zobrazeni <= 8) {
        e = QString::fromLatin1(nazvy[Zobrazeni - 1]).arg(n);
        t = 7;
    } else if (CiselnikObj && CiselnikObj->Maly) {
        const QString c = QuotedSQLStr(CiselnikObj->Kod);
        e = JeCelociselnyTyp(TypSloupce) ? QStringLiteral("Dej_Text_Ciselnik(%1, Int2Str(%2))").arg(c, n)
                                         : QStringLiteral("Dej_Text_Ciselnik(%1, %2)").arg(c, n);
        t = 7;
    }
    e = VyrazJakoText(e, t);
    const QString trida = DejTridaBunky();
    // The call is left open, because each return below adds its own last arguments and the closing
    // bracket. A plain type 5 field X without a cell class ends as
    // W_Obal_Bunku_Tab(Money2Str(X,2),).
    QString r = QStringLiteral("W_Obal_Bunku_Tab(") + e + QLatin1Char(',') + (trida.isEmpty() ? QString() : QuotedSQLStr(trida));
    // Replaces just the first occurrence, which lies in the value expression, as that comes first
    // in the text. The conversion already wrapped around the name is kept.
    const auto nahradPrvni = [&r](const QString& co, const QString& cim) {
        const qsizetype pos = r.indexOf(co);
        if (pos >= 0)
            r.replace(pos, co.size(), cim);
    };
    if (n == QLatin1String("TYP_OBJCT")) {
        nahradPrvni(n, QStringLiteral("Get_Img_Index(ID_OBJCT,TRIDA_OBJCT,TYP_OBJCT)"));
        return r + QStringLiteral(",\"I\", BigInt2Str(ID_OBJCT), TRIDA_OBJCT )");
    }
    if (n == QLatin1String("NAZEV_OBJCT")) {
        nahradPrvni(n, QStringLiteral("NAZEV_OBJCT+NAZEV_EXT_OBJCT"));
        return r + QStringLiteral(",\"N\",BigInt2Str(ID_OBJCT), BigInt2Str(ID_VAZBY))");
    }
    if (n == QLatin1String("CISLO_OBJCT"))
        return r + QStringLiteral(",\"C\",BigInt2Str(ID_OBJCT), BigInt2Str(ID_VAZBY))");
    if (n == QLatin1String("EMAILDFLT_SUBJC"))
        return r + QStringLiteral(",\"E\",BigInt2Str(ID_OBJCT), BigInt2Str(ID_VAZBY))");
    if (Zobrazeni == 2)
        return r + QStringLiteral(",\"C\",BigInt2Str(") + n + QStringLiteral("))");
    if (Zobrazeni == 1)
        return r + QStringLiteral(",\"N\",BigInt2Str(") + (JeVirtualni() ? DejVyrazBezParametru() : n)
            + QStringLiteral("))");
    // The type is still 1 only if no display kind or code list has turned the value into text, so
    // "B" marks genuine logical cells.
    return r + (t == 1 ? QStringLiteral(",\"B\")") : QStringLiteral(")"));
}

QString TWbField::VyrazJakoText(const QString& e, int typ)
{
    // Types 2, 7 and 20 pass through unchanged. A logical value becomes "A" or "N", with null
    // giving "N" because it does not match True.
    switch (typ) {
    case 1: return QStringLiteral("CASE (") + e + QStringLiteral(") when True then \"A\" else \"N\" END");
    case 2:
    case 7:
    case 20: return e;
    case 3:
    case 4:
    case 45: return QStringLiteral("Int2Str(") + e + QLatin1Char(')');
    case 5: return QStringLiteral("Money2Str(") + e + QStringLiteral(",2)");
    case 6: return QStringLiteral("Real2Str(") + e + QStringLiteral(",-2)");
    case 11: return QStringLiteral("Date2Str(") + e + QStringLiteral(",5)");
    case 12: return QStringLiteral("Time2Str(") + e + QStringLiteral(",0)");
    case 13: return QStringLiteral("TimeStamp2Str(") + e + QStringLiteral(",5)");
    case 46: return QStringLiteral("BigInt2Str(") + e + QLatin1Char(')');
    default: break;
    }
    // An unknown type is reported if there is a user to tell, and the expression goes on
    // unconverted.
    if (TKBaseUser* user = DejUzivatele())
        user->MsgError(QStringLiteral("Datový typ %1 neumíme přeložit").arg(typ), QString(), 0, kve_Stredni, QString());
    return e;
}

QString TWbField::DejSloupecSelectu(bool bezVirtualnich, bool nazevObjektu, bool jednoduchy, quint8 volby) const
{
    const QString& n = NazevTech;
    // A virtual field without an expression is selected by its name like an ordinary column.
    const bool maVyraz = JeVirtualni() && !DefaultValue.isEmpty();
    // This branch looks at neither bezVirtualnich nor volby. A virtual X with the expression A+B
    // gives "(A+B) as X", or "Dej_nazev_objct(A+B) as X" when it is an object ID whose name is
    // wanted.
    if (jednoduchy) {
        const bool jeObjekt = nazevObjektu
            && (NazevTechTypu == QLatin1String("_ID_KONTAKT") || NazevTechTypu == QLatin1String("_ID_UZIVA")
                || NazevTechTypu == QLatin1String("_ID_OBJCT"));
        QString x = n;
        if (maVyraz)
            x = jeObjekt ? DefaultValue : QLatin1Char('(') + DefaultValue + QStringLiteral(") as ") + n;
        return jeObjekt ? QStringLiteral("Dej_nazev_objct(") + x + QStringLiteral(") as ") + n : x;
    }
    const bool vyrazPouzit = !bezVirtualnich && maVyraz;
    const QString a = vyrazPouzit ? DefaultValue : n;
    QString text = a;
    if (volby && !CiselnikObj) {
        // Entry 0 is a placeholder, so the display kind is the index itself. Each entry names the
        // bit of volby that must be set; without it the plain value is selected.
        static const std::pair<quint8, const char*> funkce[] = {{0, nullptr}, {ssNazvyObjektu, "Dej_Nazev_Objct("},
            {ssNazvyObjektu, "Dej_Cislo_Objct("}, {ssNazvyObjektu, "Dej_Nazev_Etapy("}, {ssOstatni, "Sekundy_cas("},
            {ssNazvyObjektu, "Dej_Nazev_Dphdr("}, {ssOstatni, "Dej_Nazev_Tridy("}, {ssNazvyObjektu, "Dej_Nazev_Ducob("},
            {ssNazvyObjektu, "Dej_Nazev_UcObd("}};
        const quint8 zobrazeni = ZobrazeniVSeznamu();
        if (zobrazeni >= 1 && zobrazeni <= 8 && (volby & funkce[zobrazeni].first))
            text = QString::fromLatin1(funkce[zobrazeni].second) + a + QStringLiteral(") as ") + n;
    } else if (CiselnikObj && (volby & ssCiselniky)) {
        // The code list's size goes to the server function as "M" or "V". An integer value is
        // turned into text first, because the function is given text in both cases.
        const QString k = CiselnikObj->Kod;
        const QString m = CiselnikObj->Maly ? QStringLiteral("M") : QStringLiteral("V");
        text = JeCelociselnyTyp(TypSloupce)
            ? QStringLiteral("Dej_Text_Ciselnik( \"%1\" ,Int2Str(%2), \"%3\" ) as %4").arg(k, a, m, n)
            : QStringLiteral("Dej_Text_Ciselnik( \"%1\" ,%2, \"%3\") as %4").arg(k, a, m, n);
    }
    // Adds the alias to an expression that has none yet. "A+B" becomes "(A+B) as X", while
    // "Dej_Nazev_Objct(A+B) as X" already ends with it and would be broken by a second one.
    if (vyrazPouzit && !text.endsWith(QStringLiteral("as ") + n, Qt::CaseInsensitive))
        text = QLatin1Char('(') + text + QStringLiteral(") as ") + n;
    return text;
}

// The list shows an object's class by its name and the users of its
// record by theirs, whatever the dictionary's kind of the column says.
bool JeSloupecTridy(const QString& nazev)
{
    // Asked for every text cell shown: the names' lengths are known beforehand.
    static constexpr QLatin1StringView sloupce[] = {QLatin1StringView("TRIDA_OBJCT"), QLatin1StringView("TRIDA_A_VAZBY"),
                                                    QLatin1StringView("TRIDA_B_VAZBY")};
    for (const QLatin1StringView sloupec : sloupce)
        if (nazev.compare(sloupec, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// These column names override the dictionary's setting: 6 selects the class name functions and 1
// the object name functions in the tables of this file. Other columns keep Zobrazeni.
quint8 TWbField::ZobrazeniVSeznamu() const
{
    if (JeSloupecTridy(NazevTech))
        return 6;
    for (const char* uzivatel : {"ID_REFET_OBJCT", "ID_AUTOR_OBJCT", "ID_OWNUSR_OBJCT"})
        if (NazevTech.compare(QLatin1String(uzivatel), Qt::CaseInsensitive) == 0)
            return 1;
    return Zobrazeni;
}

bool TWbField::LzeSoucet() const
{
    // Only types 3 to 6 shown as plain numbers can be totalled; a field shown through a name
    // function or as a time is refused.
    if (TypSloupce < 3 || TypSloupce > 6 || (Zobrazeni != 0 && Zobrazeni != 9))
        return false;
    // Identifiers are numbers too, but their sum means nothing, so they are refused both by type
    // and by the "ID_" prefix.
    const bool idObjektu = NazevTechTypu == QLatin1String("_ID_OBJCT") || NazevTechTypu == QLatin1String("_ID_KONTAKT")
        || NazevTechTypu == QLatin1String("_ID_UZIVA");
    return !idObjektu && !NazevTech.startsWith(QLatin1String("ID_"));
}

TKDatovySlovnik::TKDatovySlovnik(TComponent* owner)
    : TComponent(owner)
    , FTypyVazeb(new TKTypyVazeb(this))
    , FSeznamCiselniku(new TKSeznamCiselniku(this))
{
}

// If a build is still running, destroying its future waits for the thread to end.
TKDatovySlovnik::~TKDatovySlovnik() = default;

void TKDatovySlovnik::SetConnection(TKSQLConnection* value)
{
    // Replacing a future made by std::async waits for its thread, so no build of the old
    // connection is left running when the connection changes.
    FStavbaBokem = {};
    FCteniBokem.reset();
    FConnection = value;
    FTypyVazeb->SetConnection(value);
    FSeznamCiselniku->SetConnection(value);
}

QString TKDatovySlovnik::SelectFieldu(const QString& jazyk)
{
    QStringList sloupce;
    // Stops before the last column, which is a subselect and is added separately. With an empty
    // language all columns are read as they are.
    for (int i = 0; i < sNazevTechTypu; ++i) {
        const QString sloupec = QString::fromLatin1(SloupceFieldu[i]);
        sloupce << (i >= sPrvniPrekladany && !jazyk.isEmpty() ? PrelozenySloupec(sloupec, jazyk) : sloupec);
    }
    sloupce << NazevTechTypu;
    return QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(" from ") + ZakladSelectu;
}

// An empty answer means that no translation is needed: there is no user, no language is set, or it
// is the system's own.
QString TKDatovySlovnik::JazykPrekladu() const
{
    const TKBaseUser* user = FConnection->UserLumra();
    const QString jazyk = user ? user->Jazyk() : QString();
    if (jazyk.isEmpty())
        return {};
    const QString systemovy = FConnection->SystemovyJazyk();
    return jazyk == systemovy ? QString() : jazyk;
}

void TKDatovySlovnik::NaplnData(int delkaStrediska, int delkaUseku, bool techNazvyVHintech)
{
    const TRadkyBokem bokem = [this](const QString& select) { return Bokem(select); };
    // The code lists come first, because each loaded field looks its list up in PripojCiselnik.
    FSeznamCiselniku->NaplnData(bokem);
    FFieldy.clear();
    // The cache holds raw pointers to the fields just destroyed, so it must be emptied with them.
    ZapomenNazvy();
    FEntity.clear();
    FHintVcetneTechNaz = techNazvyVHintech;
    NactiFieldy({delkaStrediska, delkaUseku, techNazvyVHintech});
    // The rows arrive unordered and the stock fields are appended among them; until this sort
    // DejField's binary search can miss fields.
    Srovnej();
    // Forgets answers cached during the load, when the list was incomplete and unsorted; a field
    // missed then would otherwise stay missing.
    ZapomenNazvy();
    NactiRadky(FConnection, SelectEntit(), bokem, [this](TKRadky& radky) { NactiEntity(radky); });
    FTypyVazeb->Nacti(bokem);
    // The rows read aside served this one load. A further load finds none and asks the session
    // again.
    FStavbaBokem = {};
    FCteniBokem.reset();
    FNaplneno = true;
}

void TKDatovySlovnik::ZacniCteniBokem()
{
    // Until the settings hold the system's language, a user's language reads
    // as another one and the code lists' names would be asked translated; the
    // settings will hold the session's own, asked here as the fields' language
    // asks it, so that the statements are those the load sends.
    const TKBaseUser* user = FConnection->UserLumra();
    TKBaseGlobInfo* gi = FConnection->GlobInfo();
    if (gi && gi->SystemLang().isEmpty() && user && !user->Jazyk().isEmpty())
        gi->SetSystemLang(FConnection->SystemovyJazyk());
    // A statement's position in this list is also the number of its result, and Bokem finds it by
    // exact text. A statement worded differently at load time is simply read again through the
    // session.
    FSelectyBokem = FSeznamCiselniku->Selecty()
        << SelectFieldu(JazykPrekladu()) << SelectEntit() << TKTypyVazeb::Select();
    // Remembers which login the rows belong to, so that they are not used after a change of
    // server, user or application.
    FKlicCteniBokem = KlicCteni();
    FCteniBokem = cd_Read_beside(FConnection->Handle(), FSelectyBokem);
}

QString TKDatovySlovnik::KlicCteni() const
{
    return QStringList{FConnection->ServerName(), FConnection->UserName(), FConnection->Application()}.join(
        QLatin1Char('\n'));
}

// Returns nothing when no reading was started, the statement was not part of it or the login has
// changed. The caller then reads through the session.
std::optional<TRowsBeside> TKDatovySlovnik::Bokem(const QString& select)
{
    const int index = FSelectyBokem.indexOf(select);
    if (!FCteniBokem || index < 0 || KlicCteni() != FKlicCteniBokem)
        return std::nullopt;
    return cd_Read_beside_rows(*FCteniBokem, index);
}

void TKDatovySlovnik::ZacniStavbuBokem(int delkaStrediska, int delkaUseku, bool techNazvyVHintech)
{
    const QString select = SelectFieldu(JazykPrekladu());
    const int index = FSelectyBokem.indexOf(select);
    // The future's validity is tested too, so that a second call does not start another build
    // while the first is still to be collected.
    if (!FCteniBokem || index < 0 || KlicCteni() != FKlicCteniBokem || FStavbaBokem.valid())
        return;
    // Kept so that the load can tell whether the finished fields fit the statement and parameters
    // it needs.
    FSelectStavby = select;
    FParametryStavby = {delkaStrediska, delkaUseku, techNazvyVHintech};
    try {
        // The thread gets its own copies of the reading's pointer, the index and the parameters,
        // and no access to this object. The async policy forces a real thread, which is why a
        // failure to start one raises system_error.
        FStavbaBokem = std::async(std::launch::async, [cteni = FCteniBokem, index, parametry = FParametryStavby] {
            return PostavBokem(*cteni, index, parametry);
        });
    } catch (const std::system_error&) {
        // Without a thread the load builds the fields itself.
    }
}

// Builds the fields without attaching code lists or touching FFieldy; that is left to the thread
// which loads the dictionary. The rows are returned with the fields, so they can be built again if
// the parameters turn out different.
TKDatovySlovnik::TFieldyBokem TKDatovySlovnik::PostavBokem(TReadBeside& cteni, int index,
                                                            const TParametryFieldu& parametry)
{
    TFieldyBokem postavene{cd_Read_beside_rows(cteni, index), {}};
    if (!postavene.Radky)
        return postavene;
    if (const std::unique_ptr<TRadekBokem> radek = TRadekBokem::Z(*postavene.Radky))
        for (; !radek->Eof(); radek->Next())
            postavene.Fieldy.push_back(NovyField(*radek, parametry));
    return postavene;
}

TKDatovySlovnik::TFieldyBokem TKDatovySlovnik::PostaveneBokem(const QString& select)
{
    // No build was started, so the rows are returned alone and the caller builds the fields from
    // them.
    if (!FStavbaBokem.valid())
        return {Bokem(select), {}};
    TFieldyBokem postavene;
    try {
        // Waits for the thread if it is still working and rethrows what it threw. The future is
        // spent afterwards.
        postavene = FStavbaBokem.get();
    } catch (const std::exception&) {
        // The thread failed (out of memory): the session reads instead.
        return {};
    }
    // Fields of another login or language are thrown away; the empty result sends the caller to
    // the session.
    if (select != FSelectStavby || KlicCteni() != FKlicCteniBokem)
        return {};
    return postavene;
}

void TKDatovySlovnik::NactiFieldy(const TParametryFieldu& parametry)
{
    const QString select = SelectFieldu(JazykPrekladu());
    TFieldyBokem bokem = PostaveneBokem(select);
    // Tries the cheapest source first: finished fields, then the rows read aside, then the
    // session. Finished fields are refused if a mask length or the hint setting differs, but their
    // rows remain usable.
    if (!bokem.Fieldy.empty() && parametry == FParametryStavby) {
        for (std::unique_ptr<TWbField>& field : bokem.Fieldy)
            PridejNacteny(std::move(field));
        return;
    }
    if (bokem.Radky) {
        if (const std::unique_ptr<TRadekBokem> radek = TRadekBokem::Z(*bokem.Radky)) {
            NactiFieldy(*radek, parametry);
            return;
        }
    }
    TKCteni cteni(FConnection, select);
    TRadekDat radek(cteni.Data());
    NactiFieldy(radek, parametry);
}

void TKDatovySlovnik::NactiFieldy(TRadekFieldu& radek, const TParametryFieldu& parametry)
{
    for (; !radek.Eof(); radek.Next())
        PridejNacteny(NovyField(radek, parametry));
}

// The common entry for all three sources, run on the loading thread because it reads the code
// lists and may query the connection.
void TKDatovySlovnik::PridejNacteny(std::unique_ptr<TWbField> field)
{
    PripojCiselnik(*field);
    // Noted before the move, after which the pointer is empty.
    const bool mnozstvi = field->NazevTech == PoleMnozstvi;
    FFieldy.push_back(std::move(field));
    if (mnozstvi)
        PridejSkladoveFieldy();
}

// A small code list's own alignment and width, where the field has none.
void TKDatovySlovnik::PripojCiselnik(TWbField& f) const
{
    // In design mode the field keeps the list's code but gets no list object.
    if (f.Ciselnik.isEmpty() || (ComponentState() & csDesigning))
        return;
    f.CiselnikObj = FSeznamCiselniku->DejCiselnik(f.Ciselnik);
    if (f.CiselnikObj && f.CiselnikObj->Maly) {
        // Only unset values are filled: with a longest text of 12, a field without a width gets 12
        // and one set to 8 keeps 8.
        f.Alignment = f.Alignment ? f.Alignment : 1;
        f.DispWidth = f.DispWidth ? f.DispWidth : quint8(f.CiselnikObj->MaxDelka);
    }
}

// Builds one field from one row. Defaults go only where nothing is set, so the order of the steps
// decides which default wins. It also runs on the side thread, so it must not use the dictionary's
// state or the connection.
std::unique_ptr<TWbField> TKDatovySlovnik::NovyField(const TRadekFieldu& radek, const TParametryFieldu& parametry)
{
    auto f = std::make_unique<TWbField>();
    f->IdObjct = radek.Text(sIdObjct).toLongLong();
    f->NazevTech = radek.Text(sNazevTech);
    f->Nazev = radek.Text(sNazev);
    // A field is required if either of the two columns says so. It counts as having a role only
    // with a role ID and a marker other than "X". The last entry is set for every field built from
    // a row; the added stock fields do not get it.
    const std::pair<bool, quint16> priznaky[] = {
        {radek.Ano(sPovinny) || radek.Ano(sPovinUsr), fwPovinny},
        {radek.Ano(sViewExtUser), fwExterniUziv}, {radek.Ano(sKopirovat), fwKopirovat},
        {radek.Ano(sLogovat), fwLogovat}, {radek.Ano(sPrekladat), fwPrekladat}, {radek.Ano(sVirtual), fwVirtualni},
        {!radek.JeNull(sIdRoles) && radek.Text(sMsRoles) != QLatin1String("X"), fwMaRoli},
        {radek.Ano(sVyhledavaci), fwVyhledavaci}, {radek.Ano(sServisni), fwServisni}, {true, fwZeSlovniku}};
    for (const auto& [nastaven, bit] : priznaky)
        if (nastaven)
            f->Priznaky |= bit;
    // The field's own width, or its type's when that is zero.
    const int sirka = radek.Cislo(sDispWidth);
    f->DispWidth = quint8(sirka ? sirka : radek.Cislo(sDispWidthTypu));
    f->Alignment = quint8(radek.PrvniNastavene(sAlignment, sAlignmentTypu));
    f->Zobrazeni = quint8(radek.PrvniNastavene(sZobrazeni, sZobrazeniTypu));
    // Comes before the defaults for dates and logical values, so this alignment wins over theirs
    // when the field sets none.
    if (f->Zobrazeni >= 1 && f->Zobrazeni <= 3 && !f->Alignment)
        f->Alignment = 1;
    if ((f->Zobrazeni == 1 || f->Zobrazeni == 2) && !f->DispWidth)
        f->DispWidth = f->Zobrazeni == 1 ? 27 : 15;
    if (f->NazevTech == QLatin1String("DAT_VZNIK_OBJCT"))
        f->Priznaky |= fwDatVzniku | fwDatumObjektu;
    if (f->NazevTech == QLatin1String("DAT_CREATE_OBJCT") || f->NazevTech == QLatin1String("DAT_ZANIK_OBJCT"))
        f->Priznaky |= fwDatumObjektu;
    if (f->Priznaky & fwDatumObjektu) {
        f->Alignment = f->Alignment ? f->Alignment : 3;
        f->DispWidth = f->DispWidth ? f->DispWidth : 13;
    }
    static const QStringList nekopirovane = {QStringLiteral("DAT_CREATE_OBJCT"), QStringLiteral("DAT_MODIF_OBJCT"),
        QStringLiteral("SABLONA_OBJCT"), QStringLiteral("NAZEV_TECH_SMKOM")};
    // Clears the copy flag even where the dictionary sets it, so it must follow the flags above.
    // The pattern is "ID_" plus five characters, as in ID_OBJCT; a longer name such as
    // ID_REFET_OBJCT is not caught.
    if ((f->NazevTech.startsWith(QLatin1String("ID_")) && f->NazevTech.size() == 8)
        || nekopirovane.contains(f->NazevTech))
        f->Priznaky &= quint16(~fwKopirovat);
    f->DefaultValue = radek.Text(sDefault);
    f->Label = radek.Text(sLabel);
    f->Titulek = radek.Text(sTitulek);
    f->Hint = radek.Text(sHint);
    if (parametry.HintVcetneTechNaz)
        f->Hint = f->NazevTech + QStringLiteral(", ") + f->Hint;
    // Settles the column type, which the next test reads, and for typed fields the mask, which the
    // steps below may replace.
    NactiTypSloupce(*f, radek);
    if (f->TypSloupce == 1 && !f->Alignment)
        f->Alignment = 2;
    if (f->JeTypovy()) {
        // The type supplies only texts that the field itself left empty.
        radek.DoplnPrazdne(f->Label, sLabelTypu);
        radek.DoplnPrazdne(f->Titulek, sTitulekTypu);
        radek.DoplnPrazdne(f->Hint, sHintTypu);
        radek.DoplnPrazdne(f->DefaultValue, sDefaultTypu);
        const QString typPole = radek.Text(sIdTypPole);
        // The mask has one "a" for each character, so a configured length of 4 gives "aaaa" in
        // place of the type's own mask.
        if (typPole == QLatin1String("12005"))
            f->Maska = QString(parametry.DelkaStrediska, QLatin1Char('a'));
        if (typPole == QLatin1String("13205")) {
            f->Maska = QString(parametry.DelkaUseku, QLatin1Char('a'));
            if (f->NazevTech == QLatin1String("IDS_USEKY"))
                f->DefaultValue.clear();
        }
    }
    // Stands after the type's texts were filled in; done earlier, the emptied default would be
    // taken from the type again.
    if (f->NazevTech == QLatin1String("IDS_STRED")) {
        f->Maska = QString(parametry.DelkaStrediska, QLatin1Char('a'));
        f->DefaultValue.clear();
    }
    if (!f->DefaultValue.isEmpty())
        f->DefaultValue = BoolovyDefault(f->DefaultValue);
    // Done last, so the field's name is used only when neither the field nor its type has a label.
    if (f->Label.isEmpty())
        f->Label = f->Nazev;
    if (f->Hint.isEmpty())
        f->Hint = f->Nazev;
    return f;
}

void TKDatovySlovnik::NactiTypSloupce(TWbField& f, const TRadekFieldu& radek)
{
    // A field is described either wholly by itself or wholly by its type; the two sets of type,
    // width, mask and code list are never mixed.
    if (!radek.Ano(sTypovy)) {
        f.TypSloupce = radek.Cislo(sTyp);
        f.Sirka = radek.Cislo(sSirka);
        f.Maska = radek.Text(sMaska);
        f.Ciselnik = radek.Text(sCiselnik);
        return;
    }
    f.TypSloupce = radek.Cislo(sTypTypu);
    f.Sirka = radek.Cislo(sSirkaTypu);
    f.Maska = radek.Text(sMaskaTypu);
    // For example, the field ID_OBJCT with a type whose list is "TOBJCT" ends without a list,
    // since "T" and its last five characters give the same name.
    f.Ciselnik = radek.Text(sCiselnikTypu);
    // A type's code list that is the field's own table is no code list.
    if (f.Ciselnik == QLatin1Char('T') + f.NazevTech.right(5))
        f.Ciselnik.clear();
    f.NazevTechTypu = radek.Text(sNazevTechTypu);
}

// Adds one quantity field for each stock returned, right after the field PoleMnozstvi is met. The
// session's reading of the fields may still be open then, so this query uses the connection's
// QuePomocny.
void TKDatovySlovnik::PridejSkladoveFieldy()
{
    // The read policy of TOBJCT leaves out the stocks the user may not read;
    // numbered in the order of the user's stock columns.
    TKCteni cteni(*FConnection->QuePomocny(),
        QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT from TOBJCT where TRIDA_OBJCT = \"OBSLDKSK\" and (not "
                       "SABLONA_OBJCT) and (not DELETED_OBJCT) order by ID_OBJCT"));
    int n = 0;
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
        auto f = std::make_unique<TWbField>();
        // The first stock becomes MNOZ_SKLADEM_PRODU_1. The later sort is by text, so number 10
        // stands before number 2 in the list.
        const QString cislo = QString::number(++n);
        f->TypSloupce = 6;
        f->NazevTech = PoleMnozstvi + QLatin1Char('_') + cislo;
        f->Nazev = f->Titulek = QStringLiteral("Množ.skl. ") + cislo;
        f->Hint = QStringLiteral("Zůstatek skladu \"") + SloupecText(data, "NAZEV_OBJCT") + QLatin1Char('"');
        f->NazevTechTypu = QStringLiteral("_MNOZSTVI");
        FFieldy.push_back(std::move(f));
    }
}

QString TKDatovySlovnik::SelectEntit()
{
    return QStringLiteral("SELECT ID_OBJCT, NAZEV_TECH_SMKOM, NAZEV_OBJCT from TOBJCT, TSMKOM, TSMENT  where ID_SMKOM = "
                          "ID_OBJCT and ID_SMENT = ID_OBJCT and TRIDA_OBJCT LIKE \"OBSMEN%\" ");
}

void TKDatovySlovnik::NactiEntity(TKRadky& radky)
{
    for (; !radky.Eof(); radky.Next()) {
        auto e = std::make_unique<TWbEntita>();
        e->IdObjct = radky.Text("ID_OBJCT").toLongLong();
        e->NazevTech = radky.Text("NAZEV_TECH_SMKOM");
        e->Nazev = radky.Text("NAZEV_OBJCT");
        FEntity.push_back(std::move(e));
    }
}

void TKDatovySlovnik::Srovnej()
{
    // Stable, so fields of the same name keep their loading order and DejField finds the one
    // loaded first.
    std::stable_sort(FFieldy.begin(), FFieldy.end(),
        [](const auto& a, const auto& b) { return Pred(a->NazevTech, b->NazevTech); });
}

void TKDatovySlovnik::PridejField(std::unique_ptr<TWbField> field)
{
    // Needs a list that is already sorted. The new field goes behind any of the same name, which
    // therefore stay the ones found.
    const auto misto = std::upper_bound(FFieldy.begin(), FFieldy.end(), field->NazevTech,
        [](const QString& nazev, const auto& f) { return Pred(nazev, f->NazevTech); });
    FFieldy.insert(misto, std::move(field));
    // The name may have been asked for earlier and cached as unknown.
    ZapomenNazvy();
}

void TKDatovySlovnik::ZapomenNazvy()
{
    // The lookup is const yet fills the cache, so the cache has its own lock.
    QMutexLocker zamek(&FZamekNazvu);
    FPodleNazvu.clear();
}

TWbField* TKDatovySlovnik::DejField(const QString& nazevTech) const
{
    if (nazevTech.isEmpty())
        return nullptr;
    QMutexLocker zamek(&FZamekNazvu);
    // The cache is keyed by the name as it was asked and also remembers misses as null, so an
    // unknown name is searched for once.
    const auto znamy = FPodleNazvu.constFind(nazevTech);
    if (znamy != FPodleNazvu.constEnd())
        return znamy.value();
    // "nazev_objct" is searched as "NAZEV_OBJCT". The fields' names are compared as they stand, so
    // only names stored in upper case can be found.
    const QString klic = nazevTech.toUpper();
    const auto it = std::lower_bound(FFieldy.begin(), FFieldy.end(), klic,
        [](const auto& f, const QString& nazev) { return Pred(f->NazevTech, nazev); });
    // lower_bound returns the first name not before the key, so equality still has to be checked.
    TWbField* field = it != FFieldy.end() && (*it)->NazevTech == klic ? it->get() : nullptr;
    FPodleNazvu.insert(nazevTech, field);
    return field;
}

QString TKDatovySlovnik::DejLabel(const QString& nazevTech) const
{
    const TWbField* f = DejField(nazevTech);
    return f ? f->Label : QString();
}

TFieldType TKDatovySlovnik::DejWbFieldType(const QString& nazevTech) const
{
    const TWbField* f = DejField(nazevTech);
    const TFieldType typ = f ? DbTypNaFieldType(f->TypSloupce) : TFieldType::ftUnknown;
    // An unknown name and an unsupported type end in the same report; the caller still receives
    // ftUnknown and has to handle it.
    if (typ == TFieldType::ftUnknown)
        MsgInternalError(const_cast<TKDatovySlovnik*>(this), QStringLiteral("DejWbFieldType"),
            QStringLiteral("Pole \"%1\" není v datovém slovníku, nebo je nějakého nepodporovaného typu!").arg(nazevTech),
            kve_Velka);
    return typ;
}

TWbEntita* TKDatovySlovnik::DejEntitu(const QString& nazevTech) const
{
    for (const auto& e : FEntity)
        if (e->NazevTech == nazevTech)
            return e.get();
    return nullptr;
}

void TKDatovySlovnik::SetHintVcetneTechNaz(bool value)
{
    // Without this test a repeated call would put the technical name before the hint twice, or cut
    // off a part of the hint itself.
    if (value == FHintVcetneTechNaz)
        return;
    FHintVcetneTechNaz = value;
    for (const auto& f : FFieldy) {
        if (value) {
            f->Hint = f->NazevTech + QStringLiteral(", ") + f->Hint;
            continue;
        }
        // Cuts after the first comma and space, which is where the prefix written by NovyField and
        // by the branch above ends. At most 200 characters of the rest are kept.
        const qsizetype carka = f->Hint.indexOf(QStringLiteral(", "));
        if (carka >= 0)
            f->Hint = f->Hint.mid(carka + 2, 200);
    }
}

TKDatObjList::TKDatObjList() = default;

TKDatObjList::~TKDatObjList() = default;

TKBaseDatObjekt* TKDatObjList::Objekt(int index) const
{
    // The cast is unchecked, so nothing but TKBaseDatObjekt may be put in the list.
    return static_cast<TKBaseDatObjekt*>(Items(index));
}

void TKDatObjList::ZapocitejTridu(const QString& kod, int zmena)
{
    if (kod.isEmpty())
        return;
    const auto it = std::find_if(FKodyTrid.begin(), FKodyTrid.end(), [&kod](const auto& k) { return k.first == kod; });
    // A class is listed from its first object and removed with its last, so FKodyTrid names just
    // the classes present. Removing an unlisted class changes nothing.
    if (it == FKodyTrid.end()) {
        if (zmena > 0)
            FKodyTrid.emplace_back(kod, zmena);
        return;
    }
    it->second += zmena;
    if (it->second <= 0)
        FKodyTrid.erase(it);
}

int TKDatObjList::PridejObjekt(const TKBaseDatObjekt& objekt, bool ukaz)
{
    int index = -1;
    // In a unique list an object whose ID is already present is not added and the result is -1.
    if (!FUnikatni || !DejObjekt(objekt.GetId())) {
        // The list takes a copy of the same class, so the caller keeps its object and later
        // changes to it do not show here.
        std::unique_ptr<TKBaseDatObjekt> kopie = objekt.NovyTeheTridy();
        kopie->Assign(&objekt);
        TKBaseDatObjekt* pridany = kopie.get();
        // The list takes the pointer over from the unique_ptr; the object is reached through
        // pridany from here on.
        index = Add(kopie.release());
        ZapocitejTridu(pridany->KodTridy(), 1);
        if (OnPridej)
            OnPridej(pridany);
    }
    // The summary is shown on request even if the object was already in the list.
    if (ukaz)
        DejPopisSchranky(DejKSQLConnection());
    return index;
}

void TKDatObjList::OdeberPodleId(const QString& id)
{
    // Goes backwards, because Delete shifts the later items down and a forward pass would skip the
    // one after each removal.
    for (int i = Count() - 1; i >= 0; --i) {
        TKBaseDatObjekt* objekt = Objekt(i);
        if (objekt->GetId() != id)
            continue;
        // The class is uncounted and the handler called while the object still exists; both need
        // it before Delete.
        ZapocitejTridu(objekt->KodTridy(), -1);
        if (OnOdeber)
            OnOdeber(objekt);
        Delete(i);
        // A unique list holds at most one object of the ID, so the search can stop.
        if (FUnikatni)
            return;
    }
}

TKBaseDatObjekt* TKDatObjList::DejObjekt(const QString& id) const
{
    for (int i = 0; i < Count(); ++i)
        if (Objekt(i)->GetId() == id)
            return Objekt(i);
    return nullptr;
}

QString TKDatObjList::DejNazev(const QString& id) const
{
    const TKBaseDatObjekt* objekt = DejObjekt(id);
    return objekt ? objekt->Nazev() : QString();
}

// Finds the longest code that begins the codes of all classes present. "OBSLDK" with "OBSMFL"
// agree in three characters, 3 - 3 % 2 leaves two, and the answer is "OB". An empty list also
// answers "OB".
QString TKDatObjList::DejKodTridy() const
{
    if (FKodyTrid.empty())
        return QStringLiteral("OB");
    QString spolecny = FKodyTrid.front().first;
    for (const auto& [kod, pocet] : FKodyTrid) {
        const qsizetype delka = std::min(spolecny.size(), kod.size());
        // If one code begins the other, the shorter one is the common class and the loop below
        // finds no difference.
        spolecny.truncate(delka);
        qsizetype shoda = 0;
        while (shoda < delka && spolecny.at(shoda) == kod.at(shoda))
            ++shoda;
        // Class codes refine two characters at a time.
        if (shoda < delka)
            spolecny.truncate(shoda - shoda % 2);
    }
    return spolecny;
}

// The class counts have to go together with the objects, or DejKodTridy would still answer for the
// removed ones.
void TKDatObjList::Vymaz()
{
    Clear();
    FKodyTrid.clear();
}

QString TKDatObjList::PopisSchranky(TKSQLConnection* session) const
{
    QString text = QStringLiteral("Počet objektů ve schránce: ") + QString::number(Count());
    if (Count() == 1)
        return text + QStringLiteral("\r\nDruh objektu: ") + session->DejNazevTridy(Objekt(0)->KodTridy(), 1);
    // Codes that differ in their first two characters leave an empty common code, and the line is
    // then omitted.
    const QString kod = DejKodTridy();
    if (!kod.isEmpty())
        text += QStringLiteral("\r\nNejvyšší společný druh: ") + session->DejNazevTridy(kod, 1);
    return text;
}

void TKDatObjList::DejPopisSchranky(TKSQLConnection* session) const
{
    // Without a session or a logged-in user there is nobody to show the message to, so the call
    // does nothing.
    if (!session || !session->UserLumra())
        return;
    session->UserLumra()->MsgInfo(PopisSchranky(session), QString(), 0, 0, kve_0, QString());
}
