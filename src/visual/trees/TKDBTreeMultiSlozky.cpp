#include "visual/trees/TKDBTreeMultiSlozky.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KMultiSlozky.h"
#include "nonvisual/queries/KSlozkyStromu.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/trees/TKEditorPopisku.h"
#include "visual/trees/TKTazeniStromu.h"
#include "visual/trees/TKUdalostiObjektu.h"

namespace {

using T = TKTypUzluMulti;

TKUzelMultiSlozky* UzelMultiSlozky(QTreeWidgetItem* item)
{
    return dynamic_cast<TKUzelMultiSlozky*>(item);
}

const TKUzelMultiSlozky* UzelMultiSlozky(const QTreeWidgetItem* item)
{
    return dynamic_cast<const TKUzelMultiSlozky*>(item);
}

bool JeTypu(const TKUzelMultiSlozky* uzel, std::initializer_list<T> typy)
{
    if (!uzel)
        return false;
    for (T t : typy)
        if (uzel->Typ() == t)
            return true;
    return false;
}

} // namespace

bool TKUzelMultiSlozky::DrziSlozky() const
{
    return FTyp == T::Sdilena || FTyp == T::Osobni || FTyp == T::Slozka;
}

TKDBTreeMultiSlozky::TKDBTreeMultiSlozky(QWidget* parent)
    : TKWTreeView(parent),
      FDrag(std::make_unique<TKDragObject>(this)),
      FAktObjekt(std::make_unique<TKDatObjekt>()),
      FUdalosti(std::make_unique<TKUdalostiObjektu>(
          [this](bool smazani, const QString& id, const QString& kodTridy) { UdalostObjektu(smazani, id, kodTridy); }))
{
    setItemDelegate(new TKEditorPopisku(this, [this](QTreeWidgetItem* item, const QString& text) {
        if (TKUzelMultiSlozky* uzel = UzelMultiSlozky(item))
            MyEdited(uzel, text);
    }));
    PovolPrejmenovaniATazeni();
    connect(this, &QTreeWidget::itemExpanded, this, &TKDBTreeMultiSlozky::PoRozbaleni);
    connect(this, &QTreeWidget::currentItemChanged, this, &TKDBTreeMultiSlozky::PoZmene);
}

TKDBTreeMultiSlozky::~TKDBTreeMultiSlozky()
{
    FUdalosti->Sleduj(nullptr);
}

TKUserLumra* TKDBTreeMultiSlozky::Uzivatel() const
{
    return FSession ? dynamic_cast<TKUserLumra*>(FSession->UserLumra()) : nullptr;
}

void TKDBTreeMultiSlozky::Informuj(const QString& text) const
{
    if (TKUserLumra* user = Uzivatel())
        user->MsgInfo(text, QString(), 0, 0, kve_0, QString());
}

bool TKDBTreeMultiSlozky::JeViceTrid() const
{
    return (FOptions & tsoVetevDelatVzdy) || FTridyDruheUrovne.size() > 1;
}

// ---- activation and properties

void TKDBTreeMultiSlozky::SetActive(bool value)
{
    if (value != FActive)
        Prestav([this, value] {
            FActive = value;
            Postav();
        });
}

void TKDBTreeMultiSlozky::Postav()
{
    clear();
    FRoot = nullptr;
    FAktObjekt->Vymaz();
    if (!FActive)
        return;
    NactiTridy();
    GenerujPrvniUroven();
}

void TKDBTreeMultiSlozky::SetDataBase(TKSQLConnection* session)
{
    const bool aktivni = FActive;
    SetActive(false);
    FSession = session;
    FUdalosti->Sleduj(session);
    SetActive(aktivni);
}

void TKDBTreeMultiSlozky::SetKorenId(const QString& value)
{
    const bool aktivni = FActive;
    SetActive(false);
    FKorenId = value;
    SetActive(aktivni);
}

void TKDBTreeMultiSlozky::SetTridyDruheUrovne(const QStringList& value)
{
    FTridyDruheUrovne = value;
    // The new classes wait for the next activation; a developer changed the
    // list of a built tree.
    if (FActive && FSession)
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("TKDBTreeMultiSlozky.TridyDruheUrovneChange: Active=true"));
}

// The data classes of the list, from the last to the first: empty entries
// and unknown classes leave it, an unknown one is shown.
void TKDBTreeMultiSlozky::NactiTridy()
{
    FTridy.clear();
    const TKUserLumra* user = Uzivatel();
    const auto* info = FSession ? dynamic_cast<const TKGlobInfo*>(FSession->GlobInfo()) : nullptr;
    if (!user || !info || !info->DatovySlovnik())
        return;
    for (qsizetype i = FTridyDruheUrovne.size() - 1; i >= 0; --i) {
        const QString kod = FTridyDruheUrovne[i].trimmed();
        TKDatovaTrida* trida = nullptr;
        if (!kod.isEmpty()) {
            try {
                trida = TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), kod, true);
            } catch (ExceptLumravia& e) {
                e.SetRoutine(QStringLiteral("SetActive"));
                ZobrazChybuAplikace(e, nullptr, QStringLiteral("SetActive"));
            }
        }
        if (trida)
            FTridy.insert(FTridy.begin(), trida);
        else
            FTridyDruheUrovne.removeAt(i);
    }
}

// ---- building

TKUzelMultiSlozky* TKDBTreeMultiSlozky::Pridej(TKUzelMultiSlozky* rodic, const QString& popisek, TKTypUzluMulti typ,
                                               int obrazek, const QString& id, qint16 role)
{
    auto* uzel = new TKUzelMultiSlozky(FSession);
    if (rodic)
        rodic->addChild(uzel);
    else
        addTopLevelItem(uzel);
    uzel->SetText(popisek);
    uzel->SetTyp(typ);
    uzel->SetImage(obrazek);
    uzel->SetIdObjektu(id);
    uzel->SetRoleVazby(role);
    uzel->SetPotomciNacteni(true);
    return uzel;
}

void TKDBTreeMultiSlozky::GenerujPrvniUroven()
{
    if (FKorenId.isEmpty() || !FSession)
        return;
    const QString login = FSession->LoginId();
    if (FOptions & tsoDelatRoot) {
        FRoot = Pridej(nullptr, QStringLiteral("DashBoard"), T::Root, 143, login, -1);
        FRoot->SetHasChildren(true);
    }
    if (FOptions & tsoDelatUzelVse)
        Pridej(FRoot, QStringLiteral("Vše"), T::Vse, 8);
    if (FOptions & tsoDelatUzelInBox)
        Pridej(FRoot, QStringLiteral("Inbox"), T::InBox, 149, login, 171);
    for (TKDatovaTrida* trida : FTridy)
        PridejTridu(FRoot, *trida);
    const std::tuple<TKTreeSlozkyOption, const char*, T, int, qint16> pevne[] = {
        {tsoDelatUzelKalen, "Kalendář", T::Kalendar, 148, 0},
        {tsoDelatUzelUkoly, "Úkoly", T::Ukoly, 147, 0},
        {tsoDelatUzelDenik, "Deník", T::Denik, 146, 0},
        {tsoDelatUzelOdpad, "Koš", T::Kos, 145, 177},
    };
    for (const auto& [volba, popisek, typ, obrazek, role] : pevne)
        if (FOptions & volba)
            Pridej(FRoot, QString::fromUtf8(popisek), typ, obrazek, login, role);
    collapseAll();
    if (FRoot)
        FRoot->setExpanded(true);
}

// The class node with the user's personal folder and the shared folders of
// the user's groups under it; with one class only its folders stay.
void TKDBTreeMultiSlozky::PridejTridu(TKUzelMultiSlozky* root, TKDatovaTrida& trida)
{
    const bool viceTrid = JeViceTrid();
    const QString kod = trida.KodTridy();
    const QString login = FSession->LoginId();
    TKUzelMultiSlozky* uzel = Pridej(root, trida.Nazev(), T::Trida, trida.IkonaUzlu(), trida.IdTridy(), -1);
    uzel->SetKodTridy(kod);
    uzel->SetJeSlozka(true);
    uzel->SetPotomciNacteni(false);
    uzel->SetHasChildren(true);
    const bool clovicek = FOptions & tsoClovicek;
    QString osobni;
    TKDotazSlozek dotaz = DotazOsobnihoKorene(kod, login);
    try {
        osobni = QString::number(FSession->DejSQLInt64(dotaz.Sql, 0, dotaz.Args));
        if (clovicek) {
            TKUserLumra* user = Uzivatel();
            auto* clovek = Pridej(viceTrid ? uzel : root, user ? user->CeleJmeno() : QString(), T::Osobni, 104, osobni);
            clovek->SetKodTridy(kod);
            clovek->SetJeSlozka(true);
            clovek->SetIdVlastnika(login.toLongLong());
            clovek->SetPotomciNacteni(false);
            dotaz = DotazMaSlozky(TabulkaTridy(kod), osobni);
            clovek->SetHasChildren(FSession->DejSQLBool(dotaz.Sql, false, dotaz.Args));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("GenerujPrvniUroven"), dotaz.Sql);
    }
    if (kod != QLatin1String("OBSLSK"))
        NaplnUzel(uzel, true, true, kod);
    else
        uzel->SetPotomciNacteni(clovicek);
    if (!clovicek) {
        uzel->SetIdObjektu(osobni);
        uzel->SetPotomciNacteni(false);
        uzel->SetIdVlastnika(login.toLongLong());
        uzel->SetRoleVazby(0);
        uzel->SetTyp(T::Osobni);
    }
    if (!viceTrid) {
        delete uzel;
        return;
    }
    if (kod == QLatin1String("OBSLSK")) {
        const std::tuple<const char*, T, int> schranky[] = {
            {"Koncepty", T::Koncepty, 138}, {"K odeslání", T::KOdeslani, 139},
            {"Odeslané", T::Odeslane, 140}, {"Spam", T::Spam, 141}};
        for (const auto& [popisek, typ, obrazek] : schranky)
            Pridej(uzel, QString::fromUtf8(popisek), typ, obrazek, login, -1);
    }
}

QString TKDBTreeMultiSlozky::TabulkaTridy(const QString& kodTridy) const
{
    for (const TKDatovaTrida* trida : FTridy)
        if (trida->KodTridy() == kodTridy)
            return TabulkaSlozekTridy(trida->VlastniTabulka(), trida->Tabulky());
    const TKUserLumra* user = Uzivatel();
    const TKDatovaTrida* trida = user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), kodTridy, true) : nullptr;
    return trida ? TabulkaSlozekTridy(trida->VlastniTabulka(), trida->Tabulky()) : QString();
}

void TKDBTreeMultiSlozky::NaplnUzel(TKUzelMultiSlozky* uzel, bool rekurzivne, bool sdilene, const QString& kodTridy)
{
    if (!FSession || (uzel && (!uzel->JeSlozka() || uzel->PotomciNacteni())))
        return;
    // A failed load keeps what came so far; nobody is told at run time.
    try {
        const QString idOtce = uzel ? uzel->IdObjektu() : FKorenId;
        TKDotazSlozek dotaz;
        try {
            dotaz = DotazPotomkuSlozky(TabulkaTridy(kodTridy), idOtce, sdilene, FSession->LoginId());
        } catch (ExceptLumravia& e) {
            e.SetRoutine(QStringLiteral("SelectNaPotomky"));
            throw;
        }
        // Outside the class level a class's folders hang under the root.
        TKUzelMultiSlozky* rodic = uzel && uzel->Typ() == T::Trida && !JeViceTrid() ? FRoot : uzel;
        for (const TKRadekMultiSlozky& radek : NactiMultiSlozky(*FSession, dotaz))
            PridejRadek(rodic, radek, sdilene, rekurzivne);
    } catch (std::exception&) {
    }
    if (!uzel)
        return;
    if (!sdilene || uzel->Typ() == T::Trida)
        uzel->SetPotomciNacteni(true);
    if (uzel->Count() == 0 && !sdilene)
        uzel->SetHasChildren(false);
}

void TKDBTreeMultiSlozky::PridejRadek(TKUzelMultiSlozky* rodic, const TKRadekMultiSlozky& radek, bool sdilene,
                                      bool rekurzivne)
{
    TKUzelMultiSlozky* uzel = Pridej(rodic, radek.Nazev, sdilene ? T::Sdilena : T::Slozka, radek.Typ, radek.Id,
                                     rodic ? rodic->RoleVazby() : 0);
    uzel->SetKodTridy(radek.Trida);
    uzel->SetIdVlastnika(radek.IdOwnUsr);
    uzel->SetJeSlozka(radek.JeSlozka);
    uzel->SetPotomciNacteni(false);
    uzel->SetHasChildren(radek.JeOtec);
    if (rekurzivne && radek.JeOtec)
        NaplnUzel(uzel, true, sdilene, radek.Trida);
}

// The class code of the branch: of the node's ancestor at the class level.
QString TKDBTreeMultiSlozky::KodTridyVetve(const TKWTreeNode* uzel) const
{
    const int uroven = (FOptions & tsoDelatRoot) ? 1 : 0;
    QList<const TKWTreeNode*> cesta;
    for (const TKWTreeNode* n = uzel; n; n = n->Parent())
        cesta.prepend(n);
    const TKUzelMultiSlozky* predek = UzelMultiSlozky(cesta.value(uroven, uzel));
    return predek ? predek->KodTridy() : QString();
}

void TKDBTreeMultiSlozky::PoRozbaleni(QTreeWidgetItem* item)
{
    TKUzelMultiSlozky* uzel = UzelMultiSlozky(item);
    if (uzel && !uzel->PotomciNacteni())
        NaplnUzel(uzel, false, false, KodTridyVetve(uzel));
}

void TKDBTreeMultiSlozky::PoZmene(QTreeWidgetItem* item)
{
    // While the tree is built the list would follow every node it passes.
    if (!Stavi() && FDataSourceObjekt)
        NastavObjektDat(FDataSourceObjekt, UzelMultiSlozky(item));
}

TKDatObjekt* TKDBTreeMultiSlozky::DejAktObjekt()
{
    return ObjektUzlu(*FAktObjekt, UzelMultiSlozky(Selected()));
}

// ---- editing

bool TKDBTreeMultiSlozky::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return EditujPopisek(index, trigger, event,
                         [](QTreeWidgetItem* item) { return JeTypu(UzelMultiSlozky(item), {T::Slozka}); });
}

bool TKDBTreeMultiSlozky::MyEdited(TKUzelMultiSlozky* uzel, const QString& nazev)
{
    if (!JeTypu(uzel, {T::Slozka}) || !FSession)
        return false;
    QString novy = nazev;
    try {
        if (OnEdit)
            OnEdit(this, uzel, novy);
        if (novy == uzel->Text())
            return false;
        PrejmenujMultiSlozku(*FSession, uzel->IdObjektu(), novy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MyEdited"));
        return false;
    }
    uzel->SetText(novy);
    FAktObjekt->Vymaz();
    return true;
}

void TKDBTreeMultiSlozky::CreateSlozka()
{
    if (!FSession)
        return;
    TKUzelMultiSlozky* otec = UzelMultiSlozky(Selected());
    if (!otec) {
        Informuj(QStringLiteral("CreateSlozka. Není určen otcovská složka, nelze vytvářet novou"));
        return;
    }
    if (!otec->DrziSlozky()) {
        Informuj(QStringLiteral("CreateSlozka. Pod tímto typem uzlu nelze novou složku zakládat"));
        return;
    }
    const QString nazev = QStringLiteral("Nová složka");
    qint64 id = 0;
    try {
        id = VytvorMultiSlozku(*FSession, otec->KodTridy(), nazev, otec->IdVlastnika(), otec->IdObjektu());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("CreateSlozka"));
        return;
    }
    if (id == 0)
        return;
    const QString idNove = QString::number(id);
    if (otec->PotomciNacteni()) {
        TKUzelMultiSlozky* nova = Pridej(otec, nazev, T::Slozka, 100, idNove, otec->RoleVazby());
        nova->SetKodTridy(otec->KodTridy());
        nova->SetIdVlastnika(otec->IdVlastnika());
        nova->SetJeSlozka(true);
        otec->SetHasChildren(true);
        otec->setExpanded(true);
        SetSelected(nova);
    } else {
        otec->SetHasChildren(true);
        otec->setExpanded(true);
        JdiNaUzel(idNove);
    }
}

TKUzelMultiSlozky* TKDBTreeMultiSlozky::UzelSId(const QString& id) const
{
    for (TKWTreeNode* node : Items())
        if (TKUzelMultiSlozky* uzel = UzelMultiSlozky(node); uzel && uzel->IdObjektu() == id)
            return uzel;
    return nullptr;
}

void TKDBTreeMultiSlozky::JdiNaUzel(const QString& id)
{
    if (id.isEmpty() || !FSession)
        return;
    QStringList retez;
    try {
        retez = TKSlozkyStromu(*FSession).CestaShora(id, FKorenId);
    } catch (std::exception& e) {
        Informuj(DejTextVyjimky(e));
        return;
    }
    TKTreeNode* posledni = RozbalCestuId(*this, retez);
    if (posledni && posledni->IdObjektu() == id)
        SetSelected(posledni);
}

void TKDBTreeMultiSlozky::RefreshPoradi(int rezim)
{
    if (!FSession)
        return;
    try {
        TKSlozkyStromu slozky(*FSession);
        if (rezim == 1 || rezim == 2) {
            const TKUzelMultiSlozky* uzel = UzelMultiSlozky(Selected());
            if (!uzel) {
                Informuj(QStringLiteral("TKDBTreeMultiSlozky.RefreshPoradi - není zvolen uzel"));
                return;
            }
            slozky.PrecislujPoradi(uzel->IdObjektu(), uzel->KodTridy(), rezim == 1);
        } else {
            // Every level below the folders each class starts from: the
            // personal folder and the group folders the tree shows.
            for (TKWTreeNode* node : Items())
                if (const TKUzelMultiSlozky* uzel = UzelMultiSlozky(node);
                    JeTypu(uzel, {T::Osobni, T::Sdilena}) && JePlatneId(uzel->IdObjektu()) &&
                    uzel->IdObjektu() != QLatin1String("0"))
                    PrecislujPodslozky(*FSession, uzel->IdObjektu(), uzel->KodTridy(), MezUrovni);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshPoradi"), QStringLiteral("Nastala chyba při přehodnocení pořadí"));
        return;
    }
    Informuj(QStringLiteral("Pořadí položek bylo přehodnoceno"));
}

// ---- server events

void TKDBTreeMultiSlozky::UdalostObjektu(bool smazani, const QString& id, const QString& kodTridy)
{
    TKUzelMultiSlozky* uzel = id.isEmpty() ? nullptr : UzelSId(id);
    if (!uzel)
        return;
    if (smazani) {
        // Only folders of the classes the tree was built with go.
        for (const TKDatovaTrida* trida : FTridy)
            if (trida->KodTridy() == kodTridy) {
                delete uzel;
                return;
            }
        return;
    }
    // The fixed nodes carry the user's ID; a change of the user is no new caption.
    if (JeTypu(uzel, {T::Trida, T::Sdilena, T::Osobni, T::Slozka}))
        uzel->SetText(FSession->DejNazevObjektu(id));
}

// ---- drag and drop

bool TKDBTreeMultiSlozky::PrijmeTazeni(const TKDragObject& tazeni, const TKUzelMultiSlozky* cil) const
{
    if (!cil || !FSession || !tazeni.Interni)
        return false;
    if (tazeni.Control() != this)
        return (FOptions & tsoPovolPrijimat) && tazeni.PovolVysilat && cil->DrziSlozky();
    const TKUzelMultiSlozky* zdroj = UzelMultiSlozky(tazeni.ZdrojovyUzel);
    return (FOptions & tsoPovolPresun) && tazeni.PovolPresun && JeTypu(zdroj, {T::Slozka}) && cil->JeSlozka() &&
           cil != zdroj && !JePredkem(zdroj, cil) && cil->KodTridy() == zdroj->KodTridy() &&
           cil->IdVlastnika() == zdroj->IdVlastnika();
}

void TKDBTreeMultiSlozky::Upust(TKDragObject& tazeni, TKUzelMultiSlozky* cil)
{
    try {
        if (tazeni.Control() == this) {
            if (cil->Text() != QLatin1String("Koš"))
                Presun(UzelMultiSlozky(tazeni.ZdrojovyUzel), cil);
        } else {
            TKDatObjekt slozka;
            // Any button but the left one offers every action and always asks.
            const TKVolbyUpusteni volby = tazeni.Tlacitko != Qt::LeftButton
                                              ? TKVolbyUpusteni(vuKopie) | vuPropojit | vuPresunout | vuVzdyDotaz
                                              : TKVolbyUpusteni(vuPresunout);
            if (OnKopirujPresun && slozka.Stabilizuj(cil->IdObjektu(), QString(), false) &&
                OnKopirujPresun(tazeni, slozka, volby))
                tazeni.Zpracovano = true;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
    if (OnDragDrop)
        OnDragDrop(this, tazeni, cil);
}

void TKDBTreeMultiSlozky::Presun(TKUzelMultiSlozky* zdroj, TKUzelMultiSlozky* cil)
{
    if (!JeTypu(zdroj, {T::Slozka}) || !cil->JeSlozka() || cil == zdroj || JePredkem(zdroj, cil))
        return;
    auto* otec = UzelMultiSlozky(zdroj->Parent());
    const QString stary = otec ? otec->IdObjektu() : FKorenId;
    // A move the server refuses leaves the tree as it was.
    TKSlozkyStromu(*FSession).Presun(zdroj->IdObjektu(), stary, cil->IdObjektu());
    zdroj->setExpanded(false);
    if (otec) {
        otec->takeChild(otec->indexOfChild(zdroj));
        if (otec->Count() == 0)
            otec->SetHasChildren(false);
    } else {
        takeTopLevelItem(indexOfTopLevelItem(zdroj));
    }
    cil->SetHasChildren(true);
    if (cil->PotomciNacteni())
        cil->addChild(zdroj);
    else
        delete zdroj;
}

void TKDBTreeMultiSlozky::startDrag(Qt::DropActions)
{
    TKUzelMultiSlozky* uzel = UzelMultiSlozky(Selected());
    if (!(FOptions & (tsoPovolVysilat | tsoPovolPresun)) || !JeTypu(uzel, {T::Slozka}))
        return;
    Tazeni().VysliUzel(*FDrag, uzel, [this](TKDragObject& tazeni) {
        tazeni.DejPrvniObjekt()->Assign(DejAktObjekt());
        tazeni.PovolVysilat = FOptions & tsoPovolVysilat;
        tazeni.PovolPresun = FOptions & tsoPovolPresun;
        return true;
    });
}

bool TKDBTreeMultiSlozky::PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const
{
    TKUzelMultiSlozky* cil = UzelMultiSlozky(itemAt(bod));
    bool prijmout = PrijmeTazeni(tazeni, cil);
    if (OnDragOver)
        OnDragOver(const_cast<TKDBTreeMultiSlozky*>(this), &tazeni, cil, prijmout);
    return prijmout;
}

void TKDBTreeMultiSlozky::UpustNaBod(TKDragObject& tazeni, const QPoint& bod)
{
    Upust(tazeni, UzelMultiSlozky(itemAt(bod)));
}

// ---- drawing

void TKDBTreeMultiSlozky::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem volby = option;
    if ((FOptions & tsoVetveTucne)
        && JeTypu(UzelMultiSlozky(itemFromIndex(index)), {T::Root, T::InBox, T::Trida, T::Kos}))
        volby.font.setBold(true);
    TKWTreeView::drawRow(painter, volby, index);
}
