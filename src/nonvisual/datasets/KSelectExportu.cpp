/*
 * Wraps a list's own statement in an outer select of the exported columns. The inner statement is
 * the dataset's own or, for a list of a class's default columns, that of a temporary copy which
 * asks for every column. On both paths the target dataset receives the parameters, which it needs
 * to run the returned text.
 */
#include "nonvisual/datasets/KSelectExportu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TParams.h"

namespace {

QString VnitrniSelect(TDataSet* data, TKWQuery& cil)
{
    if (!JeSeznamTridy(data)) {
        auto* q = static_cast<TSQLQuovaDataSet*>(data);
        cil.Params()->Assign(q->Params());
        return q->BuildSelect();
    }
    auto* seznam = static_cast<TKWQuerySezDO*>(data);
    TKWQuerySezDO novy;
    // RefrPovolen is off while the copy takes over the settings and goes on just before
    // Stabilizuj.
    novy.RefrPovolen = false;
    novy.Slovnik = seznam->Slovnik;
    novy.GlobInfo = seznam->GlobInfo;
    novy.Uzivatel = seznam->Uzivatel;
    novy.SetConnection(seznam->Connection());
    novy.SetKodTridy(seznam->GetKodTridy());
    novy.SetSeznamKomplet(true);
    novy.SetSeznamFieldu(QStringLiteral("*"));
    novy.SetMasterIdObjct(seznam->MasterIdObjct());
    novy.SetMasterTypVazby(seznam->MasterTypVazby());
    novy.SetMasterNalehavost(seznam->MasterNalehavost());
    novy.SetFilterFullText(seznam->FilterFullTxt.get());
    novy.SetFilterKontext(seznam->FilterKontext.get());
    novy.SetFilterPanel(seznam->FilterPanel.get());
    novy.SetFilterUziv(seznam->FilterUziv.get());
    novy.SetFilterVybPole(seznam->FilterVybPole);
    novy.RefrPovolen = true;
    novy.Stabilizuj();
    novy.SetOrder(seznam->Order());
    novy.SetOrdered(seznam->Ordered());
    // The copy ends with this method, so its parameters must be handed over here.
    cil.Params()->Assign(novy.Params());
    return novy.BuildSelect();
}

} // namespace

bool JeSeznamTridy(const TDataSet* data)
{
    const auto* seznam = qobject_cast<const TKWQuerySezDO*>(data);
    return seznam && seznam->SeznamFieldu().isEmpty();
}

QString SelectExportuSeznamu(TDataSet* seznam, const QStringList& sloupce, TKWQuery& cil)
{
    // Returns before the target's parameters are touched; a null dataset ends here too.
    if (sloupce.isEmpty() || !qobject_cast<TSQLQuovaDataSet*>(seznam))
        return {};
    return QStringLiteral("SELECT ") + sloupce.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
           + VnitrniSelect(seznam, cil) + QStringLiteral(") q");
}
