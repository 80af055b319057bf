#include "GameFolderBuilder.h"

#include "project/CompatibilityValues.h"

#include "automation/Variant.h"
#include "system/PathResolver.h"
#include "system/Text1252.h"
#include "system/ValueFields.h"
#include "system/ValueFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace fixture {

namespace {

// The key number of a project's procedures: the sum of the Windows-1252 codes
// of the project name's characters.
int32_t NameCodeSum(const QString &name) {
    int32_t sum = 0;
    for (const char byte : sys::toWindows1252(name))
        sum += static_cast<unsigned char>(byte);
    return sum;
}

const char kSeparator[] = "----- SEPARATOR -----";

QString storedScript(QString script) {
    return script.replace(QLatin1Char('"'), QLatin1Char('|'));
}

} // namespace

automation::Variant variant(const Value &value) {
    switch (value.kind()) {
        case Value::Kind::Boolean: return automation::Variant::fromBool(value.integer() != 0);
        case Value::Kind::Integer:
            if (value.integer() >= -32768 && value.integer() <= 32767)
                return automation::Variant::fromInt16(static_cast<int16_t>(value.integer()));
            if (value.integer() >= INT32_MIN && value.integer() <= INT32_MAX)
                return automation::Variant::fromInt32(static_cast<int32_t>(value.integer()));
            return automation::Variant::fromDouble(static_cast<double>(value.integer()));
        case Value::Kind::Number: return automation::Variant::fromDouble(value.number());
        case Value::Kind::Text: return automation::Variant::fromString(value.text());
        default: return {};
    }
}

Values valuesOf(const sys::ValueFields &fields) {
    Values values;
    for (const automation::Variant &value : fields.written()) {
        switch (value.type()) {
            case automation::VarType::Empty: values.emplace_back(); break;
            case automation::VarType::Boolean: values.emplace_back(value.boolValue()); break;
            case automation::VarType::Integer:
            case automation::VarType::Long:
                values.emplace_back(static_cast<long long>(value.toInt32()));
                break;
            case automation::VarType::Double: values.emplace_back(value.toDouble()); break;
            case automation::VarType::String: values.emplace_back(value.stringValue()); break;
            default:
                values.push_back(Value::raw(sys::fromWindows1252(sys::ValueFileWriter::formatValue(value))));
        }
    }
    return values;
}

namespace {

QByteArray format(const Value &value) {
    if (value.kind() == Value::Kind::Raw) return sys::toWindows1252(value.text());
    return sys::ValueFileWriter::formatValue(variant(value));
}

QByteArray formatLine(const Values &values) {
    QByteArray line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) line += ',';
        line += format(values[i]);
    }
    return line + "\r\n";
}

} // namespace

FrameFile::FrameFile() {
    BackgroundKind = automation::Variant::fromInt16(1);
    Background = automation::Variant::fromString(QString());
    Tiled = automation::Variant::fromBool(false);
    FrameTimerDelay = automation::Variant::fromInt16(0);
    ValuesPerChannelEntry = 5;
}

void FrameFile::addChannelEntry(const Values &entryValues) {
    FrameChannelEntry entry;
    for (size_t slot = 0; slot < entryValues.size() && slot < entry.size(); ++slot)
        entry[slot] = variant(entryValues[slot]);
    ChannelEntries.push_back(entry);
    ChannelEntryCount = static_cast<int16_t>(ChannelEntries.size());
}

Value Value::raw(const QString &token) {
    Value value;
    value.kind_ = Kind::Raw;
    value.text_ = token;
    return value;
}

Values GeneralFile::values() const {
    return {
        ProjectName,
        "",
        ProjectTitle,
        0,
        StartFrameName,
        ProjectVersion,
        ProjectWidth,
        ProjectHeight,
        AuthorName,
        AuthorEmail,
        AuthorHomepage,
        // value 12
        OfferResolutionChange,
        // values 13 to 16
        0,
        0,
        0,
        WelcomeSchemeName,
        // values 17 to 22
        0,
        0,
        0,
        HideLoadGame,
        HideSaveGame,
        0,
        // values 23 to 38
        "",
        0,
        InventorySpacingX,
        InventorySpacingY,
        InventoryEnabled,
        InventoryAnimatedShow,
        InventoryAnimatedHide,
        HideInventoryHandleWhenEmpty,
        PopUpInventoryOnPickUp,
        CustomInventoryGraphics,
        InventoryHandleImage,
        InventoryBackgroundImage,
        ProjectResolutionIndex,
        0,
        0,
        DefaultCursorName,
        // values 39 to 41
        0,
        0,
        WindowedMode,
        // values 42 to 44
        0,
        SkipWelcomeScreen,
        false,
        // values 45, 46
        0,
        false,
        // value 47
        HideOptionsMenu,
        // value 48
        DisableMenus,
        // values 49 to 55
        0,
        0,
        0,
        UseGameStartScript,
        storedScript(GameStartScript),
        UseEveryFrameScript,
        storedScript(EveryFrameScript),
        // value 56
        false,
        // value 57
        0,
        // value 58
        RightClickTogglesInventory,
        // values 59 to 61
        UseCustomMenuScript,
        storedScript(CustomMenuScript),
        InventoryMenuButtonImage,
        // values 62 to 64
        ShowFullScreenToggle,
        HideCursorDuringVideos,
        VideosNotSkippable,
    };
}

GameFolderBuilder::GameFolderBuilder() : dir_(std::make_unique<QTemporaryDir>()) {
    if (!dir_->isValid()) throw std::runtime_error("cannot create a temporary game folder");
}

GameFolderBuilder::~GameFolderBuilder() {
    sys::clearPathCache();
}

QString GameFolderBuilder::folder() const {
    return dir_->path() + QLatin1Char('/');
}

QString GameFolderBuilder::path(const QString &gamePath) const {
    QString relative = gamePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder() + relative;
}

void GameFolderBuilder::linkPlayerLibraries() const {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &library :
         programFolder.entryList({QStringLiteral("libplatform_*.so")}, QDir::Files)) {
        QFile::remove(path(library));
        if (!QFile::link(programFolder.filePath(library), path(library)))
            throw std::runtime_error("cannot link " + library.toStdString());
    }
}

void GameFolderBuilder::makeFolder(const QString &gamePath) const {
    QDir().mkpath(path(gamePath));
    sys::invalidatePathCache(path(gamePath));
}

void GameFolderBuilder::writeBytes(const QString &gamePath, const QByteArray &bytes) const {
    const QString file = path(gamePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.toStdString());
    out.close();
    sys::invalidatePathCache(file);
}

void GameFolderBuilder::writeText(const QString &gamePath, const QString &windows1252Text) const {
    writeBytes(gamePath, sys::toWindows1252(windows1252Text));
}

void GameFolderBuilder::writeValueLines(const QString &gamePath, const std::vector<Values> &lines) const {
    QByteArray bytes;
    for (const Values &line : lines)
        bytes += formatLine(line);
    writeBytes(gamePath, bytes);
}

void GameFolderBuilder::writeValues(const QString &gamePath, const Values &values) const {
    QByteArray bytes;
    for (const Value &value : values)
        bytes += formatLine({value});
    writeBytes(gamePath, bytes);
}

void GameFolderBuilder::writeValues(const QString &gamePath, const sys::ValueFields &fields) const {
    writeValues(gamePath, valuesOf(fields));
}

void GameFolderBuilder::writeRecords(const QString &gamePath, const std::vector<Values> &records) const {
    QByteArray bytes;
    for (const Values &record : records) {
        for (const Value &value : record)
            bytes += formatLine({value});
        bytes += formatLine({kSeparator});
    }
    writeBytes(gamePath, bytes);
}

void GameFolderBuilder::writeGeneral(const GeneralFile &general, int valueCount) const {
    Values values = general.values();
    values.resize(std::min<size_t>(values.size(), static_cast<size_t>(std::max(0, valueCount))));
    writeValues(QStringLiteral("Config\\General"), values);
}

void GameFolderBuilder::writeTexts(int mode, const QStringList &texts) const {
    Values values{mode};
    if (mode == 2) {
        values.insert(values.end(), {0, 0, 0, 0, 0});
        values.push_back(static_cast<int>(texts.size()));
        for (const QString &text : texts)
            values.push_back(text);
    }
    writeValues(QStringLiteral("Config\\Texts"), values);
}

void GameFolderBuilder::writeVariables(const QStringList &integerNames,
                                       const QStringList &variantNames) const {
    Values values{"Variables"};
    for (const QString &name : integerNames)
        values.push_back(name);
    if (!variantNames.isEmpty()) {
        values.push_back("***");
        for (const QString &name : variantNames)
            values.push_back(name);
    }
    writeValues(QStringLiteral("Config\\Variables"), values);
}

void GameFolderBuilder::writeMore(const QList<std::pair<QString, QString>> &generalKeys) const {
    QString text = QStringLiteral("[General]\r\n");
    for (const auto &[key, value] : generalKeys)
        text += key + QLatin1Char('=') + value + QStringLiteral("\r\n");
    writeText(QStringLiteral("Config\\More"), text);
}

void GameFolderBuilder::writeProcedures(const QStringList &lines, bool enciphered,
                                        const QString &projectName) const {
    QString text = QStringLiteral("Procedures\r\n1\r\n\r\n");
    for (const QString &line : lines)
        text += (enciphered ? encipherText(line, NameCodeSum(projectName)) : line) + QStringLiteral("\r\n");
    writeText(QStringLiteral("Config\\Procedures"), text);
}

void GameFolderBuilder::writeFrame(const QString &frameName, const FrameFile &frame) const {
    FrameFile written = frame;
    // What the entries would change in a player reading them.
    SoundChannelArray channels{};
    double fadeDuration = 0;
    sys::ValueFields fields(frame.groups);
    SyncFrameFile(fields, written, {channels, fadeDuration, written.TimerTransition});
    writeValues(QStringLiteral("Frames\\") + frameName + QStringLiteral(".fme"), fields);
}

void GameFolderBuilder::writeHotspotCount(const QString &frameName, const Value &count) const {
    writeValues(QStringLiteral("Frames\\") + frameName + QStringLiteral(".lks"), {count});
}

void GameFolderBuilder::writePicture(const QString &gamePath, QSize size, QColor colour,
                                     const char *format) const {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    writePicture(gamePath, picture, format);
}

void GameFolderBuilder::writePicture(const QString &gamePath, const QImage &picture,
                                     const char *format) const {
    QByteArray chosen = format ? QByteArray(format) : QFileInfo(gamePath).suffix().toLower().toLatin1();
    if (chosen != "bmp" && chosen != "jpg" && chosen != "png") chosen = "bmp";
    const QString file = path(gamePath);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!picture.save(file, chosen.constData()))
        throw std::runtime_error("cannot write " + file.toStdString());
    sys::invalidatePathCache(file);
}

void GameFolderBuilder::writeScheme(const QString &schemeName, const SchemeFile &scheme) const {
    Values values{"Scheme", 1, 0, static_cast<int>(scheme.pictureEntries.size())};
    values.insert(values.end(), scheme.pictureEntries.begin(), scheme.pictureEntries.end());
    if (scheme.writeColourCount) {
        values.push_back(static_cast<int>(scheme.colours.size()));
        values.insert(values.end(), scheme.colours.begin(), scheme.colours.end());
        if (scheme.writeTitleGroup) {
            values.insert(values.end(), {0, 0, 0, scheme.titleHidden});
            if (scheme.writeLogoGroup) values.insert(values.end(), {0, scheme.logoVariant, scheme.logoFlag});
        }
    }
    writeValues(QStringLiteral("Schemes\\") + schemeName + QStringLiteral("\\Scheme.txt"), values);
}

QString GameFolderBuilder::encipherText(const QString &plain, int32_t keyNumber) {
    const QByteArray key = sys::toWindows1252(DefaultCipherKey());
    const QByteArray text = sys::toWindows1252(plain);
    const int seedCharacter = 'A';
    const long long seed = seedCharacter - 32;
    QByteArray out(text.size() + 1, '\0');
    out[0] = static_cast<char>(seedCharacter);
    const int n = static_cast<int>(out.size());
    for (int i = 0; i < text.size(); ++i) {
        const int p = static_cast<unsigned char>(text.at(i));
        int c = p;
        if (p == 126) throw std::invalid_argument("the cipher cannot produce \"~\"");
        if (p >= 32 && p <= 125) {
            const long long shift =
                keyNumber + (i + seed) * (static_cast<unsigned char>(key.at(i % 21)) - 32);
            c = static_cast<int>(((p - 32 + shift) % 94 + 94) % 94) + 32;
        }
        out[n - 1 - i] = static_cast<char>(c);
    }
    return sys::fromWindows1252(out);
}

} // namespace fixture
