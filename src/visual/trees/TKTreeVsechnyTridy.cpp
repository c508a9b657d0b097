/*
 * Turns the class registry of a user into a tree of nodes and passes the selected class on to a
 * list of related objects, a combo and a callback. Both ways of filling, the whole tree from one
 * root and single branches under group nodes, end in the same recursive walk over the registry.
 * Nodes keep bare pointers to the registry's classes, so the registry must outlive them. A shared
 * flag silences selection reports during filling.
 */
#include "visual/trees/TKTreeVsechnyTridy.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"

QString TKTreeNodePopisTridy::KodTridy() const
{
    return FDatovaTrida ? FDatovaTrida->KodTridy() : QString();
}

QString TKTreeNodePopisTridy::TabulkaTridy() const
{
    return FDatovaTrida ? FDatovaTrida->VlastniTabulka() : QString();
}

QString TKTreeNodePopisTridy::IdOtce() const
{
    return FDatovaTrida ? FDatovaTrida->KodOtce() : QString();
}

TKTreeVsechnyTridy::TKTreeVsechnyTridy(QWidget* parent) : TKWTreeView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { ZmenaVyberu(); });
}

void TKTreeVsechnyTridy::SetUserLumra(TKUserLumra* value)
{
    if (value == FUser)
        return;
    FUser = value;
    if (FUser && !ViceVetvi)
        NaplnStrom();
}

void TKTreeVsechnyTridy::SetTridaObjektu(const QString& value)
{
    FTridaObjektu = value;
    // The value is passed on only to a combo already attached; attaching one later sends it
    // nothing.
    if (FComboRoles)
        FComboRoles->SetTridaA(value);
}

void TKTreeVsechnyTridy::SetIdMasterObjekt(const QString& value)
{
    FIdMasterObjekt = value;
    if (!FQueVazby)
        return;
    if (value.isEmpty()) {
        FQueVazby->Close();
        FQueVazby->SetMasterIdObjct(QString());
        return;
    }
    FQueVazby->SetMasterIdObjct(value);
    FQueVazby->Open();
}

bool TKTreeVsechnyTridy::MaSlovnik() const
{
    return FUser && FUser->DatoveTridy() && FUser->DatoveTridy()->PocetTrid() > 0;
}

void TKTreeVsechnyTridy::Loaded()
{
    // Without a user there is no warning: the flag is true, and NaplnStrom then returns by itself
    // because MaSlovnik fails.
    const bool slovnik =
        !FUser || VarujKdyzNe(MaSlovnik(), objectName() + QStringLiteral(" ( TKTreeVsechnyTridy.Loaded ) - ") +
                                               QStringLiteral("není definován datový slovník"));
    // Branches added earlier are dropped here, so the owner calls PridejVetev after Loaded.
    if (ViceVetvi) {
        clear();
        return;
    }
    if (slovnik)
        NaplnStrom();
    if (TopCount() == 0) {
        SetSelected(nullptr);
        return;
    }
    TopItem(0)->setExpanded(true);
    SetSelected(BeginSelected ? TopItem(0) : nullptr);
}

void TKTreeVsechnyTridy::NaplnStrom()
{
    if (!MaSlovnik())
        return;
    FBuduje = true;
    try {
        NaplnOdTridy(FTridaRoot);
    } catch (std::exception&) {
        // A class registry that changes under the tree leaves it as far as
        // it got; the tree is only a choice.
    }
    FBuduje = false;
}

void TKTreeVsechnyTridy::NaplnOdTridy(const QString& koren)
{
    clear();
    TKTreeNodePopisTridy* uzel = nullptr;
    // With no root class the node stays null, and the walk then starts from the classes whose
    // parent code is empty. The root class itself is added without the GetDostupna check.
    if (TKDatovaTrida* trida = koren.isEmpty() ? nullptr : DejTridu(koren))
        uzel = PridejUzel(nullptr, trida, QString());
    PridejPodtridy(uzel);
    collapseAll();
}

TKDatovaTrida* TKTreeVsechnyTridy::DejTridu(const QString& kod) const
{
    // Needs a user with a registry, which both filling paths check through MaSlovnik first;
    // callers test the result for null.
    return FUser->DatoveTridy()->DejTriduPodleKodu(kod, false);
}

TKTreeNodePopisTridy* TKTreeVsechnyTridy::PridejUzel(TKTreeNodePopisTridy* rodic, TKDatovaTrida* trida,
                                                     const QString& tag)
{
    auto* uzel = new TKTreeNodePopisTridy;
    uzel->SetText(trida->Nazev());
    uzel->SetDatovaTrida(trida);
    uzel->SetTagStr(tag);
    uzel->SetImageIndex(trida->IkonaUzlu());
    uzel->SetSelectedIndex(trida->IkonaUzlu());
    if (rodic)
        rodic->addChild(uzel);
    else
        addTopLevelItem(uzel);
    return uzel;
}

// Classes in the registry's order; a class the user may not see is left
// out with all its subclasses, the root class "OB" never.
void TKTreeVsechnyTridy::PridejPodtridy(TKTreeNodePopisTridy* uzel)
{
    // Each call scans the whole registry for direct children of one class. With B under A and C
    // under B, the call for A adds B, whose own call adds C before A's scan goes on; C matches
    // nothing, which ends that path.
    const QString kodOtce = uzel ? uzel->KodTridy() : QString();
    const TKDatoveTridy* tridy = FUser->DatoveTridy();
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        TKDatovaTrida* trida = tridy->Trida(i);
        if (trida->KodOtce() != kodOtce)
            continue;
        if (trida->KodTridy() != QLatin1String("OB") && !trida->GetDostupna())
            continue;
        PridejPodtridy(PridejUzel(uzel, trida, uzel ? uzel->TagStr() : QString()));
    }
}

TKTreeNodePopisTridy* TKTreeVsechnyTridy::PridejVetev(const QString& nadpis, const QString& kod, const QString& tag)
{
    auto* skupina = new TKTreeNodePopisTridy;
    skupina->SetText(nadpis);
    skupina->SetTagStr(tag);
    addTopLevelItem(skupina);
    // The group node is returned even without classes, so the caller gets a node in every case.
    if (!MaSlovnik())
        return skupina;
    if (TKDatovaTrida* trida = DejTridu(kod)) {
        FBuduje = true;
        PridejPodtridy(PridejUzel(skupina, trida, tag));
        FBuduje = false;
    }
    skupina->setExpanded(false);
    return skupina;
}

QList<TKTreeNodePopisTridy*> TKTreeVsechnyTridy::Uzly() const
{
    QList<TKTreeNodePopisTridy*> uzly;
    for (TKWTreeNode* node : Items())
        uzly.append(static_cast<TKTreeNodePopisTridy*>(node));
    return uzly;
}

TKTreeNodePopisTridy* TKTreeVsechnyTridy::VybranyUzel() const
{
    return static_cast<TKTreeNodePopisTridy*>(TKWTreeView::VybranyUzel());
}

TKDatovaTrida* TKTreeVsechnyTridy::VybranaTrida() const
{
    const TKTreeNodePopisTridy* uzel = VybranyUzel();
    return uzel ? uzel->DatovaTrida() : nullptr;
}

void TKTreeVsechnyTridy::SelectKodTridy(const QString& kod)
{
    // An empty code matches the first node without a class, such as a group node.
    for (TKTreeNodePopisTridy* uzel : Uzly()) {
        if (uzel->KodTridy() != kod)
            continue;
        // Selecting the node that is already selected would emit no signal, so the change is
        // reported directly.
        if (uzel == VybranyUzel())
            ZmenaVyberu();
        else
            SetSelected(uzel);
        return;
    }
}

void TKTreeVsechnyTridy::DeleteKodTridy(const QString& kod)
{
    // From the last node back, so a match inside a removed subtree is gone
    // before its ancestor.
    const QList<TKTreeNodePopisTridy*> uzly = Uzly();
    // Deleting an item also deletes its children, and the list has parents before children, so
    // going forward would reach freed nodes.
    for (auto it = uzly.crbegin(); it != uzly.crend(); ++it)
        if ((*it)->KodTridy() == kod)
            delete *it;
}

void TKTreeVsechnyTridy::ZmenaVyberu()
{
    if (FBuduje)
        return;
    TKTreeNodePopisTridy* uzel = VybranyUzel();
    const QString kod = uzel ? uzel->KodTridy() : QString();
    if (FQueVazby) {
        // The open state is read before the class changes and put back after, so a closed list
        // stays closed when the selection moves.
        const bool otevreny = FQueVazby->Active();
        FQueVazby->SetKodTridy(kod);
        FQueVazby->SetActive(otevreny);
    }
    if (FComboRoles)
        FComboRoles->SetTridaB(kod);
    // Called last, so the handler finds the list and the combo already set to the new class.
    if (OnChange)
        OnChange(uzel);
}
