#pragma once

#include <QDateTime>
#include <QFrame>
#include <QSet>
#include <memory>

class QLabel;
class TDataSource;
class TKWQuerySezDO;

enum class TKFolderViewOption { foFolder, foFilter, foTrida };
using TKFolderViewOptions = QSet<TKFolderViewOption>;

// The strip above an object list: the folder ("Složka: ", its full path as
// hint), the class ("Druh: ") and the active filters ("Filtr: ", joined by
// " + "; no caption while no filter is active), read from the bound list
// query whenever its content changed.
class TKFolderNamePanel : public QFrame {
    Q_OBJECT
public:
    explicit TKFolderNamePanel(QWidget* parent = nullptr);
    ~TKFolderNamePanel() override;

    TDataSource* DataSource() const;
    // A source whose dataset is not a list query is a setting error, shown to the user.
    void SetDataSource(TDataSource* source);
    TKFolderViewOptions ViewOptions() const { return FViewOptions; }
    void SetViewOptions(const TKFolderViewOptions& value);
    bool InfoFromQuery = true;
    // The folder-tree node kind of the list (7 outbox, 10 spam).
    int DruhUzlu = 0;
    // The caption of the tree node the list shows: the strip's folder for
    // a node that is no folder ("Veškeré ...", "Vše").
    QString NazevUzlu;

    QString FolderText() const { return FFolderText; }
    QString FilterText() const { return FFilterText; }
    QLabel* FolderLabel() const { return FFolder; }
    QLabel* FilterLabel() const { return FFiltr; }
    QLabel* FilterCaption() const { return FFiltrPopisek; }
    QLabel* TridaLabel() const { return FTrida; }
    // Reads the query again when its content changed since the last time.
    void Obnov();
    int PocetCteniSlozky() const { return FCteniSlozky; }

protected:
    // The filter text takes the width the panel has now.
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Link;

    void Rozvrhni();
    void SetFolderText(const QString& text);
    void SetFilterText(const QString& text);
    void SetFolderId(const QString& id);
    void DoplnCestu();
    TKWQuerySezDO* Query() const;
    int PoziceFiltru() const;

    std::unique_ptr<Link> FLink;
    TKFolderViewOptions FViewOptions{TKFolderViewOption::foFolder, TKFolderViewOption::foFilter,
                                     TKFolderViewOption::foTrida};
    QLabel* FFolderPopisek;
    QLabel* FFiltrPopisek;
    QLabel* FTridaPopisek;
    QLabel* FFolder;
    QLabel* FFiltr;
    QLabel* FTrida;
    QString FFolderText;
    QString FFilterText;
    // What the texts were read for: the query's content stamp and the node.
    QDateTime FCasZmeny;
    QString FUzelZmeny;
    int FCteniSlozky = 0;
    // The folder whose path the folder's hint still lacks.
    QString FSlozkaCesty;
};
