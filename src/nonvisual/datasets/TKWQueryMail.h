#pragma once

#include "nonvisual/datasets/TKWQueryKomunikace.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/mail/TKRadekZasilky.h"
#include "nonvisual/mail/TKSeznamPopisek.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "nonvisual/mail/TKUlozisteCertifikatu.h"

#include <QString>
#include <functional>
#include <optional>

class TKMimeMess;

// The class query of mails (OBKOEM): the object, the communication and the
// mail row. It gives a new mail its defaults (sender, public flag, the
// attachments of the mail it is made from), a draft its owner group, its
// sender relation (role 173) with the sending window (TVAPRZ), keeps the
// recipients, reads what the user may do with the mail (Povol_Email_Akce),
// the bit flags of FLAGS_EMAIL with the default character set, and checks
// a mail before it is sent.
class TKWQueryMail : public TKWQueryKomunikace, public TKRadekZasilky {
    Q_OBJECT
public:
    explicit TKWQueryMail(TComponent* owner = nullptr);
    ~TKWQueryMail() override;

    static const TKWQueTridaClass Trida_;
    static QString KodObsluhovaneTridy() { return QStringLiteral("OBKOEM"); }

    // FLAGS_EMAIL bits, numbered from 1 (value 2^(n-1)).
    enum TBitMailu : int {
        BitRelated = 1,
        BitPodepsany = 2,
        BitBezAutoReply = 5,
        BitDatovaZprava = 7,
        BitPodpisSystemu = 8,
        BitPodpisRozbalen = 9,
        BitObsahNeporusen = 10,
        BitCertDuveryhodny = 11,
        BitCertPlatny = 12,
        BitCertNezneplatnen = 13,
        BitAdresaSouhlasi = 14,
        BitBezProblemu = 15,
        // Set by the mail dialog: the attachments are removed from the
        // mail once it is sent.
        BitSmazatPrilohyPoOdeslani = 23,
        // The default character set key, a number 0-31 in bits 26-30.
        BitCharsetPrvni = 26,
    };
    static bool BitJeNastaven(qint32 flags, int bit) { return flags & (1 << (bit - 1)); }
    static qint32 NastavBit(qint32 flags, int bit, bool hodnota)
    {
        return hodnota ? (flags | (1 << (bit - 1))) : (flags & ~(1 << (bit - 1)));
    }

    void PripojFieldy(bool init) override;
    void NastavReadOnlyFieldu(quint8 stav) override;
    void RefrAktObj() override;
    void Post() override;

    QString DejAdrOdes();
    void SetAdrOdes(const QString& adresa);
    bool JeKoncept();
    QChar DejZdroj() const;
    void SetZdroj(QChar zdroj);
    int DejTypEmailu();
    void SetTypEmailu(int typ);
    void SetAltText(bool value);
    void SetPriorita(QChar priorita);
    TDataSet& DataSetZasilky() override { return *this; }
    qint32 DejFlags() override;
    // Writes the flags; answers the data-box bit of the value.
    bool SetFlags(qint32 flags) override;
    void EditZpravy() override;
    void PostZpravy(qint32 maskaFlags) override;
    QChar DejPocetAdresOdes();
    void SetRfcId(const QString& id);
    int PocetPriloh();
    int DejPocetOdpovedi();
    bool JePodpisZpracovan();
    bool MaPriznakDZ();

    // "00" to "31": the default character set key of bits 26-30.
    QString GetDfltCharsetSynKey();
    // A number 0-31, or a character set name of the code list EML_CHARSETS
    // (its position in the list); only for a row being edited.
    void SetDfltCharsetSynKey(const QString& klic);
    // The character set name the key stands for, empty for the list's
    // first entry ("not given") and for a closed query.
    QString GetDfltCharsetSynap();

    // The sending date as the mail's own "Date:" header gives it, else
    // "Datum z hlavičky nelze zjistit"; nothing is written.
    QString DejDatumOdeslani();
    // A sender and at least one recipient; else false, with the message
    // shown when wanted.
    bool KontrolaOdeslani(bool zpravy);
    void NastavIdEladrOdes();
    // The sender's address looked up last is looked up again at the next
    // post (a query kept open for another opening forgets it as a closed one).
    void ZapomenHledanouAdresu() { FHledanaAdresa.reset(); }
    void NaplnPrivateProperty();

    // The codes of NaplnMsgSynapse.
    enum TVysledekSestaveni : int {
        SestaveniHotovo = 0,
        SestaveniBezOdesilatele = 1,
        SestaveniBezAdresatu = 2,
        SestaveniPrilohaNeexistuje = 3,
        SestaveniVlozenaZasilka = 4,
        SestaveniEditace = 5,
        SestaveniJinaChyba = 6,
        SestaveniSouborNelzeCist = 7,
        SestaveniPrazdnyExport = 9,
        SestaveniPrilisDlouha = 10,
        SestaveniPodpisSelhal = 11,
        SestaveniPodpisNedostupny = 12,
    };
    // The current row as a complete MIME message in zprava; with ulozit
    // the row takes its text, Message-ID, refreshed attachment labels and
    // (when bit 2 asks for it) its signature. Without zpravy the codes 3,
    // 4, 7 and 9 show no message.
    int NaplnMsgSynapse(TKMimeMess& zprava, bool ulozit = false, bool zpravy = true);
    // The certificate that signs mails of bit 2 (none: signing is not
    // available) and the roots the signed text is checked against.
    void SetCertifikatPodpisu(const std::optional<TKCertifikat>& certifikat, const QString& heslo = QString());
    void SetDuveryhodneCertifikaty(const QStringList& souboryPem) { FDuveryhodnePodpisu = souboryPem; }
    bool Sestavuje() const { return FSestavuje; }

    TSeznamAdresatu& Adresati() { return FAdresati; }
    TKSeznamPopisek& Popisky() { return FPopisky; }

    TField* FldRfcId = nullptr;
    TField* FldZdroj = nullptr;
    TField* FldKoncept = nullptr;
    TField* FldAdrOdes = nullptr;
    TField* FldTyp = nullptr;
    TField* FldPriorita = nullptr;
    TField* FldAltText = nullptr;
    TField* FldFlags = nullptr;

    TDateTime KonecOdesilani = 0;
    TDateTime ZacatekOdesilani = 0;
    QString IdVazbyOdesilatele;
    QString IdVazbyOdeslani;
    bool SmiPredat = false;
    bool SmiZnovuOdeslat = false;
    bool SmiOdeslat = false;
    bool SmiOdpovedet = false;
    qint64 IdDistrList = 0;
    bool PriznakDZ = false;

    // For a writer that needs none of the mail's properties (the receiver
    // storing a mail): its edits and posts no longer read them.
    void NenacitatVlastnosti() { FVlastnostiPlati = true; }
    // For a viewer that asks the mail's properties and its addressee rows
    // in a call of its own right after its load (with
    // PridejVystupyVlastnosti's outputs and an output "Adresati" of
    // Dej_Radky_Adresatu's rows, the role input RoleVlastnosti, then
    // PrevezmiVlastnosti): the next read of the row leaves them waiting
    // (VlastnostiCekaji; the addressee list this mail's, empty and
    // unchanged) instead of asking. Once only: every later read asks for
    // itself again (false: no read is left waiting).
    void VlastnostiPrinesouSe(bool prinesou = true) { FVlastnostiPrinesou = prinesou; }
    bool VlastnostiCekaji();
    TKSQLArg RoleVlastnosti();
    static void PridejVystupyVlastnosti(TKHostVars& vars);
    void PrevezmiVlastnosti(const TKHostVars& vars);
    // Properties and addressees still waiting (the viewer's call failed)
    // are read here.
    void DoplnVlastnosti();
    // For a writer whose new mails have their addressees before the post
    // (the receiver): the list goes with the mail's creation block, not by
    // a call of its own.
    void AdresatiSeZalozenim() { FAdresatiSeZalozenim = true; }

protected:
    void DoAfterClose() override;
    void DoBeforePost() override;
    void DoOnNewRecord() override;
    void DoPostDependent() override;
    void DoplnPoZalozeni(QStringList& prikazy) override;
    void NastavPoZalozeni(TParams& parametry) override;
    // A received mail (the opt-in's, with the addressees in its creation
    // block) writes nothing else: its post needs no transaction of its own.
    bool PostsInOneStatement() const override;

private:
    QString IdText();
    void NactiVlastnosti(TKSQLConnection& session, const QString& id);
    // Releases the list held for the waiting addressees: its watchers are
    // told once of what it holds now.
    void PustAdresaty();
    QString Odesilatel();
    void KopirujPrilohySablony();
    // The message's columns written by the routine call (its edit begun by
    // EditZpravy), the edit left and the row read as the server holds it.
    void UlozSloupceZpravy(const QString& volani, const TKSQLArgs& args);
    // A field's text bound as a column's value, null for a null field.
    static TKSQLArg SQLArgPole(const QString& name, const TField* pole);

    TSeznamAdresatu FAdresati;
    TKSeznamPopisek FPopisky;
    bool FSestavuje = false;
    // A post refreshes the row twice (its state change and its resync):
    // the mail's own properties are read once, after the post. Its
    // addressees, loaded or just written and unchanged since, are kept.
    bool FNacteniOdlozeno = false;
    bool FNacteniCeka = false;
    bool FDrzetAdresaty = false;
    bool FVlastnostiPlati = false;
    bool FAdresatiSeZalozenim = false;
    bool FVlastnostiPrinesou = false;
    // The row whose properties wait for the viewer's call (empty: none),
    // and whether its addressees wait with them (the list is held, its
    // watchers not yet told, until PustAdresaty).
    QString FCekajiVlastnosti;
    bool FCekajiAdresati = false;
    // The last creation block wrote the addressees.
    bool FAdresatiZalozeni = false;
    // The row and sender's address last looked up, and the local address
    // ID found (0 none).
    struct THledanaAdresa {
        QString IdZasilky;
        QString Adresa;
        qint64 IdEladr = 0;
        bool operator==(const THledanaAdresa&) const = default;
    };
    std::optional<THledanaAdresa> FHledanaAdresa;
    // The sending window as the server holds it (none: 0), so that a post
    // writes it only when it changed.
    TDateTime FUlozenyZacatek = 0;
    // Whom the draft's sender relation names on the server (its ID_B).
    QString FIdBOdesilatele;
    TDateTime FUlozenyKonec = 0;
    std::optional<TKCertifikat> FCertifikatPodpisu;
    QString FHesloPodpisu;
    QStringList FDuveryhodnePodpisu;
};
