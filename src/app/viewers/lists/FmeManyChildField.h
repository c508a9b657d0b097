#pragma once

#include "app/viewers/lists/FmeManyChild.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TKDBCheckBox;
class TKDBEdit;

// The fields of one entity of the system model (class OBSMFL) in their
// order: a field moves up or down among its entity's fields and is marked
// for deletion rather than deleted. Beside the grid the current field's
// declaration, its typed field and one of its two comments.
class TFmManyChildField : public TFmManyChild {
    Q_OBJECT
public:
    explicit TFmManyChildField(QWidget* owner);
    ~TFmManyChildField() override;

    QAction* ActPosunNahoru() const { return FActNahoru; }
    QAction* ActPosunDolu() const { return FActDolu; }
    QGroupBox* GrpTypovyField() const { return FGrpTypovy; }
    QRadioButton* RBText() const { return FRbText; }
    QRadioButton* RBHelp() const { return FRbHelp; }
    QPlainTextEdit* Komentar() const { return FKomentar; }
    TKDBCheckBox* DBChBxVirtual() const { return FChVirtual; }
    TKDBCheckBox* DBChBxSmaz() const { return FChSmaz; }
    QLineEdit* TypovyUdaj(const QString& pole) const;

    void ActPosunNahoruExecute();
    void ActPosunDoluExecute();
    // Marks the current field for deletion, or takes the mark back.
    void KActQueDelObjektExecute() override;

protected:
    QString DejPoradi() const override;
    QString DejPodminkuRodice(qint64 idRodice) const override;
    void PriPrazdnemRadku() override;
    void RefrEnabAkce() override;

private:
    void VytvorNahled();
    void Posun(bool nahoru);
    void NactiTypovyField();
    void ZobrazKomentar();
    // A ticked "Virtual" or "Ke smazání" stands out.
    static void ZvyrazniZaskrtnuti(QCheckBox* box);

    QAction* FActNahoru = nullptr;
    QAction* FActDolu = nullptr;
    QGroupBox* FGrpTypovy = nullptr;
    QRadioButton* FRbText = nullptr;
    QRadioButton* FRbHelp = nullptr;
    QPlainTextEdit* FKomentar = nullptr;
    TKDBCheckBox* FChVirtual = nullptr;
    TKDBCheckBox* FChSmaz = nullptr;
    bool FPosouva = false;
};
