#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TKComboCiselnik;
class TKComboUzivatel;

// The filter of e-mails with the communications' quick bar (the business
// opportunity): sender and recipient addresses, the opportunity and who
// handles it, size, attachments, sender to be made precise, internal
// only, deletion within ten days, the body's format and the mail's type.
class TFrameFiltPanelZpravy : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelZpravy(QWidget* parent = nullptr);

    QLineEdit* EdOdesilatel() const { return FOdesilatel; }
    QLineEdit* EdPrijemce() const { return FPrijemce; }
    QRadioButton* RbAktual() const { return FRbAktual; }
    QRadioButton* RbVse() const { return FRbVse; }
    QRadioButton* RbNerozlis() const { return FRbNerozlis; }
    TKComboUzivatel* ComboResitel() const { return FResitel; }
    QLineEdit* KEditVelikostOd() const { return FVelikostOd; }
    QLineEdit* KEditVelikostDo() const { return FVelikostDo; }
    QComboBox* KCoBoxFormat() const { return FFormat; }
    TKComboCiselnik* KCoCisTypMailu() const { return FTyp; }

    void RbObchPripClick(QRadioButton* sender);
    // A recipient no e-mail address row holds is refused with a warning; in
    // the search window the user is asked first, since the search is slow.
    void EdPrijemceChangeOnExit();
    // The search window's question before a recipient filter.
    static QString OtazkaPrijemce();


protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    QLineEdit* FOdesilatel;
    QLineEdit* FPrijemce;
    QRadioButton* FRbAktual;
    QRadioButton* FRbVse;
    QRadioButton* FRbNerozlis;
    QLabel* FLbResitel;
    TKComboUzivatel* FResitel;
    QLineEdit* FVelikostOd;
    QLineEdit* FVelikostDo;
    QCheckBox* FPrilohy;
    QCheckBox* FUpresOdes;
    QCheckBox* FPouzeVnitrni;
    QCheckBox* FNaSmazani;
    QComboBox* FFormat;
    TKComboCiselnik* FTyp;
    QCheckBox* FPrijate;
    QCheckBox* FOdeslane;
};
