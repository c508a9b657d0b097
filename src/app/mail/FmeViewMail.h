#pragma once

#include "app/mail/KPravidlaZasilky.h"
#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/viewers/base/FmeView.h"
#include "nonvisual/mail/TAdresatZasilky.h"

#include <QChar>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TFormDialogAdresati;
class TFormDialogAttachMail;
class TKActCinnostZasilky;
class TKCheckBox;
class TKDBComboCiselnik;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBGrid;
class TKDBMemo;
class TKDBPrilohy;
class TKDBRichEdit;
class TKEditElAdr;
class TKMimeMess;
class TKPanel;
class TKUserLumra;
class TKWQuery;
class TKWQueryMail;
class TFrameWebEditor;
class TLumraHTMLEditor;

// A field written by the viewer whatever the user may change in it (the
// decoded body of a received mail), locked again when it goes.
class TOdemcenePole {
public:
    explicit TOdemcenePole(TField& pole);
    ~TOdemcenePole();
    TOdemcenePole(const TOdemcenePole&) = delete;
    TOdemcenePole& operator=(const TOdemcenePole&) = delete;

private:
    TField& FPole;
    bool FZamceno;
};

// The viewer of one mail ("OBKOEM"): its header (sender, addressees,
// subject, the moment it was sent or received), its body as plain text,
// rich text or HTML (received HTML only when the user allows it; nothing it
// names is fetched), the attachments of its MIME image, its options, its
// addressee overview and the plain-text twin of an HTML draft. What may
// change follows the mail: a draft written here is editable, a mail handed
// to sending is not, a received mail keeps its body but may be decoded
// again in another character set. The data-box viewer descends from it
// and turns the mail-only parts off through the hooks below.
class TFmViewMail : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewMail(QWidget* owner);
    ~TFmViewMail() override;

    // The viewer for "OBKOEM", the class's preferred one.
    static void Registruj();
    // Refuses a data-box message (its own viewer shows it).
    static bool ZpracujZadostMailu(TKBaseZadostOprohlizec& zadost);
    // "Hlavička zásilky": the raw header lines of the image and the number.
    static void ZobrazHlavicku(const QString& nazev, const QByteArray& obraz, const QString& cislo);
    // "Popis struktury": the parts of the decoded image, told to the user.
    static void ZobrazStrukturu(TKUserLumra& uzivatel, const TKMimeMess& zprava, const QString& id,
                                const QString& nazev);

    TKWQueryMail* QueMail() const { return FQueMail; }
    TKMimeMess& MimeZprava() { return *FMime; }
    TPravidlaZasilky Pravidla() const;

    // IViewObjct / TFmView.
    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    void ResetEnabVisib() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void QueObjektPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;

    // A new mail from its request (FmeViewMailNovy.cpp): a reply, a
    // forward, the addresses handed over, then the first focus.
    void PredvyplnNovyObjekt() override;
    void InitNovyObjekt() override;
    // A new mail is focused as NastavFokusNovehoMailu says.
    void FokusNaPrvniEdit() override;
    // The addresses of a folder's, group's or list's contacts, as the user
    // chooses to address them; contacts without one are reported.
    void ZiskejAdresyOdMastera(const TKDatObjekt& master, bool souvisejici);
    void PripravOdpoved();
    void PripravPreposlani();
    void NastavFokusNovehoMailu();
    // One address or a ";" list of the kind of copy.
    void PridejAdresySeznamem(const QString& adresy, TDruhKopieZasilky druh);

    // Body formats (FmeViewMailTelo.cpp).
    // "T", "R", "H", or "P" for received HTML shown as its plain text.
    QChar DejFormatTextu() const;
    // Writes "H", "R" or "T" into TEXT_FORM_OBJCT and refreshes the body.
    void NastavFormatTextu(QChar format);
    void ObnovZobrazeniTela();
    // The format radio buttons clicked.
    void KGrBoxFormatTextuClick();
    void PnlPovolHtmlClick(bool ctrl);
    void KChBoxPlainTextSyncClick();
    void KTabShPlainTextRefreshObsahu();
    void ActSaveTeloHlavniExecute();
    // "Kontrola pravopisu" of the body in the control that shows it.
    void ActKontrolaPravopisuExecute();
    bool HtmlPovoleno() const { return FHtmlPovoleno; }

    // The MIME image (FmeViewMailMime.cpp).
    // The decoded message of the current mail, decoded again only for
    // another mail or after it was cleared.
    TKMimeMess& DejMimeZpravu();
    // Decodes the body again from DATA_EMAIL into the record (no save).
    void PrekodujTelo();
    void ActHlavickaMailuExecute();
    void ActPopisStrukturyExecute();
    void ActPrilohyExecute();
    void ItMnOpenEMLClick();
    void ActResetCodeXExecute();
    void KXItemZmenaKodovaniClick();
    void KXItemCharsetClick(int kodovaStranka);
    void KCoCisDfltCharsetClick();
    // The file the mail's image is written to for opening.
    static QString SouborEml();

    // The widgets tests and the shots look at.
    TKPanel* PanelHlavicka() const { return FPanelHlavicka; }
    QComboBox* LoCoOdesilatel() const { return FLoCoOdesilatel; }
    TKDBEdit* EditOdesilatel() const { return FEditOdesilatel; }
    QLabel* LblDatOdesPrij() const { return FLblDatOdesPrij; }
    QLabel* LblDatOdesPrijValue() const { return FLblDatOdesPrijValue; }
    QPushButton* BtnAdresati() const { return FBtnAdresati; }
    QPushButton* BtnAdrCopy() const { return FBtnAdrCopy; }
    QPushButton* BtnSlepa() const { return FBtnSlepa; }
    TKDBMemo* MemoText() const { return FMemoText; }
    // Made when first needed: most bodies are plain text or HTML.
    TKDBRichEdit* RichEditBody();
    TLumraHTMLEditor* HtmlEditor() const;
    TFrameWebEditor* WebEditor() const { return FHtml; }
    QPushButton* PnlPovolHtml() const { return FPnlPovolHtml; }
    QRadioButton* RBtnProstyText() const { return FRBtnProsty; }
    QRadioButton* RBtnFormatovanyText() const { return FRBtnRtf; }
    QRadioButton* RBtnHtmlText() const { return FRBtnHtml; }
    // Filled when first asked for.
    QComboBox* CoCisDfltCharset();
    QWidget* TabShMoznosti() const { return FTabShMoznosti; }
    QWidget* TabShVaozx() const { return FTabShVaozx; }
    QWidget* TabShPlainText() const { return FTabShPlainText; }
    TKCheckBox* ChBoxPlainTextSync() const { return FChBoxSync; }
    TKDBMemo* MemoPlainText() const { return FMemoPlain; }
    TKCheckBox* CheckBoxDigiPodpis() const { return FChDigiPodpis; }
    TKDBComboCiselnik* CoCisDiakritika() const { return FCoDiakritika; }
    TKDBComboCiselnik* CoCisPrioritaZpravy() const { return FCoPrioritaZpravy; }
    TKCheckBox* ChBoxOznOtevr() const { return FChOznOtevr; }
    TKCheckBox* CheckBoxSmazPrilPoOdes() const { return FChSmazPril; }
    TKDBPrilohy* Prilohy() const { return FPrilohy; }
    QGroupBox* GrBoxPlatnost() const { return FGrBoxPlatnost; }
    QDateTimeEdit* DtPickKonecPlat() const { return FDtKonecPlat; }
    QPushButton* BtnNow() const { return FBtnNow; }
    QAction* ActResetCodeX() const { return FActResetCodeX; }
    QAction* ActMailOdeslany() const { return FActMailOdeslany; }
    QAction* ActKontrolaPravopisu() const { return FActKontrolaPravopisu; }
    QAction* ItemZmenaKodovani() const { return FItemZmenaKodovani; }
    QAction* ActPopisStruktury() const { return FActPopisStruktury; }
    QAction* ActHlavickaMailu() const { return FActHlavicka; }
    QAction* ItemZobrazitVaozx() const { return FItemZobrazitVaozx; }
    QAction* ItemPotvrditVolby() const { return FItemPotvrditVolby; }
    QActionGroup* MenuZnakoveSady() const { return FZnakoveSady; }
    // The viewer's own sending, reply, forward and hand-on activities.
    TKActCinnostZasilky* CinnostZasilky(const QString& kod) const;
    // The relation whose validity the options page edits; empty when none.
    QString IdVazbyPlatnosti() const { return FIdVazbyPlatnosti; }

    // "po" or "před" of the send window changed.
    void KChBoxOdeslChange();
    TKCheckBox* ChBoxOdeslPo() const { return FChOdeslPo; }
    TKCheckBox* ChBoxOdeslPred() const { return FChOdeslPred; }
    QDateTimeEdit* DtOdeslPred() const { return FDtOdeslPred; }

    // "Obchodní příležitost" clicked.
    void ChBoxObchPrilClick();
    TKCheckBox* ChBoxObchPril() const { return FChBoxObchPril; }
    QDateEdit* DatePickODo() const { return FDatePickODo; }

    // The sender and the recipient (FmeViewMailOdesilatel.cpp): the read
    // receipt the opened mail asks for, an unregistered sender or an
    // unassigned recipient marked in the header with the spam commands
    // offered for it, and the commands on the mail's sender and its image.
    void PotvrzeniProPrijemce();
    // "Komu ...", "V kopii ...", "Slepá ...": the addressee dialog over the
    // mail's addressees, its list of that kind the default.
    void BtnAdresatiClick(int druh);
    TFormDialogAdresati* DialogAdresati() const { return FDialogAdresati.get(); }
    void NastavBarvuOdKomu();
    void ActUpresniOdesilateleExecute();
    // A double click on the sender: a sender already linked opens its
    // contact (the person or the firm, asked when both), else naming it.
    void UpresniOdesClick();
    // Where the sender's address row is used.
    void ActVyskytyAdrOdesExecute();
    // A double click on "Komu:": an undeliverable mail is handed on, else
    // the contact of the single outside addressee opens.
    void UpresniPrijemceClick();
    // The delete submenu's folder commands: the Inbox notice, my sent and
    // my received mails, each shown only for the folder the mail is in.
    void SubMnOdstranitMailPopup();
    void ActDeleteFromInboxExecute();
    void ActDeleteFromMySendExecute();
    void ActDeleteFromMyReceiveExecute();
    QAction* ActDeleteFromInbox() const { return FActDeleteFromInbox; }
    QAction* ActDeleteFromMySend() const { return FActDeleteFromMySend; }
    QAction* ActDeleteFromMyReceive() const { return FActDeleteFromMyReceive; }
    // A new person or organisation linked with the mail.
    void KActQueInsKontaktExecute(const QString& kodTridy);
    void ActSpamAdresaExecute();
    void ActSpamDomenaExecute();
    void ActDeleteDataEmailExecute();
    void ActMailOdeslanyExecute();
    QLabel* LbOdesilatel() const { return FLbOdesilatel; }
    QLabel* LbKomu() const { return FLbKomu; }
    QAction* ActSpamAdresa() const { return FActSpamAdresa; }
    QAction* ActSpamDomena() const { return FActSpamDomena; }
    QAction* ActUpresniOdesilatele() const { return FActUpresniOdesilatele; }
    QAction* ActDeleteDataEmail() const { return FActDeleteDataEmail; }
    // The retention label: how long the nightly clean-up leaves the mail
    // and who keeps it; a click on "Fixováno" lists the objects fixing it.
    void ObnovExpiraci();
    void KLblExpiraceClick();
    // The page "Souvisí" over the mail's contacts linked by the relation
    // type (172 tasks, 182 calendar), urgency 3.
    void ZobrazSouvisejici(int typVazby);
    QLabel* LblExpirace() const { return FLblExpirace; }
    QMenu* SubMnSpam() const { return FSubMnSpam; }

    // Closing a received mail from an unregistered sender at its first
    // opening offers naming the sender, when the firm asks for it.
    void NabidniUpresneniOdesilatele();
    bool NabidnoutUpresneni() const { return FNabidnoutUpresneni; }
    // The mail's properties of the object's load come with its labels.
    void SetAktObj(const TKDatObjekt* objekt) override;

    // "<<  Právě teď".
    void BtnNowClick();
    // The sender combo's choice.
    void KLoCoOdesilatelChange(int index);

protected:
    // Another object resets all the viewer shows: a closed one is kept.
    bool LzePonechat() const override { return true; }
    // Its class query reads the addressees, the properties and the
    // attachments' list at every load, not only when it opens.
    bool PonechatQueryOtevrenou() const override { return true; }
    // The HTML showing asked again, the message decoded again, the
    // sender's address looked up again and the addressees' overview read again.
    void ZapomenPosledniObjekt() override;
    // The mail's actor as its row read it (the server's answer while edited).
    QString IdAkteraObjektu() const override;
    // Hooks for the data-box twin: whether a record with these flags is
    // one this viewer shows, and the warning for one it does not.
    virtual bool JeZasilkaProhlizece(qint32 flags) const;
    virtual QString VarovaniCiziZasilky() const;
    // The kinds of address the master's own addressee is taken in.
    virtual QString TypAdresyMastera() const { return QStringLiteral("E"); }

    bool CloseQuery() override;
    // The delete and spam commands close without the offer above.
    void ZavriBezNabidky();

    // The rest is shared with the data-box twin, which shows the same
    // record with its own envelope panel instead of the body.
    // FLAGS_EMAIL bits the viewer reads and writes.
    static constexpr qint32 FlagRelated = 0x1;
    static constexpr qint32 FlagPodepsana = 0x2;
    static constexpr qint32 FlagBezAutoReply = 0x10;
    static constexpr qint32 FlagRucniAlternativa = 0x20;
    static constexpr qint32 FlagDatovaZprava = 0x40;
    static constexpr qint32 FlagPodpisRozbalen = 0x100;
    static constexpr qint32 FlagSmazatPrilohy = 0x400000;
    static constexpr qint32 FlagPrilohyOdstraneny = 0x800000;
    // The template of mails to the support desk, kept on the makers' master server.
    static constexpr const char* IdSablonyPodpory = "355467";

    // A named parameter of the open request, empty when absent.
    QString ParametrZadosti(const char* jmeno) const;
    bool ParametrZadostiBool(const char* jmeno) const;
    // The master's own addressee: a contact itself, else its actor.
    void PridejAdresataMastera(const TKDatObjekt& master);
    // The master as an attachment exported by a definition of its class.
    void PripojMastera(const TKDatObjekt& master, bool vsechnyExporty);
    // The mail to the support desk: its address, its template's text and subject.
    void PouzijSablonuPodpory();
    // One addressee at the support domain.
    bool JeJenPodpore() const;
    // Asked when the only addressee is the support address.
    void NabidniSablonuPodpory();
    // The default addresses of the contacts open in other viewers.
    void PridejAdresatyProhlizecu();
    // The support template and a forward to inside addressees only.
    void KontrolaPredUlozenim();

    QChar Zdroj() const;
    bool JeKoncept() const;
    bool Edituje() const;
    qint32 Flags() const;
    void NastavFlag(qint32 bit, bool hodnota);
    QString Pole(const char* jmeno) const;
    void NastavPole(const char* jmeno, const QString& hodnota);

    void VytvorHlavicku();
    void VytvorDetail();
    void VytvorMoznosti();
    void VytvorFormatTextu(QGridLayout* rozvrh);
    void VytvorDalsiUdaje(QGridLayout* rozvrh);
    void VytvorObchodniPrilezitost(QGridLayout* rozvrh);
    void VytvorOknoOdeslani(QGridLayout* rozvrh);
    void VytvorPlatnost(QGridLayout* rozvrh);
    // A code-list combo on a field of the mail.
    TKDBComboCiselnik* CiselnikMailu(const QString& ciselnik, const char* pole, QWidget* rodic, const char* jmeno) const;
    void NactiOknoOdeslani();
    static TDateTime OkamzikOdeslani(const TKCheckBox* box, const QDateTimeEdit* picker);
    void NactiObchodniPrilezitost();
    void ObnovObchodniPrilezitost();
    void VytvorPrehledAdresatu();
    // The overview's grid and query, made when the page is first shown
    // (it is hidden unless the user asks for it).
    void VytvorMrizkuAdresatu();
    void VytvorProstyText();
    void VytvorAkce();
    void VytvorCinnostiZasilky(QMenu& menu);
    // The sender's, spam and image commands into the object menu and the toolbar.
    void VytvorAkceOdesilatele(QMenu* objekt);
    // Creates the spam rule of the kind ("OR", "OK") and value, then
    // deletes the mail; the rule refused stops it with the reason.
    // Ends the user's folder relation of the role; false without one.
    bool OdeberZeSlozky(int role, QAction* akce);
    void OznacJakoSpam(const QString& druh, const QString& hodnota, const QString& otazka, const QString& rutina);
    // The clean sender address of a received mail.
    QString CistaAdresaOdesilatele() const;
    void ObnovCinnostiZasilky();
    void NactiZbytekZasilky();
    void NaplnOdesilatele();
    // The code list "EML_CHARSETS" in the default-charset combo, read when
    // the options page or the recoding first needs it (not at every
    // opening); it then shows the loaded mail's key.
    void NaplnVychoziCharsety();
    void ObnovVychoziCharset();

    void ObnovOdesilatele();
    void ObnovTlacitkaAdresatu();
    void ObnovBarvyHlavicky();
    void ObnovDatum();
    // What the labels below show, asked once at each load.
    void NactiStitky();
    // The labels of the tasks and calendar entries the mail figures in.
    void ObnovUkolyAKalendar();
    void ObnovVolby();
    void ObnovPlainText();
    // The HTML body editable exactly while the mail's body may change.
    void ObnovEditaciHtml();
    void NastavVazbaPlatnost();
    // A draft's addressees whose address rows changed or are empty are told.
    void KontrolaAdresatuKonceptu();
    void ObnovPrehledAdresatu();
    void UlozPlatnost();
    void NactiPovoleniHtml();
    void ZobrazHtmlTelo();
    void SynchronizujTelo();
    // The first opening of a received signed mail stores its decoded body.
    void PrvniPristupKPodepsane();
    // What the recoding writes besides the texts.
    void ZapisAnalyzu(TKMimeMess& zprava);
    QString TextVolitelnehoTela();

    TKWQueryMail* FQueMail = nullptr;
    TKWQuery* FQueVaozx = nullptr;
    std::unique_ptr<TDataSource> FDsVaozx;
    std::unique_ptr<TKMimeMess> FMime;
    QString FIdMime;
    TFormDialogAttachMail* FDialogPriloh = nullptr;

    TKPanel* FPanelHlavicka = nullptr;
    QLabel* FLbOdesilatel = nullptr;
    QComboBox* FLoCoOdesilatel = nullptr;
    TKDBEdit* FEditOdesilatel = nullptr;
    QLabel* FLbKomu = nullptr;
    QLabel* FLbCopy = nullptr;
    QLabel* FLbSlepa = nullptr;
    QPushButton* FBtnAdresati = nullptr;
    QPushButton* FBtnAdrCopy = nullptr;
    QPushButton* FBtnSlepa = nullptr;
    TKEditElAdr* FEditOrig = nullptr;
    TKEditElAdr* FEditCopy = nullptr;
    TKEditElAdr* FEditSlepa = nullptr;
    TKDBEdit* FEditSubject = nullptr;
    QLabel* FLblDatOdesPrij = nullptr;
    QLabel* FLblDatOdesPrijValue = nullptr;
    QLabel* FLblExistUkoly = nullptr;
    QLabel* FLblFigurujeVkalend = nullptr;
    QLabel* FLblExpirace = nullptr;
    TKDBEdit* FEditCisObj = nullptr;

    QPushButton* FPnlPovolHtml = nullptr;
    TKDBMemo* FMemoText = nullptr;
    TKDBRichEdit* FRichEditBody = nullptr;
    TFrameWebEditor* FHtml = nullptr;
    QWidget* FTeloHost = nullptr;
    TKDBPrilohy* FPrilohy = nullptr;

    QWidget* FTabShMoznosti = nullptr;
    QRadioButton* FRBtnProsty = nullptr;
    QRadioButton* FRBtnRtf = nullptr;
    QRadioButton* FRBtnHtml = nullptr;
    QComboBox* FCoDfltCharset = nullptr;
    TKDBComboCiselnik* FCoDiakritika = nullptr;
    TKDBComboCiselnik* FCoPrioritaZpravy = nullptr;
    TKCheckBox* FChDigiPodpis = nullptr;
    TKCheckBox* FChOznOtevr = nullptr;
    TKCheckBox* FChSmazPril = nullptr;
    TKCheckBox* FChOdeslPo = nullptr;
    TKCheckBox* FChOdeslPred = nullptr;
    QDateTimeEdit* FDtOdeslPo = nullptr;
    QDateTimeEdit* FDtOdeslPred = nullptr;
    TKCheckBox* FChBoxObchPril = nullptr;
    QGroupBox* FGrBoxObchPril = nullptr;
    TKDBEditObjekt* FEdResitel = nullptr;
    QDateEdit* FDatePickODo = nullptr;
    QDateEdit* FDatePickOVyr = nullptr;
    TKDBComboCiselnik* FCoPriorita = nullptr;
    QGroupBox* FGrBoxPlatnost = nullptr;
    QLabel* FLblTypPropojeni = nullptr;
    QLabel* FLblPropojenoS = nullptr;
    QDateTimeEdit* FDtKonecPlat = nullptr;
    QPushButton* FBtnNow = nullptr;

    QWidget* FTabShVaozx = nullptr;
    TKDBGrid* FGridVaozx = nullptr;
    QWidget* FTabShPlainText = nullptr;
    TKCheckBox* FChBoxSync = nullptr;
    TKDBMemo* FMemoPlain = nullptr;

    QAction* FActPrilohy = nullptr;
    QAction* FActHlavicka = nullptr;
    QAction* FActPopisStruktury = nullptr;
    QAction* FActResetCodeX = nullptr;
    QAction* FActSaveTelo = nullptr;
    QAction* FActMailOdeslany = nullptr;
    QAction* FActKontrolaPravopisu = nullptr;
    QAction* FActSpamAdresa = nullptr;
    QAction* FActSpamDomena = nullptr;
    QAction* FItemSpamAdresa = nullptr;
    QAction* FItemSpamDomena = nullptr;
    QAction* FActUpresniOdesilatele = nullptr;
    QAction* FActDeleteDataEmail = nullptr;
    QAction* FActVyskytyAdrOdes = nullptr;
    // The mail did not go to the catch-all recipient ("Komu:" not red).
    bool FPrijemceUrcen = true;
    QAction* FActDeleteFromInbox = nullptr;
    QAction* FActDeleteFromMySend = nullptr;
    QAction* FActDeleteFromMyReceive = nullptr;
    QMenu* FSubMnSpam = nullptr;
    std::unique_ptr<TFormDialogAdresati> FDialogAdresati;
    QAction* FItemOpenEml = nullptr;
    QAction* FItemZmenaKodovani = nullptr;
    QAction* FItemPotvrditVolby = nullptr;
    QAction* FItemZobrazitVaozx = nullptr;
    QActionGroup* FZnakoveSady = nullptr;
    // Owned by their menu items.
    std::vector<TKActCinnostZasilky*> FCinnostiZasilky;

    int FPredchoziOdesilatel = -1;
    bool FZmenaKodovani = false;
    bool FHtmlPovoleno = true;
    bool FNabidnoutUpresneni = false;
    QString FIdPovoleniHtml;
    QString FCharsetPriEditaci;
    bool FNeobtezovatZapnuto = false;
    bool FPravePrave = false;
    bool FPlniVolby = false;
    // Within a load: the commands are refreshed at its end.
    bool FPrikazyPoNacteni = false;
    bool FCharsetyNaplneny = false;
    QString FIdVazbyPlatnosti;
    QDate FPlatnostVazby;
    // The labels of the loaded mail; none after a failed read.
    std::optional<TStitkyZasilky> FStitky;
};
