// The class-level check of a viewer request: whether this client may work,
// whether the folder and the InBox allow a new object, whether the server
// is locked from another computer, and whether the user may use the class
// and see the object.
#include "app/viewers/base/FmeView.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/KOtazkyOtevreni.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"

#include <optional>

namespace {

bool JeRezimZalozeni(quint8 rezim)
{
    return rezim >= kzp_Novy && rezim <= kzp_Import;
}

// Folders whose links forbid new objects (their roles).
bool SlozkaZakazujeNove(const TKVazba* vazba)
{
    if (!vazba)
        return false;
    const int role = vazba->IdTypu();
    return role == 4 || role == 5 || role == TKTypVazby::RoleAviza;
}

// The InBox limit; false when no new object may be made now.
bool InboxPovoluje(TDbZakl& dbZakl)
{
    const TKUserLumra& user = dbZakl.UserLumra();
    if (!user.JeOmezeniNovychObjektu())
        return true;
    const int zbyva = user.PovolenoNovychObjektu();
    if (zbyva <= 0) {
        dbZakl.ZpravaInfo(QStringLiteral("PARDON!\r\nNelze vytvářet nový objekt, dokud nepročisíte InBox."));
        return false;
    }
    dbZakl.ZpravaInfo(QStringLiteral("POZOR! Váš InBox je přeplněn.\r\n"
                                     "Počet objektů, které smíte v Lumravii nyní vytvořit je nejvýše %1")
                          .arg(zbyva));
    return true;
}

// A server locked from another computer: refused, except for top
// administrators and top managers, who are only warned. The computer comes
// from the opening's first question when it asked (zjisteny).
bool ZamekServeruPovoluje(TDbZakl& dbZakl, const std::optional<QString>& zjisteny)
{
    TKSQLConnection& session = dbZakl.WDbLumravia();
    const QString pocitac =
        zjisteny ? *zjisteny : session.GetPropertyValueEx(VlastnikZamkuServeru, NazevZamkuServeru, 0);
    TKUserLumra& user = dbZakl.UserLumra();
    if (pocitac.isEmpty() || pocitac.compare(user.DejJmenoPocitace(), Qt::CaseInsensitive) == 0)
        return true;
    if (!user.GetTopAdmin() && !user.GetTopManager()) {
        dbZakl.ZpravaInfo(QStringLiteral("Prohlížeč nelze otevřít.\r\nServer %1 byl uzamčen z počítače \"%2\".\r\n"
                                         "Ihned ukončete práci s Lumravií.")
                              .arg(session.ServerName(), pocitac));
        return false;
    }
    dbZakl.ZpravaInfo(QStringLiteral("Prohlížeč by se neměl otevírat.\r\nServer %1 byl uzamčen z počítače \"%2\".\r\n"
                                     "Urychleně ukončete práci s Lumravií.")
                          .arg(session.ServerName(), pocitac));
    return true;
}

// An object of a class the user may not use is still shown when it was
// notified to the user, or when it is an SQL document: the server answers
// the document's row only when the user may read it.
bool ObjektDostupnyMimoTridu(TDbZakl& dbZakl, const TKDatObjekt& objekt)
{
    const QString id = objekt.Id();
    if (id.isEmpty())
        return false;
    TKSQLConnection& session = dbZakl.WDbLumravia();
    if (session.ExistujeVazba(id, TKBaseUser::DejIdUzivatele(&dbZakl.UserLumra()), TKTypVazby::RoleAviza))
        return true;
    return objekt.KodTridy().startsWith(QLatin1String("OBDMBE"))
           && session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * FROM TDOKUM WHERE ID_DOKUM = :<Id "
                                                "AND upper(FILE_EXT_DOKUM) = \"SQL\")"),
                                 false, {SQLArgId(QStringLiteral("Id"), id)});
}

// What the opening's first question answered besides the client check.
struct TOdpovediOtevreni {
    std::optional<bool> Dostupny;
    std::optional<QString> PocitacZamku;
};

// Whether this client may open a viewer now. When the object to show is
// reached by one question, the same statement answers it and the server's
// lock: two round trips fewer at every opening; the opener's header read
// may have asked them already (the request brings its answers).
bool KlientSmiOtevrit(TKUserLumra& user, TKBaseZadostOprohlizec& zadost, TOdpovediOtevreni& odpovedi)
{
    const QString preambule = QStringLiteral("Nelze otevřít prohlížeč");
    const TKDatObjekt* objekt = zadost.Objekt();
    TKSQLConnection* session = user.Connection();
    if (JeRezimZalozeni(zadost.GetRezim()) || !objekt || !objekt->LzeMenitDotazem(session))
        return user.KlientSmiPracovat(preambule);
    const auto prevezmi = [&](const TKOdpovediOtevreni& prijate) {
        odpovedi.Dostupny = prijate.Dostupny;
        odpovedi.PocitacZamku = prijate.PocitacZamku;
        return prijate.SmiPracovat;
    };
    if (const std::optional<TKOdpovediOtevreni> prijate = zadost.VezmiOdpovediOtevreni())
        return user.KlientSmiPracovat(preambule, [&] { return prevezmi(*prijate); });
    return user.KlientSmiPracovat(preambule, [&] {
        TKHostVars vars(VstupyOtazekOtevreni(objekt->Id()));
        PridejVystupyOtazekOtevreni(vars);
        const QString prikaz =
            QStringLiteral("SELECT ") + SloupceOtazekOtevreni() + QStringLiteral(" into ") + CileOtazekOtevreni();
        if (!ProvedHostSQL(session, prikaz, vars)) {
            // A failed question refuses as the plain one does: by its exception.
            if (!session->IsServerDown())
                session->RaiseLastError(nullptr);
            return false;
        }
        return prevezmi(OdpovediOtazekOtevreni(vars, objekt->Id()));
    });
}

} // namespace

bool TFmView::ZpracujZadost(TKBaseZadostOprohlizec& zadost,
                            const std::function<void(TKBaseZadostOprohlizec&)>& upravZadost)
{
    TDbZakl& dbZakl = TDbZakl::Current();
    TKUserLumra& user = dbZakl.UserLumra();
    TOdpovediOtevreni odpovedi;
    if (!KlientSmiOtevrit(user, zadost, odpovedi))
        return false;
    if (zadost.GetRezim() == 0)
        zadost.SetRezim(kzp_Zobrazit);
    const quint8 rezim = zadost.GetRezim();
    if (JeRezimZalozeni(rezim)) {
        if (SlozkaZakazujeNove(zadost.Vazba())) {
            dbZakl.ZpravaInfo(QStringLiteral("V této složce není vytváření nového objektu povoleno"));
            return false;
        }
        if (!InboxPovoluje(dbZakl))
            return false;
    }
    if (!ZamekServeruPovoluje(dbZakl, odpovedi.PocitacZamku))
        return false;
    TKDatObjekt* objekt = zadost.Objekt();
    const TKDatovaTrida* trida = objekt && objekt->DatovaTrida()
                                     ? objekt->DatovaTrida()
                                     : TKDatoveTridy::DejTriduPodleKodu(user.DatoveTridy(), zadost.DejKodTridy(), true);
    if (trida && !trida->GetDostupna() && !(objekt && ObjektDostupnyMimoTridu(dbZakl, *objekt))) {
        dbZakl.ZpravaInfo(QStringLiteral("Druh objektu \"%1\" není dostupný").arg(trida->Nazev()));
        return false;
    }
    if (!JeRezimZalozeni(rezim) && !(objekt && (odpovedi.Dostupny ? *odpovedi.Dostupny : objekt->JeDostupny()))) {
        dbZakl.ZpravaInfo(QStringLiteral("Nemáte povoleno zobrazení tohoto objektu\r\nZřejmě nemáte dostatečná práva"),
                          objekt ? objekt->Id() : QString(), objekt ? objekt->Nazev() : QString());
        return false;
    }
    // Asked on the session (the one question): the first load need not ask it again.
    if (!JeRezimZalozeni(rezim) && odpovedi.Dostupny)
        zadost.SetCteniOvereno();
    if (upravZadost)
        upravZadost(zadost);
    if (objekt && objekt->KodTridy().isEmpty() && !zadost.DejKodTridy().isEmpty())
        objekt->SetKodTridy(zadost.DejKodTridy());
    return true;
}
