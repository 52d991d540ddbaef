/*
 * Saves the design inputs, the bridge texts set aside and the window's state through QSettings,
 * and reads them back. Both directions build their keys from the same option table through
 * TextOptions and Key, so an option is looked up where it was stored. Numbers pass through
 * PortableText on the way out and LocalText on the way in. Reading hands over the inputs as a
 * whole or not at all, while the window's own values may drop out one by one.
 */
#include "designer/DesignerSettings.h"

#include "core/NumberText.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace korvane::designer {

namespace {

// The layout of the file; a file of another layout is ignored. Layout 1
// kept the numbers as typed, in the locale's separators; layout 2 keeps
// them in the portable form, so that a file written under one locale reads
// the same under another.
constexpr int kFormat = 2;
// Still accepted on reading, its texts passed on unconverted. RememberInputs writes kFormat alone,
// so such a file changes layout at the next save.
constexpr int kLocaleFormat = 1;

const QString kFormatKey = QStringLiteral("format");
const QString kIdle = QStringLiteral("idle/");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kTab = QStringLiteral("window/tab");
const QString kR = QStringLiteral("inputs/r");
const QString kF = QStringLiteral("inputs/f");

QString Key(const reportoptions::TOptionInfo& info) {
    return QString::fromLatin1(info.settingsKey.data(),
                               static_cast<qsizetype>(info.settingsKey.size()));
}

// The options kept under a key of their own in the option table, with a
// text (the flags and the loads are kept apart).
std::vector<const reportoptions::TOptionInfo*> TextOptions() {
    // Callers reach the field through the member pointer, as in `options.*info->text`; leaving out
    // entries without one keeps that dereference valid.
    std::vector<const reportoptions::TOptionInfo*> options;
    for (const reportoptions::TOptionInfo& info : reportoptions::Options())
        if (!info.settingsKey.empty() && info.text != nullptr)
            options.push_back(&info);
    return options;
}

// A value that must be a text, when present.
bool ReadText(const QSettings& settings, const QString& key, std::optional<std::string>& out) {
    // An absent key is no error: the result is true and `out` stays as it was, so a caller that
    // needs the value must test `out` too.
    if (!settings.contains(key))
        return true;
    const QVariant value = settings.value(key);
    // QSettings reads an INI value with unquoted commas as a list of strings, which is refused
    // here, not joined.
    if (value.typeId() != QMetaType::QString)
        return false;
    out = value.toString().toStdString();
    return true;
}

} // namespace

QString SettingsPath() {
    // Qt adds no organisation or application name to the generic location, so the path spells out
    // its own folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/korvane/korvane-designer.ini");
}

bool SettingsFileUsable(const QString& path) {
    const QFileInfo file(path);
    // A missing file passes, as nothing stands in its place; a directory of that name does not.
    return !file.exists() || file.isFile();
}

TRememberedInputs ReadRememberedInputs(QSettings& settings) {
    TRememberedInputs result;
    // Set ahead of the first return, so that the caller learns it whatever becomes of the file.
    result.unsaved = !settings.isWritable();
    const QFileInfo file(settings.fileName());
    if (!file.exists())
        return result;
    // Damage is assumed from here on: each early return below reports it, except for an empty
    // file, and only reaching the end clears it.
    result.damaged = true;
    if (settings.status() != QSettings::NoError || !file.isReadable())
        return result;
    // Both tests are needed: a file with bytes in it but no keys still counts as damaged.
    if (settings.allKeys().isEmpty() && file.size() == 0) {
        result.damaged = false;
        return result;
    }
    bool formatRead = false;
    const int format = settings.value(kFormatKey).toInt(&formatRead);
    if (!formatRead || (format != kFormat && format != kLocaleFormat))
        return result;
    // A number kept in the portable form, back in the separators in force.
    const auto local = [&](reportoptions::TArgument argument, const std::string& text) {
        return format == kFormat ? reportoptions::LocalText(argument, text, FormatSettings) : text;
    };
    using reportoptions::TArgument;
    using reportoptions::TOption;
    const QString loadsKey = Key(reportoptions::Info(TOption::Load));
    const QString btlKey = Key(reportoptions::Info(TOption::Btl));

    // Filled apart from `result` and moved in at the end, so a file refused halfway leaves no
    // partial inputs behind.
    reportrun::TDesignInputs inputs;
    std::optional<std::string> r;
    std::optional<std::string> f;
    // ReadText lets absent keys through, hence the extra tests: r and f are required, though
    // either may be an empty text.
    if (!ReadText(settings, kR, r) || !ReadText(settings, kF, f) || !r || !f)
        return result;
    inputs.r = local(TArgument::Resistance, *r);
    inputs.f = local(TArgument::Frequency, *f);
    if (settings.contains(loadsKey)) {
        const QVariant loads = settings.value(loadsKey);
        // One load is read back as a text, more as a list of texts.
        if (loads.typeId() == QMetaType::QString)
            inputs.options.loads.push_back(loads.toString().toStdString());
        else if (loads.typeId() == QMetaType::QStringList)
            for (const QString& load : loads.toStringList())
                inputs.options.loads.push_back(load.toStdString());
        else
            return result;
        for (std::string& load : inputs.options.loads)
            load = local(TArgument::Load, load);
    }
    for (const reportoptions::TOptionInfo* info : TextOptions()) {
        std::optional<std::string>& text = inputs.options.*info->text;
        if (!ReadText(settings, Key(*info), text))
            return result;
        if (text)
            text = local(info->argument, *text);
    }
    std::optional<std::string> btl;
    if (!ReadText(settings, btlKey, btl))
        return result;
    if (btl && *btl != "true" && *btl != "false")
        return result;
    // An absent key compares unequal to "true" and so gives false.
    inputs.options.btl = btl == "true";
    // What the window kept aside is its own business: a bad value of it is
    // dropped, not the file.
    for (const reportoptions::TOptionInfo* info : TextOptions()) {
        std::optional<std::string>& text = result.idleBridge.*info->text;
        // The key loses its first part: a/b is looked up as idle/b. ReadText leaves `text` unset
        // when the type is wrong, which is how a bad value gets dropped.
        if (info->bridge && ReadText(settings, kIdle + Key(*info).section(u'/', 1), text) && text)
            text = local(info->argument, *text);
    }
    const QVariant geometry = settings.value(kGeometry);
    // A missing key gives an invalid QVariant, which fails this test too and leaves the geometry
    // empty.
    if (geometry.typeId() == QMetaType::QByteArray)
        result.geometry = geometry.toByteArray();
    bool tabRead = false;
    result.tab = settings.value(kTab).toInt(&tabRead);
    // -1 stands for no remembered tab; RememberInputs skips negative values, so it is not written
    // back.
    if (!tabRead || result.tab < 0)
        result.tab = -1;
    result.inputs = std::move(inputs);
    result.damaged = false;
    return result;
}

// Of `more`, only idleBridge, geometry and tab are stored; its inputs and status flags are
// ignored.
void RememberInputs(QSettings& settings, const reportrun::TDesignInputs& inputs,
                    const TRememberedInputs& more) {
    using reportoptions::TArgument;
    using reportoptions::TOption;
    const auto portable = [](TArgument argument, const std::string& text) {
        return QString::fromStdString(reportoptions::PortableText(argument, text, FormatSettings));
    };
    // Without clearing first, an option the user has since emptied would keep its old key and
    // return at the next reading.
    settings.clear();
    settings.setValue(kFormatKey, kFormat);
    settings.setValue(kR, portable(TArgument::Resistance, inputs.r));
    settings.setValue(kF, portable(TArgument::Frequency, inputs.f));
    if (!inputs.options.loads.empty()) {
        QStringList loads;
        for (const std::string& load : inputs.options.loads)
            loads.append(portable(TArgument::Load, load));
        settings.setValue(Key(reportoptions::Info(TOption::Load)), loads);
    }
    for (const reportoptions::TOptionInfo* info : TextOptions()) {
        if (const auto& value = inputs.options.*info->text)
            settings.setValue(Key(*info), portable(info->argument, *value));
    }
    // Stored as a text because ReadText accepts nothing else, and in just the two spellings the
    // reader allows.
    settings.setValue(Key(reportoptions::Info(TOption::Btl)),
                      inputs.options.btl ? QStringLiteral("true") : QStringLiteral("false"));
    for (const reportoptions::TOptionInfo* info : TextOptions())
        if (const auto& value = more.idleBridge.*info->text; info->bridge && value)
            settings.setValue(kIdle + Key(*info).section(u'/', 1),
                              portable(info->argument, *value));
    if (!more.geometry.isEmpty())
        settings.setValue(kGeometry, more.geometry);
    if (more.tab >= 0)
        settings.setValue(kTab, more.tab);
    // Writes the file now instead of at some later point, so that settings.status() can tell the
    // caller how it went.
    settings.sync();
}

} // namespace korvane::designer
