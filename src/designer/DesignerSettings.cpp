#include "designer/DesignerSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace korvane::designer {

namespace {

// The layout of the file; a file of another layout is ignored.
constexpr int kFormat = 1;

const QString kFormatKey = QStringLiteral("format");
const QString kR = QStringLiteral("inputs/r");
const QString kF = QStringLiteral("inputs/f");
const QString kLoads = QStringLiteral("inputs/loads");
const QString kBtl = QStringLiteral("inputs/btl");

// Every option with a value is kept under its own name, "inputs/dcr",
// "inputs/leg-inductor"..., but --plot, which says how the companion prints.
std::vector<std::pair<QString, reportoptions::TOption>> OptionKeys() {
    std::vector<std::pair<QString, reportoptions::TOption>> keys;
    reportoptions::TOptionTexts probe;
    for (const reportoptions::TOptionInfo& info : reportoptions::Options()) {
        if (info.option == reportoptions::TOption::Plot ||
            reportoptions::OptionText(probe, info.option) == nullptr)
            continue;
        keys.emplace_back(
            QStringLiteral("inputs/") +
                QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size())),
            info.option);
    }
    return keys;
}

// A value that must be a text, when present.
bool ReadText(const QSettings& settings, const QString& key, std::optional<std::string>& out) {
    if (!settings.contains(key))
        return true;
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString)
        return false;
    out = value.toString().toStdString();
    return true;
}

} // namespace

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvane/korvane-designer.ini");
}

TRememberedInputs ReadRememberedInputs(QSettings& settings) {
    TRememberedInputs result;
    const QFileInfo file(settings.fileName());
    if (!file.exists())
        return result;
    result.damaged = true;
    if (settings.status() != QSettings::NoError || !file.isReadable())
        return result;
    if (settings.allKeys().isEmpty() && file.size() == 0) {
        result.damaged = false;
        return result;
    }
    bool formatRead = false;
    if (settings.value(kFormatKey).toInt(&formatRead) != kFormat || !formatRead)
        return result;

    TDesignInputs inputs;
    std::optional<std::string> r;
    std::optional<std::string> f;
    if (!ReadText(settings, kR, r) || !ReadText(settings, kF, f) || !r || !f)
        return result;
    inputs.r = *r;
    inputs.f = *f;
    if (settings.contains(kLoads)) {
        const QVariant loads = settings.value(kLoads);
        // One load is read back as a text, more as a list of texts.
        if (loads.typeId() == QMetaType::QString)
            inputs.options.loads.push_back(loads.toString().toStdString());
        else if (loads.typeId() == QMetaType::QStringList)
            for (const QString& load : loads.toStringList())
                inputs.options.loads.push_back(load.toStdString());
        else
            return result;
    }
    for (const auto& [key, option] : OptionKeys()) {
        if (!ReadText(settings, key, *reportoptions::OptionText(inputs.options, option)))
            return result;
    }
    std::optional<std::string> btl;
    if (!ReadText(settings, kBtl, btl))
        return result;
    if (btl && *btl != "true" && *btl != "false")
        return result;
    inputs.options.btl = btl == "true";
    result.inputs = std::move(inputs);
    result.damaged = false;
    return result;
}

void RememberInputs(QSettings& settings, const TDesignInputs& inputs) {
    settings.clear();
    settings.setValue(kFormatKey, kFormat);
    settings.setValue(kR, QString::fromStdString(inputs.r));
    settings.setValue(kF, QString::fromStdString(inputs.f));
    if (!inputs.options.loads.empty()) {
        QStringList loads;
        for (const std::string& load : inputs.options.loads)
            loads.append(QString::fromStdString(load));
        settings.setValue(kLoads, loads);
    }
    TDesignInputs written = inputs;
    for (const auto& [key, option] : OptionKeys()) {
        if (const auto& value = *reportoptions::OptionText(written.options, option))
            settings.setValue(key, QString::fromStdString(*value));
    }
    settings.setValue(kBtl, inputs.options.btl ? QStringLiteral("true") : QStringLiteral("false"));
    settings.sync();
}

} // namespace korvane::designer
