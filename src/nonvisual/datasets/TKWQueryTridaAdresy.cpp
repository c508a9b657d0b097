// Postal addresses, language and order link that a new object takes from
// the object it is created for, and the addresses written after its post.

#include "nonvisual/datasets/TKWQueryTrida.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

namespace {

// The party field of a document kind: whom the document is addressed to
// beside its actor. Empty for kinds without one.
QString PoleStrany(const QString& kodTridy)
{
    // Codes are matched by prefix, so a longer code of the same family gets the same field. The
    // last two kinds share the start OBDODD and differ only after it, so those prefixes must stay
    // at full length.
    if (kodTridy.startsWith(QLatin1String("OBDMSM")))
        return QStringLiteral("ID_PRIJEMCE_SMLOU");
    if (kodTridy.startsWith(QLatin1String("OBDODL")))
        return QStringLiteral("ID_PROTISTRANA_DOLIS");
    if (kodTridy.startsWith(QLatin1String("OBDODDPR")))
        return QStringLiteral("ID_PRIJEMCE_PRODE");
    if (kodTridy.startsWith(QLatin1String("OBDODDNA")))
        return QStringLiteral("ID_VYDEJCE_NAKUP");
    return {};
}

// A column of the level table that a party field belongs to: the table is
// "T" + the field's last five letters, its key "ID_" + the same letters.
// The field names are the fixed ones of PoleStrany, never outside input.
QString SloupecUrovne(const QString& pole, const QString& sloupec)
{
    // For ID_PRIJEMCE_SMLOU and the column RUZNE_POST_ADR_SMLOU, the last five letters are SMLOU,
    // which gives SELECT RUZNE_POST_ADR_SMLOU from TSMLOU where ID_SMLOU = :<Id. A new party field
    // must keep this naming pattern, or the statement names the wrong table.
    return QStringLiteral("SET :Result = (SELECT %1 from T%2 where ID_%2 = :<Id)").arg(sloupec, pole.right(5));
}

// True when one code is OBDMSMBZ and the other OBDMSMBD, in either order. NactiPostAdresy then
// skips the source's party and takes over only the actor's address and language.
bool Protismerne(const QString& kodProti, const QString& kod)
{
    return (kodProti.startsWith(QLatin1String("OBDMSMBZ")) && kod.startsWith(QLatin1String("OBDMSMBD")))
           || (kodProti.startsWith(QLatin1String("OBDMSMBD")) && kod.startsWith(QLatin1String("OBDMSMBZ")));
}

} // namespace

// The default postal address of a subject. Callers treat 0 as having no address.
int TKWQueryTrida::VychoziPostAdr(const QString& idSubjektu)
{
    return Session()->DejSQLInt(QStringLiteral("SET :Result = Subjc_vychozi_post_adr(:<Id)"), 0,
                                {SQLArgId(QStringLiteral("Id"), idSubjektu)});
}

// The address stored for one link in TVVADR, the table that ZapisAdresuVazby fills.
int TKWQueryTrida::PostAdrVazby(const QString& idVazby)
{
    return Session()->DejSQLInt(
        QStringLiteral("SET :Result = (SELECT IDI_POST_VVADR from TVVADR where ID_VAZBY_VVADR = :<Vazba)"), 0,
        {SQLArgId(QStringLiteral("Vazba"), idVazby)});
}

void TKWQueryTrida::InitPodleProtiObjektu(const TKDatObjekt* objekt, TKBaseZadostOprohlizec*)
{
    // Cleared first, so that nothing from an earlier source object reaches this one, even when
    // there is no source or the reading stops early.
    IdiPostAdrActor = 0;
    IdiPostAdrStrany = 0;
    RuznaPostAdr = false;
    if (objekt) {
        try {
            NactiPostAdresy(*objekt);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("InitPodleProtiObjektu"));
        }
    }
    const QString kod = GetKodTridy();
    // The flag goes into whichever field the new object's kind has for it: a boolean for the first
    // two kinds, the choice "U" for OBDODDPR. Other kinds keep it only in the member.
    if (RuznaPostAdr) {
        if (kod.startsWith(QLatin1String("OBDMSM")))
            NastavPoleKdyzJe(QStringLiteral("RUZNE_POST_ADR_SMLOU"), true);
        else if (kod.startsWith(QLatin1String("OBDODL")))
            NastavPoleKdyzJe(QStringLiteral("RUZNE_POST_ADR_DOLIS"), true);
        else if (kod.startsWith(QLatin1String("OBDODDPR")))
            NastavPoleKdyzJe(QStringLiteral("URCENI_PRIJEMCE_PRODE"), QStringLiteral("U"));
    }
    if (!objekt)
        return;
    // An issue or receipt made for an order points back to it.
    const QString kodProti = objekt->KodTridy();
    // The pairs are fixed: OBDMSMBZ goes with OBDOSKVY and OBDMSMBD with OBDOSKPR. In any other
    // combination ID_OBJED_DOKLA stays untouched.
    if ((kodProti.startsWith(QLatin1String("OBDMSMBZ")) && kod.startsWith(QLatin1String("OBDOSKVY")))
        || (kodProti.startsWith(QLatin1String("OBDMSMBD")) && kod.startsWith(QLatin1String("OBDOSKPR"))))
        NastavPoleKdyzJe(QStringLiteral("ID_OBJED_DOKLA"), objekt->Id());
}

void TKWQueryTrida::NastavPoleKdyzJe(const QString& jmeno, const QVariant& hodnota)
{
    // FindField gives null for a column the query lacks, so the value is skipped, where
    // FieldByName would raise.
    if (TField* pole = FindField(jmeno))
        pole->SetValue(hodnota);
}

// Works in three steps: the actor's address and language, then the party's address, and last the
// decision whether RuznaPostAdr holds. A source without an id, an actor field or an actor leaves
// everything at the values its caller has reset.
void TKWQueryTrida::NactiPostAdresy(const TKDatObjekt& objekt)
{
    const QString id = objekt.Id();
    const TKDatovaTrida* tridaProti = objekt.DatovaTrida();
    const QString poleActor = tridaProti ? tridaProti->PoleActor() : QString();
    if (id.isEmpty() || poleActor.isEmpty())
        return;
    const QString actor = objekt.DejIdActor();
    if (actor.isEmpty())
        return;
    TKSQLConnection* session = Session();
    // -1 means the actor's default has not been looked up yet. Zero cannot serve for that, as it
    // is a possible answer.
    int vychozi = -1;
    const QString vazbaActora = session->DejIdSyncVazby(id, poleActor, actor);
    // An actor without a link to the source gets the default address, which is kept for the
    // comparison below and saves a second query.
    if (vazbaActora.isEmpty()) {
        IdiPostAdrActor = VychoziPostAdr(actor);
        vychozi = IdiPostAdrActor;
    } else {
        IdiPostAdrActor = PostAdrVazby(vazbaActora);
    }
    const QString jazyk = session->DejSQLStr(
        QStringLiteral("SET :Result = (SELECT LANG_LANGS_OBJCT from TOBJCT where ID_OBJCT = :<Id)"), QString(),
        {SQLArgId(QStringLiteral("Id"), actor)});
    if (!jazyk.isEmpty() && jazyk != GetJazykObjektu())
        SetJazykObjektu(jazyk);

    const QString kod = GetKodTridy();
    const QString kodProti = objekt.KodTridy();
    const TKSQLArgs argId = {SQLArgId(QStringLiteral("Id"), id)};
    QString poleStrany;
    QString druhPrijemce;
    if (!Protismerne(kodProti, kod)) {
        // The party and its flag are read by the source's kind, not by that of the new object.
        poleStrany = PoleStrany(kodProti);
        if (kodProti.startsWith(QLatin1String("OBDMSM")) || kodProti.startsWith(QLatin1String("OBDODL"))) {
            const QString sloupec = kodProti.startsWith(QLatin1String("OBDMSM")) ? QStringLiteral("RUZNE_POST_ADR_SMLOU")
                                                                                 : QStringLiteral("RUZNE_POST_ADR_DOLIS");
            RuznaPostAdr = session->DejSQLBool(SloupecUrovne(poleStrany, sloupec), false, argId);
        } else if (kodProti.startsWith(QLatin1String("OBDODDPR"))) {
            druhPrijemce = session->DejSQLStr(SloupecUrovne(poleStrany, QStringLiteral("URCENI_PRIJEMCE_PRODE")),
                                              QString(), argId);
            RuznaPostAdr = druhPrijemce == QLatin1String("U");
        } else {
            // PoleStrany also knows a field for OBDODDNA, but the party of such a source is not
            // taken over, so the name is dropped again.
            poleStrany.clear();
        }
    }
    QString strana;
    if (!poleStrany.isEmpty()) {
        // The party's id is read as text through BigInt2Str, because it is compared with the
        // actor's id as a string below.
        strana = session->DejSQLStr(SloupecUrovne(poleStrany, QStringLiteral("BigInt2Str(%1)").arg(poleStrany)),
                                    QString(), argId);
        // Unlike the actor, a party without a link gets no default address: IdiPostAdrStrany stays
        // 0 and is not written later.
        if (!strana.isEmpty())
            if (const QString vazba = session->DejIdSyncVazby(id, poleStrany, strana); !vazba.isEmpty())
                IdiPostAdrStrany = PostAdrVazby(vazba);
    }
    // The party is the actor itself, or the source says "R". A flag already set by the source is
    // kept; otherwise it follows from comparing addresses.
    if (strana == actor || druhPrijemce == QLatin1String("R")) {
        if (RuznaPostAdr)
            return;
        if (vychozi == -1)
            vychozi = VychoziPostAdr(actor);
        const int zvolena = kod.startsWith(QLatin1String("OBDODL")) ? IdiPostAdrActor : IdiPostAdrStrany;
        // With a default of 7, address 12 sets the flag, while 7 or 0 leaves it off.
        RuznaPostAdr = zvolena != 0 && zvolena != vychozi;
        return;
    }
    // With a party other than the actor, the source's flag does not carry over. Only a new
    // OBDODDPR gets one, by comparing the party's address with that party's own default.
    RuznaPostAdr = false;
    if (kod.startsWith(QLatin1String("OBDODDPR")) && !strana.isEmpty())
        RuznaPostAdr = IdiPostAdrStrany != 0 && IdiPostAdrStrany != VychoziPostAdr(strana);
}

// Needs the posted record, since each address hangs on a link between this object and a subject,
// and an address whose link is not found is not written. An address of 0 is skipped and leaves a
// stored one as it is.
void TKWQueryTrida::ZapisAdresy()
{
    if (!FldActorObjct || FldActorObjct->IsNull() || FldActorObjct->AsString().isEmpty() || !Trida)
        return;
    bool zapsano = false;
    if (IdiPostAdrActor != 0)
        zapsano |= ZapisAdresuVazby(Trida->PoleActor(), FldActorObjct->AsString(), IdiPostAdrActor);
    if (IdiPostAdrStrany != 0) {
        // The field is that of this object's own kind, so an address read from one kind of
        // document lands on the matching party of another.
        const TField* strana = FindField(PoleStrany(GetKodTridy()));
        if (strana && !strana->IsNull() && !strana->AsString().isEmpty())
            zapsano |= ZapisAdresuVazby(strana->FieldName(), strana->AsString(), IdiPostAdrStrany);
    }
    // The main window is told only after a real write, only in this one client program and only if
    // the window exists.
    if (zapsano && Session()->KlientskyProgram() == QLatin1String("LUMRAVIA"))
        if (TMainWindowLink* okno = TAppContext::Current().MainWindow())
            okno->CMRefrBoxAdresa(this);
}

// Returns whether anything was written; false means that the subject in that field has no link.
bool TKWQueryTrida::ZapisAdresuVazby(const QString& pole, const QString& idSubjektu, int adresa)
{
    TKSQLConnection* session = Session();
    const QString vazba = session->DejIdSyncVazby(IdText(), pole, idSubjektu);
    if (vazba.isEmpty())
        return false;
    // Updates the link's row or inserts it, so repeated calls do not add a second one, which the
    // single-value SELECT in PostAdrVazby relies on.
    session->ProvedSQL(QStringLiteral("IF Exists (SELECT * from TVVADR where ID_VAZBY_VVADR = :<Vazba) THEN\r\n"
                                      "  UPDATE TVVADR SET IDI_POST_VVADR = :<Adresa where ID_VAZBY_VVADR = :<Vazba;\r\n"
                                      "ELSE\r\n"
                                      "  INSERT into TVVADR (ID_VAZBY_VVADR, IDI_POST_VVADR) VALUES (:<Vazba, :<Adresa);\r\n"
                                      "END IF;"),
                       {SQLArgId(QStringLiteral("Vazba"), vazba), SQLArgInt(QStringLiteral("Adresa"), adresa)});
    return true;
}
