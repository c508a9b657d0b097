/*
 * Lists a bank's exchange rates in a grid and writes the added and edited rows back to TKURZY.
 * Nacti fills the grid and asks the server whether the user may change rates; the row's ID and a
 * changed flag travel in item data on the currency cell. Edits set that flag through itemChanged,
 * Uloz writes the flagged rows through UlozRadek, and a full save ends with a new read that clears
 * the flags. FNacitani marks the times when the code itself fills cells, so that those do not
 * count as edits.
 */
#include "app/shell/catalogue/FramKurzMeny.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the grid's columns: the header labels and both value arrays are laid out by
// it, and PocetSloupcu, being last, gives their size.
enum TSloupecKurzu { skMena, skDatum, skKurs, skJednotka, PocetSloupcu };
const QString FormatData = QStringLiteral("dd.MM.yyyy");
// Kept on the currency cell: the row's ID (empty for a new row) and whether it changed.
constexpr int RoleId = Qt::UserRole;
constexpr int RoleZmenyKurzu = Qt::UserRole + 1;

const QString Odmitnuti = QStringLiteral("Kurzovní lístek smí měnit jen administrátor uživatelů.");

// The rates of a bank; the central bank's include those stored without one.
QString SelectKurzu(bool centralni, bool sId)
{
    // Four cases in one condition: a central bank with an ID gets its own rates and those with
    // NULL, one without an ID gets the NULL rates and a statement without the Banka parameter, and
    // another bank gets the rates under its ID.
    QString podminka = QStringLiteral("ID_BANKY_KURZY = :<Banka");
    if (centralni)
        podminka = sId ? QStringLiteral("ID_BANKY_KURZY IS NULL OR ") + podminka : QStringLiteral("ID_BANKY_KURZY IS NULL");
    return QStringLiteral("SELECT ID_KURZY, MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY FROM TKURZY WHERE ")
        + podminka + QStringLiteral(" ORDER BY MENA_KURZY, DAT_KURZY DESC");
}

// A rate as the server takes it ("." decimals); empty when it is no positive number.
QString KladneCislo(const QString& text)
{
    // For example " 25,30 " becomes "25.30", while "1 000,5", "abc" and "0" give an empty string.
    // The text is returned rather than the double, so the digits reach the server as typed and are
    // rounded there by the CAST to NUMERIC(18,6).
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && d > 0 ? t : QString();
}

} // namespace

TFrameKurzMeny::TFrameKurzMeny(QWidget* parent)
    : QWidget(parent)
    , FMrizka(new QTableWidget(0, PocetSloupcu, this))
    , FBtnPridat(new QPushButton(QStringLiteral("Přidat kurz"), this))
    , FBtnUlozit(new QPushButton(QStringLiteral("Uložit"), this))
{
    setObjectName(QStringLiteral("FrameKurzMeny"));
    FMrizka->setObjectName(QStringLiteral("GridKurzy"));
    FMrizka->setHorizontalHeaderLabels(
        {QStringLiteral("Měna"), QStringLiteral("Platí od"), QStringLiteral("Kurz"), QStringLiteral("Jednotka")});
    FMrizka->horizontalHeader()->setStretchLastSection(true);
    FMrizka->verticalHeader()->hide();
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnPridat);
    tlacitka->addWidget(FBtnUlozit);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(FMrizka, 1);
    sloupec->addLayout(tlacitka);
    // itemChanged comes for changes made by code as well as by the user, which is why OznacZmenu
    // checks FNacitani.
    connect(FMrizka, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* bunka) { OznacZmenu(bunka->row()); });
    connect(FBtnPridat, &QPushButton::clicked, this, &TFrameKurzMeny::PridejRadek);
    connect(FBtnUlozit, &QPushButton::clicked, this, [this] { Uloz(); });
    resize(420, 360);
}

// Before a connection the bank is just remembered for the first read. On a connected frame the
// grid is read again at once and unsaved rows are lost, so ask MaNeulozeneZmeny first.
void TFrameKurzMeny::SetBanka(const QString& idBanky, bool centralni)
{
    FIdBanky = idBanky;
    FCentralni = centralni;
    if (FSession)
        Nacti();
}

void TFrameKurzMeny::Pripojit(TKSQLConnection& session)
{
    FSession = &session;
    Nacti();
}

void TFrameKurzMeny::Odpojit()
{
    FSession = nullptr;
    // Unsaved rows go with the others, without a question.
    FMrizka->setRowCount(0);
}

void TFrameKurzMeny::Nacti()
{
    // Must be set before the first cell is filled, or each row read would be flagged as changed
    // and written back by the next save.
    FNacitani = true;
    FMrizka->setRowCount(0);
    try {
        FLzeMenit = FSession->DejSQLBool(QStringLiteral("SET :Result = Je_Admin_Uziv()"));
        TKSQLArgs banka;
        // The argument is passed under the same condition that SelectKurzu gets as sId, so the
        // central bank's statement and its arguments agree.
        if (!FIdBanky.isEmpty())
            banka.push_back(SQLArgId(QStringLiteral("Banka"), FIdBanky));
        TKCteni cteni(FSession, SelectKurzu(FCentralni, !FIdBanky.isEmpty()), banka);
        TSQLQuovaDataSet& data = cteni.Data();
        for (; !data.Eof(); data.Next()) {
            const int r = FMrizka->rowCount();
            FMrizka->insertRow(r);
            const QString hodnoty[PocetSloupcu] = {
                data.FieldByName(QStringLiteral("MENA_KURZY"))->AsString(),
                data.FieldByName(QStringLiteral("DAT_KURZY"))->AsDateTime().date().toString(FormatData),
                data.FieldByName(QStringLiteral("KURS_KURZY"))->AsString(),
                data.FieldByName(QStringLiteral("JEDN_KURZY"))->AsString()};
            for (int s = 0; s < PocetSloupcu; ++s) {
                auto* bunka = new QTableWidgetItem(hodnoty[s]);
                // Currency and day are the rate's key: an existing rate changes its value only.
                if (!FLzeMenit || s == skMena || s == skDatum)
                    bunka->setFlags(bunka->flags() & ~Qt::ItemIsEditable);
                FMrizka->setItem(r, s, bunka);
            }
            // This ID makes UlozRadek update the row; a row without it is inserted.
            FMrizka->item(r, skMena)->setData(RoleId, data.FieldByName(QStringLiteral("ID_KURZY"))->AsString());
        }
    } catch (std::exception& e) {
        Chyba(QString::fromUtf8(e.what()));
    }
    // Stands after the catch so that a failed read also ends the filling state; otherwise later
    // edits would go unnoticed.
    FNacitani = false;
    FBtnPridat->setEnabled(FLzeMenit);
    FBtnUlozit->setEnabled(FLzeMenit);
}

void TFrameKurzMeny::OznacZmenu(int radek)
{
    // Setting the role raises itemChanged again and so calls this method once more. That second
    // call stores an equal value, which QTableWidgetItem ignores, and the recursion ends.
    if (!FNacitani)
        if (QTableWidgetItem* mena = FMrizka->item(radek, skMena))
            mena->setData(RoleZmenyKurzu, true);
}

bool TFrameKurzMeny::MaNeulozeneZmeny() const
{
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (const QTableWidgetItem* mena = FMrizka->item(r, skMena); mena && mena->data(RoleZmenyKurzu).toBool())
            return true;
    return false;
}

// The new row has no ID and keeps all its cells editable, currency and day included, until a save
// and the read after it turn it into an existing rate.
void TFrameKurzMeny::PridejRadek()
{
    if (!FLzeMenit) {
        Chyba(Odmitnuti);
        return;
    }
    FNacitani = true;
    const int r = FMrizka->rowCount();
    FMrizka->insertRow(r);
    const QString hodnoty[PocetSloupcu] = {QString(), QDate::currentDate().toString(FormatData), QString(),
                                           QStringLiteral("1")};
    for (int s = 0; s < PocetSloupcu; ++s)
        FMrizka->setItem(r, s, new QTableWidgetItem(hodnoty[s]));
    // Flagged by hand because FNacitani mutes OznacZmenu here. An untouched new row therefore
    // counts as unsaved, and Uloz stops at it for its missing currency.
    FMrizka->item(r, skMena)->setData(RoleZmenyKurzu, true);
    FNacitani = false;
    FMrizka->setCurrentCell(r, skMena);
}

// Writes the flagged rows from the top and stops at the first that fails. The grid is then not
// read again, so what the user typed stays there to be corrected.
bool TFrameKurzMeny::Uloz()
{
    if (!FSession)
        return false;
    if (!FLzeMenit) {
        Chyba(Odmitnuti);
        return false;
    }
    for (int r = 0; r < FMrizka->rowCount(); ++r)
        if (FMrizka->item(r, skMena)->data(RoleZmenyKurzu).toBool() && !UlozRadek(r)) {
            FMrizka->setCurrentCell(r, skKurs);
            return false;
        }
    // Gives the inserted rows their IDs, locks their currency and day, and clears the flags.
    Nacti();
    return true;
}

// Checks all values before the server is called and reports the first wrong one. Typed as "eur",
// "01.02.2024", "27,5" and "100", a row is sent as EUR, 1 February 2024, "27.5" and 100.
bool TFrameKurzMeny::UlozRadek(int radek)
{
    const auto text = [&](int s) { return FMrizka->item(radek, s)->text().trimmed(); };
    const QString mena = text(skMena).toUpper();
    const QDate datum = QDate::fromString(text(skDatum), FormatData);
    const QString kurs = KladneCislo(text(skKurs));
    bool jednotkaOk = false;
    // toInt gives 0 for text that is no whole number, such as "1,5"; the flag and the test for a
    // positive value both refuse it.
    const int jednotka = text(skJednotka).toInt(&jednotkaOk);
    if (!QRegularExpression(QStringLiteral("^[A-Z]{3}$")).match(mena).hasMatch()) {
        Chyba(QStringLiteral("Kód měny \"%1\" není platný (tři písmena, např. EUR).").arg(text(skMena)));
        return false;
    }
    if (!datum.isValid()) {
        Chyba(QStringLiteral("Datum \"%1\" není platné (DD.MM.RRRR).").arg(text(skDatum)));
        return false;
    }
    if (kurs.isEmpty() || !jednotkaOk || jednotka <= 0) {
        Chyba(QStringLiteral("Kurz i jednotka měny %1 musí být kladná čísla.").arg(mena));
        return false;
    }
    const QString id = FMrizka->item(radek, skMena)->data(RoleId).toString();
    // The rate and the unit are common to both statements; each branch adds its own arguments to a
    // copy.
    const TKSQLArgs args = {SQLArgText(QStringLiteral("Kurs"), kurs), SQLArgInt(QStringLiteral("Jedn"), jednotka)};
    try {
        if (id.isEmpty()) {
            TKSQLArgs nove = args;
            nove.push_back(SQLArgText(QStringLiteral("Mena"), mena));
            nove.push_back(SQLArgDate(QStringLiteral("Datum"), datum));
            // The central bank's own rates are kept without a bank.
            if (!FCentralni)
                nove.push_back(SQLArgId(QStringLiteral("Banka"), FIdBanky));
            // The last value has to follow the condition above: NULL when no Banka argument was
            // added, the parameter when it was.
            FSession->ProvedSQL(QStringLiteral("INSERT INTO TKURZY (MENA_KURZY, DAT_KURZY, KURS_KURZY, JEDN_KURZY, "
                                               "ID_BANKY_KURZY) VALUES (:<Mena, :<Datum, "
                                               "CAST(:<Kurs AS NUMERIC(18,6)), :<Jedn, ")
                                    + (FCentralni ? QStringLiteral("NULL)") : QStringLiteral(":<Banka)")),
                                nove);
            return true;
        }
        TKSQLArgs zmena = args;
        zmena.push_back(SQLArgId(QStringLiteral("Id"), id));
        // Currency and day are not sent, as their cells are locked for an existing rate. An update
        // that reaches no row raises no exception, so a count of 0 is reported as a refusal.
        if (FSession->ProvedSQL(QStringLiteral("UPDATE TKURZY SET KURS_KURZY = CAST(:<Kurs AS NUMERIC(18,6)), "
                                               "JEDN_KURZY = :<Jedn WHERE ID_KURZY = :<Id"),
                                zmena)
            == 0) {
            Chyba(Odmitnuti);
            return false;
        }
    } catch (std::exception& e) {
        Chyba(QStringLiteral("Kurz měny %1 k %2 nelze uložit: %3")
                  .arg(mena, datum.toString(FormatData), QString::fromUtf8(e.what())));
        return false;
    }
    return true;
}

void TFrameKurzMeny::Chyba(const QString& text) const
{
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}
