#include "nonvisual/framework/KUtils.h"

#include "kernel/sql/DialectText.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"

#include <algorithm>

namespace {

bool PlatneCisloBitu(int n)
{
    return n >= 1 && n <= 32;
}

quint32 MaskaBitu(int n)
{
    return quint32(1) << (n - 1);
}

bool JeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool JeAnglickePismeno(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QString Dve(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString TextDatumu(int rok, int mesic, int den)
{
    return QStringLiteral("%1-%2-%3").arg(rok, 4, 10, QLatin1Char('0')).arg(Dve(mesic), Dve(den));
}

QString TextCasu(int hodina, int minuta, int sekunda)
{
    return Dve(hodina) + QLatin1Char(':') + Dve(minuta) + QLatin1Char(':') + Dve(sekunda);
}

struct TDbTyp {
    int Typ;
    const char* Nazev;
    TFieldType FieldType;
};

const TDbTyp DbTypy[] = {
    {1, "Boolean", TFieldType::ftBoolean},    {2, "Char", TFieldType::ftString},
    {3, "Short", TFieldType::ftSmallint},     {4, "Integer", TFieldType::ftInteger},
    {5, "Money", TFieldType::ftCurrency},     {6, "Real", TFieldType::ftFloat},
    {7, "String", TFieldType::ftString},      {8, "CsString", TFieldType::ftString},
    {9, "CsiString", TFieldType::ftString},   {10, "Binary", TFieldType::ftBytes},
    {11, "Date", TFieldType::ftDate},         {12, "Time", TFieldType::ftTime},
    {13, "TimeStamp", TFieldType::ftDateTime}, {14, "Pointer", TFieldType::ftInteger},
    {15, "BiPointer", TFieldType::ftInteger}, {16, "Autorizace", TFieldType::ftString},
    {17, "Datumovka", TFieldType::ftDateTime}, {18, "Historie", TFieldType::ftBlob},
    {19, "Raster", TFieldType::ftBlob},       {20, "Text", TFieldType::ftMemo},
    {21, "OLE", TFieldType::ftBlob},          {22, "Signature", TFieldType::ftBlob},
    {45, "TinyInt", TFieldType::ftSmallint},  {46, "BigInt", TFieldType::ftLargeint},
};

const TDbTyp* NajdiDbTyp(int dbTyp)
{
    for (const TDbTyp& t : DbTypy)
        if (t.Typ == dbTyp)
            return &t;
    return nullptr;
}

const QString NeznamyTyp = QStringLiteral("<neznámý typ>");

// The year of a birth number, 0 when the year part cannot be one.
int RokRodnehoCisla(int yy, qsizetype delkaKoncovky)
{
    if (delkaKoncovky == 3)
        return 1900 + yy;
    if (yy >= 54)
        return 1900 + yy;
    if (yy <= 32)
        return 2000 + yy;
    return 0;
}

// The calendar month and sex of a birth number's month part, false when it
// is none. Women have 50 added; from 2004 either may have 20 more added
// when a day's numbers run out.
bool MesicRodnehoCisla(int mm, int rok, int& mesic, QChar& pohlavi)
{
    struct TPosun {
        int Posun;
        char Pohlavi;
        int OdRoku;
    } const posuny[] = {{0, 'M', 0}, {50, 'Z', 0}, {20, 'M', 2004}, {70, 'Z', 2004}};
    for (const TPosun& p : posuny) {
        if (mm > p.Posun && mm <= p.Posun + 12 && rok >= p.OdRoku) {
            mesic = mm - p.Posun;
            pohlavi = QLatin1Char(p.Pohlavi);
            return true;
        }
    }
    return false;
}

} // namespace

bool BitJeNastaven(qint32 value, int n)
{
    if (n == 0)
        return true;
    return PlatneCisloBitu(n) && (quint32(value) & MaskaBitu(n)) != 0;
}

qint32 NastavBit(qint32 value, int n, bool set)
{
    if (!PlatneCisloBitu(n))
        return value;
    const quint32 bits = set ? (quint32(value) | MaskaBitu(n)) : (quint32(value) & ~MaskaBitu(n));
    return qint32(bits);
}

void RozdelInt64(qint64 value, qint32& low, qint32& high)
{
    low = qint32(quint32(quint64(value) & 0xFFFFFFFFu));
    high = qint32(quint32(quint64(value) >> 32));
}

qint64 SlozInt64(qint32 low, qint32 high)
{
    return qint64((quint64(quint32(high)) << 32) | quint32(low));
}

bool JenCislice(const QString& text)
{
    return std::all_of(text.begin(), text.end(), JeCislice);
}

bool JenAlfanumericke(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return JeCislice(c) || JeAnglickePismeno(c); });
}

bool ObsahujeJenZnaky(const QString& text, const QString& allowed)
{
    if (allowed.isEmpty())
        return true;
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return allowed.contains(c); });
}

QString LevyRetezec(const QString& text, int n)
{
    return text.left(qMax(n, 0));
}

QString PravyRetezec(const QString& text, int n)
{
    return text.right(qMax(n, 0));
}

bool ZacinaNa(const QString& prefix, const QString& text)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool KonciNa(const QString& suffix, const QString& text)
{
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

QString DejCastRetezce(const QString& text, QChar separator, int n)
{
    const QStringList casti = text.split(separator);
    if (n < 1 || n > casti.size())
        return {};
    return casti.at(n - 1);
}

QChar PrvniZnak(const QString& text, QChar defaultChar)
{
    return text.isEmpty() ? defaultChar : text.at(0);
}

QString ZkratText(const QString& text, int width, const QString& mark, bool hard)
{
    if (width <= 0 || width >= text.size())
        return text;
    const int zbytek = qMax(0, int(width - mark.size()));
    if (!hard) {
        const qsizetype mezera = text.indexOf(QLatin1Char(' '), zbytek);
        if (mezera >= 0 && mezera + 1 < width + 10)
            return text.left(mezera + 1) + mark;
        // Long texts without a near space are better whole than cut mid-word.
        if (text.size() > width + 10)
            return text;
    }
    return text.left(zbytek) + mark;
}

void PridejDoSeznamu(QString& list, const QString& word, bool naZacatek)
{
    list = list.trimmed();
    const QString slovo = word.trimmed();
    if (list.isEmpty()) {
        list = slovo;
        return;
    }
    QString hledany = list + QLatin1Char(' ');
    hledany.replace(QLatin1Char(','), QLatin1Char(' '));
    if (hledany.contains(slovo + QLatin1Char(' ')))
        return;
    list = naZacatek ? slovo + QStringLiteral(", ") + list : list + QStringLiteral(", ") + slovo;
}

QString DejTvarKusovnik(int pad, bool mnozne, bool velke)
{
    static const char* const jednotne[] = {"", "k", "ku", "ku", "k", "ku", "ku", "kem"};
    static const char* const mnozne_[] = {"", "ky", "ků", "kům", "ky", "ky", "cích", "ky"};
    const QString zaklad = (velke ? QStringLiteral("K") : QStringLiteral("k")) + QStringLiteral("usovní");
    if (pad < 0 || pad > 7)
        return zaklad;
    return zaklad + QString::fromUtf8(mnozne ? mnozne_[pad] : jednotne[pad]);
}

QString SQLHodnota(const QString& text, int quote)
{
    if (quote == 1)
        return DialectText::StringLiteral(text);
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QString SQLDatumCas(int mode, TDateTime value)
{
    int rok, mesic, den, hodina, minuta, sekunda, ms;
    DecodeDateTime(value, rok, mesic, den, hodina, minuta, sekunda, ms);
    switch (mode) {
    case 0: return QStringLiteral("DATE'") + TextDatumu(rok, mesic, den) + QLatin1Char('\'');
    case 2: return QStringLiteral("TIME'") + TextCasu(hodina, minuta, sekunda) + QLatin1Char('\'');
    case 3: hodina = minuta = sekunda = 0; break;
    case 4: hodina = 23; minuta = sekunda = 59; break;
    default: break;
    }
    return QStringLiteral("TIMESTAMP'") + TextDatumu(rok, mesic, den) + QLatin1Char(' ')
        + TextCasu(hodina, minuta, sekunda) + QLatin1Char('\'');
}

QString SQLPodminkaZnaku(const QString& column, const QString& letters)
{
    // A quotation mark among the codes is doubled so that it stays a code.
    auto literal = [](QChar c) {
        const QString znak = c == QLatin1Char('"') ? QStringLiteral("\"\"") : QString(c);
        return QLatin1Char('"') + znak + QLatin1Char('"');
    };
    if (letters.isEmpty())
        return column + QStringLiteral(" = \"\"");
    if (letters.size() == 1)
        return column + QStringLiteral(" = ") + literal(letters.at(0));
    QStringList polozky;
    for (QChar c : letters)
        polozky << literal(c);
    return column + QStringLiteral(" in (") + polozky.join(QLatin1Char(',')) + QLatin1Char(')');
}

void NastavHostProm(TSQLQuovaHostValue& descriptor, const QString& name, int kernelType,
                    TSQLParamDir direction, int size, const QVariant& value)
{
    descriptor.Name = name.left(18);
    descriptor.KernelType = kernelType;
    descriptor.Direction = direction;
    descriptor.Capacity = size;
    descriptor.Value = value;
}

TFieldType DbTypNaFieldType(int dbTyp)
{
    const TDbTyp* t = NajdiDbTyp(dbTyp);
    return t ? t->FieldType : TFieldType::ftUnknown;
}

QString DejNazevDbTypu(int dbTyp)
{
    const TDbTyp* t = NajdiDbTyp(dbTyp);
    return t ? QString::fromLatin1(t->Nazev) : NeznamyTyp;
}

QString DejNazevFieldType(TFieldType type)
{
    // The class library named the types up to ftGuid; later ones are unknown here.
    if (type > TFieldType::ftGuid)
        return NeznamyTyp;
    return QStringLiteral("ft") + FieldTypeName(type);
}

bool JeCelociselnyTyp(int dbTyp)
{
    return dbTyp == 3 || dbTyp == 4 || dbTyp == 45 || dbTyp == 46;
}

bool JeCiselnyTyp(int dbTyp)
{
    return dbTyp >= 3 && dbTyp <= 6;
}

QString DejNazevKategorie(const QString& kategorie)
{
    if (kategorie.isEmpty())
        return {};
    struct TKategorie {
        int Cislo;
        const char* Nazev;
    } static const kategorie_[] = {
        {0, "tabulka"},          {2, "pohled"},
        {3, "dotaz"},            {4, "zdrojový program"},
        {5, "přeložený program"}, {6, "menu"},
        {7, "aplikace"},         {8, "obrázek"},
        {9, "skupina uživatelů"}, {10, "role v aplikaci"},
        {11, "ODBC napojení"},   {12, "relace"},
        {13, "nákres"},          {14, "graf"},
        {15, "replikační vztah"}, {16, "procedura"},
        {17, "trigger"},         {18, "WWW objekt"},
        {19, "složka (folder)"}, {20, "sekvence"},
        {21, "pomocný objekt (fulltext)"}, {22, "doména"},
        {25, "veřejný klíč uživatele"}, {26, "replikační server"},
        {128, "příznak spojovacího objektu"},
    };
    const int cislo = StrToInt(kategorie);
    for (const TKategorie& k : kategorie_)
        if (k.Cislo == cislo)
            return QString::fromUtf8(k.Nazev);
    return QStringLiteral("??????");
}

QChar DejZnakPristupu(int pristup)
{
    static const char znaky[] = {'R', 'W', 'D', 'I'};
    if (pristup < 0 || pristup > 3)
        return QChar();
    return QLatin1Char(znaky[pristup]);
}

quint8 DejRezimZadosti(TInsertRezim rezim)
{
    switch (rezim) {
    case k_Insert: return 4;
    case k_InsCopy: return 5;
    case k_InsSabl: return 6;
    case k_InsImport: return 7;
    default: return 0;
    }
}

TDateTime SpojDatumACas(TDateTime a, TDateTime b)
{
    return ComposeDateTime(DateOf(a), TimeOf(b));
}

QString DejTextObdobi(int obdobi)
{
    if (obdobi == 0)
        return QStringLiteral("Start");
    if (obdobi == 220012)
        return QStringLiteral("Neomezeno");
    const QString text = QString::number(obdobi);
    return text.mid(4, 2) + QStringLiteral(" / ") + text.left(4);
}

bool RozlozRodneCislo(const QString& rodneCislo, QChar& pohlavi, TDateTime& datumNarozeni)
{
    if (rodneCislo.size() < 7)
        return false;
    const QString datum = rodneCislo.left(6);
    const QString koncovka = rodneCislo.at(6) == QLatin1Char('/') ? rodneCislo.mid(7) : rodneCislo.mid(6);
    if (!JenCislice(datum) || !JenCislice(koncovka) || koncovka.size() < 3 || koncovka.size() > 4)
        return false;
    const int rok = RokRodnehoCisla(datum.left(2).toInt(), koncovka.size());
    int mesic = 0;
    QChar znak;
    if (rok == 0 || !MesicRodnehoCisla(datum.mid(2, 2).toInt(), rok, mesic, znak))
        return false;
    TDateTime datumNarozeni_ = 0;
    if (!TryEncodeDate(rok, mesic, datum.mid(4, 2).toInt(), datumNarozeni_))
        return false;
    pohlavi = znak;
    datumNarozeni = datumNarozeni_;
    return true;
}
