/*
 * Checks and rebuilds table indexes through two kernel calls and turns each outcome into a status
 * text for the user. A caller takes table numbers from SystemoveTabulky or TabulkyAplikace, may
 * narrow the application's tables with PatriDoRozsahu, and passes each number to Reviduj or
 * OpravTed. The texts double as result codes: JeOpraveno and JeChyba compare them with the
 * constants defined here. All work runs over one connection held by reference, which must outlive
 * the object.
 */
#include "app/shell/start/TKRevizeIndexu.h"

#include "dbkit/TSQLQuovaObjBrowser.h"
#include "kernel/KernelTables.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Vlastnik = QStringLiteral("@LUMRAVIA");
const QString Pravda = QStringLiteral("TRUE");
const QString OpravenIndex = QStringLiteral("Opraven index");

} // namespace

const QString TKRevizeIndexu::Provadi = QStringLiteral("... provádí se ...");
const QString TKRevizeIndexu::Ok = QStringLiteral("OK");
const QString TKRevizeIndexu::Opraveno = QStringLiteral("Opraveno");

TKRevizeIndexu::TKRevizeIndexu(TKSQLConnection& spojeni)
    : FSpojeni(spojeni)
{
}

std::vector<TKTabulkaRevize> TKRevizeIndexu::SystemoveTabulky()
{
    std::vector<TKTabulkaRevize> tabulky;
    // The table number is the record number of TABTAB, named so that it is
    // read as a column.
    TKCteni cteni(&FSpojeni, QStringLiteral("SELECT TAB_NAME, _RECNUM AS CISLO_TAB FROM TABTAB WHERE APL_UUID IS NULL ORDER BY TAB_NAME"));
    for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next())
        tabulky.push_back({data.Fields()[0]->AsString(), tobjnum(data.Fields()[1]->AsInteger())});
    return tabulky;
}

std::vector<TKTabulkaRevize> TKRevizeIndexu::TabulkyAplikace()
{
    std::vector<TKTabulkaRevize> tabulky;
    if (FSpojeni.Application().isEmpty())
        return tabulky;
    TSQLQuovaObjBrowser prohlizec;
    prohlizec.SetConnection(&FSpojeni);
    const std::unique_ptr<TStringList> seznam = prohlizec.ListObjects(CATEG_TABLE, QString());
    // An entry without an attached TSQLQuovaObject is skipped, because the table number is read
    // from that object.
    for (int i = 0; i < seznam->Count(); ++i)
        if (const auto* objekt = dynamic_cast<const TSQLQuovaObject*>(seznam->Objects(i)))
            tabulky.push_back({seznam->Strings(i), objekt->ObjNum});
    return tabulky;
}

bool TKRevizeIndexu::PatriDoRozsahu(const QString& nazev, TKRozsahRevize rozsah)
{
    switch (rozsah) {
    case TKRozsahRevize::Vse:
        return true;
    case TKRozsahRevize::BezFulltextu:
        return !JeFulltextova(nazev);
    // Only this scope asks the server; the other two are decided from the enum and the name alone.
    case TKRozsahRevize::Nejdulezitejsi:
        break;
    }
    return FSpojeni.DejSQLBool(QStringLiteral("SET :Result = (SELECT USER REVIZE_INDEXU_PRIOR_SMENT from TSMKOM, TSMENT "
                                              "where NAZEV_TECH_SMKOM = :<Nazev and ID_SMENT = ID_SMKOM )"),
                               false, {SQLArgText(QStringLiteral("Nazev"), nazev.toUpper())});
}

QString TKRevizeIndexu::Reviduj(tobjnum tabulka, TKZpusobRevize zpusob)
{
    QString stav;
    // Stays false for OpravitVse, which runs no check, so a successful rebuild there reports Ok
    // and not Opraveno.
    bool chybaIndexu = false;
    if (zpusob != TKZpusobRevize::OpravitVse) {
        int vysledek = 0;
        int index = 0;
        if (!Zkontroluj(tabulka, vysledek, index))
            return StavKontroly(-1, 0);
        // Only 0 means a damaged index. With ZjistitAOpravit a result of -2 is reported as it is
        // and nothing is rebuilt, while 0 leads on to PrestavIndexy.
        chybaIndexu = vysledek == 0;
        stav = StavKontroly(vysledek, index);
    }
    if (zpusob == TKZpusobRevize::OpravitVse || (zpusob == TKZpusobRevize::ZjistitAOpravit && chybaIndexu)) {
        const QString chyba = PrestavIndexy(tabulka);
        stav = !chyba.isEmpty() ? chyba : chybaIndexu ? Opraveno : Ok;
    }
    return stav;
}

// Checks again before repairing, so a table that is in order by now returns Ok without a rebuild.
// Success gives OpravenIndex, a different text from the one Reviduj gives; JeOpraveno accepts
// both.
QString TKRevizeIndexu::OpravTed(tobjnum tabulka)
{
    int vysledek = 0;
    int index = 0;
    if (!Zkontroluj(tabulka, vysledek, index))
        return StavKontroly(-1, 0);
    if (vysledek != 0)
        return StavKontroly(vysledek, index);
    const QString chyba = PrestavIndexy(tabulka);
    return chyba.isEmpty() ? OpravenIndex : chyba;
}

bool TKRevizeIndexu::JeOpraveno(const QString& stav)
{
    return stav == Opraveno || stav == OpravenIndex;
}

// Any text outside Ok and the two repaired texts counts as an error, Provadi and an empty string
// included, so pass in a final status only.
bool TKRevizeIndexu::JeChyba(const QString& stav)
{
    return stav != Ok && !JeOpraveno(stav);
}

bool TKRevizeIndexu::JeFulltextova(const QString& nazev)
{
    const QString velkymi = nazev.toUpper();
    return velkymi.startsWith(QStringLiteral("FTX")) || velkymi == QStringLiteral("TOBJES");
}

QString TKRevizeIndexu::JmenoZnacky() const
{
    return QStringLiteral("IT_") + FSpojeni.Application();
}

bool TKRevizeIndexu::JeZnackaNastavena()
{
    return !FSpojeni.Application().isEmpty()
           && FSpojeni.GetPropertyValueEx(Vlastnik, JmenoZnacky(), 0).compare(Pravda, Qt::CaseInsensitive) == 0;
}

// Writes only when the marker is set, so a session without an application or without a marker gets
// no new property.
void TKRevizeIndexu::ZrusZnacku()
{
    if (JeZnackaNastavena())
        FSpojeni.SetPropertyValue(Vlastnik, JmenoZnacky(), QStringLiteral("FALSE"));
}

// The index number matters only for result 0. A result with no case of its own, such as 5, gives
// "Jiná chyba (5)".
QString TKRevizeIndexu::StavKontroly(int vysledek, int index)
{
    switch (vysledek) {
    case 1:
        return Ok;
    case 0:
        return QStringLiteral("V indexu č.") + QString::number(index) + QStringLiteral(" je chyba!");
    case -1:
        return QStringLiteral("Při přístupu k tabulce došlo k chybě");
    case -2:
        return QStringLiteral("Tabulka neexistuje");
    case -3:
        return QStringLiteral("Tabulka nenalezena");
    default:
        return QStringLiteral("Jiná chyba (") + QString::number(vysledek) + u')';
    }
}

QString TKRevizeIndexu::PrestavIndexy(tobjnum tabulka)
{
    // Both calls return true on failure. The drop (last argument 0) must come before the build
    // (1), and a failed drop returns before the build is tried.
    if (cd_Enable_index(FSpojeni.Handle(), tabulka, -1, 0))
        return QStringLiteral("Nepodařilo se smazat index");
    if (cd_Enable_index(FSpojeni.Handle(), tabulka, -1, 1))
        return QStringLiteral("Nepodařilo se vytvořit index");
    return QString();
}

bool TKRevizeIndexu::Zkontroluj(tobjnum tabulka, int& vysledek, int& index)
{
    // The kernel call returns true when it fails, hence the negation. Callers read the two outputs
    // only after true and show a failed call as status -1.
    return !cd_Check_indices(FSpojeni.Handle(), tabulka, vysledek, index);
}
