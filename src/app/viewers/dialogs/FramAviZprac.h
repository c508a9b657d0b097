#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TKAppVazbaAVI;
class TKDatObjekt;
class TKMemo;
class TKRichEdit;
class TKStatTextComment;
class TKVazba;
class TKWQueryTisk;

// The "K avízu" page of a viewer opened from a notice of the user: who sent
// it and when, what it is about, its type, its comment and the earlier one
// it refers to, the relation it names, and the two answer buttons bound to
// the viewer's actions for the notice type.
class TFrameAviZprac : public QFrame {
    Q_OBJECT
public:
    explicit TFrameAviZprac(QWidget* parent = nullptr);
    ~TFrameAviZprac() override;

    // Called in this order on every refresh of the viewer's notice state;
    // none of the three is owned.
    void SetObjekt(const TKDatObjekt* objekt);
    void SetVazba(const TKVazba* vazba);
    void SetAviVazbaApp(const TKAppVazbaAVI* avizo);
    void SetAkcePrijmout(QAction* akce);
    void SetAkceOdmitnout(QAction* akce);

    // The button hint of an answer for the notice type, the gender of the
    // object's class (0-2), the class name in the cases 2, 4 and 6 and
    // whether the author wants to be told.
    static QString HintTlacitka(const QString& typ, bool prijmout, int rod, const QString& genitiv,
                                const QString& akuzativ, const QString& lokal, const QString& vlastnost,
                                bool informovat);

    void PropojeniClick();
    // The help topic of the notice's type.
    void BitBtnHelpClick();
    void BtnHistorieClick();
    void BitBtnAviTiskClick();
    // Loads the notice's stored report and names the notice and its object.
    void PripravTisk(TKWQueryTisk& tisk) const;

    QLabel* LblTextOdKoho() const { return FOdKoho; }
    QLabel* LblTextAviObjekt() const { return FAviObjekt; }
    QLabel* LbAviDatumValue() const { return FDatum; }
    QLabel* LbTextTypAviza() const { return FTypAviza; }
    QLabel* LbTextVlastnost() const { return FVlastnost; }
    QGroupBox* PnlVazba() const { return FPnlVazba; }
    QLabel* LbTypPropojeniHodnota() const { return FTypPropojeni; }
    QLabel* LbProtiObjektHodnota() const { return FProtiObjekt; }
    TKRichEdit* KReAviKoment() const { return FReAviKoment; }
    TKMemo* KMemAviKoment() const { return FMemAviKoment; }
    QGroupBox* GrBoxODP() const { return FGrBoxODP; }
    QLabel* LblEtapaKoment() const { return FLblEtapaKoment; }
    TKRichEdit* KReEtapaKoment() const { return FReEtapaKoment; }
    TKMemo* KMemEtapaKoment() const { return FMemEtapaKoment; }
    QPushButton* BtnAviPrijem() const { return FPrijem; }
    QPushButton* BtnAviOdmitnuti() const { return FOdmitnuti; }
    QPushButton* BitBtnHelp() const { return FHelp; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void NastavTlacitko(QPushButton* tlacitko, QAction* akce, bool prijmout);
    void VymazTexty();
    void NactiTypAVlastnost();
    void NactiKomentare();
    void NactiOdkazanouVazbu();
    // The text shown as RTF when it carries the RTF signature, else as plain text.
    static void ZobrazText(const QString& text, TKRichEdit* rich, TKMemo* memo);

    const TKDatObjekt* FObjekt = nullptr;
    const TKVazba* FVazba = nullptr;
    const TKAppVazbaAVI* FAvizo = nullptr;
    std::unique_ptr<TKVazba> FOdkVazba;
    QPointer<QAction> FAkcePrijmout;
    QPointer<QAction> FAkceOdmitnout;
    QMetaObject::Connection FStavPrijmout;
    QMetaObject::Connection FStavOdmitnout;
    QString FNazevVlastnosti;

    TKStatTextComment* FKomentar;
    QLabel* FOdKoho;
    QLabel* FAviObjekt;
    QLabel* FDatum;
    QGroupBox* FPnlVazba;
    QLabel* FTypPropojeni;
    QLabel* FProtiObjekt;
    QWidget* FPnlAviTexty;
    QLabel* FTypAviza;
    QLabel* FVlastnost;
    TKRichEdit* FReAviKoment;
    TKMemo* FMemAviKoment;
    QGroupBox* FGrBoxODP;
    QLabel* FLblEtapaKoment;
    TKRichEdit* FReEtapaKoment;
    TKMemo* FMemEtapaKoment;
    QPushButton* FPrijem;
    QPushButton* FOdmitnuti;
    QPushButton* FHelp;
    QPushButton* FTisk;
    QPushButton* FHistorie;
};
