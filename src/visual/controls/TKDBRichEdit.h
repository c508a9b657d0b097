#pragma once

#include "visual/controls/TKDataControl.h"
#include "visual/controls/TKRichEdit.h"

class TAction;

// The rich-text edit of a dataset field (notes and descriptions of
// objects, a document's text): it shows the field's RTF and writes it back
// while the dataset edits. It is editable only then, and coloured so;
// "lumra:" links open the object of their number; a double click on a
// browsing edit runs its edit action; the field's hint goes to the status
// bar; Escape never gives the field's value back.
class TKDBRichEdit : public TKRichEdit, public TKDataControl {
    Q_OBJECT
public:
    explicit TKDBRichEdit(QWidget* parent = nullptr);

    // The form's own read-only flag; the edit also refuses typing while
    // its dataset is not being edited.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TAction* EditAction() const { return FEditAction; }
    void SetEditAction(TAction* value) { FEditAction = value; }

    // Enabled, not read-only, with a field that is not read-only, its
    // dataset editing or inserting.
    bool JeEditovatelny() const override;
    TKVazbaDat DejDataset() const override;
    // The object's number and the field's technical name, else the edit's
    // name and today; the title names the object and the field.
    TKNavrhUlozeni NavrhUlozeni() const override;
    // "@" opens a new mail to the link without its scheme; "lumra:" the
    // object of the number (dots read as dashes when the number as written
    // finds none); the rest goes to the browser.
    void URLClick(const QString& odkaz) override;

    // The formatting operations the rich-text document editor binds to
    // its buttons; each runs its menu item.
    void OdsadDoprava(QObject* sender = nullptr);
    void OdsadDoleva(QObject* sender = nullptr);
    void StylHlavniNadpis(QObject* sender = nullptr);
    void StylPodnadpis(QObject* sender = nullptr);
    void StylCtverecek(QObject* sender = nullptr);
    void StylVarovani(QObject* sender = nullptr);
    void StylBlokyNabidky(QObject* sender = nullptr);
    void StylKlavesy(QObject* sender = nullptr);
    void StylTlacitka(QObject* sender = nullptr);
    void NoveHledani(QObject* sender = nullptr);
    void DalsiHledani(QObject* sender = nullptr);

protected:
    bool MenuJenProCteni() const override;
    void ZobrazStavVkladani() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void NactiZPole();
    void Obnov();
    void OtevriObjektCisla(const QString& cislo);

    bool FReadOnly = false;
    bool FNacita = false;
    TAction* FEditAction = nullptr;
};
