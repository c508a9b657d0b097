// The contact viewer's template for sending issued invoices: the label
// naming it and the choice of a mail or outgoing-letter template.
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/model/KDotazyZalozekKontaktu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QFormLayout>
#include <QLabel>

namespace {

// The angle brackets are part of the text and the label shows rich text, so this must be escaped
// before display or it would be read as a tag.
const QString BezSablony = QStringLiteral("<šablona neurčena>");

} // namespace

void TFmViewKontakt::VytvorSablonuOdesFakt()
{
    FKLblSablOdesFaktVyd = new QLabel(BezSablony.toHtmlEscaped(), FTabShDalsi);
    FKLblSablOdesFaktVyd->setObjectName(QStringLiteral("KLblSablOdesFaktVyd"));
    FKLblSablOdesFaktVyd->setToolTip(QStringLiteral("Šablona pro mail/dopis k odeslání vydané faktury"));
    FKLblSablOdesFaktVyd->setTextFormat(Qt::RichText);
    // QLabel leaves links unopened by default and emits this signal, so the anchor's target is
    // only a marker that a click happened.
    connect(FKLblSablOdesFaktVyd, &QLabel::linkActivated, this, [this] { KLblSablOdesFaktVydClick(); });
    if (auto* dalsi = qobject_cast<QFormLayout*>(FTabShDalsi->layout()))
        dalsi->addRow(QStringLiteral("Šablona odeslání faktury"), FKLblSablOdesFaktVyd);
}

const QString& TFmViewKontakt::SablonaOdesFakt() const
{
    return FTextSablonyOdesFakt;
}

// The plain text is kept apart from the label's HTML, so SablonaOdesFakt returns it without markup
// or escapes. With odkaz false the label has no anchor, and a click cannot start the choice of a
// template.
void TFmViewKontakt::NastavSablonuOdesFakt(const QString& text, bool odkaz)
{
    FTextSablonyOdesFakt = text;
    FKLblSablOdesFaktVyd->setText(odkaz ? QStringLiteral("<a href=\"sablona\">%1</a>").arg(text.toHtmlEscaped())
                                        : text.toHtmlEscaped());
}

// The reload after the contact's own save reads the label again only when
// the save changed the template field (a unit without its own template
// shows its organisation's, which is always read).
void TFmViewKontakt::NactiSablonuOdesFakt(bool zRadku)
{
    const QString id = Hodnota("ID_OBJCT");
    const QString vlastni = Hodnota("ID_SABLO_ODES_FAKT_SUBJC");
    // The key joins contact and template: contact 15 with template 7 gives "15|7", without one
    // "15|". A unit lacking its own template gets an empty key, which the test below never accepts
    // as a match.
    const QString klic = FDruh == DruhJednotka && vlastni.isEmpty() ? QString() : id + u'|' + vlastni;
    if (FObnovaPoUlozeni && !klic.isEmpty() && klic == FKlicSablonyOdesFakt)
        return;
    // The key is dropped before any reading and set again only after success, so a failed read is
    // tried again by the next reload.
    FKlicSablonyOdesFakt.clear();
    // The comparison relies on the order of the kinds: those after DruhJednotka get plain text
    // with no link.
    if (id.isEmpty() || FDruh > DruhJednotka) {
        NastavSablonuOdesFakt(BezSablony, false);
        return;
    }
    // Without a template of its own only a unit has one, its organisation's.
    if (zRadku && vlastni.isEmpty() && FDruh != DruhJednotka) {
        NastavSablonuOdesFakt(BezSablony, true);
        FKlicSablonyOdesFakt = klic;
        return;
    }
    // With zRadku false this is reached even when the row names no template, because the row may
    // be older than the database.
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        TKCteni cteni(&session, KDotazyZalozekKontaktu::SqlSablonyOdesFakt(), {SQLArgId(QStringLiteral("Id"), id)});
        TDataSet& data = cteni.Data();
        // An empty result still becomes a link, so that a first template can be chosen from it.
        // Otherwise the text is the first field, an arrow and the name of the class given by the
        // second.
        NastavSablonuOdesFakt(data.Eof() ? BezSablony
                                         : data.Fields()[0]->AsString() + QStringLiteral(" => ")
                                               + session.DejNazevTridy(data.Fields()[1]->AsString(), 1),
                              true);
        FKlicSablonyOdesFakt = klic;
    } catch (std::exception& e) {
        NastavSablonuOdesFakt(BezSablony, true);
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
    }
}

// Returns true only after the chosen template was written. A missing contact, an empty offer, a
// cancelled dialog and an exception all give false.
bool TFmViewKontakt::KLblSablOdesFaktVydClick()
{
    const QString id = Hodnota("ID_OBJCT");
    if (id.isEmpty())
        return false;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // The contact's default e-mail decides what is offered: without one "-" goes to the query
        // in place of the mail class, and the texts speak of letters only.
        const bool mail = !session.DejDfltElAdr(QString(), id, QStringLiteral("E")).isEmpty();
        QStringList polozky;
        TKCteni cteni(&session, KDotazyZalozekKontaktu::SqlSablonOdesFakt(),
                      {SQLArgText(QStringLiteral("TridaMailu"), mail ? QStringLiteral("OBKOEM") : QStringLiteral("-"))});
        // Each item is the name, a bar and the id. A bar inside the name would shift that split,
        // so it becomes a slash: name "A|B" with id 12 gives "A/B|12".
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            polozky << data.Fields()[1]->AsString().replace(u'|', u'/') + u'|' + data.Fields()[0]->AsString();
        if (polozky.isEmpty()) {
            TDbZakl::Current().ZpravaInfo(mail ? QStringLiteral("Není žádná šablona mailu ani odchozího dopisu.")
                                               : QStringLiteral("Není žádná šablona odchozího dopisu."));
            return false;
        }
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Šablona pro mail/dopis k odeslání vydané faktury"));
        volba.SetRadioGroupTitle(mail ? QStringLiteral("Šablony mailů a odchozích dopisů")
                                      : QStringLiteral("Šablony odchozích dopisů"));
        volba.SetItems(polozky);
        volba.SetPovinnyVyber(true);
        volba.PozicujNadForm(this);
        // The selected item is written directly as the template's id, so an empty one must stop
        // here as a cancelled dialog does.
        if (!volba.Execute() || volba.SelectedItem().isEmpty())
            return false;
        session.ProvedSQL(KDotazyZalozekKontaktu::SqlZapisSablonyOdesFakt(),
                          {SQLArgId(QStringLiteral("Sablona"), volba.SelectedItem()), SQLArgId(QStringLiteral("Id"), id)});
        // Stored beside the row, which still names the old one.
        NactiSablonuOdesFakt(false);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KLblSablOdesFaktVydClick"));
    }
    return false;
}
