// The "Nový ..." commands of lists, module windows and folder views, the
// new mail and the mail to the support desk.
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKActQue.h"
#include "visual/actions/TKEveAkce.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXItemAkce.h"
#include "visual/forms/IViewObjct.h"

#include <QMenu>

namespace {

// Beyond this many creatable classes a subtree offers only the recently
// created ones, and the area never holds more commands than this.
constexpr int MaxInsAkci = 6;
// The image of an insert command that does not show its class's.
constexpr int IkonaVlozeni = 14;

// Shared by ObnovVlozeneTridy and UlozVlozeneTridy. The two must use the same key, or the saved
// list is not found again.
const QString KlicVlozenychTrid = QStringLiteral("INS_CLASS_LIST");

// Gives the insert command behind a menu item, or null for separators and for items with another
// kind of action. The rest of the code uses that null to tell which items it may reuse.
TKActQueInsert* InsAkce(QAction* polozka)
{
    auto* item = qobject_cast<TKXItemAkce*>(polozka);
    return item ? dynamic_cast<TKActQueInsert*>(item->Akce()) : nullptr;
}

// An item of the area hides through its action, which would show it again.
void Skryj(QAction* polozka)
{
    if (TKActQueInsert* akce = InsAkce(polozka))
        akce->SetVisible(false);
    else
        polozka->setVisible(false);
}

// Places the commands one after another from the first separator on,
// reusing the insert items already there.
class TStavbaInsAkci {
public:
    // Starts with the position on the first separator, and each Umisti steps forward before
    // placing. The menu and the user are held by reference, so the builder must not outlive them.
    TStavbaInsAkci(TKXSubmenuItem& menu, int prvniOddelovac, TKUserLumra& user, TDataSource* dataSource,
                   TNotifyEvent onExecute, quint8 priznaky)
        : FMenu(*menu.Menu()), FPozice(prvniOddelovac), FUser(user), FDataSource(dataSource),
          FOnExecute(std::move(onExecute)), FPriznaky(priznaky)
    {
    }

    int Pocet() const { return FPocet; }
    const QString& PrvniKod() const { return FPrvniKod; }

    // Sets the properties anew each time, since the item may be left over from another class or
    // mode. With the first separator at 3, the first command lands at 4 and the second at 5.
    void Umisti(const QString& kodTridy, TInsertRezim rezim, bool obrazekZTridy)
    {
        TKActQueInsert& akce = DejAkciNaPozici(++FPozice);
        akce.OnExecute = FOnExecute;
        akce.SetUserLumra(&FUser);
        akce.SetDataSource(FDataSource);
        akce.PriznakyZadosti = FPriznaky;
        akce.ObrazekZTridy = obrazekZTridy;
        if (!obrazekZTridy)
            akce.SetImageIndex(IkonaVlozeni);
        akce.SetInsertRezim(rezim);
        SetKodTridyAkce(akce, kodTridy);
        // A reused item may have been hidden by Skryj.
        akce.SetVisible(true);
        // Remembers the code of the first command alone, which VlozInsActDoMenu hands back to its
        // caller.
        if (FPocet++ == 0)
            FPrvniKod = kodTridy;
    }

    // The new, copy, template and (when the class allows it) import commands.
    void UmistiVsechnyRezimy(const TKDatovaTrida& trida, bool obrazekZTridy)
    {
        Umisti(trida.KodTridy(), k_Insert, obrazekZTridy);
        Umisti(trida.KodTridy(), k_InsCopy, obrazekZTridy);
        Umisti(trida.KodTridy(), k_InsSabl, obrazekZTridy);
        if (trida.LzeImportovat())
            Umisti(trida.KodTridy(), k_InsImport, obrazekZTridy);
    }

    // Hides what is left of the area after the last placed command.
    void SkryjZbytek(int tag)
    {
        // Read here and not earlier, because inserting commands has shifted the items behind them.
        const QList<QAction*> polozky = FMenu.actions();
        // Stops at the closing separator, recognised by its Tag. With the last command at 5 and
        // that separator at 9, the items 6 to 8 are hidden.
        for (int i = FPozice + 1; i < polozky.size() && polozky.at(i)->property("Tag") != tag; ++i)
            Skryj(polozky.at(i));
    }

private:
    // Returns the insert command at the position, or puts a new one before whatever stands there.
    // When the old commands run out that is the closing separator, which is pushed back, so it
    // stays behind the area. The position must exist, which holds as long as the builder advances
    // one step at a time.
    TKActQueInsert& DejAkciNaPozici(int pozice)
    {
        QAction* stavajici = FMenu.actions().at(pozice);
        if (TKActQueInsert* akce = InsAkce(stavajici))
            return *akce;
        auto nova = std::make_unique<TKActQueInsert>();
        TKActQueInsert& akce = *nova;
        akce.SetAutoEnabQueCont(true);
        // The item takes over ownership of the action. The reference taken above stays valid,
        // because moving the unique_ptr does not move the object.
        FMenu.insertAction(stavajici, new TKXItemAkce(std::move(nova), &FMenu));
        return akce;
    }

    QMenu& FMenu;
    // Index of the last placed command, or of the first separator while nothing is placed.
    int FPozice;
    TKUserLumra& FUser;
    TDataSource* FDataSource;
    TNotifyEvent FOnExecute;
    quint8 FPriznaky;
    int FPocet = 0;
    QString FPrvniKod;
};

bool LzeVlozit(const TKDatovaTrida& trida)
{
    return trida.PravoIns() && trida.GetCanCreate();
}

// The class hierarchy is read from the codes: a subclass code begins with that of its ancestor.
// "OBSLPS" counts as a subclass of "OBSL", but not of itself.
bool JePodtrida(const QString& kod, const QString& kodTridy)
{
    return kod.startsWith(kodTridy) && kod != kodTridy;
}

} // namespace

void TGlobAkce::PridejOddelovaceInsAkci(QMenu* menu)
{
    // Both separators carry the same Tag and start adjacent, so the area between them is empty
    // until VlozInsActDoMenu fills it.
    for (int i = 0; i < 2; ++i)
        menu->addSeparator()->setProperty("Tag", TagOddelovaceInsAkci);
}

// Rebuilds the insert commands between the two tagged separators, unless the menu already matches
// the class and the list of recently created classes. prvniKodTridy is written during a rebuild
// and otherwise keeps the caller's value.
void TGlobAkce::VlozInsActDoMenu(TKXSubmenuItem* menu, const QString& kodTridy, TDataSource* dataSource,
                                 bool vynutit, QString& prvniKodTridy, const TNotifyEvent& onExecute, quint8 priznaky)
{
    if (!menu)
        throw ExceptLumravia(QStringLiteral("VlozInsActDoMenu - Menu neni TKXSubMenuItem"));
    const TKStringListInsAct& vlozene = DejVlozeneTridy();
    int prvni = -1;
    int druhy = -1;
    // Current means built at least once, not older than the recent list, and built for the same
    // class.
    const bool aktualni = menu->CasSestaveni().isValid() && menu->CasSestaveni() >= vlozene.CasZmeny
                          && menu->KodTridyInsAkce() == kodTridy;
    if ((vynutit || !aktualni) && menu->NajdiOddelovace(TagOddelovaceInsAkci, prvni, druhy)) {
        TKUserLumra& user = FDbZakl.UserLumra();
        const TKDatoveTridy& tridy = *user.DatoveTridy();
        const TKDatovaTrida& trida = *tridy.DejTriduPodleKodu(kodTridy);
        // Without a handler from the caller the commands go to ActQueInsExecute.
        TStavbaInsAkci stavba(*menu, prvni, user, dataSource,
                              onExecute ? onExecute : [this](TObject* sender) { ActQueInsExecute(sender); },
                              priznaky);
        const int pocet = trida.PocetVytvoritelnych();
        if (LzeVlozit(trida)) {
            // With a single creatable class there is room for all its modes. With more of them the
            // class itself gets just the plain new command.
            if (pocet == 1)
                stavba.UmistiVsechnyRezimy(trida, false);
            else
                stavba.Umisti(kodTridy, k_Insert, pocet > 1);
        }
        if (pocet > MaxInsAkci) {
            // The command of the class itself counts too: if it was placed, at most five recent
            // classes follow it.
            for (int i = 0; i < vlozene.Count() && stavba.Pocet() < MaxInsAkci; ++i) {
                const QString kod = vlozene.Strings(i);
                // A stored code of a class that is gone is no command.
                if (JePodtrida(kod, kodTridy) && tridy.DejTriduPodleKodu(kod, false))
                    stavba.Umisti(kod, k_Insert, true);
            }
        } else {
            for (int i = 0; i < tridy.PocetTrid(); ++i) {
                const TKDatovaTrida& podtrida = *tridy.Trida(i);
                if (!JePodtrida(podtrida.KodTridy(), kodTridy) || !LzeVlozit(podtrida))
                    continue;
                // The one creatable class lies below the requested one, so it gets all the modes
                // and the search can end.
                if (pocet == 1) {
                    stavba.UmistiVsechnyRezimy(podtrida, true);
                    break;
                }
                stavba.Umisti(podtrida.KodTridy(), k_Insert, true);
            }
        }
        menu->SetNaplneno(pocet > MaxInsAkci);
        // Must follow the last Umisti, because it hides everything behind the position reached.
        stavba.SkryjZbytek(TagOddelovaceInsAkci);
        prvniKodTridy = stavba.PrvniKod();
    }
    // Stores the time of the list, not the present time, so the menu stays current until the list
    // changes. While CasZmeny is not a valid time, each call rebuilds.
    menu->SetCasSestaveni(vlozene.CasZmeny);
    menu->SetKodTridyInsAkce(kodTridy);
}

void TGlobAkce::SkryjInsAkce(TKXSubmenuItem* menu)
{
    // A null menu is accepted here, whereas VlozInsActDoMenu throws for it.
    if (!menu)
        return;
    int prvni = -1;
    int druhy = -1;
    if (menu->NajdiOddelovace(TagOddelovaceInsAkci, prvni, druhy)) {
        const QList<QAction*> polozky = menu->Menu()->actions();
        for (int i = prvni + 1; i < druhy; ++i)
            Skryj(polozky.at(i));
    }
    // Clearing the time forces a rebuild. Otherwise the next VlozInsActDoMenu for the same class
    // would take the menu for current and leave its commands hidden.
    menu->SetCasSestaveni(QDateTime());
}

// Takes the default class from the item right behind the first separator, so the order in which
// VlozInsActDoMenu places the commands decides it. When there is no insert command or it has no
// class code, the user gets a message and the result is empty.
QString TGlobAkce::DejPrvniInsTriduMenu(TKXSubmenuItem* menu)
{
    if (!menu)
        throw ExceptLumravia(QStringLiteral("DejPrvniInsTriduMenu - Menu neni TKXSubMenuItem"));
    QString kodTridy;
    int prvni = -1;
    int druhy = -1;
    menu->NajdiOddelovace(TagOddelovaceInsAkci, prvni, druhy);
    const QList<QAction*> polozky = menu->Menu()->actions();
    // The bounds are tested first, since the separator may be missing (-1) or the last item of the
    // menu.
    TKActQueInsert* akce = prvni >= 0 && prvni + 1 < polozky.size() ? InsAkce(polozky.at(prvni + 1)) : nullptr;
    if (!akce || !DejKodTridyAkce(*akce, kodTridy)) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("Není definován výchozí druh pro volbu \"Nový ...\""));
        return {};
    }
    return kodTridy;
}

void TGlobAkce::ActQueInsExecute(TObject* sender)
{
    auto* akce = dynamic_cast<TKActQueInsert*>(sender);
    // Thrown outside the try block, so a wrong sender reaches the caller and is not reported by
    // ZpracujVyjimku.
    if (!akce)
        throw EInvalidCast(QStringLiteral("Neplatné přetypování třídy: očekávána akce TKActQueInsert"));
    TKZadostOprohlizec zadost;
    try {
        TKWQuerySezDO* seznam = nullptr;
        // With a list, the list itself fills the request for the mode and the data source is
        // attached. Without one, the mode is merely translated for the request.
        if (TDataSet* dataSet = akce->DataSet()) {
            seznam = dynamic_cast<TKWQuerySezDO*>(dataSet);
            if (!seznam)
                throw EInvalidCast(QStringLiteral("Neplatné přetypování třídy: seznam akce není TKWQuerySezDO"));
            seznam->NaplnZadostDleRezimu(&zadost, akce->InsertRezim());
            zadost.SetDataSource(akce->DataSource());
        } else {
            zadost.SetRezim(DejRezimZadosti(akce->InsertRezim()));
        }
        QString kodTridy;
        DejKodTridyAkce(*akce, kodTridy);
        zadost.SetKodTridy(kodTridy);
        // Combined with OR, so that flags already set by the list are kept.
        zadost.SetPriznak(zadost.Priznak() | akce->PriznakyZadosti);
        // A copy needs a source row, so a missing or empty list is refused before any viewer is
        // opened.
        if (akce->InsertRezim() == k_InsCopy && (!seznam || seznam->IsEmpty()))
            throw ExceptLumravia(QStringLiteral("TGlobAkce.ActQueInsExecute: QueSez.IsEmpty, nelze nový kopií"));
        ZobrazNovyProhlizec(zadost, nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, akce, QStringLiteral("TGlobAkce.ActQueInsExecute"));
    }
}

// ---- Mail ----------------------------------------------------------------------------

void TGlobAkce::VytvorAkceMailu()
{
    FKActQueNewMail = new TKXItem(QStringLiteral("Nová zásilka (e-mail)"), this);
    FKActQueNewMail->setObjectName(QStringLiteral("KActQueNewMail"));
    connect(FKActQueNewMail, &QAction::triggered, this, &TGlobAkce::KActQueNewMailExecute);
    auto* podpora = new TKXItem(QStringLiteral("Poslat e-mail na pracoviště podpory"), this);
    podpora->setObjectName(QStringLiteral("ActMailPodpora"));
    podpora->SetImageIndex(31);
    connect(podpora, &QAction::triggered, this, &TGlobAkce::ActMailPodporaExecute);
    FActMailPodpora = podpora;
}

void TGlobAkce::KActQueNewMailExecute()
{
    try {
        // FZadost is a member used again for each new mail, so what the previous use left in it is
        // cleared first.
        FZadost->Vycistit();
        TKDatObjekt mail;
        mail.SetKodTridy(QStringLiteral("OBKOEM"));
        FZadost->SetObjekt(&mail);
        FZadost->SetRezim(kzp_Novy);
        FZadost->SetPredatZadost(0);
        ZobrazNovyProhlizec(*FZadost, nullptr, false);
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
}

// The mail viewer fills the support desk's address in when it sees the
// parameter "ToHotLine".
void TGlobAkce::ActMailPodporaExecute()
{
    try {
        // A local request, so the "ToHotLine" parameter does not stay behind in the shared
        // FZadost.
        TKZadostOprohlizec zadost;
        // No value is assigned here; the presence of the parameter is the signal.
        zadost.DejParams()->CreateParam(TFieldType::ftString, QStringLiteral("ToHotLine"), TParamType::ptInput);
        zadost.SetRezim(kzp_Novy);
        // Declared in the same block as the call that shows the viewer, so the pointer given to
        // SetObjekt stays valid throughout that call.
        TKDatObjekt mail;
        mail.SetKodTridy(QStringLiteral("OBKOEM"));
        zadost.SetObjekt(&mail);
        zadost.SetSablonaUrcena(1);
        ZobrazNovyProhlizec(zadost, nullptr, false);
    } catch (const std::exception& e) {
        ZobrazChybu(e);
    }
}

// ---- The recently created classes ----------------------------------------------------

void TGlobAkce::ObnovVlozeneTridy()
{
    TKIniFile* nastaveni = GetFormProperty();
    if (!nastaveni)
        return;
    TKStringListInsAct& vlozene = DejVlozeneTridy();
    vlozene.SetDelimitedText(nastaveni->ReadString(JmenoNastaveni(), KlicVlozenychTrid, QString()));
    // The new time makes insert menus stamped earlier out of date, so VlozInsActDoMenu rebuilds
    // them at the next call.
    vlozene.CasZmeny = QDateTime::currentDateTime();
}

// Counterpart of ObnovVlozeneTridy: the text written here is what SetDelimitedText takes apart
// there. The caller supplies the settings, so no null test is needed.
void TGlobAkce::UlozVlozeneTridy(TKIniFile& nastaveni)
{
    nastaveni.WriteString(JmenoNastaveni(), KlicVlozenychTrid, DejVlozeneTridy().DelimitedText());
}
