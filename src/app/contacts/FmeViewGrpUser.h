#pragma once

#include "app/viewers/base/FmeView.h"

#include <memory>

class IFolderView;
class QAction;
class QLabel;
class TDataSource;
class TFmManyViewGroupUsers;
class TFrameUserGroup;
class TKDBGrid;
class TKRichEdit;
class TKWQuery;

// The viewer of a user group ("OBSUGR"): its name and members, the roles
// of the system model with the members who fill each within this group,
// and the group's calendar (the calendar view without tasks).
class TFmViewGrpUser : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewGrpUser(QWidget* owner);
    ~TFmViewGrpUser() override;

    static void Registruj();

    TFmManyViewGroupUsers* FmManyViewGroupUsers() const { return FClenove; }
    QWidget* TabShRole() const { return FTabRole; }
    QWidget* TabShKalendar() const { return FTabKalendar; }
    TKWQuery* QueRole() const { return FQueRole.get(); }
    TKDBGrid* GridRole() const { return FGridRole; }
    TFrameUserGroup* FramUsers() const { return FFramUsers; }
    QLabel* LblTitulekRoli() const { return FTitulekRoli; }
    QAction* ActViewRole() const { return FActViewRole; }
    // Null until the calendar's tab was first shown (or without a calendar view).
    IFolderView* Kalendar() const { return FKalendar; }

    void NactiDataPoZmeneObjektu() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    bool LzeZalozitObjekt(QString& duvod) override;

    void TabShDetailRefreshObsahu();
    void TabShRoleRefreshObsahu();
    void TabShKalendarRefreshObsahu();
    void QueRoleAfterScroll();
    void ActViewRoleExecute();

protected:
    void UlozFormProperty() override;

private:
    void VytvorDetail();
    void VytvorRole();
    void VytvorKalendar();
    void ObnovZalozku();
    QString IdSkupiny() const;
    QAction* AkceKalendare(const char* jmeno) const;

    TFmManyViewGroupUsers* FClenove = nullptr;
    QWidget* FTabRole = nullptr;
    QWidget* FTabKalendar = nullptr;
    std::unique_ptr<TKWQuery> FQueRole;
    std::unique_ptr<TDataSource> FDsRole;
    TKDBGrid* FGridRole = nullptr;
    TKRichEdit* FTextRole = nullptr;
    TFrameUserGroup* FFramUsers = nullptr;
    QLabel* FTitulekRoli = nullptr;
    QAction* FActViewRole = nullptr;
    IFolderView* FKalendar = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
