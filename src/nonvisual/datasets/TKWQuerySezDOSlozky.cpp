// Search folders and the server events of the object list.
#include "nonvisual/datasets/TKWQuerySezDO.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKUserLumra.h"

namespace {

// The fields of an event text, counted from 1: objects "class:ID:user ID",
// relations "relation ID:type:ID of side A:ID of side B", as the server's
// triggers write them.
QString Pole(const QString& parametr, int n)
{
    return DejCastRetezce(parametr, QLatin1Char(':'), n);
}

QString Text(TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

} // namespace

// The tests run from left to right, so JeVyhledavaciSlozka is asked only of a master that has an
// ID and is stable. MasterObjekt is read without a null test and must be set before the call.
bool TKWQuerySezDO::JeVyhlSlozka() const
{
    return FVyhlSlozkaObsah && !MasterObjekt->GetId().isEmpty() && MasterObjekt->Stabilni()
           && MasterObjekt->JeVyhledavaciSlozka();
}

// Overwrites the relation type, urgency, word pattern, first subquery and class of the list with
// the stored ones. FilterVyhlSlozky is only added to here, so what it already holds stays in
// force.
QString TKWQuerySezDO::NactiVyhlSlozku()
{
    // Zeroed before the read, so a folder without a definition, which ends in the exception below,
    // does not leave the relation type of the previous one behind.
    FMasterTypVazby = 0;
    TKCteni cteni(::KConnection(this),
                  QStringLiteral("SELECT (select KOD_TRIDY_SMTRI from TSMTRI where ID_SMTRI = ID_TRIDY_OBSAHU_SLVYH) "
                                 "as KodTridy, FILTER_FULLTXT_SLVYH, FILTER_VZOREK_TXT_SLVYH, FILTER_VZOREK_TYP_SLVYH, "
                                 "FILTER_PANEL_SLVYH, FILTER_UZIV_SLVYH, FPOPIS_FULLTXT_SLVYH, FPOPIS_PANEL_SLVYH, "
                                 "FPOPIS_UZIV_SLVYH, ID_MASTER_SLVYH, ID_TYPVAZ_SLVYH, NALEHAVOST_SLVYH, "
                                 "DRUH_MASTER_SLVYH, FIRST_SUBSELECT_SLVYH from TSLVYH where ID_SLVYH = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), MasterObjekt->GetId())});
    TDataSet& d = cteni.Data();
    if (d.IsEmpty())
        throw ExceptLumravia(QStringLiteral("Vyhledávací složka %s nemá definici"), {MasterObjekt->GetId()}, kve_Mala,
                             this, QStringLiteral("Stabilizuj"), QString(), MasterObjekt->GetId());
    FMasterTypVazby = d.FieldByName(QStringLiteral("ID_TYPVAZ_SLVYH"))->AsInteger();
    const QString nalehavost = Text(d, "NALEHAVOST_SLVYH");
    // Only the first character counts. An empty value becomes '3', which is also the member's
    // initial value.
    FMasterNalehavost = nalehavost.isEmpty() ? QLatin1Char('3') : nalehavost.at(0);
    PrvniPoddotaz = Text(d, "FIRST_SUBSELECT_SLVYH");
    FVzorekText = Text(d, "FILTER_VZOREK_TXT_SLVYH");
    FVzorekTyp = quint8(d.FieldByName(QStringLiteral("FILTER_VZOREK_TYP_SLVYH"))->AsInteger());
    QString idMastera;
    // With "US" the stored master ID is ignored and the logged-in user becomes the master, so one
    // saved folder shows each user their own objects. UlozVyhlSlozku writes this mark.
    if (Text(d, "DRUH_MASTER_SLVYH").compare(QLatin1String("US"), Qt::CaseInsensitive) == 0) {
        idMastera = TKBaseUser::DejIdUzivatele(Uzivatel);
    } else {
        idMastera = Text(d, "ID_MASTER_SLVYH");
        if (idMastera == QLatin1String("0"))
            idMastera.clear();
        // Relation type and urgency describe the link to a master and mean nothing without one. A
        // row with type 174 and master "0" therefore ends with type 0 and urgency '3'.
        if (idMastera.isEmpty()) {
            FMasterTypVazby = 0;
            FMasterNalehavost = QLatin1Char('3');
        }
    }
    FKodTridy = Text(d, "KodTridy");
    // The three stored conditions gather in one filter of their own, which leaves FilterFullTxt,
    // FilterPanel and FilterUziv free for what the user adds on top of the folder.
    FilterVyhlSlozky->PridejVyraz(Text(d, "FILTER_FULLTXT_SLVYH"), Text(d, "FPOPIS_FULLTXT_SLVYH"));
    FilterVyhlSlozky->PridejVyraz(Text(d, "FILTER_PANEL_SLVYH"), Text(d, "FPOPIS_PANEL_SLVYH"));
    FilterVyhlSlozky->PridejVyraz(Text(d, "FILTER_UZIV_SLVYH"), Text(d, "FPOPIS_UZIV_SLVYH"));
    return idMastera;
}

// The object, its definition row and its contents are written in one transaction, so a failure at
// any step leaves no half-made folder.
void TKWQuerySezDO::VytvorVyhlSlozku(const QString& nazev, const QString& kodTridySlozky, QString& idSlozky,
                                     qint64 idOtce)
{
    idSlozky.clear();
    TKSQLConnection* session = ::KConnection(this);
    try {
        // The caller's class wins; otherwise the list's class names its folder class. With
        // neither, the code stays empty.
        const QString tridaSlozky = !kodTridySlozky.isEmpty() ? kodTridySlozky
                                    : Trida                  ? Trida->DejKodTridySlozky()
                                                             : QString();
        QString idOwnUsr;
        QString idOwnGrp;
        // Both owners stay empty when idOtce is not positive or the parent cannot be loaded. The
        // parent is read before the transaction starts, which keeps the transaction to the writes.
        if (idOtce > 0) {
            TKDatObjekt otec;
            if (otec.Stabilizuj(QString::number(idOtce), QString(), false) && otec.DatovaTrida())
                otec.DatovaTrida()->UpresniVlastnictvi(&otec, false, otec.GetId(), idOwnGrp, idOwnUsr);
        }
        // Started outside the inner try: if the start itself fails, there is nothing to roll back
        // and only the outer handler runs.
        session->StartTransaction();
        try {
            idSlozky = QString::number(session->DejSQLInt64(
                QStringLiteral("SET :Result = CREATE_OBJCT(:<KodTridy, :<NazevObjct, :<IdOwnUsr, :<IdOwnGrp, 171, "
                               ":<OtecObjct)"),
                0,
                {SQLArgText(QStringLiteral("KodTridy"), tridaSlozky), SQLArgText(QStringLiteral("NazevObjct"), nazev.left(255)),
                 SQLArgIdNebNull(QStringLiteral("IdOwnUsr"), idOwnUsr), SQLArgIdNebNull(QStringLiteral("IdOwnGrp"), idOwnGrp),
                 SQLArgInt(QStringLiteral("OtecObjct"), idOtce)}));
            // Zero is also the default passed to DejSQLInt64. Throwing here, inside the inner try,
            // gets the transaction rolled back.
            if (idSlozky == QLatin1String("0"))
                throw ExceptLumravia(QStringLiteral("Vyhledávací složku nelze vytvořit"));
            if (tridaSlozky != QLatin1String("OBSLVS"))
                session->ProvedSQL(QStringLiteral("INSERT into TSLVYH (ID_SLVYH) VALUES (:<IdSlozky)"),
                                   {SQLArgId(QStringLiteral("IdSlozky"), idSlozky)});
            UlozVyhlSlozku(idSlozky);
            session->Commit();
        } catch (...) {
            session->Rollback();
            // Passed on to the outer handler, which reports it after the rollback.
            throw;
        }
    } catch (std::exception& e) {
        // The ID may already be filled in when a later step fails, and it would then name an
        // object that was rolled back.
        idSlozky.clear();
        ZpracujVyjimku(e, this, QStringLiteral("VytvorVyhlSlozku"));
    }
}

// Makes up to two separate writes, so the caller keeps a transaction open around it.
void TKWQuerySezDO::UlozVyhlSlozku(const QString& idSlozky)
{
    TKSQLConnection* session = ::KConnection(this);
    // Local copies, because the folder's own condition is appended below and the live panel filter
    // must not change.
    QString filtrPanelu = FilterPanel->Vyraz();
    QString popisPanelu = FilterPanel->Popis();
    // A list opened from a search folder passes that folder's condition on to the new one. Panel
    // "a = 1" and folder "b = 2 or c = 3" give "a = 1 and (b = 2 or c = 3)"; without the brackets
    // the "or" would escape the "and".
    if (!FilterVyhlSlozky->Vyraz().isEmpty()) {
        filtrPanelu += (filtrPanelu.isEmpty() ? QStringLiteral("(") : QStringLiteral(" and (")) + FilterVyhlSlozky->Vyraz()
                       + QStringLiteral(")");
        popisPanelu += (popisPanelu.isEmpty() ? QString() : QStringLiteral("\r\na zároveň\r\n"))
                       + FilterVyhlSlozky->Popis();
    }
    session->ProvedSQL(
        QStringLiteral("CALL Uloz_Vyhl_Slozku(:<IdSlozky, :<KodTridy, :<IdMaster, :<IdTypVaz, :<Nalehavost, "
                       ":<DruhMaster, :<FilterFullTxt, :<PopisFullTxt, :<FilterPanel, :<PopisPanel, :<FilterUziv, "
                       ":<PopisUziv, :<FilterVzorTxt, :<FilterVzorTyp)"),
        {SQLArgId(QStringLiteral("IdSlozky"), idSlozky), SQLArgText(QStringLiteral("KodTridy"), FKodTridy),
         SQLArgIdNebNull(QStringLiteral("IdMaster"), IdMasteruSeznamu),
         SQLArgInt(QStringLiteral("IdTypVaz"), FMasterTypVazby),
         SQLArgText(QStringLiteral("Nalehavost"), QString(FMasterNalehavost)),
         SQLArgText(QStringLiteral("DruhMaster"), JeUzivatel(IdMasteruSeznamu) ? QStringLiteral("US") : QStringLiteral("XX")),
         SQLArgText(QStringLiteral("FilterFullTxt"), FilterFullTxt->Vyraz()),
         SQLArgText(QStringLiteral("PopisFullTxt"), FilterFullTxt->Popis()),
         SQLArgText(QStringLiteral("FilterPanel"), filtrPanelu), SQLArgText(QStringLiteral("PopisPanel"), popisPanelu),
         SQLArgText(QStringLiteral("FilterUziv"), FilterUziv->Vyraz()),
         SQLArgText(QStringLiteral("PopisUziv"), FilterUziv->Popis()),
         SQLArgText(QStringLiteral("FilterVzorTxt"), FilterFullTxt->Slova()),
         SQLArgInt(QStringLiteral("FilterVzorTyp"), FilterFullTxt->Kde())});
    // The printed heading and filter description become the folder's text, parted by a blank line.
    // When both are empty, the update is skipped.
    QString text = GetTiskSestNadpis();
    if (!text.isEmpty())
        text += QStringLiteral("\r\n\r\n");
    text += GetTiskSestFiltPopis();
    if (!text.isEmpty())
        session->ProvedSQL(QStringLiteral("UPDATE TOBJCT set TEXT_OBJCT = :<Text where ID_OBJCT = :<IdSlozky"),
                           {SQLArgText(QStringLiteral("Text"), text), SQLArgId(QStringLiteral("IdSlozky"), idSlozky)});
}

// ---- server events

// A list whose cursor cannot reread one row (objects from a full-text
// subquery are found by their values) reads itself again as a whole.
void TKWQuerySezDO::ObnovAktualniRadek()
{
    // A master's list reads its relations from a derived table, whose row
    // the cursor reads again as it first read it: another user's change
    // shows only when the list is read anew.
    if (MaMastera) {
        ObnovNaRadku();
        return;
    }
    // Only a database error leads to the full read; other exceptions go on to the caller.
    try {
        RefrRecordExt();
    } catch (const ESQLQuovaException&) {
        Refresh();
    }
}

void TKWQuerySezDO::ObnovNaRadku()
{
    // Copied before the refresh, since AktObjekt follows the current row. If the object is no
    // longer listed, the cursor stays where Refresh put it.
    const QString id = AktObjekt ? AktObjekt->GetId() : QString();
    Refresh();
    // The rows around may have come or gone: the user stays on the object.
    if (!id.isEmpty() && Active() && AktObjekt && AktObjekt->GetId() != id)
        Locate(QStringLiteral("ID_OBJCT"), id, {});
}

void TKWQuerySezDO::RefrOnSqlEvent(const QString& eventName, const QString& eventParam)
{
    // Taken before the handler and the refresh, so the log entry covers the time of both.
    const TDateTime start = Now();
    // Without a handler the list refreshes at once. A refusal only sets OdlozenyRefresh.
    const bool obnovit = !OnRefrOnEvent || OnRefrOnEvent(this, eventName, eventParam);
    if (obnovit)
        ObnovNaRadku();
    else
        OdlozenyRefresh = true;
    if (TKSQLConnection* session = ::KConnection(this)) {
        QString text = QStringLiteral("TKWQuerySezDO.RefrOnSqlEvent ")
                       + (obnovit ? QStringLiteral("REFRESH, ") : QStringLiteral("ODLOŽENO, ")) + Name();
        if (Owner())
            text += QStringLiteral(", ") + Owner()->Name();
        session->LogWriteLumraKlient(
            text + QStringLiteral(", EventName:") + eventName + QStringLiteral(", EventParam:") + eventParam, start);
    }
}

void TKWQuerySezDO::DoSQLQuovaEvent(TSQLQuovaEvent* event)
{
    const QString jmeno = event->EventName();
    const QString parametr = event->ReceivedParam();
    // Outside browsing, for example during an edit, the list does not react, so unsaved input is
    // not disturbed.
    if (State() == TDataSetState::dsBrowse) {
        if (jmeno == QLatin1String("@UK_INS_VAZBA") || jmeno == QLatin1String("@UK_DEL_VAZBA")) {
            const QString typ = Pole(parametr, 2);
            // A list with relation type 0 accepts relations of every type. For "55:174:1001:2002",
            // a list of type 0 or 174 whose master is 1001 or 2002 refreshes.
            const bool tentoTyp = !typ.isEmpty() && (FMasterTypVazby == 0 || typ == QString::number(FMasterTypVazby));
            const bool mastera = Pole(parametr, 3) == IdMasteruSeznamu || Pole(parametr, 4) == IdMasteruSeznamu;
            // The prefix test runs from the list's class: "OBKO" and "OBKOEM" both match. Such a
            // list refreshes on any relation of type 174, whichever objects it joins, as long as
            // the list has a master.
            const bool posta = typ == QLatin1String("174") && QStringLiteral("OBKOEM").startsWith(FKodTridy);
            if (!IdMasteruSeznamu.isEmpty() && ((tentoTyp && mastera) || posta))
                RefrOnSqlEvent(jmeno, parametr);
        } else if (jmeno == QLatin1String("@UK_UPD_OBJCT") && parametr.contains(QLatin1Char(':'))) {
            const QString id = Pole(parametr, 2);
            // Tested before the current row, because a changed object may newly meet the folder's
            // conditions or stop meeting them, which rereading one row would not show.
            if (JeVyhlSlozka() && JeUzivatel(Pole(parametr, 3)) && Pole(parametr, 1).startsWith(FKodTridy)) {
                RefrOnSqlEvent(jmeno, parametr);
            } else if (!id.isEmpty() && id == AktObjekt->GetId()) {
                ObnovAktualniRadek();
            } else if (!id.isEmpty() && id == MasterObjekt->GetId() && JeVyhlSlozka()) {
                // The changed object is the search folder itself, so its definition may differ.
                // Clearing the flag makes Stabilizuj build the statement again instead of keeping
                // the old one.
                Stabilizovano = false;
                Stabilizuj();
            }
        }
    }
    // The base class gets every event, including those handled above and those that arrive outside
    // browsing.
    TKWQuery::DoSQLQuovaEvent(event);
}
