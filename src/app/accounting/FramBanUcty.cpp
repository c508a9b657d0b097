#include "app/accounting/FramBanUcty.h"

#include "app/accounting/FrmBanUcetInfo.h"
#include "app/accounting/model/KBanUcty.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* EditUctu(QWidget* rodic, const char* jmeno, bool velka)
{
    auto* edit = new QLineEdit(rodic);
    edit->setObjectName(QLatin1String(jmeno));
    if (velka)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (text != text.toUpper()) {
                const int kurzor = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(kurzor);
            }
        });
    return edit;
}

} // namespace

TFrameBanUcty::TFrameBanUcty(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameBanUcty"));
    DrziCtrl = [] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); };
    FQue->SetName(QStringLiteral("QueBanUcty"));
    FQue->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQue->SetCommandText(TKBanUcty::SqlSeznamu());
    FQue->AfterOpen = [this](TDataSet*) {
        // The default flag stays a column: the grid draws its row from it.
        for (const char* pole : {"ID_SUBJC_SUBUC", "SWIFT_BANUC_SUBUC", "CISLO_BANUC_SUBUC"})
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetVisible(false);
        const std::pair<const char*, const char*> popisy[] = {
            {"CISLO_BANUC", "Účet"}, {"MENA_BANUC", "Měna"}, {"NAZEV_OBJCT", "Název"}, {"SWIFT_BANUC", "Swift"},
            {"IBAN_BANUC", "IBAN"}, {"SMER_KOD_BANKY", "Kód banky"}, {"ZEME_BANKY", "Země"}, {"STD_SUBUC", "Výchozí"}};
        for (const auto& [pole, popis] : popisy)
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetDisplayLabel(QString::fromUtf8(popis));
    };
    FQue->AfterScroll = [this](TDataSet*) {
        if (!FEdituje && !FQue->ControlsDisabled()) {
            FEdSwift->setText(Pole("SWIFT_BANUC"));
            FEdCislo->setText(Pole("CISLO_BANUC"));
            FEdMena->setText(Pole("MENA_BANUC"));
            FEdIban->setText(Pole("IBAN_BANUC"));
            ObnovAkce();
        }
    };
    FDs->SetDataSet(FQue.get());

    NovaAkce("ActNovyBanUcet", QStringLiteral("Nový"), QStringLiteral("Nový bankovní účet"), {}, &TFrameBanUcty::Novy);
    NovaAkce("ActEditBanUcet", QStringLiteral("Edit"), QStringLiteral("Editovat bankovní účet"), QKeySequence(Qt::Key_F2),
             &TFrameBanUcty::Editace);
    NovaAkce("ActZrusitBanUcet", QStringLiteral("Zrušit"), QStringLiteral("Smazat bankovní účet"), {},
             &TFrameBanUcty::Smazani);
    NovaAkce("ActOdvolat", QStringLiteral("Odvolat"), QStringLiteral("Odvolat změny"),
             QKeySequence(Qt::CTRL | Qt::Key_Backspace), &TFrameBanUcty::Odvolat);
    NovaAkce("ActUlozit", QStringLiteral("Uložit"), QStringLiteral("Uložit změny"), QKeySequence(Qt::CTRL | Qt::Key_S),
             &TFrameBanUcty::Ulozit);
    NovaAkce("ActUlozitADalsi", QStringLiteral("Uložit a další"), QStringLiteral("Uložit a další"), {},
             &TFrameBanUcty::UlozitADalsi);
    NovaAkce("ActInfo", QStringLiteral("Info"), QStringLiteral("Zobrazit vlastníky účtu"), {}, &TFrameBanUcty::Info);
    NovaAkce("ActSetDefault", QStringLiteral("Výchozí"), QStringLiteral("Nastavit bankovní účet jako výchozí"), {},
             &TFrameBanUcty::Vychozi);

    auto* rozvrh = new QVBoxLayout(this);
    FLblTitulek = new QLabel(TKBanUcty::TitulekSeznamu(false), this);
    FLblTitulek->setObjectName(QStringLiteral("LblTitulek"));
    QFont tucne = FLblTitulek->font();
    tucne.setBold(true);
    FLblTitulek->setFont(tucne);
    rozvrh->addWidget(FLblTitulek);
    auto* stred = new QHBoxLayout;
    auto* seznam = new QVBoxLayout;
    FMrizka = new TKDBGrid(this);
    FMrizka->setObjectName(QStringLiteral("DbGrBanUcty"));
    FMrizka->SetDataSource(FDs.get());
    FMrizka->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) { Vyznac(index, volby); };
    connect(FMrizka, &QAbstractItemView::doubleClicked, this, [this] {
        if (QAction* a = Akce(QStringLiteral("ActEditBanUcet")); a->isEnabled())
            a->trigger();
    });
    seznam->addWidget(FMrizka, 1);
    auto* edity = new QFormLayout;
    FEdSwift = EditUctu(this, "DBEdSwift", true);
    FEdCislo = EditUctu(this, "DBEdCislo", false);
    FEdMena = EditUctu(this, "DBEdMena", true);
    FEdMena->setMaxLength(3);
    FEdIban = EditUctu(this, "DBEdIban", true);
    FEdIban->setToolTip(QStringLiteral("Mezinárodní číslo účtu (IBAN)"));
    edity->addRow(QStringLiteral("Kód banky"), FEdSwift);
    edity->addRow(QStringLiteral("Číslo účtu"), FEdCislo);
    edity->addRow(QStringLiteral("Měna účtu"), FEdMena);
    edity->addRow(QStringLiteral("Mezin. č. účtu"), FEdIban);
    seznam->addLayout(edity);
    stred->addLayout(seznam, 1);
    // The button column: its first two run cancel and save while editing.
    auto* tlacitka = new QVBoxLayout;
    auto tlacitko = [this, tlacitka](const QString& akce) {
        auto* b = new QToolButton(this);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setDefaultAction(Akce(akce));
        tlacitka->addWidget(b);
        return b;
    };
    FBtnPrvni = tlacitko(QStringLiteral("ActNovyBanUcet"));
    FBtnPrvni->setObjectName(QStringLiteral("BtnPrvni"));
    FBtnDruhy = tlacitko(QStringLiteral("ActEditBanUcet"));
    FBtnDruhy->setObjectName(QStringLiteral("BtnDruhy"));
    for (const char* a : {"ActZrusitBanUcet", "ActUlozitADalsi", "ActInfo", "ActSetDefault"})
        tlacitko(QLatin1String(a));
    tlacitka->addStretch(1);
    stred->addLayout(tlacitka);
    rozvrh->addLayout(stred, 1);
    Skonci();
}

TFrameBanUcty::~TFrameBanUcty()
{
    FMrizka->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
}

QAction* TFrameBanUcty::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                 const QKeySequence& klavesa, void (TFrameBanUcty::*metoda)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(napoveda);
    a->setShortcut(klavesa);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [this, metoda] { (this->*metoda)(); });
    return a;
}

QAction* TFrameBanUcty::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameBanUcty::SetAktObj(const TKDatObjekt* kontakt)
{
    FKontakt = std::make_unique<TKDatObjekt>();
    if (kontakt)
        FKontakt->Assign(kontakt);
    FEdituje = false;
    FLblTitulek->setText(Titulek());
    FSmiPsat = false;
    try {
        if (!FKontakt->Id().isEmpty()) {
            const TKUserLumra& uzivatel = TDbZakl::Current().UserLumra();
            FSmiPsat = TKBanUcty::SmiMenit(TDbZakl::Current().WDbLumravia(), FKontakt->Id(), FKontakt->KodTridy(),
                                           uzivatel.GetTopAdmin(), uzivatel.GetRoleDfltSkupiny());
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAktObj"));
    }
    Otevri();
}

QString TFrameBanUcty::Titulek() const
{
    return TKBanUcty::TitulekSeznamu(JeVlastniOrganizace());
}

void TFrameBanUcty::Obnov()
{
    Otevri(Pole("SWIFT_BANUC"), Pole("CISLO_BANUC"));
}

void TFrameBanUcty::Otevri(const QString& swift, const QString& cislo)
{
    Proved("Obnov", [&] {
        FQue->Close();
        if (FKontakt->Id().isEmpty())
            return;
        FQue->ParamByName(QStringLiteral("ID_SUBJC"))->SetAsLargeInt(FKontakt->Id().toLongLong());
        FQue->Open();
        if (!cislo.isEmpty())
            FQue->Locate(QStringLiteral("SWIFT_BANUC;CISLO_BANUC"), QVariantList{swift, cislo}, {});
        if (FQue->AfterScroll)
            FQue->AfterScroll(FQue.get());
    });
}

bool TFrameBanUcty::LzeZmenitAktObj()
{
    try {
        if (FEdituje && Uloz())
            Skonci();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LzeZmenitAktObj"));
    }
    ObnovAkce();
    return !FEdituje;
}

bool TFrameBanUcty::JeVlastniOrganizace() const
{
    return !FKontakt->Id().isEmpty() && FKontakt->Id() == TDbZakl::Current().GlobInfo().IdUserOrgan;
}

bool TFrameBanUcty::JeZastupny() const
{
    const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    return FKontakt->Id() == glob.IdNoNameOrgan || FKontakt->Id() == glob.IdNoNameOsoba;
}

QString TFrameBanUcty::Pole(const char* jmeno) const
{
    const TField* f = FQue->Active() && !FQue->IsEmpty() ? FQue->FindField(QLatin1String(jmeno)) : nullptr;
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

void TFrameBanUcty::Zacni(bool novy)
{
    FEdituje = true;
    FNovy = novy;
    FStarySwift = novy ? QString() : Pole("SWIFT_BANUC");
    FStaryCislo = novy ? QString() : Pole("CISLO_BANUC");
    if (novy)
        for (QLineEdit* e : {FEdSwift, FEdCislo, FEdMena, FEdIban})
            e->clear();
    for (QLineEdit* e : {FEdSwift, FEdCislo, FEdMena, FEdIban})
        e->setReadOnly(false);
    FMrizka->setEnabled(false);
    FBtnPrvni->setDefaultAction(Akce(QStringLiteral("ActOdvolat")));
    FBtnDruhy->setDefaultAction(Akce(QStringLiteral("ActUlozit")));
    FEdSwift->setFocus();
    ObnovAkce();
}

void TFrameBanUcty::Skonci()
{
    FEdituje = false;
    FNovy = false;
    for (QLineEdit* e : {FEdSwift, FEdCislo, FEdMena, FEdIban})
        e->setReadOnly(true);
    FMrizka->setEnabled(true);
    FBtnPrvni->setDefaultAction(Akce(QStringLiteral("ActNovyBanUcet")));
    FBtnDruhy->setDefaultAction(Akce(QStringLiteral("ActEditBanUcet")));
    if (FQue->Active() && FQue->AfterScroll)
        FQue->AfterScroll(FQue.get());
    ObnovAkce();
}

void TFrameBanUcty::Novy()
{
    Proved("ActNovyBanUcetExecute", [this] {
        if (!JeVlastniOrganizace()) {
            Zacni(true);
            return;
        }
        // The own organisation's accounts are objects of their own.
        if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Editujete údaje vlastní organizace.\r\nOpravdu chcete "
                                                         "vytvořit nový bankovní účet?"))
            != 6)
            return;
        if (TGlobAkce* akce = TGlobAkce::Find()) {
            TKDatObjekt ucet;
            ucet.SetKodTridy(QStringLiteral("OBSLDKBU"));
            TKZadostOprohlizec zadost;
            zadost.SetObjekt(&ucet);
            zadost.SetRezim(4);
            akce->OtevriProhlizec(zadost, this);
        }
        Obnov();
    });
}

void TFrameBanUcty::Editace()
{
    Proved("ActNovyBanUcetExecute", [this] {
        if (!JeVlastniOrganizace() || (TDbZakl::Current().UserLumra().GetTopAdmin() && DrziCtrl())) {
            Zacni(false);
            return;
        }
        const QString id = TKBanUcty::IdVlastnihoUctu(TDbZakl::Current().WDbLumravia(), Pole("SWIFT_BANUC"),
                                                      Pole("CISLO_BANUC"));
        if (TGlobAkce* akce = TGlobAkce::Find(); akce && !id.isEmpty())
            akce->OtevriProhlizecId(id, this, true);
        Obnov();
    });
}

void TFrameBanUcty::Smazani()
{
    Proved("QueBanUctyJoinedDelete", [this] {
        if (JeVlastniOrganizace()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Účet vlastní organizace smažte v prohlížeči bankovních účtů"));
            return;
        }
        const QString swift = Pole("SWIFT_BANUC");
        const QString cislo = Pole("CISLO_BANUC");
        if (TDbZakl::Current().DotazAnoNe(TKBanUcty::DotazSmazani(swift, cislo)) != 6)
            return;
        TKBanUcty::Odpoj(TDbZakl::Current().WDbLumravia(), FKontakt->Id(), swift, cislo);
        Otevri();
    });
}

void TFrameBanUcty::Odvolat()
{
    Skonci();
}

bool TFrameBanUcty::Uloz()
{
    TKOdpovediUctu odpovedi;
    odpovedi.AnoNe = [](const QString& otazka) { return TDbZakl::Current().DotazAnoNe(otazka) == 6; };
    odpovedi.Zprava = [](const QString& zprava) { TDbZakl::Current().ZpravaInfo(zprava); };
    const TKBanUcet stary{FStarySwift, FStaryCislo, {}, {}};
    const TKBanUcet novy{FEdSwift->text(), FEdCislo->text(), FEdMena->text(), FEdIban->text()};
    if (!TKBanUcty::Uloz(TDbZakl::Current().WDbLumravia(), FKontakt->Id(), FNovy ? nullptr : &stary, novy, odpovedi))
        return false;
    FEdituje = false;
    Otevri(novy.Swift.trimmed().toUpper(), novy.Cislo.trimmed());
    return true;
}

void TFrameBanUcty::Ulozit()
{
    Proved("ActUlozitExecute", [this] {
        if (Uloz()) {
            Skonci();
            FMrizka->setFocus();
        }
    });
}

void TFrameBanUcty::UlozitADalsi()
{
    Proved("ActUlozitADalsiExecute", [this] {
        if (Uloz()) {
            Skonci();
            Zacni(true);
        }
    });
}

void TFrameBanUcty::Info()
{
    Proved("ActInfoExecute", [this] {
        TFormBanUcetInfo info(this);
        info.SetUcet(Pole("SWIFT_BANUC"), Pole("CISLO_BANUC"), FKontakt->Id());
        TKModalRunner::Current().Spust(info);
    });
}

void TFrameBanUcty::Vychozi()
{
    Proved("ActSetDefaultExecute", [this] {
        if (Pole("STD_SUBUC") == QLatin1String("1") || Pole("STD_SUBUC").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return;
        TKBanUcty::NastavVychozi(TDbZakl::Current().WDbLumravia(), FKontakt->Id(), Pole("SWIFT_BANUC"),
                                 Pole("CISLO_BANUC"));
        Obnov();
    });
}

void TFrameBanUcty::Vyznac(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    const int sloupec = FMrizka->ColumnByFieldName(QStringLiteral("STD_SUBUC"));
    if (sloupec < 0 || !index.sibling(index.row(), sloupec).data(Qt::EditRole).toBool())
        return;
    volby.palette.setColor(QPalette::Text, Qt::blue);
}

void TFrameBanUcty::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    ObnovAkce();
}

void TFrameBanUcty::ObnovAkce()
{
    const bool prochazi = FQue->Active() && !FEdituje;
    const bool data = prochazi && !FQue->IsEmpty();
    Akce(QStringLiteral("ActNovyBanUcet"))->setEnabled(prochazi && FSmiPsat && !JeZastupny());
    Akce(QStringLiteral("ActEditBanUcet"))->setEnabled(data && FSmiPsat);
    Akce(QStringLiteral("ActZrusitBanUcet"))->setEnabled(data && FSmiPsat);
    Akce(QStringLiteral("ActOdvolat"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActUlozit"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActUlozitADalsi"))->setEnabled(FEdituje);
    Akce(QStringLiteral("ActInfo"))->setEnabled(data);
    Akce(QStringLiteral("ActSetDefault"))->setEnabled(data && FSmiPsat);
}
