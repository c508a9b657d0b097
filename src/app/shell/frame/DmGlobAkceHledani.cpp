// The quick search of the global actions: the edit's history, the attempts
// of TKRychleHledani bound to the windows, the class choice of a pattern
// without one.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/frame/KRychleHledani.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/controls/TKDataSource.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/dialogs/TFormDialogSqlUniv.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QGuiApplication>

namespace {

// The most texts the edit's history keeps; the 21st pushes out the oldest.
constexpr int DelkaHistorie = 20;

// Works on the edit's own list through the reference. Removing the text before putting it in front
// keeps it there once, newest first: "c" added to a, b, c gives c, a, b. The comparison is exact,
// so a different case makes a new entry.
void ZapisDoHistorie(TKSpeedSearchEdit& edit, const QString& text)
{
    QStringList& historie = edit.Historie();
    historie.removeAll(text);
    historie.prepend(text);
    while (historie.size() > DelkaHistorie)
        historie.removeLast();
}

// The finder in a new window, its words or one filter parameter preset.
void OtevriNovyVyhledavac(const QString& kodTridy, const QString& slova, const QString& param, const QString& hodnota)
{
    auto* zadost = new TKZadostOVyhledavac(0, 1, kodTridy, 0, kzv_Prohlizeni);
    if (!slova.isEmpty())
        zadost->SetSlova(slova);
    if (!param.isEmpty())
        zadost->DejFilterParams()->NastavParam(kfs_Trida, param, true, QString(), hodnota);
    // On success the request is left to the finder and must not be touched here again. On failure
    // it still belongs to this function, which deletes it.
    if (!OtevriVyhledavac(*zadost, true))
        delete zadost;
}

// Returns the id of the chosen item, or an empty string on cancel. Each item is written "label|id"
// and the dialog gives back the part after the bar: the pair "12" and "Novák" becomes "Novák|12",
// and choosing it returns "12".
QString Volba(const QString& titulek, const QString& text, const QList<QPair<QString, QString>>& volby)
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(titulek);
    dialog.SetInfoText(text);
    dialog.SetRadioGroupTitle(QStringLiteral("Zvolte kontakt pro zobrazení"));
    QStringList polozky;
    for (const auto& [id, popis] : volby)
        polozky << popis + u'|' + id;
    dialog.SetItems(polozky);
    if (!volby.isEmpty())
        dialog.SetSelectedItem(volby.first().first);
    return dialog.Execute() ? dialog.SelectedItem() : QString();
}

// The documents kept under one reference number, listed modally.
void UkazDokumentyCislaJednaciho(const QString& poddotaz, const QString& cislo)
{
    // The query is declared before the dialog on purpose: locals are destroyed in reverse order,
    // so the dialog and its data source go first and never hold a dataset that is gone.
    TKWQuerySezDO seznam;
    seznam.SetConnection(&TDbZakl::Current().WDbLumravia());
    seznam.SetKodTridy(QStringLiteral("OBDMBE"));
    seznam.NastavPrvniPoddotaz(poddotaz);
    TFormDialogSqlUniv dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Seznam nalezených dokumentů"));
    dialog.SetNadpis(QStringLiteral("Dokumenty s číslem jednacím \"%1\"").arg(cislo));
    dialog.DsData()->SetDataSet(&seznam);
    TKModalRunner::Current().Spust(dialog);
}

// Returns the class code to search in, such as "OBSU" for a contact. An empty string means no
// search, whether the user chose to go back or closed the dialog.
QString VolbaTridy()
{
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Rychlé hledání"));
    dialog.SetInfoText(QStringLiteral(
        "Není zvolen druh, vyhledávání bude trvat velmi dlouho.\r\nOpravdu chcete spustit vyhledávání bez bližšího "
        "určení druhu objektu?\r\n\r\nDruh lze určit písmenem a mezerou (nebo dvojtečkou) před vzorkem, např. "
        "\"G Novák\" hledá organizace, \"K:Novák\" kontakty."));
    dialog.SetItems({QStringLiteral("ZPĚT - nevyhledávat|X"), QStringLiteral("O  Libovolný objekt|OB"),
                     QStringLiteral("K  Kontakt|OBSU"), QStringLiteral("G  Organizace|OBSUOR"),
                     QStringLiteral("U  Uzivatel|OBSUOSUZ"), QStringLiteral("C  Komunikace|OBKO"),
                     QStringLiteral("M  E-mail|OBKOEM"), QStringLiteral("H  Hovor|OBKOHV"),
                     QStringLiteral("D  Dokument|OBDM"), QStringLiteral("A  Doklad|OBDO"),
                     QStringLiteral("F  Faktura|OBDODD"), QStringLiteral("T  Dodací list|OBDODL"),
                     QStringLiteral("I  Interní doklad|OBDOIN"), QStringLiteral("R  Proces|OBPC"),
                     QStringLiteral("P  Produkt|OBPD"), QStringLiteral("B  Předmět|OBPR"),
                     QStringLiteral("L  Složka|OBSL")});
    // Going back is preselected, so confirming without a choice does not start the slow search.
    // "X" is no class code and is turned into an empty string below.
    dialog.SetSelectedItem(QStringLiteral("X"));
    if (!dialog.Execute() || dialog.SelectedItem() == QLatin1String("X"))
        return QString();
    return dialog.SelectedItem();
}

// The text's search: the attempts of TKRychleHledani bound to the windows.
void Hledej(TGlobAkce& akce, TKSpeedSearchEdit& edit, const QString& text, const QString& kodKontextu,
            bool explicitniTrida)
{
    // The keys are read before anything else, while the user may still hold them; a dialog opened
    // during the search would come too late. Ctrl and Shift are handed to the search as two
    // separate flags.
    const Qt::KeyboardModifiers klavesy = QGuiApplication::queryKeyboardModifiers();
    // Written before the search runs, so a text whose search fails is in the history as well.
    ZapisDoHistorie(edit, text);
    TUserInteraction& interakce = TAppContext::Current().UserInteraction();
    TKRychleHledani hledani(TDbZakl::Current().WDbLumravia());
    hledani.OnOtevri = [&akce](const QString& id) { akce.OtevriProhlizecId(id, nullptr, false); };
    // The hook is looked up when a deleted object is found, not when the search is set up. If none
    // is registered, nothing is shown; the same holds for links below.
    hledani.OnSmazany = [](const QString& id) {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazSmazanyObjekt)
            zobraz(id, QApplication::activeWindow());
    };
    hledani.OnVazba = [](const QString& id) {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazVazbu)
            zobraz(id, QApplication::activeWindow());
    };
    hledani.OnUcet = [](const QString& ucet) {
        TSluzbyObjektu::Current().OtevriProhlizecUctu(ucet, QApplication::activeWindow(), 0, 0, 0);
    };
    hledani.OnDokumentyCislaJednaciho = &UkazDokumentyCislaJednaciho;
    hledani.OnVyhledavac = &OtevriNovyVyhledavac;
    hledani.OnVolbaObjektu = &Volba;
    hledani.OnVolbaTridy = &VolbaTridy;
    hledani.OnZprava = [&interakce](const QString& zprava) { interakce.ShowMessage(zprava); };
    // All the callbacks have to be set by now. The search object is local, so they serve this one
    // call only.
    hledani.Hledej(text, kodKontextu, explicitniTrida, klavesy.testFlag(Qt::ControlModifier),
                   klavesy.testFlag(Qt::ShiftModifier));
}

} // namespace

// An empty text skips the search and the history and opens the finder for the context's class, or
// for "OB" when there is none. With a text, the attempts in Hledej decide what opens. Exceptions
// from both ways are reported here and do not reach the caller.
void TGlobAkce::RychleHledani(TKSpeedSearchEdit& edit, const QString& kodKontextu, bool explicitniTrida)
{
    const QString text = edit.text();
    try {
        if (text.isEmpty())
            OtevriNovyVyhledavac(kodKontextu.isEmpty() ? QStringLiteral("OB") : kodKontextu, QString(), QString(),
                                 QString());
        else
            Hledej(*this, edit, text, kodKontextu, explicitniTrida);
    } catch (std::exception& e) {
        // The text stays for another try.
        ZpracujVyjimku(e, nullptr, QStringLiteral("RychleHledani"));
        return;
    }
    // Reached whenever no exception came, so a search the user gave up in a dialog clears the edit
    // too; its text can still be found in the history. The index -1 stands for no history entry
    // being selected.
    edit.clear();
    edit.SetHistorieIndex(-1);
}
