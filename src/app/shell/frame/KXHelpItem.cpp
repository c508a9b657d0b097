/*
 * Builds menu actions that lead from a window to the methodology document describing its module,
 * data class or scenario. VlozUserHelp inspects the window and creates the items; for each one the
 * kind is set first and the id second, since the id setter looks up the name and composes the
 * caption from both. A click queries the database for a linked document and opens it, or else asks
 * the user to create or pick one and stores the link. Nothing about the link is cached in the
 * item, so the next click sees what the previous one stored. Exceptions end in ZpracujVyjimku at
 * the menu builder and at the click.
 */
#include "app/shell/frame/KXHelpItem.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QMenu>

namespace {

// The lookup in DejIdMetodiky spells the same number inside its SQL text, so the two must change
// together.
constexpr int TypVazbyMetodiky = 206;
const QString TridaMetodiky = QStringLiteral("OBDMPL");

// The texts of one kind: the caption and the two choices, each with the
// thing's name for %1.
struct TTextyDruhu {
    // Plain char pointers to non-ASCII text: readers convert them with QString::fromUtf8 before
    // filling in %1.
    const char* Titulek;
    const char* Nova;
    const char* Existujici;
};
// The row order follows TDruh from khModul to khCiselnik, because Texty finds a row by the kind's
// number minus one.
constexpr TTextyDruhu TextyDruhu[] = {
    {"Výchozí metodika pro modul %1", "Vytvořit novou metodiku pro modul %1", "Propojit modul %1 s existující metodikou"},
    {"Výchozí metodika pro druh %1", "Vytvořit novou metodiku pro druh %1", "Propojit druh %1 s existující metodikou"},
    {"Výchozí metodika pro scénář %1", "Vytvořit novou metodiku pro scénář %1",
     "Propojit scénář %1 s existující metodikou"},
    {"Výchozí metodika pro číselník %1", "Vytvořit novou metodiku pro číselník %1",
     "Propojit číselník %1 s existující metodikou"},
};

const TTextyDruhu& Texty(quint8 druh)
{
    // Clamping keeps the index inside the table: khScenar (3) gives row 2, while khNeurcen (0) is
    // raised to 1 and gets the module texts in row 0.
    return TextyDruhu[qBound(1, int(druh), 4) - 1];
}

qint64 NaId(const QString& text)
{
    // Empty or non-numeric text converts to 0, which the callers take as no document.
    return text.toLongLong();
}

// A new methodology document in its viewer, shown modally; its id once
// saved.
qint64 NovaMetodika()
{
    TKZadostOprohlizec zadost;
    zadost.SetKodTridy(TridaMetodiky);
    zadost.SetRezim(kzp_Novy);
    // Handed over, the request comes back with the object the viewer saved.
    zadost.SetPredatZadost(2);
    // The id is read from the same request after this call, so the viewer has to be modal and the
    // request fully set up beforehand.
    TGlobAkce::Current().OtevriProhlizec(zadost, nullptr);
    return zadost.Objekt() && zadost.Objekt()->Nacten() ? NaId(zadost.Objekt()->GetIdObjektu()) : 0;
}

qint64 ExistujiciMetodika()
{
    // Only the first object of the finder's result is used; a cancelled finder or an empty result
    // gives 0.
    TKZadostOVyhledavac zadost(1, 0, TridaMetodiky, 0, kzv_VyberObjektu);
    if (!OtevriVyhledavac(zadost, true) || !zadost.Vysledek())
        return 0;
    const TKDatObjekt* prvni = zadost.DejPrvniObjekt();
    return prvni ? NaId(prvni->GetIdObjektu()) : 0;
}

} // namespace

TKXHelpItem::TKXHelpItem(TKSQLConnection& session, QObject* parent) : QAction(parent), FSession(session)
{
    setObjectName(QStringLiteral("KXHelpItem"));
    // Click catches std::exception itself, so a database error does not escape from the slot into
    // Qt's event loop.
    connect(this, &QAction::triggered, this, [this] { Click(); });
}

QString TKXHelpItem::Format() const
{
    return QString::fromUtf8(Texty(FDruh).Titulek);
}

void TKXHelpItem::SetIdHelpu(const QString& id)
{
    if (FDruh == khNeurcen) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není určen typ helpu"));
        return;
    }
    // Setting the same id again skips the name query and leaves the caption as it is.
    if (id == FIdHelpu)
        return;
    FNazev.clear();
    // The id is stored before the lookup because NazevVeci reads it from the field. The name was
    // cleared first, so a failed lookup leaves it empty instead of keeping the previous thing's
    // name.
    FIdHelpu = id;
    try {
        FNazev = NazevVeci();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetIdHelpu"));
    }
    setText(Format().arg(FNazev));
    setToolTip(text());
}

QString TKXHelpItem::NazevVeci() const
{
    if (FIdHelpu.isEmpty())
        return {};
    // A scenario's name comes from its own table, not from the model's objects.
    if (FDruh == khScenar)
        return FSession.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_SCENA FROM TSCENA WHERE ID_SCENA = :<Id)"),
                                  QString(), {SQLArgId(QStringLiteral("Id"), FIdHelpu)});
    // Modules, data classes and code lists are objects of the model; their
    // object names are their captions, translated as names are.
    return FSession.DejNazevObjektu(FIdHelpu);
}

QString TKXHelpItem::NormalizujTridu(const QString& kodTridy)
{
    // Three exact codes fold into OBSU, but any code beginning with OBDODL folds into that family:
    // "OBDODLX" becomes "OBDODL", while "OBSUX" stays unchanged.
    if (kodTridy == QLatin1String("OBSUOS") || kodTridy == QLatin1String("OBSUOR") || kodTridy == QLatin1String("OBSUOJ"))
        return QStringLiteral("OBSU");
    if (kodTridy.startsWith(QLatin1String("OBDODL")))
        return QStringLiteral("OBDODL");
    return kodTridy;
}

void TKXHelpItem::NastavTridu(const QString& kodTridy)
{
    // The kind must be set before SetIdHelpu, which refuses an id without one. An error in the
    // query that turns the code into an id is not caught here and reaches the caller.
    FDruh = khTrida;
    SetIdHelpu(FSession.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = :<Kod))"), QString(),
        {SQLArgText(QStringLiteral("Kod"), NormalizujTridu(kodTridy))}));
}

qint64 TKXHelpItem::DejIdMetodiky()
{
    if (FIdHelpu.isEmpty())
        return 0;
    try {
        const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), FIdHelpu)};
        if (FDruh == khScenar)
            return NaId(FSession.DejSQLStr(
                QStringLiteral("SET :Result = BigInt2Str((SELECT ID_DESCRIPTION_SCENA FROM TSCENA WHERE ID_SCENA = :<Id))"),
                QString(), id));
        // When several documents are linked, min picks the lowest id, so repeated clicks open the
        // same one.
        return NaId(FSession.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_B_VAZBY) FROM TVAZBY WHERE "
                                                      "ID_A_VAZBY = :<Id AND ID_ROLES_VAZBY = 206))"),
                                       QString(), id));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DejIdMetodiky"));
        return 0;
    }
}

qint64 TKXHelpItem::VyberMetodiku()
{
    const TTextyDruhu& texty = Texty(FDruh);
    TKRadioButtonDialog dialog;
    dialog.SetTitle(Format().arg(FNazev));
    // The part after the bar is the item's value, which SelectedItem is compared with below; the
    // name is filled in before it is appended.
    dialog.SetItems({QString::fromUtf8(texty.Nova).arg(FNazev) + QStringLiteral("|1"),
                     QString::fromUtf8(texty.Existujici).arg(FNazev) + QStringLiteral("|2")});
    dialog.SetSelectedItem(QStringLiteral("1"));
    if (!dialog.Execute())
        return 0;
    if (dialog.SelectedItem() == QLatin1String("1"))
        return NovaMetodika();
    if (dialog.SelectedItem() == QLatin1String("2"))
        return ExistujiciMetodika();
    return 0;
}

void TKXHelpItem::Propoj(qint64 idDokumentu)
{
    const QString dokument = QString::number(idDokumentu);
    // A scenario holds one document in a column, so linking overwrites it; the other kinds get a
    // new relation row.
    if (FDruh == khScenar) {
        // The server's row rules leave a scenario the user may not change
        // untouched, without an error.
        if (FSession.ProvedSQL(QStringLiteral("UPDATE TSCENA SET ID_DESCRIPTION_SCENA = :<Dokument WHERE ID_SCENA = :<Id"),
                               {SQLArgId(QStringLiteral("Dokument"), dokument), SQLArgId(QStringLiteral("Id"), FIdHelpu)})
            == 0)
            throw ExceptLumravia(QStringLiteral("Scénář %1 nelze propojit s metodikou: scénáře smí měnit jen TOP "
                                                "administrátor.")
                                     .arg(FNazev));
        return;
    }
    TKVazba vazba(&FSession);
    // The thing goes on side A and the document on side B, the direction DejIdMetodiky searches.
    vazba.SetIdA(FIdHelpu);
    vazba.SetIdB(dokument);
    vazba.SetIdTypu(TypVazbyMetodiky);
    vazba.Vytvorit();
}

void TKXHelpItem::Click()
{
    try {
        if (const qint64 id = DejIdMetodiky(); id > 0) {
            TGlobAkce::Current().OtevriProhlizecId(QString::number(id), nullptr, false);
            return;
        }
        if (const qint64 id = VyberMetodiku(); id > 0)
            Propoj(id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Click"));
    }
}

namespace {

TKXHelpItem* PridejPolozku(QMenu* menu, TKSQLConnection& session, quint8 druh, const QString& id)
{
    // The menu is the parent and owns the item, so it is released with the menu even if setting
    // the id throws before addAction.
    auto* polozka = new TKXHelpItem(session, menu);
    polozka->SetDruh(druh);
    // For a class the id argument is a class code that still has to be resolved; for the other
    // kinds it is already an id.
    if (druh == TKXHelpItem::khTrida)
        polozka->NastavTridu(id);
    else
        polozka->SetIdHelpu(id);
    menu->addAction(polozka);
    return polozka;
}

const TKPopiskaModulu* ModulOkna(const TKForm* formular)
{
    for (const auto& popiska : TRegistryShellu::Current().Moduly)
        if (popiska->Okno() == formular)
            return popiska.get();
    // A null result tells VlozUserHelp to try the window as an object viewer. A found pointer
    // still belongs to the registry.
    return nullptr;
}

// The scenario of the process the object runs in; empty without one.
QString ScenarObjektu(TKSQLConnection& session, const QString& idObjct)
{
    // If the object has several processes, min reduces them to the lowest scenario id, so one
    // scenario item is offered.
    return session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str((SELECT min(p.ID_SCENA_SRPRO) FROM TSERVO s JOIN "
                                            "TSRPRO p ON p.ID_SRPRO = s.ID_SERVO WHERE s.OWNERID_SERVO = :<Id AND "
                                            "s.SCLASS_SERVO = 'PRO'))"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idObjct)});
}

} // namespace

int VlozUserHelp(QMenu* menu, TKForm* formular, TKSQLConnection& session)
{
    if (!formular)
        return 0;
    const int pred = menu->actions().size();
    try {
        const QString kodTridy = formular->DejKodTridy();
        // The module test comes first, so a registered module window is never handled as a viewer,
        // even if it implements IViewObjct.
        if (const TKPopiskaModulu* modul = ModulOkna(formular)) {
            menu->addSeparator();
            PridejPolozku(menu, session, TKXHelpItem::khModul, modul->IdObjektu());
            if (!kodTridy.isEmpty())
                PridejPolozku(menu, session, TKXHelpItem::khTrida, kodTridy);
        } else if (auto* prohlizec = dynamic_cast<IViewObjct*>(formular); prohlizec && !kodTridy.isEmpty()) {
            menu->addSeparator();
            PridejPolozku(menu, session, TKXHelpItem::khTrida, kodTridy);
            const QString scenar = ScenarObjektu(session, prohlizec->GetAktObj()->GetIdObjektu());
            if (!scenar.isEmpty())
                PridejPolozku(menu, session, TKXHelpItem::khScenar, scenar);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("VlozUserHelp"));
    }
    const int pridano = menu->actions().size() - pred;
    // The separator is also an action and is subtracted: separator, module and class make 3 added
    // and 2 returned. Items added before a failure still count, and a lone separator gives 0.
    return pridano > 0 ? pridano - 1 : 0;
}
