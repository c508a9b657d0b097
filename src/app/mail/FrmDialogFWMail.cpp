/*
 * Shows a mail that is attached to another mail in a read-only window, from which it can be
 * printed or saved. ZobrazPreposlanyMail takes the raw bytes of the attached part, works out an
 * identity for the message and either raises the preview already open for it or creates one,
 * calling Nacti and then Execute. Execute fills the header fields, the body, the addressees and
 * the attachment list from FZprava, and registers the window in a shared list that the destructor
 * cleans up. Attachments that are themselves forwarded mails go through the same function again.
 */
#include "app/mail/FrmDialogFWMail.h"

#include "app/mail/KDBPrilohy.h"
#include "app/mail/model/KPrilohyMailu.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "visual/controls/LumraHTMLEditor.h"
#include "visual/dialogs/TMemoTiskDialog.h"
#include "visual/forms/KModalRunner.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <gmime/gmime.h>

namespace {

// Distance between header rows; the fields are 21 high, which leaves 3 between them.
constexpr int VyskaRadkuHlavicky = 24;

// The list holds plain pointers and owns nothing. Execute adds a preview and its destructor
// removes it, so Otevreny doesn't meet a deleted window.
std::vector<TFormDialogFWMail*>& OtevreneNahledy()
{
    static std::vector<TFormDialogFWMail*> nahledy;
    return nahledy;
}

// The addresses of one kind of the message's header.
QStringList AdresyHlavicky(GMimeMessage* zprava, GMimeAddressType druh)
{
    // A null message, or one without addresses of this kind, gives an empty list.
    QStringList adresy;
    InternetAddressList* seznam = zprava ? g_mime_message_get_addresses(zprava, druh) : nullptr;
    for (int i = 0; seznam && i < internet_address_list_length(seznam); ++i) {
        InternetAddress* adresa = internet_address_list_get_address(seznam, i);
        // Only single mailboxes are taken. An address group is skipped as a whole, its members
        // included.
        if (INTERNET_ADDRESS_IS_MAILBOX(adresa))
            adresy << QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(adresa)));
    }
    return adresy;
}

QString Odesilatel(GMimeMessage* zprava)
{
    InternetAddressList* od = zprava ? g_mime_message_get_from(zprava) : nullptr;
    if (!od || internet_address_list_length(od) == 0)
        return {};
    // The false argument leaves names unencoded, so accented letters stay readable. The string is
    // newly allocated by GMime, hence the g_free after the copy.
    char* text = internet_address_list_to_string(od, nullptr, false);
    const QString vysledek = QString::fromUtf8(text);
    g_free(text);
    return vysledek;
}

} // namespace

TFormDialogFWMail::TFormDialogFWMail(QWidget* owner, TKSQLConnection& session)
    : TKForm(owner), FSession(session), FZprava(&session), FAdresati(&session), FHlavicka(new QWidget(this)),
      FMemo(new QPlainTextEdit(this)),
      FPanelHtml(new QPushButton(QStringLiteral("Zobrazit text zásilky ve formátu HTML"), this)), FObsah(new QWidget(this)),
      FPrilohy(new TKPrilohy(session, this)), FMenu(new QMenu(this))
{
    setWindowTitle(QStringLiteral("Náhled na přeposlaný mail"));
    // The window deletes itself when closed, so it has to be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(500, 420);
    setMaximumSize(850, 770);
    auto* hlavni = new QVBoxLayout(this);
    // Four rows of 24 plus 8 make 104. The header has no layout of its own, so the height has to
    // be reserved here, and resizeEvent positions the fields.
    FHlavicka->setMinimumHeight(4 * VyskaRadkuHlavicky + 8);
    hlavni->addWidget(FHlavicka);
    PridejPole(FHlavicka, "EdOd", QStringLiteral("Od:"));
    PridejPole(FHlavicka, "EdVec", QStringLiteral("Věc:"));
    PridejPole(FHlavicka, "EdKomu", QStringLiteral("Komu:"));
    PridejPole(FHlavicka, "EdKopie", QStringLiteral("V kopii:"));
    PridejPole(FHlavicka, "EdSlepa", QStringLiteral("Slepá kopie:"));
    PridejPole(FHlavicka, "EdPriorita", QStringLiteral("Priorita:"));
    PridejPole(FHlavicka, "EdDatum", QStringLiteral("Datum odeslání:"));
    auto* delic = new QSplitter(Qt::Vertical, this);
    auto* obsah = new QVBoxLayout(FObsah);
    obsah->setContentsMargins(0, 0, 0, 0);
    FPanelHtml->setObjectName(QStringLiteral("PanelHtml"));
    FPanelHtml->hide();
    // Permits HTML for this showing and draws the body again, which now takes the HTML branch. The
    // next Execute reads the user's preference afresh.
    connect(FPanelHtml, &QPushButton::clicked, this, [this] {
        FHtmlPovoleno = true;
        FPanelHtml->hide();
        ZobrazTelo();
    });
    obsah->addWidget(FPanelHtml);
    FMemo->setReadOnly(true);
    obsah->addWidget(FMemo, 1);
    delic->addWidget(FObsah);
    FPrilohy->NastavSloupce();
    FPrilohy->OnShowForwardAttach = [this](GMimeObject* part) { ZobrazPreposlanyMail(this, FSession, part); };
    delic->addWidget(FPrilohy);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    hlavni->addWidget(delic, 1);
    // Both menu commands catch their exceptions here, because one must not travel out through Qt's
    // event handling.
    QAction* tisk = FMenu->addAction(QStringLiteral("Tisk"), this, [this] {
        try {
            Tiskni();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("Tisk"));
        }
    });
    tisk->setToolTip(QStringLiteral("Vytisknout náhled na přeposlaný mail"));
    QAction* ulozit = FMenu->addAction(QStringLiteral("Uložit jako..."), this, [this] {
        try {
            UlozJako();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("UlozJako"));
        }
    });
    ulozit->setToolTip(QStringLiteral("Uložit přeposlaný mail jako EML soubor"));
    resize(640, 520);
}

TFormDialogFWMail::~TFormDialogFWMail()
{
    // A preview that was never registered, because its filling failed, isn't found and nothing is
    // erased.
    auto& nahledy = OtevreneNahledy();
    nahledy.erase(std::remove(nahledy.begin(), nahledy.end(), this), nahledy.end());
}

QLineEdit* TFormDialogFWMail::PridejPole(QWidget* rodic, const char* jmeno, const QString& popisek)
{
    auto* pole = new QLineEdit(rodic);
    pole->setObjectName(QLatin1String(jmeno));
    pole->setReadOnly(true);
    auto* text = new QLabel(popisek, rodic);
    // The caption's name swaps the two-letter prefix: EdOd gets LbOd. resizeEvent finds captions
    // by this rule, so field names need a prefix of exactly two characters.
    text->setObjectName(QStringLiteral("Lb") + QLatin1String(jmeno).mid(2));
    text->setBuddy(pole);
    return pole;
}

// Gives null for an unknown name, and the callers use the result unchecked, so the names they pass
// must match those created in the constructor.
QLineEdit* TFormDialogFWMail::Pole(const char* jmeno) const
{
    return FHlavicka->findChild<QLineEdit*>(QLatin1String(jmeno));
}

void TFormDialogFWMail::resizeEvent(QResizeEvent* e)
{
    TKForm::resizeEvent(e);
    const int sirka = FHlavicka->width();
    // The 179 is the left caption 70, the middle gap 99 and the right margin 10; the rest is split
    // between two columns. A header 619 wide gives w = 220: the left fields span 70 to 290, the
    // right ones 389 to 609.
    const int w = (sirka - 179) / 2;
    auto umisti = [this](const char* jmeno, int xPopisku, int x, int y, int sirkaPole) {
        QLineEdit* pole = Pole(jmeno);
        auto* popisek = FHlavicka->findChild<QLabel*>(QStringLiteral("Lb") + QLatin1String(jmeno).mid(2));
        popisek->setGeometry(xPopisku, y + 3, x - xPopisku, 18);
        pole->setGeometry(x, y, sirkaPole, 21);
    };
    const int xLeva = 70;
    umisti("EdOd", 4, xLeva, 0, w);
    umisti("EdKomu", 4, xLeva, VyskaRadkuHlavicky, w);
    umisti("EdPriorita", 4, xLeva, 2 * VyskaRadkuHlavicky, w);
    umisti("EdVec", 4, xLeva, 3 * VyskaRadkuHlavicky, sirka - xLeva - 10);
    const int pravyOkraj = xLeva + w;
    const int xPrava = sirka - 10 - w;
    umisti("EdKopie", pravyOkraj + 22, xPrava, 0, w);
    umisti("EdSlepa", pravyOkraj + 22, xPrava, VyskaRadkuHlavicky, w);
    // The date's caption may be wider than the space its layout leaves.
    const int xDatum = std::max(pravyOkraj + 110, pravyOkraj + 26 + FHlavicka->findChild<QLabel*>(QStringLiteral("LbDatum"))->sizeHint().width());
    umisti("EdDatum", pravyOkraj + 22, xDatum, 2 * VyskaRadkuHlavicky, sirka - 10 - xDatum);
}

void TFormDialogFWMail::contextMenuEvent(QContextMenuEvent* e)
{
    FMenu->exec(e->globalPos());
}

QByteArray TFormDialogFWMail::TextPartu(GMimeObject* part)
{
    return TKMimeMess::ObsahPartu(part);
}

// Needs a decoded message. Without a Message-Id the date, sender and subject are joined and cut to
// 64 characters: a date of 31 characters leaves 33 for the other two, so messages that differ only
// after that count as the same.
QString TFormDialogFWMail::Identita(TKMimeMess& zprava)
{
    const QString id = zprava.DejHlavickuZpravy("Message-Id");
    if (!id.isEmpty())
        return id;
    return (zprava.DejHlavickuZpravy("Date") + Odesilatel(zprava.Zprava()) + zprava.DejHlavickuZpravy("Subject"))
        .left(64);
}

// Takes the recipient from the first Received line that contains " for ". For "Received: by mx for
// <abc>; ..." it returns abc. That line decides even when it has no angle brackets; the result is
// then empty and later lines aren't tried.
QString TFormDialogFWMail::AdresaDoruceni(const QStringList& hlavicka)
{
    // Folded header lines belong to the line before.
    QStringList radky;
    for (const QString& radek : hlavicka) {
        // Joining with a single space also matters for the search below: a continuation line that
        // begins with a tab and "for" still yields " for " with both spaces.
        if (!radky.isEmpty() && (radek.startsWith(u' ') || radek.startsWith(u'\t')))
            radky.last() += u' ' + radek.trimmed();
        else
            radky << radek;
    }
    for (const QString& radek : radky) {
        const QString text = radek.trimmed();
        if (!text.toUpper().startsWith(QLatin1String("RECEIVED:")))
            continue;
        const int pro = static_cast<int>(text.indexOf(QLatin1String(" for ")));
        if (pro < 0)
            continue;
        const QString zbytek = text.mid(pro + 5);
        const int od = static_cast<int>(zbytek.indexOf(u'<'));
        const int po = static_cast<int>(zbytek.indexOf(u'>'));
        return od >= 0 && po > od ? zbytek.mid(od + 1, po - od - 1) : QString();
    }
    return {};
}

// Turns the header's scale around: 1 becomes 5, 3 stays 3 and 5 becomes 1. Anything but a single
// digit from 1 to 5, such as "high" or "3 (Normal)", gives an empty key.
QString TFormDialogFWMail::KlicPriority(const QString& hodnota)
{
    const QString text = hodnota.trimmed();
    if (text.size() != 1 || text.at(0) < u'1' || text.at(0) > u'5')
        return {};
    return QString::number(6 - text.toInt());
}

TFormDialogFWMail* TFormDialogFWMail::Otevreny(const QString& identita)
{
    for (TFormDialogFWMail* nahled : OtevreneNahledy())
        if (nahled->FIdentita == identita)
            return nahled;
    return nullptr;
}

// Empty input is stored but not decoded, and Execute then refuses to show the window.
void TFormDialogFWMail::Nacti(const QByteArray& surova)
{
    FZprava.Clear();
    FZprava.SetText(surova);
    if (!surova.isEmpty()) {
        FZprava.DecodeMessage();
        FIdentita = Identita(FZprava);
    }
}

// Returns false on every path, so the result doesn't say whether the preview appeared. An
// exception while filling is reported, and the window is then neither registered nor shown.
bool TFormDialogFWMail::Execute(bool modalne)
{
    if (FZprava.Text().isEmpty()) {
        if (TKBaseUser* uzivatel = FSession.UserLumra())
            uzivatel->MsgWarning(QStringLiteral("Není určen mail. Dialog nebude zobrazen."), QString(), 0, kve_0,
                                 QString());
        return false;
    }
    try {
        // Nacti has usually decoded the message already; this covers text that was set without
        // decoding.
        if (!FZprava.Zprava())
            FZprava.DecodeMessage();
        Pole("EdOd")->setText(Odesilatel(FZprava.Zprava()));
        Pole("EdVec")->setText(FZprava.DejHlavickuZpravy("Subject"));
        Pole("EdDatum")->setText(FZprava.DejHlavickuZpravy("Date"));
        QString priorita = FZprava.DejHlavickuZpravy("X-Priority");
        if (priorita.isEmpty())
            priorita = FZprava.DejHlavickuZpravy("Priority");
        // A priority without a valid key leaves the field blank. FPriorita keeps the text for the
        // printout.
        const QString klic = KlicPriority(priorita);
        FPriorita = klic.isEmpty() ? QString() : TextKliceCiselniku(FSession, QStringLiteral("PRIORITA5"), klic);
        Pole("EdPriorita")->setText(FPriorita);
        auto* uzivatel = dynamic_cast<TKUserLumra*>(FSession.UserLumra());
        // HTML is drawn at once only when the stored preference is "A". A missing entry reads as
        // "V", and a user of another type has no preference, so both start with HTML withheld.
        FHtmlPovoleno = uzivatel && uzivatel->Preference()
                        && uzivatel->Preference()->ReadString(QStringLiteral("PROB"), QStringLiteral("HTML_VIEW"),
                                                              QStringLiteral("V"))
                               == QLatin1String("A");
        // The analysis precedes ZobrazTelo, which reads the body and its type from the same
        // message object.
        FZprava.AnalyzujZpravu();
        ZobrazTelo();
        NaplnAdresaty();
        // Long values show their beginning.
        for (QLineEdit* pole : FHlavicka->findChildren<QLineEdit*>())
            pole->setCursorPosition(0);
        FPrilohy->SetZasilkaSynapse(&FZprava);
        // The search keeps a repeated Execute from registering the window twice. Registering
        // before showing lets Otevreny find it during a modal run as well.
        if (std::find(OtevreneNahledy().begin(), OtevreneNahledy().end(), this) == OtevreneNahledy().end())
            OtevreneNahledy().push_back(this);
        // The window may be gone once the modal run ends, because it deletes itself on close, so
        // no member is touched after this.
        if (modalne)
            TKModalRunner::Current().Spust(*this);
        else
            show();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Execute"));
    }
    return false;
}

void TFormDialogFWMail::NaplnAdresaty()
{
    FAdresati.Clear();
    FAdresati.PridejAdresy(AdresyHlavicky(FZprava.Zprava(), GMIME_ADDRESS_TYPE_TO), k_dkOrig, QStringLiteral("E"));
    FAdresati.PridejAdresy(AdresyHlavicky(FZprava.Zprava(), GMIME_ADDRESS_TYPE_CC), k_dkCopy, QStringLiteral("E"));
    const QString doruceni = AdresaDoruceni(FZprava.DejHlavicku());
    // A delivery address found in neither To nor Copy must have come by blind copy, so it is
    // listed there. With To A, Copy B and delivery for C, the blind field shows C; letter case is
    // ignored. An empty delivery address counts as known and adds nothing.
    bool znama = doruceni.isEmpty();
    for (int i = 0; !znama && i < FAdresati.Count(); ++i)
        znama = FAdresati.Item(i).Adresa.compare(doruceni, Qt::CaseInsensitive) == 0;
    if (!znama)
        FAdresati.PridejAdresy({doruceni}, k_dkSlepa, QStringLiteral("E"));
    const std::pair<const char*, TDruhKopieZasilky> pole[] = {{"EdKomu", k_dkOrig}, {"EdKopie", k_dkCopy}, {"EdSlepa", k_dkSlepa}};
    for (const auto& [jmeno, druh] : pole) {
        QStringList adresy;
        FAdresati.DejAdresy(adresy, druh, QStringLiteral("E"));
        Pole(jmeno)->setText(adresy.join(QStringLiteral("; ")));
    }
}

// The type picks one view: H the HTML editor, R the rich text widget, T the plain memo, and none
// an empty memo. P is set only in this method and means HTML that is withheld, with its plain
// alternative in the memo and the button above it.
void TFormDialogFWMail::ZobrazTelo()
{
    QChar typ = FZprava.Telo() ? FZprava.TypTela() : QChar();
    // This check comes before P is assigned, so a P reported by the message itself is also
    // announced as irregular and handled as plain text.
    if (!typ.isNull() && typ != u'H' && typ != u'R' && typ != u'T') {
        if (TKBaseUser* uzivatel = FSession.UserLumra())
            uzivatel->MsgWarning(QStringLiteral("Formát textu \"%1\" je neregulerní. Použijí se metody pro prostý text").arg(typ),
                                 QString(), 0, kve_0, QString());
        typ = u'T';
    }
    if (typ == u'H' && !FHtmlPovoleno)
        typ = u'P';
    FPanelHtml->setVisible(typ == u'P');
    if (typ == u'H') {
        // The editor is created on the first HTML body and then kept, so a preview that shows no
        // HTML never builds one.
        if (!FHtml) {
            FHtml = new TLumraHTMLEditor(FObsah);
            FHtml->SetDocumentMode(3);
            FObsah->layout()->addWidget(FHtml);
        }
        FZprava.DekodujTelo(true);
        if (FZprava.Related()) {
            // Pictures go to the private folder of opened attachments.
            FZprava.PripravHtml(TKCustomPrilohy::SlozkaOtevrenych(), QStringLiteral("FwdMail"));
            const QString html = FZprava.HtmlText();
            // HtmlText can give either a file address or the markup itself, and each needs a
            // different call to load it.
            if (html.startsWith(QLatin1String("file://")))
                FHtml->setSource(QUrl(html));
            else
                FHtml->setHtml(html);
        } else {
            FHtml->setHtml(FZprava.TextTela());
        }
    } else if (typ == u'P') {
        FZprava.DekodujAlternativu(true);
        // An HTML mail without a plain alternative leaves the memo empty, with just the button to
        // press.
        FMemo->setPlainText(FZprava.Alternativa() ? FZprava.TextAlternativy() : QString());
    } else if (typ == u'R') {
        if (!FRichText) {
            FRichText = new QTextEdit(FObsah);
            FRichText->setReadOnly(true);
            FObsah->layout()->addWidget(FRichText);
        }
        FZprava.DekodujTelo(true);
        FRichText->setPlainText(FZprava.TextTela());
    } else if (typ == u'T') {
        FZprava.DekodujTelo(true);
        FMemo->setPlainText(FZprava.TextTela());
    } else {
        FMemo->clear();
    }
    // The memo always exists, but the other two views may not have been created yet, hence the
    // null tests. The conditions exclude each other, so one view is visible at a time.
    FMemo->setVisible(typ.isNull() || typ == u'P' || typ == u'T');
    if (FHtml)
        FHtml->setVisible(typ == u'H');
    if (FRichText)
        FRichText->setVisible(typ == u'R');
}

// Reads the header values back from the fields, so Execute has to have filled them first.
QStringList TFormDialogFWMail::RadkyTisku() const
{
    QStringList radky = {QStringLiteral("NÁHLED NA PŘEPOSLANÝ MAIL"), QString(),
                         QStringLiteral("Od: ") + Pole("EdOd")->text()};
    const std::pair<TDruhKopieZasilky, const char*> druhy[] = {
        {k_dkOrig, "Komu: "}, {k_dkCopy, "V kopii: "}, {k_dkSlepa, "Slepá: "}};
    for (const auto& [druh, nadpis] : druhy) {
        QStringList adresy;
        FAdresati.DejAdresy(adresy, druh, QStringLiteral("E"));
        // A kind without addresses gets no heading: a mail with only To addresses prints a blank
        // line, "Komu: " and one address per line, then goes on to the subject.
        if (adresy.isEmpty())
            continue;
        radky << QString() << QString::fromUtf8(nadpis);
        radky << adresy;
    }
    radky << QString() << QStringLiteral("Věc: ") + Pole("EdVec")->text()
          << QStringLiteral("Datum odeslání: ") + Pole("EdDatum")->text() << QStringLiteral("Priorita: ") + FPriorita
          << QString(66, u'-');
    radky << FMemo->toPlainText().split(u'\n');
    return radky;
}

void TFormDialogFWMail::Tiskni()
{
    TiskniRadkyTextu(FTiskarna, QFontDatabase::systemFont(QFontDatabase::FixedFont), RadkyTisku());
    // Reached only when printing didn't throw; otherwise the menu handler reports the error
    // instead of this message.
    if (TKBaseUser* uzivatel = FSession.UserLumra())
        uzivatel->MsgInfo(QStringLiteral("Text byl odeslán na tiskárnu"), QString(), 0, 0, kve_0, QString());
}

void TFormDialogFWMail::UlozJako()
{
    QFileDialog dialog(this, QStringLiteral("Uložit přeposlaný mail jako..."));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("E-mail (*.EML *.eml)")});
    if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.selectedFiles().isEmpty())
        return;
    QString cesta = dialog.selectedFiles().constFirst();
    // The extension is added only to a name without a dot: "zprava" becomes "zprava.eml", while
    // "zprava.txt" is kept.
    if (!QFileInfo(cesta).fileName().contains(u'.'))
        cesta += QStringLiteral(".eml");
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // existing file as it was. The bytes written are the raw message, not the displayed text.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(FZprava.Text()) != FZprava.Text().size() || !soubor.commit())
        throw std::runtime_error(QStringLiteral("Soubor %1 nelze zapsat.").arg(cesta).toStdString());
}

void ZobrazPreposlanyMail(QWidget* vlastnik, TKSQLConnection& session, GMimeObject* part)
{
    try {
        const QByteArray surova = TFormDialogFWMail::TextPartu(part);
        // Decoded only to learn the identity before a window is built; a new preview decodes the
        // bytes again in Nacti.
        TKMimeMess docasna(&session);
        docasna.SetText(surova);
        docasna.DecodeMessage();
        if (TFormDialogFWMail* otevreny = TFormDialogFWMail::Otevreny(TFormDialogFWMail::Identita(docasna))) {
            otevreny->show();
            otevreny->raise();
            otevreny->activateWindow();
            return;
        }
        auto* nahled = new TFormDialogFWMail(vlastnik, session);
        // No pointer is kept, because the preview frees itself on close. Execute(false) returns as
        // soon as the window is shown.
        nahled->Nacti(surova);
        nahled->Execute(false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazPreposlanyMail"));
    }
}
