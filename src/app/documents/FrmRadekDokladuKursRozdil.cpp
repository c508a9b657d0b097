/*
 * Runs a modal window over one exchange-rate difference row of an internal document, with an
 * amount in the document's currency and one in CZK. The constructor builds the controls, refuses
 * other document classes and hooks the row query's events, which drive the rest. Row data reaches
 * the controls through ZobrazRadek, while CastkaExit writes both amounts back and has
 * PrepoctiZustatek forecast what will remain on the paired document. The stored amounts remembered
 * at the start of an edit are shared state: the forecast counts only the change against them.
 * OtevriRadekKursRozdil is the entry point and reports whether a row was saved.
 */
#include "app/documents/FrmRadekDokladuKursRozdil.h"

#include "app/documents/model/KRadekBanVyp.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Reads an amount as Currency, whose raw value counts ten-thousandths: 12.5 becomes raw 125000.
// Rounding instead of truncating keeps a double such as 0.28999999 from losing its last digit. A
// null, closed or empty dataset, an unknown field and a null value all give zero, so a caller that
// must tell null from zero tests Pole() first.
Currency KursRozdilCastka(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data && data->Active() && !data->IsEmpty() ? data->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? Currency::FromRaw(qRound64(pole->AsFloat() * 10000)) : Currency();
}

} // namespace

// The controls are built before the document's class is checked, so a refused window has widgets
// but no row query. That is why the destructor, Pole(), ZobrazRadek() and RefrAkce() test
// FQueRadek before using it.
TFormRadekDokladuKursRozdil::TFormRadekDokladuKursRozdil(QWidget* owner, const QVariantMap& parametry, quint8 rezim,
                                                         TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad)
    : TFormRadekParovani(owner, rezim, obsah, doklad), FParametry(parametry)
{
    setObjectName(QStringLiteral("FormRadekDokladuKursRozdil"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(VytvorListu());
    PridejAkci("ActInsertRadekNormal", QStringLiteral("Nový"), QStringLiteral("Vložit nový prázdný řádek do dokladu"),
               QKeySequence(Qt::Key_Insert), [this] { Novy(); });
    PridejAkci("ActEditRadek", QStringLiteral("Editace"), QStringLiteral("Editovat údaje"), QKeySequence(Qt::Key_F2),
               [this] { Editace(); });
    PridejAkci("ActQuePredkontaceZakl", QStringLiteral("Předkontace"), QStringLiteral("Přiřadit předkontaci základu"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), [this] { Predkontace(); });
    PridejAkci("ActPostRadek", QStringLiteral("Uložení"), QStringLiteral("Uložit aktuální stav řádku"),
               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Ulozeni(); });
    PridejAkci("ActCancelRadek", QStringLiteral("Odvolat změny"),
               QStringLiteral("Ukončit editaci bez uložení provedených změn"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
               [this] { Odvolani(); });

    auto* mriz = new QGridLayout;
    int radek = 0;
    // The label and its control share one grid row; the counter moves on only after the second
    // cell is placed.
    auto pridej = [&](QLabel* popis, QWidget* w) {
        mriz->addWidget(popis, radek, 0);
        mriz->addWidget(w, radek++, 1);
    };
    FTypPolozky = new TKComboCiselnik(this);
    FTypPolozky->setObjectName(QStringLiteral("DbCmbCiselnikTypPolozky"));
    FTypPolozky->SetJmenoCiselniku(QStringLiteral("TYP_POLOZKY"));
    pridej(new QLabel(QStringLiteral("Typ položky"), this), FTypPolozky);
    // The difference settles an issued invoice in the document's currency.
    FParDo = VytvorEditParovaneho(
        this, [this]() -> TKWQueryRadekObsahu* { return Edituje() ? FQueRadek.get() : nullptr; },
        [this](TKZadostOVyhledavac& zadost) {
            TKRadekBanVyp::NastavHledaniParovaneho(zadost, QStringLiteral("OBDODDPR"), MenaDokladu(), QString());
        });
    TKLabel* parovany = VytvorOdkazPopis(this, QStringLiteral("Párovaný doklad"), "LblParDo");
    parovany->OnClick = [this](QWidget*) { ZobrazParovany(); };
    FLblParDo = parovany;
    pridej(parovany, FParDo);
    FNazev = new TKDBEdit(this);
    FNazev->setObjectName(QStringLiteral("KDBEditNazev"));
    FNazev->SetDataField(QStringLiteral("NAZEV_DOKOV"));
    pridej(new QLabel(QStringLiteral("Název"), this), FNazev);
    FEdOper = new QLineEdit(this);
    FEdOper->setObjectName(QStringLiteral("KDBEdCastkaOper"));
    FLblOper = new QLabel(this);
    pridej(FLblOper, FEdOper);
    FEdNm = new QLineEdit(this);
    FEdNm->setObjectName(QStringLiteral("KDBEdCastkaNm"));
    pridej(new QLabel(QStringLiteral("Částka [CZK]"), this), FEdNm);
    // editingFinished comes on Enter and on loss of focus, and leaving either edit writes both
    // amounts, since the forecasts are computed together.
    for (QLineEdit* e : {FEdOper, FEdNm}) {
        e->setAlignment(Qt::AlignRight);
        connect(e, &QLineEdit::editingFinished, this, [this] { CastkaExit(); });
    }
    FLblZustOperPopis = new QLabel(QStringLiteral("Zůstatek"), this);
    FLblZustOperPopis->setToolTip(QStringLiteral("Předpokládaný zůstatek po započtení částky z tohoto řádku výpisu"));
    FLblZustOper = new QLabel(this);
    FLblZustOper->setObjectName(QStringLiteral("LblZustatekOper"));
    pridej(FLblZustOperPopis, FLblZustOper);
    FLblZustNm = new QLabel(this);
    FLblZustNm->setObjectName(QStringLiteral("LblZustatekNm"));
    pridej(new QLabel(QStringLiteral("Zůstatek [CZK]"), this), FLblZustNm);
    FLblPredkontace = new QLabel(this);
    FLblPredkontace->setObjectName(QStringLiteral("LblPredkontaceNazev"));
    pridej(new QLabel(QStringLiteral("Předkontace"), this), FLblPredkontace);
    FLblUctyPredkontace = new QLabel(this);
    FLblUctyPredkontace->setObjectName(QStringLiteral("LblPredkontaceUcty"));
    pridej(new QLabel(QStringLiteral("MD / Dal"), this), FLblUctyPredkontace);
    rozvrh->addLayout(mriz);
    rozvrh->addStretch(1);
    resize(480, 340);

    // A null document or a class code not starting with OBDOIN stops here with a message. FPlatny
    // is not set on this path, and OtevriRadekKursRozdil asks for it before running the window.
    if (!doklad || !doklad->GetKodTridy().startsWith(QLatin1String("OBDOIN"))) {
        TDbZakl::Current().ZpravaInfo(ChybaTridy());
        return;
    }
    FPlatny = true;
    FDsDoklad = std::make_unique<TDataSource>();
    FDsDoklad->SetDataSet(doklad);
    FQueRadek = std::make_unique<TKWQueryRadekObsahu>();
    FQueRadek->SetName(QStringLiteral("QueRadek"));
    FQueRadek->SetConnection(KConnection(doklad));
    FQueRadek->SetDsDoklad(FDsDoklad.get());
    FQueRadek->SetKodTridy(doklad->GetKodTridy());
    FDsRadek = std::make_unique<TDataSource>();
    FDsRadek->SetDataSet(FQueRadek.get());
    // Only the name edit is bound to the data source here. The type, the paired document and the
    // amounts are filled by ZobrazRadek, so a change made directly in the dataset shows in them
    // only once that method runs.
    FNazev->SetDataSource(FDsRadek.get());
    FDsRadek->OnDataChange = [this](TDataSource*, TField* pole) {
        // Only the pairing and the type change which controls apply, so other field changes are
        // left out. The amounts have their own path through CastkaExit.
        if (pole && (pole->FieldName() == QLatin1String("ID_PARDO_DOKOB") || pole->FieldName() == QLatin1String("TYP_POL_DOKOB")))
            ZobrazRadek();
    };
    // Qt emits activated for the user's choice only, so filling the combo from the row does not
    // write back into the row.
    connect(FTypPolozky, &QComboBox::activated, this, [this] {
        if (Edituje() && !FTypPolozky->Hodnota().isEmpty())
            FQueRadek->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(FTypPolozky->Hodnota());
    });
    FQueRadek->AfterInsert = [this](TDataSet*) {
        // A new row has nothing stored yet, so the base for the forecast is zero, not what an
        // earlier edit left here.
        FUlozenaOper = FUlozenaNm = Currency();
        try {
            FQueRadek->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(QString(FPosledniTyp));
            // Raw 10000 is a quantity of 1.
            FQueRadek->SetMnozstvi(Currency::FromRaw(10000));
            // The opener's parameters are written last and so override the type and quantity
            // preset above. Keys without a matching field are skipped; an exception ends the
            // filling, is reported, and the row is still displayed.
            for (auto it = FParametry.cbegin(); it != FParametry.cend(); ++it)
                if (TField* pole = FQueRadek->FindField(it.key()))
                    pole->SetValue(it.value());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekNewRecord"));
        }
        ZobrazRadek();
    };
    FQueRadek->AfterEdit = [this](TDataSet*) {
        // Remembers the amounts as stored before the edit, for PrepoctiZustatek to subtract.
        FUlozenaOper = KursRozdilCastka(FQueRadek.get(), "CASTKA_ZAKL_DOKOB");
        FUlozenaNm = KursRozdilCastka(FQueRadek.get(), "CASTKA_Z_NM_DOKOB");
        ZobrazRadek();
    };
    FQueRadek->AfterPost = [this](TDataSet*) {
        FRadekUlozen = true;
        // The next inserted row starts with the type just saved; an empty type leaves the previous
        // one in force, which also keeps at(0) within the string.
        if (!Pole("TYP_POL_DOKOB").isEmpty())
            FPosledniTyp = Pole("TYP_POL_DOKOB").at(0);
        if (FObsah && FObsah->Active()) {
            try {
                // Reopening loads the saved row into the content list but loses its position, so
                // the row is found again by its id. A failure here is only reported: the row is
                // already saved and FRadekUlozen stays true.
                FObsah->Close();
                FObsah->Open();
                FObsah->Locate(QStringLiteral("ID_DOKOB"), IdNaCislo(FQueRadek->IdRadku()), {});
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterPost"));
            }
        }
    };
    FQueRadek->AfterCancel = [this](TDataSet*) { ZobrazRadek(); };
    FQueRadek->AfterScroll = [this](TDataSet*) {
        // While controls are disabled the dataset may be moving through rows just for its own
        // work, and redrawing would run the balance forecast for each of them.
        if (!FQueRadek->ControlsDisabled())
            ZobrazRadek();
    };
    FQueRadek->OnRefreshPanel = [](TDataSet*) {};
    FQueRadek->OnRefrPredkontace = [this](TDataSet*) { RefrPredkontace(); };
    const TKDatoveTridy* tridy = DejDatoveTridy();
    const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(doklad->GetKodTridy(), false) : nullptr;
    const TField* cislo = doklad->Active() ? doklad->FindField(QStringLiteral("CISLO_OBJCT")) : nullptr;
    // The title uses the class's name, or its code when the class is not found; the number stays
    // empty when the document is closed.
    setWindowTitle((trida ? trida->Nazev() : doklad->GetKodTridy()) + QStringLiteral(": ")
                   + (cislo ? cislo->AsString() : QString()) + QStringLiteral(" - ") + QStringLiteral("prohlížeč řádku"));
    FLblOper->setText(QStringLiteral("Částka [") + MenaDokladu() + QLatin1Char(']'));
    FLblZustOperPopis->setText(QStringLiteral("Zůstatek [") + MenaDokladu() + QLatin1Char(']'));
    // The row id is handed over only after the handlers are attached. Without an open, non-empty
    // content list it is empty.
    FQueRadek->SetIdRadku(FObsah && FObsah->Active() && !FObsah->IsEmpty() ? FObsah->GetIdRadku() : QString());
}

TFormRadekDokladuKursRozdil::~TFormRadekDokladuKursRozdil()
{
    if (!FQueRadek)
        return;
    // The edit is a child widget, deleted by the QWidget base only after the data source members
    // are gone, so it must let go of its source here. AfterScroll is dropped before Close so that
    // closing cannot redraw a window being destroyed.
    FNazev->SetDataSource(nullptr);
    FQueRadek->AfterScroll = nullptr;
    FQueRadek->Close();
}

QString TFormRadekDokladuKursRozdil::ChybaTridy()
{
    return QStringLiteral("Doklad není interní doklad: kurzový rozdíl se zadává jen v interních dokladech");
}

// Gives the field's text trimmed, so a padded "P  " still equals "P" in the type tests. Closed or
// empty query, unknown field and null all give an empty string.
QString TFormRadekDokladuKursRozdil::Pole(const char* jmeno) const
{
    const TField* pole = FQueRadek && FQueRadek->Active() && !FQueRadek->IsEmpty()
        ? FQueRadek->FindField(QLatin1String(jmeno))
        : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

QString TFormRadekDokladuKursRozdil::MenaDokladu() const
{
    return FDoklad && FDoklad->Active() ? FDoklad->GetMena() : QString();
}

// Copies the current row into the controls, then refreshes the balances, the account assignment
// and the actions.
void TFormRadekDokladuKursRozdil::ZobrazRadek()
{
    if (!FQueRadek || !FQueRadek->Active())
        return;
    FTypPolozky->SetHodnota(Pole("TYP_POL_DOKOB"));
    FParDo->SetIdObjektu(FQueRadek->GetIdParDokladu());
    // An amount edit with the focus is left alone so that a redraw does not overwrite what is
    // being typed. A null amount shows as empty text, a stored zero as a number; PrepoctiZustatek
    // relies on that difference.
    if (!FEdOper->hasFocus())
        FEdOper->setText(Pole("CASTKA_ZAKL_DOKOB").isEmpty() ? QString()
                                                             : CurrToStr(KursRozdilCastka(FQueRadek.get(), "CASTKA_ZAKL_DOKOB")));
    if (!FEdNm->hasFocus())
        FEdNm->setText(Pole("CASTKA_Z_NM_DOKOB").isEmpty() ? QString()
                                                           : CurrToStr(KursRozdilCastka(FQueRadek.get(), "CASTKA_Z_NM_DOKOB")));
    // Only a pairing row has a paired document and its balances.
    const bool parovaci = Pole("TYP_POL_DOKOB") == QLatin1String("P");
    for (QWidget* w : {static_cast<QWidget*>(FParDo), static_cast<QWidget*>(FLblParDo),
                       static_cast<QWidget*>(FLblZustOper), static_cast<QWidget*>(FLblZustNm)})
        w->setVisible(parovaci);
    // Tab passes a paired document already chosen.
    FParDo->setFocusPolicy(FQueRadek->GetIdParDokladu().isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
    PrepoctiZustatek();
    RefrPredkontace();
    RefrAkce();
}

void TFormRadekDokladuKursRozdil::CastkaExit()
{
    if (!Edituje())
        return;
    // Empty text clears the field to null, while text that cannot be read as an amount is stored
    // as zero.
    const auto zapis = [this](QLineEdit* edit, const char* jmeno) {
        const QString text = edit->text().trimmed();
        TField* pole = FQueRadek->FieldByName(QLatin1String(jmeno));
        if (text.isEmpty())
            pole->Clear();
        else
            pole->SetAsCurrency(StrToCurrDef(text, Currency()));
    };
    zapis(FEdOper, "CASTKA_ZAKL_DOKOB");
    zapis(FEdNm, "CASTKA_Z_NM_DOKOB");
    PrepoctiZustatek();
}

// Forecasts both balances of the paired document, and may fill in the CZK amount. That filling
// goes through CastkaExit, which calls this method again; FPocita marks the nested call so that it
// only refreshes the labels.
void TFormRadekDokladuKursRozdil::PrepoctiZustatek()
{
    const QString idPardo = FQueRadek && FQueRadek->Active() ? FQueRadek->GetIdParDokladu() : QString();
    if (idPardo.isEmpty() || Pole("TYP_POL_DOKOB") != QLatin1String("P")) {
        FLblZustOper->clear();
        FLblZustNm->clear();
        return;
    }
    const bool hlidka = FPocita;
    FPocita = true;
    try {
        const Currency oper = KursRozdilCastka(FQueRadek.get(), "CASTKA_ZAKL_DOKOB");
        const Currency nm = KursRozdilCastka(FQueRadek.get(), "CASTKA_Z_NM_DOKOB");
        Currency o, n;
        // The forecast takes only what the database does not hold yet. A new row counts whole; an
        // edited one counts its difference, so 100 stored and 130 now gives 30; a row merely
        // browsed counts zero.
        if (VkladaSe()) {
            o = oper;
            n = nm;
        } else if (Edituje()) {
            o = Currency::FromRaw(oper.Raw() - FUlozenaOper.Raw());
            n = Currency::FromRaw(nm.Raw() - FUlozenaNm.Raw());
        }
        TKSQLConnection& session = *KConnection(FDoklad);
        const Currency zustOper = TKRadekBanVyp::Prognoza(session, idPardo, QLatin1Char('O'), o);
        const Currency zustNm = TKRadekBanVyp::Prognoza(session, idPardo, QLatin1Char('N'), n);
        FLblZustOper->setText(CurrToStr(zustOper));
        FLblZustNm->setText(CurrToStr(zustNm));
        // An empty national amount takes the national balance.
        if (!hlidka && Edituje() && FEdNm->text().trimmed().isEmpty()) {
            // Writing the text alone would leave the field null, so CastkaExit stores it and the
            // nested call recomputes the balance with the new amount. Clearing the CZK amount of a
            // pairing row thus brings the balance back.
            FEdNm->setText(CurrToStr(zustNm));
            CastkaExit();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrepoctiZustatek"));
    }
    // Restores the value found on entry, after an exception too, so a nested call leaves the mark
    // set for the outer one.
    FPocita = hlidka;
}

void TFormRadekDokladuKursRozdil::Ulozeni()
{
    if (!Edituje())
        return;
    // Taking the focus away makes an edit still being typed in finish its input before the post.
    // CastkaExit then writes both amounts even if no edit had the focus.
    FBar->setFocus(Qt::OtherFocusReason);
    CastkaExit();
    try {
        FQueRadek->PostWithoutAsking();
    } catch (EAbort&) {
        return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPostRadekExecute"));
        return;
    }
    // A window opened to edit or insert closes after its first successful save; otherwise it stays
    // open for browsing.
    if (FRezim == RezimEditace || FRezim == RezimNovy)
        SetModalResult(mrOk);
    else
        FRezim = RezimProhlizeni;
    RefrAkce();
}

void TFormRadekDokladuKursRozdil::RefrAkce()
{
    if (!FQueRadek)
        return;
    // Changes need an open row query and a document that is neither GetVystaven() nor
    // GetZauctovan(). Cancelling depends on editing alone, so an edit under way can still be
    // abandoned when the document no longer allows changes.
    const bool lze = FDoklad && !FDoklad->GetVystaven() && !FDoklad->GetZauctovan() && FQueRadek->Active();
    const bool edituje = Edituje();
    Akce(QStringLiteral("ActInsertRadekNormal"))->setEnabled(lze && !edituje);
    Akce(QStringLiteral("ActEditRadek"))->setEnabled(lze && !edituje && !FQueRadek->IsEmpty());
    Akce(QStringLiteral("ActPostRadek"))->setEnabled(lze && edituje);
    Akce(QStringLiteral("ActQuePredkontaceZakl"))->setEnabled(lze && edituje);
    Akce(QStringLiteral("ActCancelRadek"))->setEnabled(edituje);
    for (QLineEdit* e : {FEdOper, FEdNm, static_cast<QLineEdit*>(FParDo)})
        e->setReadOnly(!edituje);
}

// Returns whether a row was posted, not how the window was closed: a save followed by a cancelled
// later edit still gives true. A refused document class gives false without the window being run.
bool OtevriRadekKursRozdil(QWidget* owner, TKWQueryObsah* obsah, TKWQueryTridaDokla* doklad, quint8 rezim,
                           const QVariantMap& parametry)
{
    TFormRadekDokladuKursRozdil okno(owner, parametry, rezim, obsah, doklad);
    if (!okno.Platny())
        return false;
    okno.Loaded();
    TKModalRunner::Current().Spust(okno);
    return okno.RadekUlozen();
}
