#pragma once

// The loads of the report as a list of fields, one text per load: a
// resistance in ohms or "open", read as korvane-calc reads --load. An empty
// list means the companion's default loads.

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korvane::designer {

class TLoadList : public QWidget {
    Q_OBJECT

public:
    explicit TLoadList(QWidget* parent = nullptr);

    QStringList Texts() const;
    // Replaces the list; emits nothing.
    void SetTexts(const QStringList& texts);

    // Adds an empty load at the end and puts the focus in it.
    void AddLoad();

    // The field of the load at `index`, for marks and tests.
    QLineEdit* Field(int index) const;
    QLabel* Message(int index) const;
    int Count() const { return static_cast<int>(rows.size()); }
    // Marks the load at `index` bad with `reason`, or clears the mark.
    void Mark(int index, const QString& reason);
    void ClearMarks();

    QPushButton* AddButton() const { return addButton; }

    // Where the loads' messages are said, one after the other: `layout`,
    // among the form's other problems. Without it, under each load.
    void SetMessageHome(QVBoxLayout* layout);

signals:
    // A load was typed, added or removed.
    void Changed();

protected:
    void changeEvent(QEvent* event) override;

private:
    struct TRow {
        QWidget* line;
        QLineEdit* field;
        QLabel* message;
    };
    TRow MakeRow(const QString& text);
    void RemoveRow(QWidget* line);
    void Retranslate();
    void Renumber();

    QVBoxLayout* rowsLayout = nullptr;
    QLabel* emptyNote = nullptr;
    QPushButton* addButton = nullptr;
    QVBoxLayout* messageHome = nullptr;
    std::vector<TRow> rows;
};

} // namespace korvane::designer
