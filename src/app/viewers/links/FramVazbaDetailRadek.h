#pragma once

#include "app/viewers/links/FramVazbaDetail.h"

#include <QString>
#include <memory>

class QAction;
class QFormLayout;
class QToolBar;
class QToolButton;

// A link detail that edits the one row its link has in an extension table
// (keyed by the link's id): edit (an empty table inserts the row), cancel
// and save, the edit button carrying the cancel while editing.
class TFrameVazbaDetailRadek : public TFrameVazbaDetail {
    Q_OBJECT
public:
    struct TNazvy {
        const char* Edit;
        const char* Cancel;
        const char* Post;
        QString EditText;
    };

    TFrameVazbaDetailRadek(QWidget* parent, const QString& tabulka, const QString& sloupecId, const TNazvy& nazvy);
    ~TFrameVazbaDetailRadek() override;

    TKWQuery* QueDetail() const { return FQueDetail.get(); }
    TDataSource* DsDetail() const { return FDsDetail.get(); }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActPost() const { return FActPost; }
    QToolButton* ItemEdit() const { return FItemEdit; }

    void NactiDetail(qint64 idVazby) override;
    void ZavriDetail() override;
    bool Edituje() const;
    void RefrAkce();

protected:
    QFormLayout* Formular() const { return FFormular; }
    // Saves a pending edit, asking first when ptatSe (the dataset's
    // unsaved-change question); false when aborted or failed.
    bool UlozEditaci(bool ptatSe);

private:
    void Edituj();

    std::unique_ptr<TKWQuery> FQueDetail;
    std::unique_ptr<TDataSource> FDsDetail;
    QString FSloupecId;
    QFormLayout* FFormular = nullptr;
    QToolBar* FToolBar = nullptr;
    QToolButton* FItemEdit = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActPost = nullptr;
};
