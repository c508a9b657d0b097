/*
 * Shows refused mails in a grid above two read-only memos, and lets them be marked, deleted,
 * released or have their sender assigned. A grid row and an index into FZasilky are the same
 * number, so the vector and the grid have to change together; marks are kept by mail Id in
 * FOznacene. Nacti fills both, and a deletion writes to the database and then goes through Nacti
 * again, while Prijmout corrects its one row in place. After each of these steps ObnovAkce derives
 * the buttons from the list, the current row, the marks and FSpravce.
 */
#include "app/mail/FramSpamy.h"

#include "app/mail/FrmDialogOdesilatel.h"
#include "app/mail/KRamceSpamu.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

// Builds an empty frame and reads nothing; the rows come with Nacti. The session is held by
// reference, so it has to outlive the frame.
TFrameSpamy::TFrameSpamy(QWidget* owner, TKSQLConnection& session, TKBaseUser* uzivatel, bool spravcePosty)
    : QWidget(owner), FSession(session), FUzivatel(uzivatel), FSpravce(spravcePosty)
{
    auto* hlavni = new QVBoxLayout(this);
    auto* akce = new QHBoxLayout;
    // The buttons stand in the order of these calls, and the stretch added after the last one
    // pushes them to the left.
    const auto tlacitko = [&](const QString& titulek, const QString& napoveda) {
        auto* b = new QPushButton(titulek, this);
        b->setToolTip(napoveda);
        akce->addWidget(b);
        return b;
    };
    FBtnOznacit = tlacitko(QStringLiteral("Označit e-mail"), QStringLiteral("Označit e-mail pro smazání"));
    FBtnOznacitVse = tlacitko(QStringLiteral("Označit všechny spamy"), QStringLiteral("Označit všechny odmítnuté "
                                                                                      "zásilky (Ctrl+A)"));
    FBtnOdznacitVse = tlacitko(QStringLiteral("Odznačit všechny spamy"), QStringLiteral("Zrušit všechna označení"));
    FBtnSmazatOznacene = tlacitko(QStringLiteral("Smazat označené spamy"), QStringLiteral("Smazat označené "
                                                                                          "odmítnuté zásilky"));
    FBtnSmazat = tlacitko(QStringLiteral("Smazat spam"), QStringLiteral("Smazat napozicovanou odmítnutou zásilku"));
    FBtnPriradit = tlacitko(QStringLiteral("Přiřadit adresu"), QStringLiteral("Přiřadit adresu odesílatele "
                                                                              "kontaktu"));
    FBtnPrijmout = tlacitko(QStringLiteral("Prijmout"), QStringLiteral("Přijímač zásilku při příštím výběru přijme"));
    akce->addStretch(1);
    hlavni->addLayout(akce);

    auto* delic = new QSplitter(Qt::Vertical, this);
    // Column numbers are used elsewhere: ZobrazZnacku writes the mark to column 0 and Prijmout the
    // state to column 7. A moved column needs those changed, as well as the text list in Nacti.
    FGrid = new QTableWidget(0, 8, delic);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Smazat"), QStringLiteral("Okamžik"), QStringLiteral("Odesílatel"),
        QStringLiteral("Předmět"), QStringLiteral("Typ podmínky"), QStringLiteral("Hodnota podmínky"),
        QStringLiteral("RFC ID"), QStringLiteral("Stav příjmu")});
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setWordWrap(false);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for the whole header, which would otherwise set the subject back to
    // fitting its contents.
    FGrid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    auto* dole = new QWidget(delic);
    auto* dolniRozvrh = new QHBoxLayout(dole);
    dolniRozvrh->setContentsMargins(0, 0, 0, 0);
    FMemoAdresati = new QPlainTextEdit(dole);
    FMemoText = new QPlainTextEdit(dole);
    for (QPlainTextEdit* memo : {FMemoAdresati, FMemoText})
        memo->setReadOnly(true);
    dolniRozvrh->addWidget(FMemoAdresati, 1);
    dolniRozvrh->addWidget(FMemoText, 2);
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 1);
    hlavni->addWidget(delic, 1);

    connect(FBtnOznacit, &QPushButton::clicked, this, &TFrameSpamy::OznacitSpam);
    connect(FBtnOznacitVse, &QPushButton::clicked, this, &TFrameSpamy::OznacitVse);
    connect(FBtnOdznacitVse, &QPushButton::clicked, this, &TFrameSpamy::OdznacitVse);
    connect(FBtnSmazatOznacene, &QPushButton::clicked, this, &TFrameSpamy::SmazatOznacene);
    connect(FBtnSmazat, &QPushButton::clicked, this, &TFrameSpamy::SmazatSpam);
    connect(FBtnPriradit, &QPushButton::clicked, this, &TFrameSpamy::PriraditAdresu);
    connect(FBtnPrijmout, &QPushButton::clicked, this, &TFrameSpamy::Prijmout);
    // Also fires when just the column changes, which merely repeats the refresh.
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] {
        ZobrazRadek();
        ObnovAkce();
    });
    // The first click has already made the row current, so OznacitSpam toggles the row under the
    // mouse.
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int sloupec) {
        if (sloupec == 0)
            OznacitSpam();
    });
    // The shortcut works independently of the button, so it asks for the button's state;
    // OznacitVse does not look at FSpravce itself.
    auto* vse = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] {
        if (FBtnOznacitVse->isEnabled())
            OznacitVse();
    });
    vse->setContext(Qt::WidgetWithChildrenShortcut);
    ObnovAkce();
}

// Reads the list anew and keeps the position by row number, not by mail: after row 1 is deleted,
// the mail that was in row 2 is current.
void TFrameSpamy::Nacti()
{
    const int radek = Aktualni();
    FOznacene.clear();
    try {
        FZasilky = NactiOdmitnuteZasilky(FSession);
    } catch (std::exception& e) {
        // After a failed read the code goes on with an empty list, so the grid shows no rows whose
        // data are gone.
        FZasilky.clear();
        ZpracujVyjimku(e, nullptr, QStringLiteral("Nacti"));
    }
    // FZasilky is already the new list here. Shrinking the grid may move the current cell and so
    // run ZobrazRadek, which indexes the vector by the grid's row.
    FGrid->setRowCount(static_cast<int>(FZasilky.size()));
    for (int i = 0; i < static_cast<int>(FZasilky.size()); ++i) {
        const TKOdmitnutaZasilka& z = FZasilky[size_t(i)];
        const QStringList texty = {QString(), QLocale().toString(z.Okamzik, QLocale::ShortFormat), z.Odesilatel,
            z.Predmet, z.Typ, z.Hodnota, z.RfcId, QString::number(z.StavPrijmu)};
        for (int sloupec = 0; sloupec < texty.size(); ++sloupec)
            FGrid->setItem(i, sloupec, new QTableWidgetItem(texty[sloupec]));
        // Needs the item of column 0, so it comes after the loop that creates the items.
        ZobrazZnacku(i);
    }
    // With four mails left and row 4 remembered, clamp gives 3; with no row remembered, -1 becomes
    // 0. The empty list is handled apart, because clamp needs an upper bound not below the lower
    // one.
    FGrid->setCurrentCell(FZasilky.empty() ? -1 : std::clamp(radek, 0, static_cast<int>(FZasilky.size()) - 1), 0);
    // Called directly, since setting a cell that is already current sends no signal although the
    // row may now hold another mail.
    ZobrazRadek();
    ObnovAkce();
}

int TFrameSpamy::Aktualni() const
{
    // Callers take a negative result as no current row and otherwise index FZasilky with it
    // without a further check.
    return AktualniRadekSpamu(*FGrid, FZasilky.size());
}

void TFrameSpamy::SetAktualni(int radek)
{
    FGrid->setCurrentCell(radek, 0);
}

// Toggles the mark of the current row. FSpravce is tested here because a double click gets here
// without the button.
void TFrameSpamy::OznacitSpam()
{
    const int radek = Aktualni();
    if (radek < 0 || !FSpravce)
        return;
    const qint64 id = FZasilky[size_t(radek)].Id;
    // remove answers false when the Id was not in the set, and then the mail gets marked; a second
    // call finds it and just takes it out.
    if (!FOznacene.remove(id))
        FOznacene.insert(id);
    ZobrazZnacku(radek);
    ObnovAkce();
}

// Adds the mails with state 0 and removes nothing, so a mail in another state that was marked by
// hand keeps its mark.
void TFrameSpamy::OznacitVse()
{
    for (const TKOdmitnutaZasilka& z : FZasilky)
        if (z.StavPrijmu == 0)
            FOznacene.insert(z.Id);
    for (int i = 0; i < static_cast<int>(FZasilky.size()); ++i)
        ZobrazZnacku(i);
    ObnovAkce();
}

void TFrameSpamy::OdznacitVse()
{
    // Cleared before the loop, as ZobrazZnacku reads the set to decide what to draw.
    FOznacene.clear();
    for (int i = 0; i < static_cast<int>(FZasilky.size()); ++i)
        ZobrazZnacku(i);
    ObnovAkce();
}

void TFrameSpamy::SmazatOznacene()
{
    if (FOznacene.isEmpty()) {
        ZpravaSpamu(FUzivatel, QStringLiteral("Nejsou označeny žádné odmítnuté zásilky, není co mazat"));
        return;
    }
    // Any answer but Yes ends here with the marks untouched.
    if (ZpravaSpamu(FUzivatel, QStringLiteral("Opravdu chcete smazat vybrané záznamy o spamech?"), mbYes | mbNo) != mrYes)
        return;
    try {
        SmazOdmitnuteZasilky(FSession, FOznacene);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpamySmazOznExecute"));
    }
    // Runs after a failed deletion too, so the grid shows what the database really holds. The
    // marks are lost either way.
    Nacti();
    if (FZasilky.empty())
        Q_EMIT SeznamVyprazdnen();
}

void TFrameSpamy::SmazatSpam()
{
    const int radek = Aktualni();
    // The row is tested first, so no question appears when there is nothing to delete.
    if (radek < 0 || ZpravaSpamu(FUzivatel, QStringLiteral("Opravdu chcete smazat napozicovaný spam?"), mbYes | mbNo) != mrYes)
        return;
    try {
        SmazOdmitnuteZasilky(FSession, {FZasilky[size_t(radek)].Id});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpamySmazRadekExecute"));
    }
    Nacti();
    if (FZasilky.empty())
        Q_EMIT SeznamVyprazdnen();
}

// The holder's number decides: below zero means several contacts and just a message, above zero is
// an existing address whose occurrences are shown, and zero is an unknown address, for which the
// dialog opens.
void TFrameSpamy::PriraditAdresu()
{
    const int radek = Aktualni();
    if (radek < 0)
        return;
    const QString adresa = FZasilky[size_t(radek)].Odesilatel;
    qint64 idEladr = 0;
    try {
        idEladr = DrzitelAdresyOdesilatele(FSession, adresa);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSpamyPriraditAdresuExecute"));
        // Without this return idEladr would still be 0 and the failed query would pass for an
        // unknown address.
        return;
    }
    if (idEladr < 0) {
        ZpravaSpamu(FUzivatel, QStringLiteral("Adresa již v databázi existuje u více kontaktů, nelze přiřazovat"));
    } else if (idEladr > 0) {
        ZpravaSpamu(FUzivatel,
            QStringLiteral("Adresa již v databázi existuje, zobrazí se dialog s informacemi o výskytech."));
        // The service is optional; where none is set, the message is all the user gets.
        if (const auto& vyskyt = TOknaSluzeb::Current().VyskytElAdr)
            vyskyt(this, QString::number(idEladr));
    } else {
        TFormDialogOdesilatel dialog(this, FSession);
        dialog.SetTypyAdres(QStringLiteral("E"));
        dialog.SetAdresa(adresa);
        dialog.Execute();
    }
}

// Releases the current mail if its state is 0. The row is patched instead of read again, because
// Nacti would drop the marks.
void TFrameSpamy::Prijmout()
{
    const int radek = Aktualni();
    if (radek < 0 || FZasilky[size_t(radek)].StavPrijmu != 0)
        return;
    const qint64 id = FZasilky[size_t(radek)].Id;
    try {
        PrijmiOdmitnutouZasilku(FSession, id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Prijmout"));
        // Nothing in memory has changed yet, so after a failure the row still matches the
        // database.
        return;
    }
    // The release is stored; the other marks stay.
    FOznacene.remove(id);
    // Kept in the vector as well as in the grid: ObnovAkce now disables the release button for
    // this row and OznacitVse passes it over.
    FZasilky[size_t(radek)].StavPrijmu = 1;
    FGrid->item(radek, 7)->setText(QStringLiteral("1"));
    ZobrazZnacku(radek);
    ObnovAkce();
}

void TFrameSpamy::ZobrazRadek()
{
    const int radek = Aktualni();
    FMemoAdresati->setPlainText(radek >= 0 ? FZasilky[size_t(radek)].Adresati : QString());
    FMemoText->setPlainText(radek >= 0 ? FZasilky[size_t(radek)].Text : QString());
}

// The row must exist in the grid with its item in column 0, and in FZasilky.
void TFrameSpamy::ZobrazZnacku(int radek)
{
    QTableWidgetItem* bunka = FGrid->item(radek, 0);
    bunka->setText(FOznacene.contains(FZasilky[size_t(radek)].Id) ? QStringLiteral("✔") : QString());
    bunka->setTextAlignment(Qt::AlignCenter);
}

// Has to be called after every change of the list, current row, marks or a mail's state, since the
// buttons don't follow by themselves.
void TFrameSpamy::ObnovAkce()
{
    const int radek = Aktualni();
    const bool neprazdny = !FZasilky.empty();
    const bool oznacena = radek >= 0 && FOznacene.contains(FZasilky[size_t(radek)].Id);
    FBtnOznacit->setText(oznacena ? QStringLiteral("Odznačit e-mail") : QStringLiteral("Označit e-mail"));
    FBtnOznacit->setToolTip(oznacena ? QStringLiteral("Odznačit e-mail pro smazání")
                                     : QStringLiteral("Označit e-mail pro smazání"));
    for (QPushButton* b : {FBtnOznacit, FBtnOznacitVse, FBtnOdznacitVse, FBtnSmazatOznacene, FBtnSmazat})
        b->setEnabled(FSpravce && neprazdny);
    // Assigning an address needs no administrator, just a list that is not empty.
    FBtnPriradit->setEnabled(neprazdny);
    FBtnPrijmout->setEnabled(FSpravce && radek >= 0 && FZasilky[size_t(radek)].StavPrijmu == 0);
}

