#pragma once

// What the designer's tests share: the window as the program opens it,
// typing as a user does, the companion run as a process, and readers of the
// window's tables.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/Calculate.h"
#include "core/NumberText.h"
#include "designer/DesignerWindow.h"
#include "designer/ReportView.h"
#include "designer/ResultTableView.h"
#include "reportrun/DesignInputs.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::designer::test {

// Runs a command through /bin/sh with popen and returns its standard
// output. (A plain fork and exec: Qt's process class keeps a thread of its
// own that the leak checker of the sanitizer build cannot follow.)
inline QByteArray ShellOutput(const std::string& command) {
    QByteArray output;
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (pipe == nullptr)
        return output;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        output.append(chunk, static_cast<qsizetype>(n));
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return output;
}

// The companion's output for `arguments` (the program first), each quoted
// for the shell.
inline QByteArray Shell(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& argument : arguments)
        command += reportrun::ShellWord(argument) + ' ';
    return ShellOutput(command);
}

// The companion's run for the same options, as a process in the same
// locale; returns its standard output's bytes.
inline QByteArray CompanionOutput(const reportrun::TDesignInputs& inputs,
                                  const QStringList& extraOptions = {}) {
    std::vector<std::string> arguments = reportrun::CompanionArguments(inputs, FormatSettings);
    arguments[0] = KORVANE_CALC;
    for (const QString& option : extraOptions)
        arguments.insert(arguments.begin() + 1, option.toStdString());
    return Shell(arguments);
}

// The window, shown and active, with a fresh configuration folder.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        window = std::make_unique<TDesignerWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        WorkingValues = workingValues;
    }

    template <class T> T* Child(const char* name) const {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Replaces a field's text as a user does: focus, select all, type.
    void Type(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

    // Every cell of every table, the whole report's included.
    QStringList Cells() const {
        QStringList cells;
        QList<QTableWidget*> tables = window->Tables();
        for (TResultTableView* table : window->Report()->Tables())
            tables.append(table);
        for (QTableWidget* table : tables)
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        cells.append(item->text());
        return cells;
    }

    // The cell of a table found by its accessible name (in the user's
    // language), in a row found by its first cell.
    QString Cell(const QString& name, const QString& rowName, int column) const {
        for (QTableWidget* table : window->Tables()) {
            if (table->accessibleName() != name)
                continue;
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0) != nullptr && table->item(row, 0)->text() == rowName)
                    return table->item(row, column)->text();
        }
        ADD_FAILURE() << "no row " << rowName.toStdString() << " in " << name.toStdString();
        return {};
    }

    QTemporaryDir config;
    std::unique_ptr<TDesignerWindow> window;
    TWorkingValues workingValues = WorkingValues;
};

} // namespace korvane::designer::test
