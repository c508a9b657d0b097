// The global actions' product labels: the print of a product's labels
// through the branch's transfer program and the station's label
// application, and this station's label settings.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/catalogue/FrmTiskExportStitku.h"
#include "app/shell/catalogue/KTiskStitkuProduktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "report/MoveData.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QFile>

namespace {

constexpr int KategorieProgramu = 4;

// The server function resolves the code, the same one DruhyKontaktu calls for its rows, so a kind
// reads alike whether it comes from the product or from a contact.
QString NazevDruhu(TKSQLConnection& session, const QString& druh)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Text_Ciselnik_I(\"PROD_LBL_TYP\", :<Druh)"), QString(),
        {SQLArgText(QStringLiteral("Druh"), druh)});
}

// The contacts' own kinds of the product, on the session's scratch dataset.
std::vector<TDruhStitkuKontaktu> DruhyKontaktu(TKSQLConnection& session, const QString& idProduktu)
{
    // Rows without a kind or without a contact are filtered out. ORDER BY 2 sorts by the second
    // selected column, the contact's name, so inserting a column before it would change the order
    // of the offered items.
    TKCteni cteni(*session.QuePomocny(),
        QStringLiteral("SELECT BigInt2Str(ID_SUBJC_PROCI) AS ID_KONTAKTU, %1 AS NAZEV_KONTAKTU, LBL_TYP_PROCI, "
                       "Dej_Text_Ciselnik_I(\"PROD_LBL_TYP\", LBL_TYP_PROCI) AS NAZEV_DRUHU FROM TPROCI "
                       "WHERE ID_PRODU_PROCI = :<IdProduktu AND LBL_TYP_PROCI IS NOT NULL AND ID_SUBJC_PROCI IS NOT NULL "
                       "ORDER BY 2, ID_SUBJC_PROCI")
            .arg(session.VyrazNazvuObjektu(QStringLiteral("ID_SUBJC_PROCI"))),
        {SQLArgId(QStringLiteral("IdProduktu"), idProduktu)});
    // The rows are copied out as strings, because the scratch dataset belongs to the session and
    // is not held after the return. The fields are read by position: the SELECT's column order and
    // the initializer must change together.
    std::vector<TDruhStitkuKontaktu> druhy;
    TDataSet& data = cteni.Data();
    for (data.First(); !data.Eof(); data.Next())
        druhy.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString(), data.Fields()[2]->AsString(),
            data.Fields()[3]->AsString()});
    return druhy;
}

} // namespace

// Asks for the count, then for the label kind, hands the choice to the label source through
// session variables, has the transfer program run into a fresh file and finally starts the label
// application. A failed check or a cancelled dialog returns quietly; exceptions pass to the
// caller, which reports them.
void TGlobAkce::TiskStitkuProduktu(const TKDatObjekt& produkt, const QString& idKontaktu, int pocet,
    const QString& druh)
{
    const TKGlobInfo& glob = FDbZakl.GlobInfo();
    TKUserLumra& user = FDbZakl.UserLumra();
    const QString idProduktu = produkt.GetId();
    // The chain stops at the first call that returns false, so later checks are not evaluated and
    // nothing has been asked or changed by then.
    if (!user.HlasHlaseni(!glob.BarCodePrintExpPath.isEmpty(), ChybiNastaveniStitku(QStringLiteral("LBL_EXP_PATH")),
            idProduktu, QString(), kve_Mala, 0)
        || !user.HlasHlaseni(!glob.BarCodePrintExpMask.isEmpty(), ChybiNastaveniStitku(QStringLiteral("LBL_EXP_MASK")),
            idProduktu, QString(), kve_Mala, 0)
        || !user.HlasHlaseni(!idProduktu.isEmpty(), QStringLiteral("Není k dispozici ID produktu."), QString(),
            QString(), kve_Mala, 0))
        return;
    // The caller's count is only the suggestion in the input box; what the user confirms is what
    // counts.
    QString odpoved = QString::number(pocet);
    if (!TAppContext::Current().UserInteraction().InputQuery(
            QStringLiteral("Volba počtu produktových štítků pro tisk"), QStringLiteral("Počet "), odpoved))
        return;
    // Blanks around the number are dropped before the conversion. Zero or a negative count ends
    // the print without a message.
    const int pocetStitku = StrToInt(odpoved.trimmed());
    if (pocetStitku <= 0)
        return;

    TKSQLConnection& session = FDbZakl.WDbLumravia();
    // An empty kind and NeurcenyDruhStitku are treated alike: both fall back to the kind stored
    // with the product. A given kind is used as it is, without a query.
    QString druhProduktu = druh.trimmed();
    if (druhProduktu.isEmpty() || druhProduktu == NeurcenyDruhStitku)
        druhProduktu = session
                           .DejSQLStr(QStringLiteral("SET :Result = (SELECT LBL_TYP_PRODU FROM TPRODU WHERE ID_PRODU = :<Id)"),
                               QString(), {SQLArgId(QStringLiteral("Id"), idProduktu)})
                           .trimmed();
    const QString nazevDruhu = NazevDruhu(session, druhProduktu);
    TKRadioButtonDialog volba;
    volba.PozicujNadForm(AktivniOkno());
    volba.SetTitle(QStringLiteral("Tisk štítků pro \"") + produkt.Nazev() + u'"');
    volba.SetRadioGroupTitle(QStringLiteral("Druh štítku (tisková předloha)"));
    volba.SetInfoText(InfoVolbyStitku(pocetStitku, session.DejNazevObjektu(idKontaktu), nazevDruhu));
    // The contacts' kinds are read only when no contact was given. With a contact fixed by the
    // caller the list gets an empty vector and the query is spared.
    volba.SetItems(PolozkyVolbyStitku(druhProduktu, nazevDruhu, idKontaktu,
        idKontaktu.isEmpty() ? DruhyKontaktu(session, idProduktu) : std::vector<TDruhStitkuKontaktu>{}));
    // The key carries both the kind and the contact. PolozkyVolbyStitku, KlicVolbyStitku and
    // RozlozKlicVolbyStitku have to agree on its form, or the preselection and the decoding below
    // fail.
    volba.SetSelectedItem(KlicVolbyStitku(druhProduktu, idKontaktu));
    if (!volba.Execute())
        return;
    const TVolbaStitku zvoleno = RozlozKlicVolbyStitku(volba.SelectedItem());
    // The file name depends on the chosen kind, not on the product's own, so it can be built only
    // after the dialog.
    const QString soubor = SouborStitku(glob.BarCodePrintExpPath, glob.BarCodePrintExpMask, zvoleno.Druh);

    // The label source reads the choice from these variables of the session.
    session.ProvedSQL(QStringLiteral("BEGIN\r\nSET PrnBigInt1 = :<Pocet;\r\nSET PrnID = :<IdProduktu;\r\n"
                                     "SET PrnActor = :<IdKontaktu;\r\nEND"),
        {SQLArgInt(QStringLiteral("Pocet"), pocetStitku), SQLArgId(QStringLiteral("IdProduktu"), idProduktu),
            SQLArgIdNebNull(QStringLiteral("IdKontaktu"), zvoleno.IdKontaktu)});
    // Tested before the old file is touched: without the transfer program the earlier file stays
    // and no application starts.
    if (!session.ExistujeWbObjekt(ProgramPrenosuStitku, KategorieProgramu))
        return;
    // The label application must never print an earlier file.
    if (QFile::exists(soubor) && !QFile::remove(soubor))
        throw Exception(QStringLiteral("Soubor štítků %1 nelze smazat.").arg(soubor));
    // Runs on the same session that set PrnBigInt1, PrnID and PrnActor above; on another
    // connection the label source would not find the choice.
    Move_data(session, ProgramPrenosuStitku, ZdrojStitku, soubor);
    // A blank program setting is allowed: the work then ends with the transfer and no application
    // is started.
    if (!glob.BarCodePrintProgram.trimmed().isEmpty())
        SpustAplikaci(PrikazTiskuStitku(glob.BarCodePrintProgram, glob.BarCodePrintParams, zvoleno.Druh),
            QStringLiteral("Aplikaci pro tisk štítků"));
}

void TGlobAkce::ActTiskExportStitkuExecute()
{
    // Errors from loading as well as from the modal run are reported here and do not leave the
    // action.
    try {
        // The computer's name ties the form to this station's settings; the data are loaded before
        // the form is shown.
        TFormTiskExportStitku okno(AktivniOkno(), FDbZakl.GlobInfo(), FDbZakl.UserLumra().DejJmenoPocitace());
        okno.NactiData();
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExportStitkuExecute"));
    }
}

void TGlobAkce::ActTiskStitkuProduktuExecute()
{
    try {
        TKDatObjekt produkt;
        // Stabilizuj runs only after a product was picked, and the print only if it succeeds. The
        // empty contact makes the print offer the contacts' kinds too, the empty kind makes it
        // read the product's own, and 1 is the suggested count.
        if (VyberObjekt(QStringLiteral("OBPD"), AktivniOkno(), produkt, QStringLiteral("Tisk produktových štítků"), 1,
                nullptr)
            && produkt.Stabilizuj(produkt.GetId()))
            TiskStitkuProduktu(produkt, QString(), 1, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskStitkuProduktuExecute"));
    }
}
