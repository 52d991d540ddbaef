#include "designer/LoadList.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "designer/FieldMark.h"
#include "reportoptions/ReportOptions.h"

namespace korvane::designer {

TLoadList::TLoadList(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    emptyNote = new QLabel(this);
    emptyNote->setWordWrap(true);
    layout->addWidget(emptyNote);
    rowsLayout = new QVBoxLayout;
    rowsLayout->setSpacing(2);
    layout->addLayout(rowsLayout);
    addButton = new QPushButton(this);
    addButton->setObjectName("addLoadButton");
    layout->addWidget(addButton, 0, Qt::AlignLeft);
    connect(addButton, &QPushButton::clicked, this, &TLoadList::AddLoad);
    setFocusProxy(addButton);
    Retranslate();
}

QStringList TLoadList::Texts() const {
    QStringList texts;
    for (const TRow& row : rows)
        texts.append(row.field->text());
    return texts;
}

void TLoadList::SetTexts(const QStringList& texts) {
    while (!rows.empty())
        RemoveRow(rows.back().line);
    for (const QString& text : texts)
        rows.push_back(MakeRow(text));
    Renumber();
}

void TLoadList::AddLoad() {
    rows.push_back(MakeRow(QString()));
    Renumber();
    rows.back().field->setFocus(Qt::OtherFocusReason);
    emit Changed();
}

QLineEdit* TLoadList::Field(int index) const {
    return index >= 0 && index < Count() ? rows[static_cast<std::size_t>(index)].field : nullptr;
}

QLabel* TLoadList::Message(int index) const {
    return index >= 0 && index < Count() ? rows[static_cast<std::size_t>(index)].message : nullptr;
}

void TLoadList::Mark(int index, const QString& reason) {
    if (index < 0 || index >= Count())
        return;
    const TRow& row = rows[static_cast<std::size_t>(index)];
    MarkField(row.field, row.message, tr("Load %1").arg(index + 1), reason);
}

void TLoadList::ClearMarks() {
    for (const TRow& row : rows)
        MarkField(row.field, row.message, QString(), QString());
}

void TLoadList::SetMessageHome(QVBoxLayout* layout) {
    messageHome = layout;
}

void TLoadList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

TLoadList::TRow TLoadList::MakeRow(const QString& text) {
    auto* line = new QWidget(this);
    auto* grid = new QGridLayout(line);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    auto* field = new QLineEdit(text, line);
    auto* unit = new QLabel(tr("Ω"), line);
    field->setObjectName(QStringLiteral("loadEdit"));
    unit->setObjectName(QStringLiteral("loadUnit"));
    auto* remove = new QToolButton(line);
    remove->setObjectName(QStringLiteral("removeLoadButton"));
    remove->setText(QStringLiteral("−"));
    // Made after the remove button, so that the row's widgets stand
    // together in the focus chain, the remove button last, and the row
    // moves whole (its message may live elsewhere).
    auto* message = new QLabel(messageHome != nullptr ? messageHome->parentWidget() : line);
    message->setObjectName(QStringLiteral("loadMessage"));
    message->setWordWrap(true);
    message->setVisible(false);
    grid->addWidget(field, 0, 0);
    grid->addWidget(unit, 0, 1);
    grid->addWidget(remove, 0, 2);
    if (messageHome != nullptr)
        messageHome->addWidget(message);
    else
        grid->addWidget(message, 1, 0, 1, 3);
    rowsLayout->addWidget(line);
    // At once, not when the layout gets to it: the next keystroke may be
    // for this field.
    line->show();
    // The row, with its field and remove button in it, just before the
    // button that adds one. The row is moved into place as a whole (its
    // field is its focus proxy): moved field by field, the rows' labels
    // would gather at the end of the chain, and each new row would walk
    // them all, so that a long list took quadratic time.
    line->setFocusProxy(field);
    line->setFocusPolicy(Qt::StrongFocus);
    QWidget* before = nullptr;
    if (!rows.empty()) {
        before = rows.back().line;
    } else {
        before = addButton->previousInFocusChain();
        while (before->focusPolicy() == Qt::NoFocus && before != addButton)
            before = before->previousInFocusChain();
    }
    setTabOrder(before, line);

    // A loudspeaker's parameters or a measured file are not in ohms.
    const auto showUnit = [unit](const QString& value) {
        const std::string typed = value.toStdString();
        unit->setVisible(!typed.starts_with(reportoptions::kSpeakerLoad) &&
                         !typed.starts_with(reportoptions::kFileLoad));
    };
    showUnit(text);
    connect(field, &QLineEdit::textChanged, unit, showUnit);
    connect(field, &QLineEdit::textChanged, this, &TLoadList::Changed);
    connect(remove, &QToolButton::clicked, this, [this, line] {
        RemoveRow(line);
        Renumber();
        emit Changed();
    });
    return {line, field, message};
}

void TLoadList::RemoveRow(QWidget* line) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [line](const TRow& candidate) { return candidate.line == line; });
    if (row == rows.end())
        return;
    const bool hadFocus = line->isAncestorOf(QApplication::focusWidget());
    if (!line->isAncestorOf(row->message)) {
        row->message->hide();
        row->message->deleteLater();
    }
    rows.erase(row);
    line->deleteLater();
    line->hide();
    if (hadFocus)
        addButton->setFocus(Qt::OtherFocusReason);
}

void TLoadList::Renumber() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        rows[i].field->setAccessibleName(
            tr("Load %1: ohms, ohms+µH for a loudspeaker, or open").arg(number));
        rows[i].field->setPlaceholderText(tr("ohms, 8+68uH or open"));
        if (auto* remove = rows[i].line->findChild<QToolButton*>())
            remove->setAccessibleName(tr("Remove load %1").arg(number));
    }
    emptyNote->setVisible(rows.empty());
}

void TLoadList::Retranslate() {
    emptyNote->setText(tr("None given: R, R/2, 2R and open."));
    addButton->setText(tr("&Add a load"));
    addButton->setAccessibleName(tr("Add a load"));
    Renumber();
}

} // namespace korvane::designer
