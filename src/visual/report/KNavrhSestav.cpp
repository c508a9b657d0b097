/*
 * Builds, stores and edits the texts of stored queries and print views through one load and store
 * pair, TextObjektuSestavy and UlozObjektSestavy. A default view starts from numbered properties:
 * the query they name is opened, its fields become columns of a grid listing, and the listing's
 * text is renamed and stored. Editing loads a text, passes it to the editor with a check suited to
 * its category, and stores it only when the editor reports acceptance.
 */
#include "visual/report/KNavrhSestav.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "report/KDefiniceTisku.h"
#include "report/Presentation.h"
#include "report/PrintViewReader.h"
#include "visual/report/FrmEditorTextu.h"
#include "visual/report/TiskMrizky.h"

#include <algorithm>

namespace {

// Pixels per character of a listing's 8-point text.
constexpr int BoduNaZnak = 7;
constexpr int NejsirsiSloupec = 64;

QString Vlastnost(const TVlastnostiPohledu& vlastnosti, int cislo)
{
    // A number that was never set reads as an empty string, so callers treat unset and empty
    // alike.
    const auto it = vlastnosti.Hodnoty.find(cislo);
    return it == vlastnosti.Hodnoty.end() ? QString() : it->second;
}

// A view's name line names the view itself.
QString SJmenem(QString text, const QString& nazev)
{
    // The search starts at 1 to skip the opening backtick, so everything through the closing one
    // is replaced: `Old` rest becomes `New` rest.
    const int konec = text.indexOf(u'`', 1);
    return text.replace(0, konec + 1, u'`' + nazev + u'`');
}

bool Edituj(QWidget* owner, TKSQLConnection& session, const QString& nazev, int kategorie, const QString& titulek,
            const std::function<bool(const QString&)>& over)
{
    if (nazev.trimmed().isEmpty())
        throw ExceptLumravia(QStringLiteral("%1 nemá jméno.").arg(titulek));
    QString text = TextObjektuSestavy(session, nazev, kategorie);
    if (!EditujText(owner, titulek + QStringLiteral(" ") + nazev, text, over))
        return false;
    UlozObjektSestavy(session, nazev, kategorie, text);
    return true;
}

} // namespace

void Insert_object(TKSQLConnection& session, const QString& nazev, int kategorie)
{
    UlozObjektSestavy(session, nazev, kategorie, QString());
}

QString SelectDotazuSestavy(TKSQLConnection& session, const QString& dotaz)
{
    return QStringLiteral("SELECT * from ") + ZdrojDotazuSestavy(session, dotaz);
}

void Set_create_view_props(TVlastnostiPohledu& vlastnosti, int vlastnost, const QString& hodnota)
{
    vlastnosti.Hodnoty[vlastnost] = hodnota;
}

QString DefaultPohled(TKSQLConnection& session, const TVlastnostiPohledu& vlastnosti, const QString& nazevPohledu)
{
    const QString dotaz = Vlastnost(vlastnosti, kvp_Dotaz);
    if (dotaz.trimmed().isEmpty())
        throw ExceptLumravia(QStringLiteral("Pohled %1 nelze vytvořit: není zadán dotaz.").arg(nazevPohledu));
    bool ok = false;
    const int nejsirsi = Vlastnost(vlastnosti, kvp_SirkaSloupce).toInt(&ok);
    // An unset, non-numeric or non-positive width falls back to 64 characters, a cap of 64 * 7 =
    // 448 pixels.
    const int sirka = (ok && nejsirsi > 0 ? nejsirsi : NejsirsiSloupec) * BoduNaZnak;
    TKWQuery data;
    data.SetConnection(&session);
    data.SetCommandText(SelectDotazuSestavy(session, dotaz));
    data.Open();
    TZadaniOpisu zadani;
    zadani.Nasirku = Vlastnost(vlastnosti, kvp_Orientace) == QStringLiteral("2");
    for (int i = 0; i < data.FieldCount(); ++i) {
        TField* pole = data.Fields()[i];
        const int znaku = std::max<int>(pole->DisplayWidth(), pole->DisplayLabel().size());
        // The longer of data width and label decides: 30 characters give 210 pixels, while 100
        // would give 700 and are cut to the default cap of 448. The column keeps a pointer to the
        // field, so data must stay alive until the listing is built.
        zadani.Sloupce.append({pole->DisplayLabel(), std::min(znaku * BoduNaZnak, sirka), pole});
    }
    return SJmenem(SestavOpisMrizky(zadani).Text, nazevPohledu);
}

void Create_view(TKSQLConnection& session, const TVlastnostiPohledu& vlastnosti, const QString& nazevPohledu, int druh)
{
    if (druh != DruhPohleduUlozeny)
        throw ExceptLumravia(QStringLiteral("Pohled druhu %1 nelze vytvořit.").arg(druh));
    // The text is built before the store call, so an exception from DefaultPohled leaves nothing
    // written.
    UlozObjektSestavy(session, nazevPohledu, KategoriePohledu, DefaultPohled(session, vlastnosti, nazevPohledu));
}

bool Edit_query(QWidget* owner, TKSQLConnection& session, const QString& nazev)
{
    return Edituj(owner, session, nazev, KategorieDotazu, QStringLiteral("Dotaz"), [&session](const QString& text) {
        // The translator's message tells where the text went wrong.
        if (session.OverSyntaxiSQL(text, true))
            return true;
        Signalize();
        return false;
    });
}

bool Edit_view(QWidget* owner, TKSQLConnection& session, const QString& nazev)
{
    return Edituj(owner, session, nazev, KategoriePohledu, QStringLiteral("Pohled"), [](const QString& text) {
        try {
            // Only the parse matters here and its result is dropped; exceptions other than
            // EPrintView pass on to the caller.
            ReadPrintView(text);
            return true;
        } catch (const EPrintView& e) {
            TAppContext::Current().UserInteraction().MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
            Signalize();
            return false;
        }
    });
}
