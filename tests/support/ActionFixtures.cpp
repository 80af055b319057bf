#include "ActionFixtures.h"

#include "core/TextLabelRecord.h"
#include "system/ValueFields.h"

namespace fixture {

namespace {

const Value kSeparatorLine = Value::raw(QStringLiteral("----- SEPARATOR -----"));

void AppendList(Values &v, const QStringList &names) {
    v.push_back(static_cast<int>(names.size()));
    for (const QString &name : names)
        v.push_back(name);
}

} // namespace

Values ActionRecordValues::values() const {
    Values v = {
        variableChangeOn, variableName, setToZero,   setToOne,   invert, showMessage, messageText, 0, "",
        remove,           quit,         goToFrameOn, frameToGoTo};
    auto group = [&](int n, std::initializer_list<Value> values) {
        if (groups >= n) v.insert(v.end(), values);
    };
    group(kStopsAndVideoGroup, {stopMusic, stopAllSounds, playVideo, videoFile, videoOwnSizeTopLeft,
                                videoOwnSizeAt, videoLeft, videoTop, videoWidth, videoHeight});
    group(kMusicAndEffectGroup, {stopEffect, playMusic, musicFile, playEffect, effectFile});
    group(kGoingBackGroup, {0, 0, 0, goBack});
    group(kMessagePlaceGroup, {0, 0, 0, inStrip});
    if (groups >= kVariableListsGroup) {
        v.insert(v.end(), {0, 0, 0, listsOn});
        AppendList(v, listZero);
        AppendList(v, listOne);
        AppendList(v, listInvert);
    }
    group(kMusicLoopsGroup, {musicLoops});
    group(kTransitionGroup, {withTransition, transitionMs});
    group(kScriptGroup, {scriptOn, script});
    group(kTransitionNumberGroup, {transitionNumber});
    if (groups >= kSoundChannelsGroup) {
        v.insert(v.end(),
                 {0, 0, 0, 0, 0, 0, fadeMs, 0, valuesPerEntry, static_cast<int>(channelEntries.size())});
        for (const Values &entry : channelEntries)
            v.insert(v.end(), entry.begin(), entry.end());
    }
    group(kItemGroup, {giveItem, itemName});
    group(kPluginActionsGroup, {pluginActions});
    return v;
}

void writeHotspotActions(const GameFolderBuilder &builder, const QString &frame,
                         const std::vector<ActionRecordValues> &records, const QString &extension,
                         bool lastSeparator) {
    Values all;
    for (size_t n = 0; n < records.size(); ++n) {
        all.insert(all.end(), {"hotspot", 0, 0, 0, 0, 0, 0, 0, 0, 0});
        const Values record = records[n].values();
        all.insert(all.end(), record.begin(), record.end());
        if (lastSeparator || n + 1 < records.size()) all.push_back(kSeparatorLine);
    }
    builder.writeValues(QStringLiteral("FramesData\\") + frame + extension, all);
}

void writeItemActions(const GameFolderBuilder &builder, const QString &frame,
                      const std::vector<std::pair<QString, ActionRecordValues>> &records) {
    Values all;
    for (const auto &[key, record] : records) {
        all.insert(all.end(), {"item", key, 0, 0, 0, 0, 0, 0, 0, 0});
        const Values values = record.values();
        all.insert(all.end(), values.begin(), values.end());
        all.push_back(kSeparatorLine);
    }
    builder.writeValues(QStringLiteral("FramesData\\") + frame + QStringLiteral(".fm0"), all);
}

Values TextLabelValues::values() const {
    TextLabelRecord record;
    record.Merged = variant(merged);
    record.Caption = variant(caption);
    record.Left = variant(left);
    record.Top = variant(top);
    record.Bold = variant(bold);
    record.Italic = variant(italic);
    record.FontName = variant(fontName);
    record.FontSize = variant(fontSize);
    record.Strikethrough = variant(strikethrough);
    record.Underline = variant(underline);
    record.Color = variant(color);
    sys::ValueFields fields(0);
    SyncTextLabelRecord(fields, record);
    return valuesOf(fields);
}

void writeFrameTexts(const GameFolderBuilder &builder, const QString &frame,
                     const std::vector<TextLabelValues> &labels, const QString &extension) {
    Values all;
    for (const TextLabelValues &label : labels) {
        const Values values = label.values();
        all.insert(all.end(), values.begin(), values.end());
    }
    builder.writeValues(QStringLiteral("FramesData\\") + frame + extension, all);
}

} // namespace fixture
