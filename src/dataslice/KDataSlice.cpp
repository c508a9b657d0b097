/*
 * Turns a named XML definition into a tree of slices, and that tree into one XML package of nested
 * rows. Load reads the definition and creates a child slice for each insertion, which loads its
 * own definition in turn; CreatePackage then runs the root's statement and, for each row, the
 * children's statements with parameters taken from that row. The slices of a tree share one
 * TKSliceIO holding the connection, the paths and the error list; the slice stored in it is the
 * root, which alone resets that list. Filters must be activated after Load, because Load creates
 * them anew, inactive.
 */
#include "dataslice/KDataSlice.h"

#include "dataslice/KDataSliceDefinice.h"
#include "dbkit/DeriveSQLParams.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/DateUtils.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/SystemInfo.h"
#include "platform/data/TField.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <cstdio>

namespace {

const QString ParOrder = QStringLiteral("PAR_ORDER");
const QString ZnackaOrder = QStringLiteral("@PAR_ORDER");
const QLatin1String Konec("\r\n");

// Definitions that pull each other in: the root's load reports it once.
class ECyklusRezu : public Exception {
public:
    using Exception::Exception;
};

// Level 0 gives one space. In the root slice dr_result therefore starts after one space, record
// after two and the fields, at level 2, after three.
QString Odsazeni(int uroven)
{
    return QString(uroven + 1, QLatin1Char(' '));
}

// "--" may not appear inside an XML comment, nor "-" at its end.
QString TextKomentare(QString text)
{
    // One pass is not enough for longer runs: "---" first becomes "- --", which still holds a
    // pair, and then "- - -". The closing hyphen finally gets a space after it. Just the copy
    // shown in the comment changes, not the statement that is sent.
    while (text.contains(QLatin1String("--")))
        text.replace(QLatin1String("--"), QLatin1String("- -"));
    if (text.endsWith(QLatin1Char('-')))
        text += QLatin1Char(' ');
    return text;
}

// The values of the parameters joined by ",".
QString HodnotyParametru(const TParams& params)
{
    QStringList hodnoty;
    for (int i = 0; i < params.Count(); ++i)
        hodnoty << params[i]->AsString();
    return hodnoty.join(QLatin1Char(','));
}

bool JeDatumovy(TFieldType typ)
{
    return typ == TFieldType::ftDate || typ == TFieldType::ftTime || typ == TFieldType::ftDateTime
        || typ == TFieldType::ftTimeStamp;
}

// A column's value as the package writes it: dates and times in the XML
// form, everything else as its text.
QString TextPole(const TField& pole)
{
    if (!JeDatumovy(pole.DataType()))
        return pole.AsString();
    // A null date gives an empty text, which ZapisPole writes as an empty element.
    if (pole.IsNull())
        return {};
    return pole.AsDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

// The parameters of a statement text, unique by name, as input parameters.
void VytvorParametry(const QString& sql, TParams& params)
{
    // The type ftUnknown marks a parameter nobody has given a value yet; PripravPrikaz looks for
    // it when it builds the statement.
    for (const TSQLParamDecl& p : ScanSQLParams(sql).Params)
        if (!params.FindParam(p.Name))
            params.CreateParam(TFieldType::ftUnknown, p.Name, TParamType::ptInput);
}

// Assign overwrites a parameter of the same name, so the value taken over last wins.
void PrevezmiParametr(TParams& cil, const TParam& zdroj)
{
    TParam* p = cil.FindParam(zdroj.Name());
    if (!p)
        p = cil.CreateParam(zdroj.DataType(), zdroj.Name(), zdroj.ParamType());
    p->Assign(&zdroj);
}

} // namespace

// One package while it is written: its rows and the fields met in them.
struct TKDataSlice::TBalicek {
    struct TPole {
        QString Jmeno;
        // Null when there is no dictionary or it has no entry for the field; InformaceOPolich then
        // leaves the field out.
        const TWbField* Field;
        int DbTyp;
    };
    QString Telo;
    std::vector<TPole> Pole;
    // Lower-case name to position in Pole. It keeps a column that several slices return from being
    // described twice.
    QHash<QString, int> IndexPole;
};

// The statement of one run of a slice with its parameters, or the reason
// why it may not be sent.
struct TKDataSlice::TPrikaz {
    QString Text;
    TParams Params;
    QString PopisFiltru;
    bool SFiltry = false;
    // Empty means that the statement may run; otherwise ZapisRadky writes this text into the
    // package in place of rows.
    QString Chyba;
};

TKDsFilter::TKDsFilter(const QString& nazev, const QString& sql) : FNazev(nazev), FSql(sql)
{
    VytvorParametry(sql, FParams);
}

TKChildSlice::TKChildSlice(TKDataSlice* slice, bool selfRef) : FSlice(slice), FSelfRef(selfRef)
{
}

TKChildSlice::~TKChildSlice()
{
    // A recursive entry points at the slice that holds it, so deleting here would destroy the
    // parent from within its own clean-up.
    if (!FSelfRef)
        delete FSlice;
}

TKDataSlice::TKDataSlice(TComponent* owner) : TComponent(owner)
{
    // Sharing the object, not copying it, makes a path or connection set on the root count for all
    // its children at once. A slice without such an owner becomes the root of a new tree.
    if (auto* rodic = qobject_cast<TKDataSlice*>(owner))
        FIO = rodic->FIO;
    else
        FIO = std::make_shared<TKSliceIO>(this);
}

TKDataSlice::~TKDataSlice()
{
    FChildSlices.Clear();
    FFilters.Clear();
}

void TKDataSlice::SetInputPath(const QString& value)
{
    // The delimiter is added here because the file name is later appended to the path directly. An
    // empty path stays empty, as a delimiter alone would point to the root of the drive or file
    // system.
    FIO->InputPath = value.isEmpty() ? value : IncludeTrailingPathDelimiter(value);
}

void TKDataSlice::SetOutputPath(const QString& value)
{
    FIO->OutputPath = value.isEmpty() ? value : IncludeTrailingPathDelimiter(value);
}

void TKDataSlice::SetSQL(const QString& value)
{
    FSQL = value;
    TParams nove;
    VytvorParametry(value, nove);
    if (value.contains(ZnackaOrder, Qt::CaseInsensitive) && !nove.FindParam(ParOrder))
        nove.CreateParam(TFieldType::ftString, ParOrder, TParamType::ptInput);
    // Old values are carried over before FParams is replaced, so values set before Load survive
    // it, provided the new query uses the same names.
    nove.AssignValues(FParams);
    FParams.Assign(&nove);
}

TKDsFilter* TKDataSlice::DejFiltr(const QString& nazev) const
{
    // Keys are stored in upper case by PridejFiltr, so the name is found in whatever case it is
    // given.
    const int i = FFilters.IndexOf(nazev.toUpper());
    return i < 0 ? nullptr : static_cast<TKDsFilter*>(FFilters.Objects(i));
}

void TKDataSlice::Vymaz()
{
    // Only the root's load starts a new error list, so that the errors of
    // one child slice survive the loads of its siblings.
    if (FIO->Slice == this)
        FIO->Chyby.clear();
    FFilters.Clear();
    FChildSlices.Clear();
    FLoaded = false;
}

void TKDataSlice::PridejChybu(const QString& text)
{
    FIO->Chyby << text;
}

bool TKDataSlice::Load()
{
    // Clearing comes before the checks that throw, so after an exception the slice counts as not
    // loaded and does not keep the children of its previous definition.
    Vymaz();
    FOutputXML.clear();
    if (!JeXMLParserDostupny())
        throw ExceptLumravia(QStringLiteral("Xerces not installed"));
    if (FIO->InputType == DataSliceInputType::k_itSQL && FIO->InputGetSQL.isEmpty())
        throw ExceptLumravia(QStringLiteral("TKSliceProcessor.SetSliceName\rNení určen InputGetSQL"));
    FLoaded = NactiDefinici();
    // By now the children have loaded too, so the count covers the errors of the whole tree.
    // CreatePackage cuts the list back to this length.
    if (FIO->Slice == this)
        FIO->ChybyNacteni = FIO->Chyby.size();
    return FLoaded;
}

bool TKDataSlice::NactiDefinici()
{
    const QString kontext = QStringLiteral("TKDataSlice.Load(") + FSliceName + QStringLiteral(") - ");
    try {
        // The name is checked before it is used, since for file input it becomes part of a path.
        if (!JePlatnyNazevRezu(FSliceName))
            throw Exception(QStringLiteral("Neplatný název datového řezu \"%1\": povolena jsou jen písmena bez "
                                           "diakritiky, číslice a podtržítko.")
                                .arg(FSliceName));
        const QString text = FIO->InputType == DataSliceInputType::k_itFile ? NactiTextDefinice()
                                                                            : NactiTextZDatabaze();
        if (LoadXML(text))
            return true;
        PridejChybu(kontext + QStringLiteral("Definice datového řezu je prázdná."));
    } catch (const ECyklusRezu& e) {
        // A child passes the cycle on, so it climbs through every level and fails the root's load.
        // Were it handled like other errors, the child would merely be recorded as missing and the
        // rest of the tree would load without it.
        if (FIO->Slice != this)
            throw;
        PridejChybu(kontext + e.Message());
    } catch (const std::exception& e) {
        PridejChybu(kontext + DejTextVyjimky(e));
    }
    return false;
}

QString TKDataSlice::NactiTextDefinice()
{
    const QString cesta = FIO->InputPath + FSliceName + QStringLiteral(".xml");
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(cesta, soubor.errorString()));
    return DekodujSouborDefinice(soubor.readAll());
}

QString TKDataSlice::NactiTextZDatabaze()
{
    TSQLQuovaDataSet data;
    data.SetConnection(FIO->Database);
    data.SetCommandText(FIO->InputGetSQL);
    // InputGetSQL has to name its parameter SliceName. The definition is read from the first
    // column of the first row; no row gives an empty text, which NactiDefinici reports as an empty
    // definition.
    data.Params()->CreateParam(TFieldType::ftString, QStringLiteral("SliceName"), TParamType::ptInput)->SetAsString(
        FSliceName);
    data.Open();
    return data.Eof() || data.Fields().Count() == 0 ? QString() : data.Fields()[0]->AsString();
}

bool TKDataSlice::LoadXML(const QString& text)
{
    // An empty text is reported by the return value, while a text that cannot be used raises an
    // exception. Neither the old filters and children are cleared here nor is FLoaded set; Load
    // does both around this call.
    if (text.isEmpty())
        return false;
    const TKDefiniceRezu definice = CtiDefiniciRezu(text);
    if (!JePlatnyNazevRezu(definice.Nazev))
        throw Exception(QStringLiteral("Neplatný název datového řezu \"%1\" v definici.").arg(definice.Nazev));
    PrevezmiDefinici(definice);
    return true;
}

void TKDataSlice::PrevezmiDefinici(const TKDefiniceRezu& definice)
{
    // The name from the definition replaces the requested one, and it must be set before the
    // children are created: VytvorDite compares their names with it to recognise recursion and
    // cycles.
    FSliceName = definice.Nazev;
    SetSQL(definice.Sql);
    for (const TKDefiniceFiltru& f : definice.Filtry)
        PridejFiltr(f.Nazev, f.Sql);
    for (const TKDefiniceVlozeni& v : definice.Vlozeni) {
        std::unique_ptr<TKChildSlice> dite = VytvorDite(v.Nazev);
        for (const TKDefiniceVazby& vazba : v.Vazby)
            dite->Connections().AddObject(vazba.Parametr.toUpper(), new TKChildSliceConnect(vazba.Parametr, vazba.Pole));
        FChildSlices.AddObject(v.Nazev.toUpper(), dite.release());
    }
}

std::unique_ptr<TKChildSlice> TKDataSlice::VytvorDite(const QString& nazev)
{
    // A slice that names itself is legitimate recursion over its own rows, so it gets an entry
    // pointing back to this object instead of a new load, which would not end. The depth is
    // limited at run time by MaxVnoreni.
    if (nazev.compare(FSliceName, Qt::CaseInsensitive) == 0)
        return std::make_unique<TKChildSlice>(this, true);
    // Recursion through another slice is refused. If A pulls in B and B pulls in A, the chain seen
    // from B is A, B and the message reads "A -> B -> A". Two siblings may still pull in the same
    // slice, since neither is an ancestor of the other.
    if (JePredek(nazev))
        throw ECyklusRezu(QStringLiteral("Definice datových řezů tvoří cyklus: ") + RetezPredku().join(QLatin1String(" -> "))
            + QStringLiteral(" -> ") + nazev);
    auto slice = std::make_unique<TKDataSlice>(this);
    slice->SetSliceName(nazev);
    // The depth is set before Load because the grandchildren created during it derive theirs from
    // this value.
    slice->FHloubka = FHloubka + 1;
    // A child that fails to load has already added its error to the shared list. Its entry stays
    // with a null slice, which ZapisZaznam skips, so the parent remains usable.
    if (!slice->Load())
        slice.reset();
    return std::make_unique<TKChildSlice>(slice.release(), false);
}

QStringList TKDataSlice::RetezPredku() const
{
    QStringList retez;
    // Climbs through the owners until one is not a slice; prepending puts the root first. This
    // relies on VytvorDite making each child owned by the slice that pulls it in.
    for (const QObject* o = this; auto* s = qobject_cast<const TKDataSlice*>(o); o = o->parent())
        retez.prepend(s->FSliceName);
    return retez;
}

bool TKDataSlice::JePredek(const QString& nazev) const
{
    return RetezPredku().contains(nazev, Qt::CaseInsensitive);
}

void TKDataSlice::PridejFiltr(const QString& nazev, const QString& sql)
{
    FFilters.AddObject(nazev.toUpper(), new TKDsFilter(nazev, sql));
}

// Builds the statement from a copy of FSQL, so neither the slice nor its stored parameters change
// and the same slice can be run again, even from within its own rows.
void TKDataSlice::PripravPrikaz(const TParams& hodnoty, TPrikaz& prikaz) const
{
    QString text = FSQL;
    QString razeni;
    bool sFiltry = false;
    for (int i = 0; i < FFilters.Count(); ++i)
        sFiltry = sFiltry || static_cast<const TKDsFilter*>(FFilters.Objects(i))->Aktivni() != 0;
    // Conditions go before the order of the query.
    if (sFiltry || text.contains(ZnackaOrder, Qt::CaseInsensitive)) {
        // With "SELECT ID FROM T ORDER BY ID" the match is at 16: the text is cut to "SELECT ID
        // FROM T" and " ORDER BY ID" waits in razeni. A filter "ID > :X" then gives "SELECT ID
        // FROM T where (ID > :X) ORDER BY ID".
        const qsizetype i = text.lastIndexOf(QLatin1String(" ORDER "), -1, Qt::CaseInsensitive);
        if (i >= 13) {
            razeni = text.mid(i);
            text.truncate(i);
        }
    }
    TParams params;
    params.Assign(&hodnoty);
    QStringList popisy;
    for (int i = 0; i < FFilters.Count(); ++i) {
        const auto* f = static_cast<const TKDsFilter*>(FFilters.Objects(i));
        if (!f->Aktivni())
            continue;
        // The test runs again for each filter, so the first one may open the WHERE clause and the
        // next ones join it with "and". The brackets keep an "or" inside one condition from
        // reaching the others.
        text += text.contains(QLatin1String("WHERE"), Qt::CaseInsensitive) ? QLatin1String(" and (")
                                                                             : QLatin1String(" where (");
        text += f->Sql() + QLatin1Char(')');
        for (int j = 0; j < f->Params().Count(); ++j)
            PrevezmiParametr(params, *f->Params()[j]);
        popisy << f->Nazev() + QLatin1Char('(') + HodnotyParametru(f->Params()) + QLatin1Char(')');
    }
    text += razeni;
    prikaz.SFiltry = !popisy.isEmpty();
    prikaz.PopisFiltru = popisy.join(QLatin1String("; "));
    if (text.contains(ZnackaOrder, Qt::CaseInsensitive)) {
        const TParam* p = params.FindParam(ParOrder);
        const QString hodnota = p ? p->AsString() : QString();
        // The order is spliced into the text, because a bound parameter cannot stand for a column
        // name; hence it is checked against the query first. On refusal the text keeps its marker
        // and is still shown in the package's comment.
        if (!JePlatneRazeni(hodnota, FSQL)) {
            prikaz.Text = text;
            prikaz.Chyba = QStringLiteral("Neplatné řazení datového řezu %1: \"%2\". Řadit lze jen podle sloupců "
                                          "dotazu, případně s ASC nebo DESC.")
                               .arg(FSliceName, hodnota);
            return;
        }
        text.replace(ZnackaOrder, hodnota, Qt::CaseInsensitive);
    }
    prikaz.Text = text;
    // Only the parameters that the statement names go with it.
    for (const TSQLParamDecl& d : ScanSQLParams(text).Params) {
        const TParam* p = params.FindParam(d.Name);
        TParam* cil = prikaz.Params.CreateParam(TFieldType::ftString, d.Name, TParamType::ptInput);
        // Assign brings the type and direction along as well, which is why the direction is set to
        // input again afterwards.
        if (p)
            cil->Assign(p);
        cil->SetParamType(TParamType::ptInput);
        // A value nobody set goes as a null text.
        if (cil->DataType() == TFieldType::ftUnknown)
            cil->SetDataType(TFieldType::ftString);
    }
}

// Writes one run of the slice as a dr_result element, or as one with an error in it. False means
// the run failed, but the callers go on regardless: a failed child leaves its error in place while
// the parent's rows continue.
bool TKDataSlice::ZapisRadky(TBalicek& balicek, const TParams& hodnoty, int vnoreni)
{
    const QString odsazeni = Odsazeni(FHloubka);
    const QString textRezu = FSliceName + QLatin1Char('(') + HodnotyParametru(hodnoty) + QLatin1Char(')');
    TPrikaz prikaz;
    PripravPrikaz(hodnoty, prikaz);
    // The statement is written ahead of the checks, so a refused or failed run shows it too.
    balicek.Telo += odsazeni + QStringLiteral("<!-- SQL: ") + TextKomentare(prikaz.Text) + QStringLiteral("-->")
        + Konec;
    // Writes the whole element for a run that fails before its opening tag is out, so that the XML
    // stays well formed. It returns false for the caller to pass straight on.
    auto chyba = [&](const QString& zprava, bool vZaznamu) {
        if (!vZaznamu)
            balicek.Telo += odsazeni + QStringLiteral("<dr_result slice=\"") + EscapujXml(textRezu)
                + QStringLiteral("\">") + Konec;
        balicek.Telo += odsazeni + QStringLiteral(" <error>") + EscapujXml(zprava) + QStringLiteral("</error>") + Konec;
        if (vZaznamu)
            balicek.Telo += odsazeni + QStringLiteral(" </record>") + Konec;
        balicek.Telo += odsazeni + QStringLiteral("</dr_result>") + Konec;
        return false;
    };
    if (!prikaz.Chyba.isEmpty())
        return chyba(prikaz.Chyba, false);
    // The root runs at 0, so levels 0 to 64 are executed and 65 is refused. Recursion raises
    // vnoreni but not FHloubka, which belongs to the slice and just sets the indentation.
    if (vnoreni > MaxVnoreni)
        return chyba(QStringLiteral("Datový řez %1 je vnořen hlouběji než %2 úrovní.").arg(FSliceName).arg(MaxVnoreni),
            false);
    TSQLQuovaDataSet data;
    data.SetConnection(FIO->Database);
    data.SetCommandText(prikaz.Text);
    data.Params()->Assign(&prikaz.Params);
    try {
        data.Open();
    } catch (const std::exception& e) {
        return chyba(DejTextVyjimky(e), false);
    }
    balicek.Telo += odsazeni + QStringLiteral("<dr_result slice=\"") + EscapujXml(textRezu) + QLatin1Char('"');
    if (prikaz.SFiltry)
        balicek.Telo += QStringLiteral(" sql=\"") + EscapujXml(prikaz.Text) + QStringLiteral("\" filters=\"")
            + EscapujXml(prikaz.PopisFiltru) + QLatin1Char('"');
    balicek.Telo += QLatin1Char('>') + Konec;
    // Fields are registered before the first row is read, so a query without rows still
    // contributes its columns to the field descriptions.
    RegistrujPole(balicek, data);
    // Tells the handler below whether a record element is open. A failure inside ZapisZaznam needs
    // the closing tag, whereas one in Next comes between records and must not get it.
    bool vZaznamu = false;
    try {
        for (; !data.Eof(); data.Next()) {
            vZaznamu = true;
            ZapisZaznam(balicek, data, vnoreni);
            vZaznamu = false;
        }
    } catch (const std::exception& e) {
        data.Close();
        const QString zprava = DejTextVyjimky(e);
        balicek.Telo += odsazeni + QStringLiteral(" <error>") + EscapujXml(zprava) + QStringLiteral("</error>") + Konec;
        if (vZaznamu)
            balicek.Telo += odsazeni + QStringLiteral(" </record>") + Konec;
        balicek.Telo += odsazeni + QStringLiteral("</dr_result>") + Konec;
        return false;
    }
    balicek.Telo += odsazeni + QStringLiteral("</dr_result>") + Konec;
    return true;
}

void TKDataSlice::ZapisZaznam(TBalicek& balicek, TSQLQuovaDataSet& data, int vnoreni)
{
    const QString odsazeni = Odsazeni(FHloubka);
    balicek.Telo += odsazeni + QStringLiteral(" <record>") + Konec;
    for (int i = 0; i < data.Fields().Count(); ++i)
        ZapisPole(balicek, *data.Fields()[i]);
    for (int i = 0; i < FChildSlices.Count(); ++i) {
        auto* dite = static_cast<TKChildSlice*>(FChildSlices.Objects(i));
        TKDataSlice* slice = dite->SelfRef() ? this : dite->Slice();
        if (!slice)
            continue;
        TParams hodnoty;
        // Starts from the child's own parameter values and overrides the connected ones from the
        // current row. In recursion these are the values stored in FParams, not those of the run
        // in progress, so a parameter without a connection is the same at every level.
        hodnoty.Assign(&slice->FParams);
        for (int j = 0; j < dite->Connections().Count(); ++j) {
            const auto* c = static_cast<const TKChildSliceConnect*>(dite->Connections().Objects(j));
            const TField* pole = data.FieldByName(c->Field);
            TParam* p = hodnoty.FindParam(c->Param);
            if (!p)
                p = hodnoty.CreateParam(pole->DataType(), c->Param, TParamType::ptInput);
            p->AssignFieldValue(pole, pole->Value());
        }
        // The parent's query stays open on its row while the child runs with a data set of its
        // own, so nested levels hold several queries open at once.
        slice->ZapisRadky(balicek, hodnoty, vnoreni + 1);
    }
    balicek.Telo += odsazeni + QStringLiteral(" </record>") + Konec + Konec;
}

void TKDataSlice::ZapisPole(TBalicek& balicek, const TField& pole)
{
    const QString jmeno = pole.FieldName().toLower();
    const QString hodnota = TextPole(pole);
    QString& telo = balicek.Telo;
    telo += Odsazeni(FHloubka + 2);
    // Null and empty text give the same empty element; a reader of the package cannot tell them
    // apart.
    if (hodnota.isEmpty()) {
        telo += QLatin1Char('<') + jmeno + QStringLiteral(" />") + Konec;
        return;
    }
    const TWbField* field = FIO->DatovySlovnik ? FIO->DatovySlovnik->DejField(pole.FieldName()) : nullptr;
    const QString zobrazeni = field && field->CiselnikObj ? TextCiselniku(*field->CiselnikObj, pole, hodnota)
                                                          : QString();
    // Without a code-list text the raw value is the content. With one, a value 1 shown as "New" in
    // a field STATE becomes <state value="1">New</state>, so the key is not lost.
    if (zobrazeni.isEmpty())
        telo += QLatin1Char('<') + jmeno + QLatin1Char('>') + EscapujXml(hodnota);
    else
        telo += QLatin1Char('<') + jmeno + QStringLiteral(" value=\"") + EscapujXml(hodnota) + QStringLiteral("\">")
            + EscapujXml(zobrazeni);
    telo += QStringLiteral("</") + jmeno + QLatin1Char('>') + Konec;
}

QString TKDataSlice::TextCiselniku(const TKStdCiselnik& ciselnik, const TField& pole, const QString& hodnota)
{
    if (ciselnik.Maly)
        return ciselnik.DejText(hodnota);
    // A large list is its own table, named by the dictionary; the key is bound.
    TSQLQuovaDataSet data;
    // Runs a query for each such value in each row, as nothing is remembered between calls.
    data.SetConnection(FIO->Database);
    data.SetCommandText(QStringLiteral("SELECT ") + ciselnik.FldNazev + QStringLiteral(" FROM ") + ciselnik.Kod
        + QStringLiteral(" WHERE ") + ciselnik.FldKlic + QStringLiteral(" = :<KLIC"));
    TParam* klic = data.Params()->CreateParam(pole.DataType(), QStringLiteral("KLIC"), TParamType::ptInput);
    klic->AssignFieldValue(&pole, pole.Value());
    try {
        data.Open();
        return data.Eof() || data.Fields().Count() == 0 ? QString() : data.Fields()[0]->AsString();
    } catch (const std::exception& e) {
        // A failed lookup does not stop the row: the error goes to the shared list and the empty
        // result makes ZapisPole write the raw value.
        PridejChybu(QStringLiteral("OutField(\"%1\", \"%2\") - ").arg(pole.FieldName().toLower(), hodnota)
            + DejTextVyjimky(e));
        return {};
    }
}

void TKDataSlice::RegistrujPole(TBalicek& balicek, TSQLQuovaDataSet& data)
{
    for (int i = 0; i < data.Fields().Count(); ++i) {
        const TField* pole = data.Fields()[i];
        const QString jmeno = pole->FieldName().toLower();
        // The first slice to return a name decides its type; later columns of that name are passed
        // over, whatever their type.
        if (balicek.IndexPole.contains(jmeno))
            continue;
        const TSQLQuovaColumn* sloupec = data.Column(pole);
        balicek.IndexPole.insert(jmeno, int(balicek.Pole.size()));
        balicek.Pole.push_back({jmeno,
            FIO->DatovySlovnik ? FIO->DatovySlovnik->DejField(pole->FieldName()) : nullptr,
            sloupec ? sloupec->Type : 0});
    }
}

QString TKDataSlice::Hlavicka() const
{
    const TFormatSettings& nastaveni = FormatSettings();
    const QString format = nastaveni.ShortDateFormat + QLatin1Char(' ') + nastaveni.LongTimeFormat;
    // The declared encoding comes from the same setting that CreatePackage uses to encode the
    // bytes, so the two agree.
    QString h = QStringLiteral("<?xml version=\"1.0\" encoding=\"") + NazevKodovani(FIO->Encoding)
        + QStringLiteral("\"?>") + Konec;
    if (!FXSL.isEmpty())
        h += QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"") + EscapujXml(FXSL) + QStringLiteral("\"?>")
            + Konec;
    h += QStringLiteral("<package>") + Konec + QStringLiteral(" <context>") + Konec;
    h += QStringLiteral("  <time_stamp format=\"") + EscapujXml(format) + QStringLiteral("\">")
        + EscapujXml(FormatDateTime(format, Now())) + QStringLiteral("</time_stamp>") + Konec;
    h += QStringLiteral(" </context>") + Konec + QStringLiteral(" <errors>");
    // Lists the errors gathered so far, so the header has to be built after the rows, whose
    // lookups may add more.
    for (const QString& chyba : FIO->Chyby)
        h += QStringLiteral("<error>") + EscapujXml(chyba) + QStringLiteral("</error>");
    h += QStringLiteral(" </errors>") + Konec + Konec;
    return h;
}

QString TKDataSlice::InformaceOPolich(const TBalicek& balicek) const
{
    QString t = QStringLiteral(" <fieldinfo>") + Konec;
    for (const TBalicek::TPole& pole : balicek.Pole) {
        if (!pole.Field)
            continue;
        t += QStringLiteral("  <") + pole.Jmeno + QLatin1Char('>') + Konec;
        const TKStdCiselnik* ciselnik = pole.Field->CiselnikObj;
        // A field without a code list gets its database type. A small list is written out with all
        // its items, a large one is just marked as such, since its entries are not held in memory
        // here.
        if (!ciselnik) {
            t += QStringLiteral("   <type>") + EscapujXml(DejNazevDbTypu(pole.DbTyp)) + QStringLiteral("</type>") + Konec;
        } else if (ciselnik->Maly) {
            t += QStringLiteral("   <type>SmallEnum") + Konec;
            for (int i = 0; i < ciselnik->Pocet(); ++i)
                t += QStringLiteral("    <item>") + EscapujXml(ciselnik->DejZaznam(i).Value.toString())
                    + QStringLiteral("</item>") + Konec;
            t += QStringLiteral("   </type>") + Konec;
        } else {
            t += QStringLiteral("   <type>BigEnum</type>") + Konec;
        }
        t += QStringLiteral("   <label>") + EscapujXml(pole.Field->Label) + QStringLiteral("</label>") + Konec;
        t += QStringLiteral("   <hint>") + EscapujXml(pole.Field->Hint) + QStringLiteral("</hint>") + Konec;
        t += QStringLiteral("  </") + pole.Jmeno + QLatin1Char('>') + Konec;
    }
    return t + QStringLiteral(" </fieldinfo>") + Konec + Konec;
}

void TKDataSlice::CreatePackage()
{
    // Drops what the previous package added: with 2 errors from the load and 3 from the last
    // package, the list goes from 5 back to 2. The minimum matters after Vymaz, which empties the
    // list but not the count; resize would otherwise pad it with empty texts.
    if (FIO->Slice == this)
        FIO->Chyby.resize(std::min(FIO->Chyby.size(), FIO->ChybyNacteni));
    TBalicek balicek;
    if (FLoaded)
        ZapisRadky(balicek, FParams, 0);
    else
        PridejChybu(QStringLiteral("DataSlice \"") + FSliceName + QStringLiteral("\" not loaded."));
    // The rows are by far the largest part: they are copied once at most.
    QString balik = Hlavicka() + InformaceOPolich(balicek);
    // The extra 10 characters are the length of "</package>", so neither append needs to
    // reallocate.
    balik.reserve(balik.size() + balicek.Telo.size() + 10);
    balik += balicek.Telo;
    // Released early, so that the rows are not held twice while the next step makes its own copy.
    balicek.Telo = QString();
    balik += QStringLiteral("</package>");
    // The result is stored before sending, so OutputXML holds the package even when Odesli throws.
    FOutputXML = NahradNezobrazitelne(balik, FIO->Encoding);
    balik = QString();
    Odesli(ZakodujBalicek(FOutputXML, FIO->Encoding));
}

void TKDataSlice::Odesli(const QByteArray& data) const
{
    switch (FIO->OutputType) {
    case DataSliceOutputType::k_otString:
        return;
    case DataSliceOutputType::k_otStdOut:
        // Output is buffered, so a failed write may show up only at the flush; both are checked.
        if (std::fwrite(data.constData(), 1, size_t(data.size()), stdout) != size_t(data.size())
            || std::fflush(stdout) != 0)
            throw ExceptLumravia(
                QStringLiteral("Datový řez %1 nelze zapsat na standardní výstup.").arg(FSliceName));
        return;
    case DataSliceOutputType::k_otFile:
        break;
    }
    if (FIO->OutputPath.isEmpty() || FIO->OutputFileName.isEmpty())
        throw ExceptLumravia(QStringLiteral("Pro datový řez %1 není určena výstupní složka nebo soubor.").arg(FSliceName));
    const QString cesta = FIO->OutputPath + FIO->OutputFileName;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failure leaves
    // an earlier package as it was.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
        throw ExceptLumravia(
            QStringLiteral("Datový řez %1 nelze zapsat do souboru %2: %3").arg(FSliceName, cesta, soubor.errorString()));
}
